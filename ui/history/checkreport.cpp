// SPDX-License-Identifier: MIT
#include "ui/history/checkreport.h"

#include "ui/history/historytext.h"
#include "ui/tables/windowtables.h"
#include "ui/text/codepage.h"

#include <QStringList>

namespace {

QString percent(double share)
{
    return QString::number(100 * share, 'f', 1) + u'%';
}

QString conditionName(int position)
{
    return QString::fromUtf8(tables::conditionNames[static_cast<std::size_t>(position)]);
}

// The conditions that removed the winning number, by name, in condition order.
QString rejectingNames(std::uint32_t rejecting)
{
    QStringList names;
    for (int position = 0; position < engine::conditionCount; ++position) {
        if (rejecting & (std::uint32_t(1) << position))
            names << conditionName(position);
    }
    return names.join(u'、');
}

// The lines whose single digits could be read as more than one draw, by number: the first ten,
// and how many there are when there are more.
QString ambiguousLinesText(const std::vector<int> &lines)
{
    constexpr std::size_t shown = 10;
    QStringList numbers;
    for (std::size_t i = 0; i < lines.size() && i < shown; ++i)
        numbers << QString::number(lines[i]);
    QString which = numbers.join(u'、');
    if (lines.size() > shown)
        which += QStringLiteral(" 等 %1").arg(lines.size());
    return QStringLiteral("第 %1 行有不止一种读法，没有计入：请删去五位号码旁的和值、跨度等数字")
        .arg(which);
}

QString drawLine(const engine::DrawVerdict &verdict, const engine::DrawList &draws)
{
    const engine::Draw &draw = draws.draws[static_cast<std::size_t>(verdict.draw)];
    const QString digits = fromCodePage(draw.text());
    // One pass over the pattern: a name may hold "%2" itself.
    const QString head =
        QStringLiteral("%1  %2  %3  %4注  ")
            .arg(drawName(draw), digits, digits.right(2), QString::number(verdict.kept()));
    if (!verdict.counted)
        return head + QStringLiteral("不计（最早一期，没有上期）");
    if (!verdict.hit())
        return head + QStringLiteral("错：") + rejectingNames(verdict.rejecting);
    // A hit that the tolerance let through says which conditions it failed.
    if (verdict.rejecting != 0)
        return head + QStringLiteral("中（%1：%2）")
                          .arg(tables::toleranceCaption(), rejectingNames(verdict.rejecting));
    return head + QStringLiteral("中");
}

QString streakText(const engine::Streak &streak)
{
    return QStringLiteral("最近连%1 %2 期")
        .arg(streak.hits ? QStringLiteral("中") : QStringLiteral("错"))
        .arg(streak.length);
}

void addSummary(QStringList &lines, const engine::SchemeCheck &check)
{
    const int checked = check.checked();
    const int tolerance = check.tolerance();
    if (tolerance != 0)
        lines << QStringLiteral("%1 %2：不满足的条件不超过 %3 个也算中")
                     .arg(tables::toleranceCaption(), tables::toleranceText(tolerance))
                     .arg(tolerance);
    lines << QStringLiteral("验证 %1 期：中 %2 期，错 %3 期，命中率 %4")
                 .arg(checked)
                 .arg(check.hits())
                 .arg(check.misses())
                 .arg(percent(check.hitRate()));
    lines << QStringLiteral("平均每期 %1 注").arg(QString::number(check.averageKept(), 'f', 1));
    // The same numbers of numbers picked at random: what they score on average, and how often
    // they would do at least as well as the scheme.
    lines << QStringLiteral("随机选同样多的号码：平均中 %1 期")
                 .arg(QString::number(check.expectedHits(), 'f', 1));
    lines << QStringLiteral("随机中 %1 期或更多的概率：%2")
                 .arg(check.hits())
                 .arg(probabilityText(check.chanceOfAtLeastAsManyHits()));
    lines << QStringLiteral("（方案若是看着这些开奖号码定的，这个概率偏向方案）");
    if (check.misses() > 0) {
        // Counted beyond the tolerance: a miss by one more condition than it allows is what
        // a tolerance of one more would have kept.
        const int byOne = check.missesRemovedBy(1);
        const int byTwo = check.missesRemovedBy(2);
        lines << QStringLiteral("错的期中：%1 个条件去掉 %2 期，%3 个 %4 期，%5 个以上 %6 期")
                     .arg(tolerance + 1)
                     .arg(byOne)
                     .arg(tolerance + 2)
                     .arg(byTwo)
                     .arg(tolerance + 3)
                     .arg(check.missesRemovedBy(3));
        // The setting goes no further than its highest value.
        if (tolerance + 2 <= engine::maxTolerance)
            lines << QStringLiteral("%1 %2 个条件可多中 %3 期，%1 %4 个可多中 %5 期")
                         .arg(tables::toleranceCaption())
                         .arg(tolerance + 1)
                         .arg(byOne)
                         .arg(tolerance + 2)
                         .arg(byOne + byTwo);
        else if (tolerance + 1 <= engine::maxTolerance)
            lines << QStringLiteral("%1 %2 个条件可多中 %3 期")
                         .arg(tables::toleranceCaption())
                         .arg(tolerance + 1)
                         .arg(byOne);
    }
    lines << QStringLiteral("最长连错 %1 期；%2")
                 .arg(check.longestMissStreak())
                 .arg(streakText(check.currentStreak()));
}

// A condition that removes the winning number on as large a share of the draws as the share of
// numbers it removes does nothing but thin the bet; the two shares stand side by side.
void addConditions(QStringList &lines, const engine::SchemeCheck &check)
{
    QStringList records;
    for (int position = 0; position < engine::conditionCount; ++position) {
        const engine::ConditionRecord &record = check.condition(position);
        if (!record.active)
            continue;
        records << QStringLiteral("%1：%2 期 %3 | %4 期 | %5")
                       .arg(conditionName(position))
                       .arg(record.removedWinning)
                       .arg(percent(double(record.removedWinning) / check.checked()))
                       .arg(record.removedAlone)
                       .arg(percent(record.shareRemoved));
    }
    if (records.isEmpty()) {
        lines << tables::nothingActiveText();
        return;
    }
    lines << QStringLiteral("各条件：去掉中奖号 | 只因它错 | 去掉的号码");
    lines << records;
    lines << QStringLiteral("（前后两个比例相近的条件只是减少注数，并不挑号）");
}

} // namespace

