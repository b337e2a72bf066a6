// SPDX-License-Identifier: MIT
#pragma once

#include "engine/trend.h"

#include <QAbstractTableModel>
#include <QStringList>

/// The trend chart as a table: one row per draw, oldest first, then one row per figure of the
/// items (出现次数 ... 最长遗漏概率); the draw's name, its five digits and its last two digits,
/// then one column per item of the group. It only adapts the engine's TrendChart: every cell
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

    /// Shows a chart: the draws charted for one group.
    void setChart(engine::TrendChart chart);

    /// Returns one of an item's figures as its cell shows it.
    static QString figureText(const engine::ItemTrend &figures, Figure figure);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    /// Returns the cells as tab-separated lines for a spreadsheet, the column headers first:
    /// the rectangle the cells span, the cells outside them left empty; every cell when none.
    QString copiedText(const QModelIndexList &cells) const;

private:
    /// Returns the number of rows that hold draws; the figures follow them.
    int drawRowCount() const { return m_chart.trend.rowCount(); }
    QVariant drawData(int row, int column, int role) const;
    QVariant figureData(Figure figure, int column, int role) const;
    QString itemName(int item) const;

    engine::TrendChart m_chart;
    QStringList m_captions;
    QString m_groupWord;
};
