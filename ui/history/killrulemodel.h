// SPDX-License-Identifier: MIT
#pragma once

#include "engine/draws.h"
#include "engine/killrules.h"
#include "engine/killtrack.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

/// Returns a kill rule's name: its group as the count line's breakdown names it and what the
/// rule kills, "定位胆 十位 杀上期".
QString killRuleName(int rule);

/// Returns the captions of the items of `group` in `items` (bit i: item i), "3、5".
QString killedItemsText(engine::Group group, std::uint32_t items);

/// The draws a memo gave and every kill rule scored on them, as the window keeps them.
struct ScoredDraws
{
    engine::DrawList draws;
    engine::KillScores scores;
};

/// One rule's record draw by draw, the running totals its chart draws, and its kill set for the
/// next draw.
struct RuleRecord
{
    int rule = -1;
    std::vector<engine::KillVerdict> verdicts;
    engine::KillTrack track;
    std::uint32_t next = 0;
};

/// Returns rule `rule`'s record on the scored draws: a pass over the draws for the record and
/// one for the next kill set, so a long history's is worked out on a worker.
RuleRecord ruleRecord(const engine::KillScores &scores, int rule);

/// The 52 kill rules' records, one row each; sorted as the view asks, best z first until it
/// asks otherwise. Every figure is the engine's; the model only formats them.
class KillRuleModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    /// What a column sorts by: a number (a double).
    static constexpr int SortRole = Qt::UserRole;

    enum Column {
        NameColumn,
        ScoredColumn,
        HitsColumn,
        HitRateColumn,
        AverageKeptColumn,
        ExpectedColumn,
        ZColumn,
        ChanceColumn,
        ColumnCount
    };

    explicit KillRuleModel(QObject *parent = nullptr);

    /// Shows the records of `scored`, in the order last sorted; no rows with fewer than two
    /// draws.
    void setScores(std::shared_ptr<const ScoredDraws> scored);
    /// Returns the rule (0 to 51) of a row.
    int ruleAt(int row) const { return m_rules[static_cast<std::size_t>(row)]; }
    /// Returns the row of a rule.
    int rowOf(int rule) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    /// Sorts by a column; rules with equal figures stay in rule order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    double sortKey(int rule, int column) const;
    QString text(const engine::KillRecord &record, int column) const;

    std::shared_ptr<const ScoredDraws> m_scored;
    std::vector<int> m_rules; ///< the rule of each row
    int m_sortColumn = ZColumn;
    Qt::SortOrder m_sortOrder = Qt::DescendingOrder;
};

/// One rule's record draw by draw, oldest first: the draw's name, its last two digits, the
/// items the rule killed for it, the numbers kept (注数) and whether it hit.
class KillRecordModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { NameColumn, LastTwoColumn, KilledColumn, KeptColumn, HitColumn, ColumnCount };

    explicit KillRecordModel(QObject *parent = nullptr);

    /// Shows a rule's record on the draws of `scored`; nothing when either is null.
    void setRecord(std::shared_ptr<const ScoredDraws> scored,
                   std::shared_ptr<const RuleRecord> record);
    /// Returns the name of the draw of row `row`.
    QString drawNameAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::shared_ptr<const ScoredDraws> m_scored;
    /// Shared with the window, not copied: a long history's record runs to megabytes.
    std::shared_ptr<const RuleRecord> m_record;
    engine::Group m_group = engine::Group::Decade;
};
