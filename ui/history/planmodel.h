// SPDX-License-Identifier: MIT
#pragma once

#include "engine/bustchance.h"
#include "engine/draws.h"
#include "engine/schemecheck.h"
#include "engine/stakingplan.h"
#include "engine/stakingplay.h"

#include <QAbstractTableModel>

#include <memory>

/// The draws a memo gave and the scheme checked on them, read once for every plan played.
struct CheckedDraws
{
    engine::DrawList draws;
    engine::SchemeCheck check;
};

/// Reads the draws of the memo's text (converted to the code page once) and checks the scheme
/// against them, in time order as `order` says the memo lists them. Touches no widget, so it
/// may run on a worker thread.
CheckedDraws checkDraws(const engine::FilterInputs &scheme, const QString &memo,
                        engine::DrawOrder order);

/// A plan played over checked draws.
struct PlayedPlan
{
    std::shared_ptr<const CheckedDraws> checked;
    engine::PlanPlay play;
};

/// The plan table, one row a step: every figure is the engine's, the model only writes it.
class PlanStepModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        StepColumn,
        MultiplierColumn,
        StakeColumn,
        OutlayColumn,
        PrizeColumn,
        ProfitColumn,
        ProfitRateColumn,
        ReachColumn,
        FirstHitColumn,
        ColumnCount
    };

    explicit PlanStepModel(QObject *parent = nullptr);

    /// Shows the steps of `plan`; none for an empty plan.
    void setPlan(engine::StakingPlan plan);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QString text(const engine::PlanStep &step, int column) const;

    engine::StakingPlan m_plan;
};

/// The plan played draw by draw, oldest first: the draw's name, its last two digits, the
/// numbers kept (注数), the plan's step, the multiplier, the stake, what became of it and the
/// balance after it.
class PlayRecordModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        NameColumn,
        LastTwoColumn,
        KeptColumn,
        StepColumn,
        MultiplierColumn,
        StakeColumn,
        ResultColumn,
        BalanceColumn,
        ColumnCount
    };

    explicit PlayRecordModel(QObject *parent = nullptr);

    /// Shows the draws of a play, shared, not copied: a long history's run to megabytes; none
    /// when null.
    void setPlay(std::shared_ptr<const PlayedPlan> played);
    /// Returns the name of the draw of row `row`.
    QString drawNameAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QString text(const engine::PlayedDraw &played, int column) const;

    std::shared_ptr<const PlayedPlan> m_played;
};

/// Returns what became of a draw in a word: "中", "不中", "爆" or "不投".
QString playedKindText(engine::PlayedKind kind);
