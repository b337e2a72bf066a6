// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <span>
#include <vector>

class QPainter;

/// The lowest, highest and last value of the points that one column of pixels of a chart
/// stands for.
struct ColumnRange
{
    double low = 0;
    double high = 0;
    double last = 0;
    int end = 0; ///< one past the last point of the column
};

/// Returns the points of `values` gathered into `columns` columns of pixels (at most one per
/// point), in order: column c holds the points from the end of column c − 1 to count × (c + 1) /
/// columns.
std::vector<ColumnRange> columnRanges(std::span<const double> values, int columns);

/// Returns whether each of `columns` columns of `count` points, gathered as columnRanges()
/// gathers them, holds one of `points` (ascending point indices).
std::vector<bool> markedColumns(std::span<const int> points, int count, int columns);

/// Returns the x of column `column` of `columns` in `area`: the first at its left edge, the last
/// at its right edge; a single column in the middle.
double columnX(int column, int columns, const QRectF &area);

/// A figure over the draws as a chart the history windows share: oldest draw on the left, the
/// first and last draw named under the plot, a tooltip naming the point under the mouse, the
/// keyboard's focus framed, and a sentence in the middle when there is nothing to draw. A chart
/// draws its own lines and scale in the plot area.
class DrawChart : public QWidget
{
    Q_OBJECT

public:
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    explicit DrawChart(QWidget *parent = nullptr);

    /// Returns how many points the chart shows.
    virtual int pointCount() const = 0;
    /// Returns the sentence shown when there are no points.
    virtual QString emptyText() const = 0;
    /// Returns the widest label of the scale left of the plot.
    virtual QString widestScaleLabel() const = 0;
    /// Returns what the tooltip says of a point.
    virtual QString pointToolTip(int point) const = 0;
    /// Draws the lines and the scale, the painter antialiased, its pen the text's colour.
    virtual void paintPlot(QPainter &painter, const QRectF &area) = 0;

    /// Returns where the plot is drawn: left of it the scale, above it a line for the key and
    /// under it a line for the first and last draw.
    QRectF plotArea() const;
    /// Returns the point at `x`, or -1 with none.
    int pointAt(double x) const;

    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
};
