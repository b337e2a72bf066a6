// SPDX-License-Identifier: MIT
#include "ui/history/killrulechart.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Draws a track's running excess as a line over a band of twice its spread either way. setTrack()
// replaces the data and marks the traced polygons stale; the next paintPlot() has trace() rebuild
// them together with the range, and later paints at the same size reuse them. Both turn values
// into heights with heightOf() and the same range, so the lines and the scale labels line up. The
// copied text and the tooltips read the track itself, point by point, and not the pixel columns.
const QColor lineColour(0xd0, 0x31, 0x2d);
const QColor bandColour(0xdd, 0xe6, 0xf0);
const QColor bandEdge(0x9a, 0xb0, 0xc8);
const QColor axisColour(0x80, 0x80, 0x80);

// Where a value stands in the plot area, which shows -range to range.
double heightOf(double value, double range, const QRectF &area)
{
    // y grows downwards, hence the subtraction. With a range of 10 in an area 200 high, the value
    // 5 lies 50 above the centre. The range must not be zero; trace() keeps it above 1.
    return area.center().y() - value / range * area.height() / 2;
}

QString signedText(double value)
{
    // Negative numbers bring their own minus, so only the plus has to be added.
    return (value > 0 ? QStringLiteral("+") : QString()) + QString::number(value, 'f', 1);
}

} // namespace

KillRuleChart::KillRuleChart(QWidget *parent)
    : DrawChart(parent)
{
    setObjectName(QStringLiteral("chKillRule"));
    setAccessibleName(QStringLiteral("累计命中图"));
    setToolTip(QStringLiteral("红线是命中期数减期望命中，灰带是纯随机开奖时的 ±2 个标准差"));
}

void KillRuleChart::setTrack(std::shared_ptr<const engine::KillTrack> track, DrawNames names)
{
    m_track = std::move(track);
    // Kept and called later for tooltips and copying, so whatever it captures must stay valid as
    // long as the chart may use it.
    m_names = std::move(names);
    // A default QSize is invalid and equals no real widget size, so the next paint traces again
    // even though the size has not changed.
    m_tracedSize = QSize();
    const engine::KillTrack &shown = this->track();
    if (shown.excess.empty()) {
        setAccessibleDescription(QString());
    } else {
        setAccessibleDescription(
            QStringLiteral("%1 期；到最后一期命中减期望 %2 期，纯随机开奖的 ±2 个标准差是 ±%3 期")
                .arg(shown.excess.size())
                .arg(signedText(shown.excess.back()))
                .arg(QString::number(2 * shown.spread.back(), 'f', 1)));
    }
    update();
}

const engine::KillTrack &KillRuleChart::track() const
{
    // One shared empty track stands in for null, so callers can read the result without a check
    // and simply find no points.
    static const engine::KillTrack none;
    return m_track ? *m_track : none;
}

QString KillRuleChart::copiedText() const
{
    const engine::KillTrack &shown = track();
    QString text = QStringLiteral("名称\t命中减期望\t−2 个标准差\t+2 个标准差\n");
    for (std::size_t point = 0; point < shown.excess.size(); ++point) {
        // The band is symmetric, so one rounded text serves both columns, the pattern adding the
        // minus. `spread` needs an entry for each one in `excess`.
        const QString band = QString::number(2 * shown.spread[point], 'f', 2);
        text += QStringLiteral("%1\t%2\t-%3\t%3\n")
                    .arg(m_names ? m_names(static_cast<int>(point)) : QString::number(point + 1),
                         QString::number(shown.excess[point], 'f', 2), band);
    }
    return text;
}

int KillRuleChart::pointCount() const
{
    return static_cast<int>(track().excess.size());
}

QString KillRuleChart::emptyText() const
{
    return QStringLiteral("选中一条规律，这里画出它的累计命中");
}

QString KillRuleChart::widestScaleLabel() const
{
    // A fixed text keeps the plot's left edge from moving with the data; it leaves room for four
    // digits before the decimal point.
    return QStringLiteral("+0000.0");
}

