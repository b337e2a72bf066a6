// SPDX-License-Identifier: MIT
#include "ui/history/plantext.h"

#include "engine/bustchance.h"
#include "engine/filterrun.h"
#include "engine/stakingplay.h"
#include "ui/history/historytext.h"
#include "ui/text/codepage.h"
#include "ui/text/moneytext.h"

#include <algorithm>

using engine::PlanField;

// Builds the Chinese sentences of the staking plan window, and holds the table that describes its
// nine inputs. The window creates its edits from the rows and finds them again by objectName,
// while the error text takes a field's name and kind from the same row. The other functions turn a
// finished plan, a play over past draws or a conversion error into text. They keep no state and
// compute almost nothing: figures arrive from the engine, and what happens here is the choice of
// wording and the formatting.
const std::array<PlanFieldRow, 9> planFieldRows{{
    {PlanField::Kept, "注数", "注数(&Z)", "edtPlanKept", "注", PlanFieldKind::Whole, "1",
     "每期投注的号码个数，打开或刷新时取方案现在留下的注数"},
    {PlanField::UnitStake, "单注金额", "单注金额(&J)", "edtPlanUnitStake", "元",
     PlanFieldKind::Money, "2", "一注一倍的价钱，最多三位小数"},
    {PlanField::UnitPrize, "单注奖金", "单注奖金(&P)", "edtPlanUnitPrize", "元",
     PlanFieldKind::Money, "100", "一注一倍中奖时拿到的奖金，最多三位小数"},
    {PlanField::Steps, "期数", "期数(&Q)", "edtPlanSteps", "期", PlanFieldKind::Whole, "10",
     "一轮计划最多投几期，到最后一期还不中就是爆"},
    {PlanField::StartMultiplier, "起始倍数", "起始倍数(&S)", "edtPlanStart", "倍",
     PlanFieldKind::Whole, "1", "第 1 期投几倍，以后各期至少这么多倍"},
    {PlanField::MultiplierCap, "倍数上限", "倍数上限(&X)", "edtPlanCap", "倍", PlanFieldKind::Whole,
     "100000", "一期最多投几倍，要得更多的那一期计划就停"},
    {PlanField::ProfitRate, "利润率", "利润率(&L)", "edtPlanProfitRate", "%", PlanFieldKind::Whole,
     "10", "每期取最小的倍数，使中了之后的利润至少是累计投入的这个百分比"},
    {PlanField::FixedProfit, "固定利润", "固定利润(&G)", "edtPlanFixedProfit", "元",
     PlanFieldKind::Money, "0", "每期取最小的倍数，使中了之后至少赚这么多元"},
    {PlanField::DoublingFactor, "翻倍倍率", "翻倍(&F)", "edtPlanDoubling", "倍",
     PlanFieldKind::Whole, "2", "每期的倍数是上一期的几倍"},
}};

// Searches by field rather than by index, so the lookup does not depend on the order of the rows.
// The result is dereferenced without a test for the end: every PlanField value must have a row.
const PlanFieldRow &planFieldRow(PlanField field)
{
    return *std::find_if(planFieldRows.begin(), planFieldRows.end(),
                         [field](const PlanFieldRow &row) { return row.field == field; });
}

