// SPDX-License-Identifier: MIT
#pragma once

#include "engine/draws.h"
#include "engine/trend.h"

#include <QAbstractTableModel>
#include <QStringList>

/// The trend chart as a table: one row per draw, oldest first, then one row per figure of the
/// items (出现次数 ... 最长遗漏概率); the draw's name, its five digits and its last two digits,
/// then one column per item of the group. It only adapts the engine's GroupTrend: every cell
/// is looked up, nothing is worked out here.
class TrendModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    /// Whether the draw of a row falls in the item of a column (a bool).
    static constexpr int MarkedRole = Qt::UserRole;

    enum Column { NameColumn, DigitsColumn, LastTwoColumn, FirstItemColumn };
    /// The figures under the draws, one row each, in this order.
    enum Figure {
        Appearances,
        Expected,
        CurrentAbsence,
        CurrentAbsenceChance,
        LongestAbsence,
        LongestAbsenceChance,
        FigureCount
    };

    explicit TrendModel(QObject *parent = nullptr);

    /// Shows the draws charted for one group; `trend` is the chart of these `draws`.
    void setTrend(engine::DrawList draws, engine::GroupTrend trend);
    /// Shows the same draws charted for another group.
    void setTrend(engine::GroupTrend trend);
    /// Returns the draws the chart is of.
    const engine::DrawList &draws() const { return m_draws; }
    /// Returns the chart shown.
    const engine::GroupTrend &trend() const { return m_trend; }
    /// Returns the number of rows that hold draws; the figures follow them.
    int drawRowCount() const { return m_trend.rowCount(); }
    /// Returns the row of a figure.
    int figureRow(Figure figure) const { return drawRowCount() + figure; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    /// Returns the cells as tab-separated lines for a spreadsheet, the column headers first:
    /// the rectangle the cells span, the cells outside them left empty; every cell when none.
    QString copiedText(const QModelIndexList &cells) const;

private:
    QVariant drawData(int row, int column, int role) const;
    QVariant figureData(Figure figure, int column, int role) const;
    QString itemName(int item) const;

    engine::DrawList m_draws;
    engine::GroupTrend m_trend;
    QStringList m_captions;
    QString m_groupWord;
};
