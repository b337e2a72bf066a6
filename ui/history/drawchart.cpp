// SPDX-License-Identifier: MIT
#include "ui/history/drawchart.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QToolTip>

#include <algorithm>
#include <cmath>

// Gathers a series of values into pixel columns and supplies the widget frame that concrete charts
// paint inside. columnRanges() and markedColumns() clamp the column count alike, so a column index
// from one fits the other, and columnX() turns that index into a position. Painting and tooltips
// both start from plotArea(), which depends on the font and the subclass's widest scale label, so
// they agree on where the plot lies.
std::vector<ColumnRange> columnRanges(std::span<const double> values, int columns)
{
    const int count = static_cast<int>(values.size());
    std::vector<ColumnRange> ranges;
    if (count == 0)
        return ranges;
    // With no more columns than points, no column is empty, so the reads at `point` and at
    // `range.end - 1` stay valid. A width of zero or less still gives one column.
    columns = std::max(1, std::min(count, columns));
    ranges.reserve(static_cast<std::size_t>(columns));
    int point = 0;
    for (int column = 0; column < columns; ++column) {
        ColumnRange range;
        // Widened first, as count × columns can overflow an int. Ten points in four columns end at
        // 2, 5, 7 and 10.
        range.end = static_cast<int>(static_cast<long long>(count) * (column + 1) / columns);
        range.low = range.high = values[static_cast<std::size_t>(point)];
        for (; point < range.end; ++point) {
            range.low = std::min(range.low, values[static_cast<std::size_t>(point)]);
            range.high = std::max(range.high, values[static_cast<std::size_t>(point)]);
        }
        range.last = values[static_cast<std::size_t>(range.end - 1)];
        ranges.push_back(range);
    }
    return ranges;
}

std::vector<bool> markedColumns(std::span<const int> points, int count, int columns)
{
    if (count == 0)
        return {};
    columns = std::max(1, std::min(count, columns));
    std::vector<bool> marked(static_cast<std::size_t>(columns), false);
    // Point p lies in the first column whose end passes it: the column c with
    // count × c / columns ≤ p < count × (c + 1) / columns, c = ⌊((p + 1) × columns − 1) / count⌋.
    for (const int point : points) {
        // Point 5 of 10 in four columns gives (6 × 4 − 1) / 10 = 2, the column holding points 5
        // and 6. Points must lie in 0 to count − 1, as the index is not checked.
        const long long column = ((static_cast<long long>(point) + 1) * columns - 1) / count;
        marked[static_cast<std::size_t>(column)] = true;
    }
    return marked;
}

double columnX(int column, int columns, const QRectF &area)
{
    // A single column would divide by zero.
    return columns == 1 ? area.center().x() : area.left() + area.width() * column / (columns - 1);
}

DrawChart::DrawChart(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Qt then skips erasing the background, so paintEvent() must fill the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize DrawChart::sizeHint() const
{
    return {600, 170};
}

QSize DrawChart::minimumSizeHint() const
{
    return {200, 100};
}

QRectF DrawChart::plotArea() const
{
    const QFontMetrics metrics = fontMetrics();
    const double left = metrics.horizontalAdvance(widestScaleLabel()) + 8;
    return QRectF(rect()).adjusted(left, metrics.height() + 6, -10, -(metrics.height() + 6));
}

int DrawChart::pointAt(double x) const
{
    const QRectF area = plotArea();
    const int count = pointCount();
    if (count == 0 || area.width() <= 0)
        return -1;
    // Positions outside the plot clamp to the first or last point. A share of 0.3 among five
    // points gives 1.2, so point 1.
    const double share = std::clamp((x - area.left()) / area.width(), 0.0, 1.0);
    return std::min(count - 1, static_cast<int>(std::lround(share * (count - 1))));
}

void DrawChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const QRectF area = plotArea();
    const int count = pointCount();
    painter.setPen(palette().text().color());
    if (count == 0 || area.width() < 2 || area.height() < 2) {
        painter.drawText(rect(), Qt::AlignCenter, emptyText());
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    paintPlot(painter, area);

    // paintPlot() may leave another pen set.
    painter.setPen(palette().text().color());
    const QRectF foot(area.left(), area.bottom() + 3, area.width(), fontMetrics().height());
    painter.drawText(foot, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("第 1 期"));
    painter.drawText(foot, Qt::AlignRight | Qt::AlignTop, QStringLiteral("第 %1 期").arg(count));

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.backgroundColor = palette().base().color();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

bool DrawChart::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        // pointAt() clamps, so without this test the margins would show an end point's tooltip.
        const int point = plotArea().contains(help->pos()) ? pointAt(help->pos().x()) : -1;
        if (point < 0)
            return QWidget::event(event);
        QToolTip::showText(help->globalPos(), pointToolTip(point), this);
        return true;
    }
    return QWidget::event(event);
}
