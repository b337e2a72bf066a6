// SPDX-License-Identifier: MIT
#pragma once

#include "engine/killtrack.h"
#include "ui/history/drawchart.h"

#include <QPolygonF>

#include <functional>
#include <memory>

/// One kill rule's record as a chart: over the scored draws, oldest on the left, the running
/// total of its hits less the hits chance gives, inside the band of two standard deviations
/// either way that chance alone gives; a player sees at a glance whether the record ever left
/// what luck does. Painted point by point, or as each pixel's range when the draws outnumber
/// the pixels.
class KillRuleChart : public DrawChart
{
    Q_OBJECT

public:
    /// Returns the name of the draw of a point.
    using DrawNames = std::function<QString(int point)>;

    explicit KillRuleChart(QWidget *parent = nullptr);

    /// Shows a rule's running totals (none when null), shared, not copied: a long history's
    /// run to megabytes.
    void setTrack(std::shared_ptr<const engine::KillTrack> track, DrawNames names);
    /// Returns the running totals shown.
    const engine::KillTrack &track() const;
    /// Returns the points as tab-separated lines for a spreadsheet, the column headers first.
    QString copiedText() const;

protected:
    int pointCount() const override;
    QString emptyText() const override;
    QString widestScaleLabel() const override;
    QString pointToolTip(int point) const override;
    void paintPlot(QPainter &painter, const QRectF &area) override;

private:
    void trace();

    std::shared_ptr<const engine::KillTrack> m_track;
    DrawNames m_names;
    // The lines as last traced, for the size they were traced at: a paint only draws them.
    QSize m_tracedSize;
    double m_range = 1; ///< the values shown run from -m_range to m_range
    QPolygonF m_upper;
    QPolygonF m_lower;
    QPolygonF m_line;
};
