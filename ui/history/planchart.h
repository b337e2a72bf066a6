// SPDX-License-Identifier: MIT
#pragma once

#include "ui/history/drawchart.h"

#include <QPolygonF>

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class PlanPlay;
}
struct PlayedPlan;

/// The running balance of a play and where its plans busted, as the chart draws them.
struct BalanceSeries
{
    std::vector<double> balances; ///< 元 after each draw played, oldest first
    std::vector<int> busts;       ///< the draws (indices into balances) on which a plan busted
    double lowest = 0;            ///< the lowest balance, 0 when it never went below
    double highest = 0;           ///< the highest balance, 0 when it never went above
};

/// Returns the series of a play.
BalanceSeries balanceSeries(const engine::PlanPlay &play);

/// A plan played over the draws as a chart: the balance after each draw, oldest on the left,
/// against the line of 0, with every bust (爆) marked in red; a player sees at a glance how the
/// small wins add up and what a bust takes away. Painted point by point, or as each pixel's
/// range when the draws outnumber the pixels.
class PlanChart : public DrawChart
{
    Q_OBJECT

public:
    /// Returns the name of the draw of a point.
    using DrawNames = std::function<QString(int point)>;

    explicit PlanChart(QWidget *parent = nullptr);

    /// Shows a play (none when null), shared, not copied, and its series, worked out beforehand
    /// as balanceSeries() works it out.
    void setPlay(std::shared_ptr<const PlayedPlan> played, BalanceSeries series, DrawNames names);
    /// Returns the series shown.
    const BalanceSeries &series() const { return m_series; }

protected:
    int pointCount() const override;
    QString emptyText() const override;
    QString widestScaleLabel() const override;
    QString pointToolTip(int point) const override;
    void paintPlot(QPainter &painter, const QRectF &area) override;

private:
    void trace(const QRectF &area);
    double heightOf(double value, const QRectF &area) const;

    std::shared_ptr<const PlayedPlan> m_played;
    DrawNames m_names;
    BalanceSeries m_series;
    // The lines as last traced, for the size they were traced at: a paint only draws them.
    QSize m_tracedSize;
    double m_low = -1; ///< the values shown run from m_low to m_high
    double m_high = 1;
    QPolygonF m_line;
    QPolygonF m_busts;
};