CheckOutcome checkAndReport(const engine::FilterInputs &inputs, const QString &memo,
                            engine::DrawOrder order)
{
    const engine::DrawList draws = engine::readDraws(toCodePage(memo, engine::TextBox::Memo));
    const engine::SchemeCheck check = engine::checkScheme(inputs, draws, order);
    if (check.error())
        return {check.error(), ReportText()};
    return {std::nullopt, ReportText(checkReportText(check, draws))};
}

QString checkReportText(const engine::SchemeCheck &check, const engine::DrawList &draws)
{
    QStringList lines;
    if (check.checked() > 0)
        addSummary(lines, check);
    else
        lines << QStringLiteral("没有可验证的开奖号码");
    if (draws.skippedLines > 0)
        lines << QStringLiteral("跳过 %1 行：有文字但没有五位开奖号码").arg(draws.skippedLines);
    if (!draws.ambiguousLines.empty())
        lines << ambiguousLinesText(draws.ambiguousLines);
    if (check.followsPreviousDraw() && !check.verdicts().empty())
        lines << QStringLiteral("上期五星随开奖号码逐期改变，最早一期只作上期，不计");
    if (check.checked() > 0) {
        lines << QString();
        addConditions(lines, check);
    }
    if (!check.verdicts().empty()) {
        lines << QString() << QStringLiteral("逐期（新号在前）：名称  五位  后二  注数  结果");
        for (const engine::DrawVerdict &verdict : check.verdicts())
            lines << drawLine(verdict, draws);
    }
    return lines.join(u'\n');
}
