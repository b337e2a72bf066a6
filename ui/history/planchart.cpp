// SPDX-License-Identifier: MIT
#include "ui/history/planchart.h"

#include "engine/stakingplay.h"
#include "ui/history/planmodel.h"
#include "ui/text/moneytext.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Turns a played plan into a line of balances and paints that line with its busts and a scale.
// balanceSeries() makes the figures from the play, and setPlay() takes them over together with the
// play itself and marks the last trace as stale. The next paintPlot() traces the series into
// polygons for the chart's size, and later paints at that size only draw them. Tooltips go back to
// the play for their figures, by the same point index.
const QColor lineColour(0x1f, 0x5f, 0xa8);
const QColor bustColour(0xd0, 0x31, 0x2d);
const QColor axisColour(0x80, 0x80, 0x80);

// 元 as the scale writes them, to the 厘.
QString yuanText(double yuan)
{
    // Rounds rather than truncates, since a balance that was divided by 1000 may come back as a
    // hair under its whole number of 厘.
    return moneyText(std::llround(yuan * 1000));
}

} // namespace

BalanceSeries balanceSeries(const engine::PlanPlay &play)
{
    BalanceSeries series;
    series.balances.reserve(play.draws().size());
    for (const engine::PlayedDraw &played : play.draws()) {
        // The bust is noted before its balance is appended, so size() is still the index of this
        // very draw: a bust on the third draw is stored as 2.
        if (played.kind == engine::PlayedKind::Bust)
            series.busts.push_back(static_cast<int>(series.balances.size()));
        series.balances.push_back(static_cast<double>(played.balance) / 1000);
    }
    series.lowest = static_cast<double>(play.lowestBalance()) / 1000;
    // highest starts at 0, so a play that never gets above it keeps 0 as its top and the line of 0
    // stays on the chart.
    for (const double balance : series.balances)
        series.highest = std::max(series.highest, balance);
    return series;
}

PlanChart::PlanChart(QWidget *parent)
    : DrawChart(parent)
{
    setObjectName(QStringLiteral("chPlanBalance"));
    setAccessibleName(QStringLiteral("余额图"));
    setToolTip(QStringLiteral("蓝线是演示开始以来的余额，红点是爆掉的那些期"));
}

void PlanChart::setPlay(std::shared_ptr<const PlayedPlan> played, BalanceSeries series,
                        DrawNames names)
{
    m_played = std::move(played);
    m_names = std::move(names);
    m_series = m_played ? std::move(series) : BalanceSeries();
    // An invalid size equals no widget's size, which makes the next paint trace again; otherwise a
    // new play at an unchanged size would be drawn with the old lines.
    m_tracedSize = QSize();
    if (m_series.balances.empty()) {
        setAccessibleDescription(QString());
    } else {
        // Each arg() call fills the lowest markers left, so the calls must keep this order: the
        // count, the three sums, then the busts.
        setAccessibleDescription(QStringLiteral("%1 期；最后余额 %2 元，最低 %3 元，最高 %4 元，"
                                                "爆 %5 轮")
                                     .arg(m_series.balances.size())
                                     .arg(yuanText(m_series.balances.back()),
                                          yuanText(m_series.lowest), yuanText(m_series.highest))
                                     .arg(m_series.busts.size()));
    }
    updateGeometry();
    update();
}

int PlanChart::pointCount() const
{
    return static_cast<int>(m_series.balances.size());
}

QString PlanChart::emptyText() const
{
    return QStringLiteral("在“验证”页粘贴开奖号码，这里画出计划在各期的余额");
}

QString PlanChart::widestScaleLabel() const
{
    const QString lowest = yuanText(m_series.lowest);
    const QString highest = yuanText(m_series.highest);
    // Judged by the number of characters, not by pixels.
    return lowest.size() > highest.size() ? lowest : highest;
}

double PlanChart::heightOf(double value, const QRectF &area) const
{
    // Pixels count downwards, so a value is measured up from the bottom: with values from -10 to
    // 30 on 200 pixels, 0 stands 50 above it. trace() keeps m_high above m_low, so the division
    // holds.
    return area.bottom() - (value - m_low) / (m_high - m_low) * area.height();
}