// Traces the lines for the chart's size: one column of pixels per step, its points' lowest and
// highest line, and the band as wide as its last point's, which is the widest so far. The chart
// is symmetric about 0 and holds the line and the band whole.
void KillRuleChart::trace()
{
    const engine::KillTrack &shown = track();
    const QRectF area = plotArea();
    m_tracedSize = size();
    m_upper.clear();
    m_lower.clear();
    m_line.clear();
    m_range = 1;
    // Scans every point, not the columns, so no peak is missed. Starting from 1 keeps a flat track
    // from giving a zero range.
    for (std::size_t point = 0; point < shown.excess.size(); ++point)
        m_range = std::max({m_range, std::abs(shown.excess[point]), 2 * shown.spread[point]});
    // Leaves a little room at the top and bottom: a peak of 20 gives a range of 21.
    m_range *= 1.05;
    const auto yOf = [&](double value) {
        return heightOf(value, m_range, area);
    };
    const std::vector<ColumnRange> columns =
        columnRanges(shown.excess, static_cast<int>(area.width()));
    const int count = static_cast<int>(columns.size());
    for (int column = 0; column < count; ++column) {
        const ColumnRange &range = columns[static_cast<std::size_t>(column)];
        const double band = 2 * shown.spread[static_cast<std::size_t>(range.end - 1)];
        const double x = columnX(column, count, area);
        m_upper << QPointF(x, yOf(band));
        m_lower << QPointF(x, yOf(-band));
        m_line << QPointF(x, yOf(range.low));
        // A column with lowest −2, highest 3 and last 1 is drawn from −2 up to 3 and back to 1, so
        // the line leaves for the next column from its true last value. When lowest and highest
        // are equal, the last is the same and one point is enough.
        if (range.high != range.low)
            m_line << QPointF(x, yOf(range.high)) << QPointF(x, yOf(range.last));
    }
}

void KillRuleChart::paintPlot(QPainter &painter, const QRectF &area)
{
    // paintEvent() comes here only when there are points, so the trace has at least one column.
    if (m_tracedSize != size())
        trace();
    const double range = m_range;
    const auto yOf = [&](double value) {
        return heightOf(value, range, area);
    };
    // The upper edge runs left to right and the lower one is added right to left; in the same
    // direction the outline would cross itself.
    QPolygonF band = m_upper;
    for (auto at = m_lower.crbegin(); at != m_lower.crend(); ++at)
        band << *at;
    painter.setPen(Qt::NoPen);
    painter.setBrush(bandColour);
    painter.drawPolygon(band);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(bandEdge, 1));
    painter.drawPolyline(m_upper);
    painter.drawPolyline(m_lower);
    painter.setPen(QPen(axisColour, 1, Qt::DashLine));
    painter.drawLine(QPointF(area.left(), yOf(0)), QPointF(area.right(), yOf(0)));
    painter.setPen(QPen(lineColour, 1.5));
    painter.drawPolyline(m_line);

    // The scale: the range up and down.
    painter.setPen(palette().text().color());
    const QFontMetrics metrics = fontMetrics();
    const QRectF labels(0, 0, area.left() - 4, metrics.height());
    // Moving up by half the text height centres the label on the height it names.
    painter.drawText(labels.translated(0, area.top() - metrics.height() / 2.0),
                     Qt::AlignRight | Qt::AlignVCenter, signedText(range));
    painter.drawText(labels.translated(0, yOf(0) - metrics.height() / 2.0),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    painter.drawText(labels.translated(0, area.bottom() - metrics.height() / 2.0),
                     Qt::AlignRight | Qt::AlignVCenter, signedText(-range));
    // Lies in the strip that plotArea() leaves free above the plot.
    const QRectF head(area.left(), 2, area.width(), metrics.height());
    painter.drawText(
        head, Qt::AlignLeft | Qt::AlignTop,
        QStringLiteral("红线：命中期数减期望命中（累计）　灰带：纯随机开奖 ±2 个标准差"));
}

QString KillRuleChart::pointToolTip(int point) const
{
    const auto at = static_cast<std::size_t>(point);
    const engine::KillTrack &shown = track();
    // One pass over the pattern: a name may hold "%2" itself.
    return QStringLiteral("%1（评分的第 %2 期）：命中减期望 %3 期，纯随机开奖的 ±2 个标准差是 "
                          "±%4 期")
        .arg(m_names ? m_names(point) : QString::number(point + 1), QString::number(point + 1),
             signedText(shown.excess[at]), QString::number(2 * shown.spread[at], 'f', 1));
}