namespace {

// The text typed, cut short where it would not fit a line.
QString typedText(const QString &typed)
{
    // Counted in UTF-16 units. A text of 16 is shown whole; one of 20, the longest the window's
    // edits accept, becomes its first 16 and an ellipsis.
    constexpr qsizetype shown = 16;
    return typed.size() > shown ? typed.left(shown) + u'…' : typed;
}

// Fixed notation, so a very large or small value never turns into an exponent.
QString figure(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

} // namespace

QString planInputErrorText(const engine::PlanInputError &error, const QString &typed)
{
    const PlanFieldRow &row = planFieldRow(error.field);
    const QString name = QString::fromUtf8(row.name);
    // The sentence quotes the text, not a parsed value, because the window passes -1 to the range
    // check for anything that is not a figure. Blanks alone count as empty.
    const QString now = typed.trimmed().isEmpty() ? QStringLiteral("是空的")
                                                  : QStringLiteral("是“%1”").arg(typedText(typed));
    if (row.kind == PlanFieldKind::Money)
        return QStringLiteral("%1须为 %2 到 %3 元之间的金额，最多三位小数，现在%4。")
            .arg(name, moneyText(error.least), moneyText(error.most), now);
    const QString kind = error.field == PlanField::ProfitRate ? QStringLiteral("整数（百分数）")
                                                              : QStringLiteral("整数");
    // All values go into one arg call, which replaces the markers in a single pass. Chained calls
    // would also replace a "%1" that the user had typed.
    return QStringLiteral("%1须为 %2 到 %3 之间的%4，现在%5。")
        .arg(name, QString::number(error.least), QString::number(error.most), kind, now);
}

QString planEndText(const engine::StakingPlan &plan, const engine::PlanInputs &inputs)
{
    const engine::PlanEnd &end = plan.end();
    // end.step is the first step that could not be staked, so the table ends one before it: 8
    // gives "only up to step 7", and 1 means there is no table at all.
    const QString until = end.step == 1 ? QStringLiteral("排不出计划")
                                        : QStringLiteral("计划只排到第 %1 期").arg(end.step - 1);
    switch (end.limit) {
    case engine::StepLimit::None:
        // The window hides the line when this text is empty.
        return {};
    case engine::StepLimit::NoProfit: {
        const QString kept = QString::number(inputs.kept);
        const QString stake = moneyText(end.stakePerMultiple);
        const QString prize = moneyText(end.prizePerMultiple);
        if (end.prizePerMultiple < end.stakePerMultiple)
            return QStringLiteral("注数 %1 每倍投入 %2 元，中奖只得 %3 元：中了也亏。")
                .arg(kept, stake, prize);
        if (end.prizePerMultiple == end.stakePerMultiple)
            return QStringLiteral("注数 %1 每倍投入 %2 元，中奖也只得 %3 元：中了只够回本，"
                                  "赚不到钱。")
                .arg(kept, stake, prize);
        // Here a hit earns something, so a large enough multiplier could reach any fixed sum, but
        // not any rate. With 98 元 staked and 100 元 won per multiple, the profit is 2 on 98, about
        // 2%, and raising the multiplier scales both alike: 10% stays out of reach.
        return QStringLiteral("注数 %1 每倍投入 %2 元，中奖得 %3 元：每倍的利润不到投入的 "
                              "%4%，投多少倍都达不到这个利润率。")
            .arg(kept, stake, prize, QString::number(inputs.profitRate));
    }
    case engine::StepLimit::OverCap:
        return QStringLiteral("第 %1 期要投 %2 倍，超过倍数上限 %3 倍：%4。")
            .arg(QString::number(end.step), QString::number(end.multiplier),
                 QString::number(inputs.multiplierCap), until);
    // The limit is spelled out in the sentence, unlike the cap above, which comes from the inputs.
    case engine::StepLimit::OverOutlay:
        return QStringLiteral("第 %1 期累计投入将达 %2 元，超过一万亿元（10¹² 元）的上限：%3。")
            .arg(QString::number(end.step), moneyText(end.outlay), until);
    }
    return {};
}

HonestLines honestLines(const engine::StakingPlan &plan, const engine::PlanInputs &inputs)
{
    // Counts the steps tabled, not the steps asked for: a plan of 10 that stops after 7 speaks of
    // 7 here.
    const QString steps = QString::number(plan.steps().size());
    HonestLines lines;
    lines.bust = QStringLiteral("连续 %1 期都不中（爆）的机会是 %2，那时共亏 %3 元。")
                     .arg(steps, probabilityText(plan.bustChance()), moneyText(plan.bustLoss()));
    lines.hit = QStringLiteral("%1 期内至少中一次的机会是 %2。")
                    .arg(steps, probabilityText(plan.hitChance()));
    lines.expected = QStringLiteral("平均每轮计划的结果是 %1 元，平均每轮投入 %2 元：这是期望值，"
                                    "不是哪一轮的实际输赢。")
                         .arg(figure(plan.expectedResult(), 2), figure(plan.expectedStake(), 2));
    // With a prize of 100 元 and a stake of 2 元 the formula gives 100 ÷ (100 × 2), shown as 50.0%
    // and 0.50 元. Neither the number of bets kept nor the multipliers enter it.
    lines.payback =
        QStringLiteral("返奖率：单注奖金 %1 元 ÷（100 × 单注金额 %2 元）= %3%，每投入 1 元平均"
                       "拿回 %4 元；怎么倍投都是这个比例，每个计划都一样。")
            .arg(moneyText(inputs.unitPrize), moneyText(inputs.unitStake),
                 figure(100 * plan.payback(), 1), figure(plan.payback(), 2));
    lines.spread = QStringLiteral("不中就加倍，只改变输赢怎么分布：多数时候赢一点，偶尔一次爆掉"
                                  "亏一大笔；返奖率改变不了，投得越多，按返奖率亏得也越多。");
    return lines;
}

QString playFiguresText(const engine::PlanPlay &play)
{
    QString text = QStringLiteral("共演示 %1 期：赢 %2 轮，爆 %3 轮。")
                       .arg(play.draws().size())
                       .arg(play.plansWon())
                       .arg(play.busts());
    // A running step of 0 means that no round is left open after the last draw.
    text += play.runningStep() > 0
                ? QStringLiteral("最后一轮还没结束，停在第 %1 期，已投入 %2 元。")
                      .arg(QString::number(play.runningStep()), moneyText(play.runningOutlay()))
                : QStringLiteral("最后一轮已经结束。");
    text += u'\n';
    text += QStringLiteral("净结果 %1 元，余额最低到过 %2 元，一轮最多投入 %3 元，最长连续不中 "
                           "%4 期。")
                .arg(moneyText(play.net()), moneyText(play.lowestBalance()),
                     moneyText(play.largestOutlay()), QString::number(play.longestMissRun()));
    if (play.stoppedAtBalanceLimit())
        text += QStringLiteral("下一期的余额将超出 ±10¹⁵ 元，演示到此为止。");
    return text;
}

// Called twice for each play: first with null as soon as the play is shown, then with the chance
// once the worker has it.
QString bustChanceText(const engine::PlanPlay &play, const engine::BustChance *chance)
{
    if (!chance)
        return QStringLiteral("随机开奖时会爆几轮：正在计算……");
    // Formatted before the local variable named figure below hides the function of that name.
    const QString expected = figure(chance->expected, 1);
    // At least zero busts is certain, so a chance would say nothing here and only the average is
    // given.
    if (play.busts() == 0)
        return QStringLiteral("每期注数相同的随机开奖平均会爆 %1 轮；这里一轮也没爆。")
            .arg(expected);
    const QString figure = chance->approximate
                               ? QStringLiteral("约 %1（期数多，这是正态分布的近似值）")
                                     .arg(probabilityText(chance->chance))
                               : probabilityText(chance->chance);
    return QStringLiteral("每期注数相同的随机开奖平均会爆 %1 轮，至少爆 %2 轮的机会是 %3。")
        .arg(expected, QString::number(play.busts()), figure);
}

// Serves both a scheme that failed to convert beforehand and an error reported by the check on the
// draws. The message is in code page bytes and has to be decoded before it joins the sentence.
QString conversionErrorText(const engine::ConversionError &error)
{
    return QStringLiteral("上期五星无法转换：%1。方案没法在开奖号码上逐期验证，也就没法演示。")
        .arg(fromCodePage(error.message()));
}