// Traces the balance for the chart's size: one column of pixels per step, its points' lowest
// and highest balance, and a red dot at the lowest of a column where a plan busted. The chart
// holds 0 and every balance, with a little room either way.
void PlanChart::trace(const QRectF &area)
{
    m_tracedSize = size();
    m_line.clear();
    m_busts.clear();
    // At least 1, or a play whose balance stays at 0 would give a range of no height for
    // heightOf() to divide by. Balances from -20 to 80 give a span of 100 and a chart from -25 to
    // 85. Both limits must be set before the loop below calls heightOf().
    const double span = std::max(m_series.highest - m_series.lowest, 1.0);
    m_low = m_series.lowest - span * 0.05;
    m_high = m_series.highest + span * 0.05;
    const std::vector<ColumnRange> columns =
        columnRanges(m_series.balances, static_cast<int>(area.width()));
    const int count = static_cast<int>(columns.size());
    const std::vector<bool> busted = markedColumns(m_series.busts, pointCount(), count);
    for (int column = 0; column < count; ++column) {
        const ColumnRange &range = columns[static_cast<std::size_t>(column)];
        const double x = columnX(column, count, area);
        m_line << QPointF(x, heightOf(range.low, area));
        // A column of differing balances is drawn as a stroke from low to high and then to its
        // last balance, so that the line to the next column leaves from where this one ended.
        // Equal balances need just one point.
        if (range.high != range.low)
            m_line << QPointF(x, heightOf(range.high, area))
                   << QPointF(x, heightOf(range.last, area));
        if (busted[static_cast<std::size_t>(column)])
            m_busts << QPointF(x, heightOf(range.low, area));
    }
}

void PlanChart::paintPlot(QPainter &painter, const QRectF &area)
{
    // Comes first, as heightOf() below works with the limits that trace() sets.
    if (m_tracedSize != size())
        trace(area);
    painter.setPen(QPen(axisColour, 1, Qt::DashLine));
    const double zero = heightOf(0, area);
    painter.drawLine(QPointF(area.left(), zero), QPointF(area.right(), zero));
    painter.setPen(QPen(lineColour, 1.5));
    painter.drawPolyline(m_line);
    painter.setPen(Qt::NoPen);
    painter.setBrush(bustColour);
    for (const QPointF &bust : m_busts)
        painter.drawEllipse(bust, 3, 3);
    painter.setBrush(Qt::NoBrush);

    // The scale: the highest balance, 0 and the lowest, each where it stands, as long as the
    // labels do not run into each other.
    painter.setPen(palette().text().color());
    const QFontMetrics metrics = fontMetrics();
    const QRectF labels(0, 0, area.left() - 4, metrics.height());
    const auto label = [&](double value, const QString &text) {
        painter.drawText(labels.translated(0, heightOf(value, area) - metrics.height() / 2.0),
                         Qt::AlignRight | Qt::AlignVCenter, text);
    };
    // 0 is written whatever the series holds; the other two only when at least a text's height
    // away from it. With text 15 pixels high, a highest balance 10 pixels above 0 gets no label,
    // and a highest of 0 is not written twice.
    label(0, QStringLiteral("0"));
    const double apart = metrics.height();
    if (zero - heightOf(m_series.highest, area) >= apart)
        label(m_series.highest, yuanText(m_series.highest));
    if (heightOf(m_series.lowest, area) - zero >= apart)
        label(m_series.lowest, yuanText(m_series.lowest));
    const QRectF head(area.left(), 2, area.width(), metrics.height());
    painter.drawText(head, Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("蓝线：余额（元）　红点：爆　虚线：0"));
}

QString PlanChart::pointToolTip(int point) const
{
    // The series has one balance per played draw, so the point indexes the play directly; a play
    // must be set.
    const engine::PlayedDraw &played = m_played->play.draws()[static_cast<std::size_t>(point)];
    // One pass over the pattern: a name may hold "%2" itself.
    return QStringLiteral("%1（演示的第 %2 期）：%3，余额 %4 元")
        .arg(m_names ? m_names(point) : QString::number(point + 1), QString::number(point + 1),
             playedKindText(played.kind), moneyText(played.balance));
}
