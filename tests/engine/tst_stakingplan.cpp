// SPDX-License-Identifier: MIT
#include "checkcases.h"
#include "engine/bustchance.h"
#include "engine/draws.h"
#include "engine/schemecheck.h"
#include "engine/stakingplan.h"
#include "engine/stakingplay.h"

#include <QTest>

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

using namespace engine;

// Checks the staking table, the play of a plan over a history of draws and the chance of its busts
// against tables worked by hand, brute-force enumeration, 128-bit arithmetic and seeded
// simulation. Small builders in the unnamed namespace make a PlanInputs per StakingMode, and
// newestFirst turns a hand-written History into the verdicts that playPlan reads. A table test
// goes from PlanInputs through planStakes to the steps and the end of the plan; a play test goes
// on through playPlan, whose result feeds chanceOfAtLeastAsManyBusts. Money is counted in 厘, 1,000
// to the 元, so that expected values compare as whole numbers.
Q_DECLARE_METATYPE(engine::StakingMode)
Q_DECLARE_METATYPE(engine::PlanField)
Q_DECLARE_METATYPE(engine::StepLimit)
Q_DECLARE_METATYPE(engine::PlanInputs)

namespace {

// The rate check multiplies a profit by 10,000. A profit may come near 10^10 × 10^8 = 10^18 厘, so
// the product of 10^22 would pass the 64-bit range of about 9.2 × 10^18. __extension__ keeps a
// pedantic build from warning about the non-standard type.
__extension__ using Wide = __int128;

// Draws oldest first as (注数, hit).
using History = QList<QPair<int, bool>>;

// Sets what the four 方式 have in common. The figure special to a mode and startMultiplier keep the
// defaults of PlanInputs until a wrapper below or startingAt sets them. The cap is the highest
// that the input check accepts, so a test meets a smaller one only by asking for it.
PlanInputs plan(StakingMode mode, int kept, Money unitStake, Money unitPrize, int steps)
{
    PlanInputs inputs;
    inputs.mode = mode;
    inputs.kept = kept;
    inputs.unitStake = unitStake;
    inputs.unitPrize = unitPrize;
    inputs.steps = steps;
    inputs.multiplierCap = 100'000'000;
    return inputs;
}

// The rate is in whole percent, 20 for 20%, unlike the profitRate of a finished step, which is in
// hundredths of a percent.
PlanInputs profitRate(int kept, Money unitStake, Money unitPrize, int rate, int steps = 10)
{
    PlanInputs inputs = plan(StakingMode::ProfitRate, kept, unitStake, unitPrize, steps);
    inputs.profitRate = rate;
    return inputs;
}

// The profit is Money in 厘, so 50 元 has to be written 50 * yuan; a bare 50 would ask for 0.05 元.
PlanInputs fixedProfit(int kept, Money unitStake, Money unitPrize, Money profit, int steps = 10)
{
    PlanInputs inputs = plan(StakingMode::FixedProfit, kept, unitStake, unitPrize, steps);
    inputs.fixedProfit = profit;
    return inputs;
}

PlanInputs doubling(int kept, Money unitStake, Money unitPrize, int factor, int steps = 10)
{
    PlanInputs inputs = plan(StakingMode::Doubling, kept, unitStake, unitPrize, steps);
    inputs.doublingFactor = factor;
    return inputs;
}

PlanInputs fixedMultiplier(int kept, Money unitStake, Money unitPrize, int steps = 10)
{
    return plan(StakingMode::FixedMultiplier, kept, unitStake, unitPrize, steps);
}

// Works on its own copy, so it can wrap any of the builders above. It sets the cap as well as the
// start: a call without a cap puts 100,000,000 back, whatever the inputs held before.
PlanInputs startingAt(PlanInputs inputs, std::int64_t start, std::int64_t cap = 100'000'000)
{
    inputs.startMultiplier = start;
    inputs.multiplierCap = cap;
    return inputs;
}

// The table as "multiplier stake outlay prize profit rate" per step, money in 厘.
QStringList tableText(const StakingPlan &plan)
{
    QStringList rows;
    // One string per step lets a single comparison cover the whole table, and a failed one shows
    // the first row that differs with all its figures.
    for (const PlanStep &step : plan.steps())
        rows << QStringLiteral("%1 %2 %3 %4 %5 %6")
                    .arg(step.multiplier)
                    .arg(step.stake)
                    .arg(step.outlay)
                    .arg(step.prize)
                    .arg(step.profit)
                    .arg(step.profitRate);
    return rows;
}

// A verdict that kept `kept` numbers and hit or not.
DrawVerdict verdict(int draw, int kept, bool hit)
{
    DrawVerdict v;
    v.draw = draw;
    // Which numbers survive makes no difference to these tests, so the first `kept` ones are set.
    // A hit is a draw that nothing rejects, hence 0 in rejecting; a single rejection is enough for
    // a miss.
    for (int n = 0; n < kept; ++n)
        v.survivors.set(std::size_t(n));
    v.rejecting = hit ? 0 : 1;
    return v;
}

// The verdicts of draws given oldest first as (注数, hit), listed newest first as the check
// lists them; draw i is the i-th oldest.
std::vector<DrawVerdict> newestFirst(const History &oldestFirst)
{
    std::vector<DrawVerdict> verdicts;
    // Three draws come out numbered 2, 1, 0. The number stays with the draw, which is how play()
    // can tell that playPlan turned the list round again.
    for (int i = int(oldestFirst.size()) - 1; i >= 0; --i)
        verdicts.push_back(verdict(i, oldestFirst[i].first, oldestFirst[i].second));
    return verdicts;
}

QString yuanText(Money money)
{
    // The 'g' format drops trailing zeros, so 10,000 厘 reads "10", and 16 digits keep the 厘 of the
    // amounts in the play table. A double holds whole numbers exactly up to 2^53, about 9 × 10^15
    // 厘, which those amounts stay far below.
    return QString::number(double(money) / yuan, 'g', 16);
}

// The play's records as "step kind multiplier× stake → balance", money in 元.
QStringList playText(const PlanPlay &play)
{
    QStringList rows;
    for (const PlayedDraw &d : play.draws()) {
        QString kind;
        switch (d.kind) {
        // This continue belongs to the for loop, not to the switch: it skips the common row below,
        // since a draw without a bet has no multiplier or stake to show.
        case PlayedKind::NoBet:
            rows << QStringLiteral("%1 - → %2").arg(d.step).arg(yuanText(d.balance));
            continue;
        case PlayedKind::Miss:
            kind = QStringLiteral("miss");
            break;
        case PlayedKind::Win:
            kind = QStringLiteral("win");
            break;
        case PlayedKind::Bust:
            // A bust with limit None is a bet lost on the last step. The other three are plans
            // given up because the next bet could not be placed, and the play table expects those
            // with a stake of 0.
            kind = d.limit == StepLimit::None       ? QStringLiteral("bust")
                   : d.limit == StepLimit::NoProfit ? QStringLiteral("bust(no profit)")
                   : d.limit == StepLimit::OverCap  ? QStringLiteral("bust(cap)")
                                                    : QStringLiteral("bust(outlay)");
            break;
        }
        rows << QStringLiteral("%1 %2 %3× %4 → %5")
                    .arg(d.step)
                    .arg(kind)
                    .arg(d.multiplier)
                    .arg(yuanText(d.stake))
                    .arg(yuanText(d.balance));
    }
    return rows;
}

// Every hit/miss pattern of the draws with a bet, with its chance, played: the busts of each.
struct Outcomes
{
    // chance[i] and busts[i] belong to the same pattern i. Patterns with a chance of 0 are listed
    // too and add nothing to a weighted sum; only `example` leaves them out.
    std::vector<double> chance;
    std::vector<int> busts;
    std::map<int, PlanPlay> example; ///< by count of busts, a play of a pattern with a chance
};

Outcomes everyOutcome(const QList<int> &kept, const PlanInputs &inputs)
{
    // Bit j of a pattern decides the draw at betting[j]. Draws that keep nothing have no bit of
    // their own, because their hit or miss changes no bet and would only double the work: 16 draws
    // with two of them empty need 2^14 = 16,384 plays instead of 65,536.
    std::vector<int> betting;
    for (int i = 0; i < kept.size(); ++i)
        if (kept[i] > 0)
            betting.push_back(i);
    Outcomes outcomes;
    // The shift is defined for fewer than 32 betting draws, and time sets a much lower bound,
    // since each further draw doubles the number of plays. The longest list here has 16.
    const std::uint32_t patterns = 1u << betting.size();
    for (std::uint32_t pattern = 0; pattern < patterns; ++pattern) {
        History draws;
        for (const int k : kept)
            draws << qMakePair(k, false);
        double chance = 1;
        for (std::size_t j = 0; j < betting.size(); ++j) {
            const bool hit = pattern >> j & 1;
            const int k = kept[betting[j]];
            draws[betting[j]].second = hit;
            // A draw keeping k of the 100 numbers hits with chance k / 100. For k = 100 a miss has
            // the factor 1 − 1 = 0, which makes the whole pattern impossible.
            chance *= hit ? k / 100.0 : 1 - k / 100.0;
        }
        const std::vector<DrawVerdict> verdicts = newestFirst(draws);
        PlanPlay play = playPlan(verdicts, inputs);
        outcomes.chance.push_back(chance);
        outcomes.busts.push_back(play.busts());
        // The impossible patterns must stay out, or a count of busts reached only by missing a
        // draw of 100 注 would be compared as a relative error against a chance of 0. try_emplace
        // keeps the first play found for a count and leaves `play` alone when the count is already
        // there. It takes its arguments by reference, so the count is read before the play is
        // moved.
        if (chance > 0)
            outcomes.example.try_emplace(play.busts(), std::move(play));
    }
    return outcomes;
}

// The floor under the divisor turns an expected 0 with a value of 0 into an error of 0 rather than
// 0 / 0, while any ordinary value against an expected 0 gives a huge error.
double relativeError(double value, double expected)
{
    return std::abs(value - expected) / std::max(std::abs(expected), 1e-300);
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot with the same name and _data first,
// once, to fill its rows. A failing QVERIFY or QCOMPARE returns from the function it stands in, so
// the checks sit directly in the slots, and an early one can guard a later access to a step or an
// error.
class TestStakingPlan : public QObject
{
    Q_OBJECT

private slots:
    // A row names the field to be blamed, the value found there and the range allowed. For valid
    // rows the last four columns are placeholders that the test does not read.
    void inputErrors_data()
    {
        QTest::addColumn<PlanInputs>("inputs");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<PlanField>("field");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<qint64>("least");
        QTest::addColumn<qint64>("most");

        const PlanInputs base = profitRate(10, 2 * yuan, 98 * yuan, 10);
        auto row = [&](const char *name, PlanInputs inputs, PlanField field, qint64 value,
                       qint64 least, qint64 most) {
            QTest::newRow(name) << inputs << false << field << value << least << most;
        };
        // Each change is made to a fresh copy of the base, which is valid, so a row differs from
        // valid inputs only in what its lambda sets.
        auto with = [&](auto change) {
            PlanInputs inputs = base;
            change(inputs);
            return inputs;
        };
        QTest::newRow("defaults") << PlanInputs{} << true << PlanField::Kept << 0LL << 0LL << 0LL;
        // Together with the row of highest values this pins both ends of the ranges as allowed,
        // while the rows below step just outside them. The profit of 0 is the least one; stake and
        // prize start at 1 厘.
        PlanInputs lowest = fixedProfit(1, 1, 1, 0, 1);
        lowest.startMultiplier = lowest.multiplierCap = 1;
        QTest::newRow("every input at its least")
            << lowest << true << PlanField::Kept << 0LL << 0LL << 0LL;
        PlanInputs highest = profitRate(100, 10'000 * yuan, 10'000'000 * yuan, 1000, 100);
        highest.startMultiplier = 1'000'000;
        highest.multiplierCap = 100'000'000;
        QTest::newRow("every input at its most")
            << highest << true << PlanField::Kept << 0LL << 0LL << 0LL;
        // The three figures set here would be refused in their own 方式, as the rows for -1 and 翻倍 1
        // show. Under 固定倍数 they must pass, so that a figure left over from another mode does not
        // block a plan.
        PlanInputs otherMode = fixedMultiplier(10, 2 * yuan, 98 * yuan);
        otherMode.profitRate = -1;
        otherMode.fixedProfit = -1;
        otherMode.doublingFactor = 1;
        QTest::newRow("another 方式's figures are not checked")
            << otherMode << true << PlanField::Kept << 0LL << 0LL << 0LL;

        row("注数 0", with([](PlanInputs &i) { i.kept = 0; }), PlanField::Kept, 0, 1, 100);
        row("注数 101", with([](PlanInputs &i) { i.kept = 101; }), PlanField::Kept, 101, 1, 100);
        row("单注金额 0", with([](PlanInputs &i) { i.unitStake = 0; }), PlanField::UnitStake, 0, 1,
            10'000'000);
        row("单注金额 10,000.001 元", with([](PlanInputs &i) { i.unitStake = 10'000'001; }),
            PlanField::UnitStake, 10'000'001, 1, 10'000'000);
        row("单注奖金 0", with([](PlanInputs &i) { i.unitPrize = 0; }), PlanField::UnitPrize, 0, 1,
            10'000'000'000);
        row("单注奖金 past 10^7 元", with([](PlanInputs &i) { i.unitPrize = 10'000'000'001; }),
            PlanField::UnitPrize, 10'000'000'001, 1, 10'000'000'000);
        row("期数 0", with([](PlanInputs &i) { i.steps = 0; }), PlanField::Steps, 0, 1, 100);
        row("期数 101", with([](PlanInputs &i) { i.steps = 101; }), PlanField::Steps, 101, 1, 100);
        row("起始倍数 0", with([](PlanInputs &i) { i.startMultiplier = 0; }),
            PlanField::StartMultiplier, 0, 1, 1'000'000);
        row("起始倍数 1,000,001", with([](PlanInputs &i) { i.startMultiplier = 1'000'001; }),
            PlanField::StartMultiplier, 1'000'001, 1, 1'000'000);
        row("倍数上限 0", with([](PlanInputs &i) { i.multiplierCap = 0; }),
            PlanField::MultiplierCap, 0, 1, 100'000'000);
        row("倍数上限 100,000,001", with([](PlanInputs &i) { i.multiplierCap = 100'000'001; }),
            PlanField::MultiplierCap, 100'000'001, 1, 100'000'000);
        row("利润率 -1", with([](PlanInputs &i) { i.profitRate = -1; }), PlanField::ProfitRate, -1,
            0, 1000);
        row("利润率 1001", with([](PlanInputs &i) { i.profitRate = 1001; }), PlanField::ProfitRate,
            1001, 0, 1000);
        row("固定利润 -0.001 元", fixedProfit(10, 2 * yuan, 98 * yuan, -1), PlanField::FixedProfit,
            -1, 0, 10'000'000'000);
        row("固定利润 past 10^7 元", fixedProfit(10, 2 * yuan, 98 * yuan, 10'000'000'001),
            PlanField::FixedProfit, 10'000'000'001, 0, 10'000'000'000);
        row("翻倍 1", doubling(10, 2 * yuan, 98 * yuan, 1), PlanField::DoublingFactor, 1, 2, 10);
        row("翻倍 11", doubling(10, 2 * yuan, 98 * yuan, 11), PlanField::DoublingFactor, 11, 2, 10);
        // The lambda spoils steps before kept, yet 注数 is expected: what counts is the order in
        // which the fields are checked, not the order in which they were set.
        row("the first out of range is named", with([](PlanInputs &i) {
                i.steps = 0;
                i.kept = 0;
            }),
            PlanField::Kept, 0, 1, 100);
    }
    void inputErrors()
    {
        QFETCH(PlanInputs, inputs);
        QFETCH(bool, valid);
        QFETCH(PlanField, field);
        QFETCH(qint64, value);
        QFETCH(qint64, least);
        QFETCH(qint64, most);

        const std::optional<PlanInputError> error = checkPlanInputs(inputs);
        const StakingPlan plan = planStakes(inputs);
        QCOMPARE(bool(error), !valid);
        QCOMPARE(bool(plan.error()), !valid);
        // The error is empty for valid inputs, and reading through an empty optional is undefined,
        // so these rows must stop here.
        if (valid)
            return;
        QCOMPARE(error->field, field);
        QCOMPARE(error->value, value);
        QCOMPARE(error->least, least);
        QCOMPARE(error->most, most);
        QVERIFY(plan.steps().empty());
    }

    // Each 方式 worked by hand, money in 厘: multiplier, stake, stake so far, prize, profit and
    // its rate in hundredths of a percent, rounded down.
    void workedTable_data()
    {
        // The bound in the first row follows from 100 × (98000m − S − 60000m) ≥ 20 × (S + 60000m),
        // with S staked before the step. After 60,000 厘 it gives 7,200,000 / 2,600,000 = 2.77, so
        // 3; after 240,000 it gives 11.08, so 12; after 960,000 it gives 44.3, so 45. Step 1 has S
        // = 0 and takes the starting multiplier.
        QTest::addColumn<PlanInputs>("inputs");
        QTest::addColumn<QStringList>("table");

        // 30 注 at 2 元 (60 元 a 倍), 98 元 a hit, 20%: m ≥ 120 × S / (9,800,000 − 7,200,000).
        // Step 3: m = 11 would leave 1078 − 900 = 178 元, short of 180.
        QTest::newRow("利润率 20%") << profitRate(30, 2 * yuan, 98 * yuan, 20, 4)
                                    << QStringList{
                                           "1 60000 60000 98000 38000 6333",
                                           "3 180000 240000 294000 54000 2250",
                                           "12 720000 960000 1176000 216000 2250",
                                           "45 2700000 3660000 4410000 750000 2049",
                                       };
        // 20 注 at 1 元, 98 元 a hit, 50 元 on top: m ≥ (S + 50) / 78 元.
        QTest::newRow("固定利润 50 元")
            << fixedProfit(20, yuan, 98 * yuan, 50 * yuan, 5)
            << QStringList{
                   "1 20000 20000 98000 78000 39000",   "1 20000 40000 98000 58000 14500",
                   "2 40000 80000 196000 116000 14500", "2 40000 120000 196000 76000 6333",
                   "3 60000 180000 294000 114000 6333",
               };
        // 5 注 at 2 元 are 10,000 厘 a 倍, and the multiplier runs 2, 6, 18, 54 whatever the profit.
        // On step 3 the rate is 1,504,000 / 260,000 = 5.78461…, cut to 57846.
        QTest::newRow("翻倍 ×3 from 2") << startingAt(doubling(5, 2 * yuan, 98 * yuan, 3, 4), 2)
                                        << QStringList{
                                               "2 20000 20000 196000 176000 88000",
                                               "6 60000 80000 588000 508000 63500",
                                               "18 180000 260000 1764000 1504000 57846",
                                               "54 540000 800000 5292000 4492000 56150",
                                           };
        // Half the numbers at 2 元 against 98 元: every hit loses, the rate rounded down.
        QTest::newRow("固定倍数 3, every hit a loss")
            << startingAt(fixedMultiplier(50, 2 * yuan, 98 * yuan, 3), 3)
            << QStringList{
                   "3 300000 300000 294000 -6000 -200",
                   "3 300000 600000 294000 -306000 -5100",
                   "3 300000 900000 294000 -606000 -6734",
               };
        // The target above 起始倍数 only from step 2 on.
        QTest::newRow("利润率 from 起始倍数 5")
            << startingAt(profitRate(30, 2 * yuan, 98 * yuan, 20, 3), 5)
            << QStringList{
                   "5 300000 300000 490000 190000 6333",
                   "14 840000 1140000 1372000 232000 2035",
                   "53 3180000 4320000 5194000 874000 2023",
               };
    }
    void workedTable()
    {
        QFETCH(PlanInputs, inputs);
        QFETCH(QStringList, table);

        const StakingPlan plan = planStakes(inputs);
        QVERIFY(!plan.error());
        // The loss rows fix the direction of the rounding: −606,000 / 900,000 is −67.333…%, and
        // rounding down gives −6734, where a plain integer division would cut towards zero to
        // −6733.
        QCOMPARE(tableText(plan), table);
        QCOMPARE(plan.end().limit, StepLimit::None);
        // Steps are numbered from 1, as PlanEnd numbers them too, while the vector counts from 0.
        for (int i = 0; i < int(plan.steps().size()); ++i)
            QCOMPARE(plan.steps()[std::size_t(i)].step, i + 1);
    }

    // The chance of coming to a step and of the first hit on it, tiny ones included.
    void stepChances_data()
    {
        // A step is reached when all before it missed, so reach is (1 − p)^(step − 1) and the
        // first hit is p times that. With 30 注, step 3 has 0.7 × 0.7 = 0.49 and 0.3 × 0.49 =
        // 0.147. With 100 注 step 1 cannot miss, so step 2 has exactly 0 for both.
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("step");
        QTest::addColumn<double>("reach");
        QTest::addColumn<double>("firstHit");
        QTest::addColumn<int>("exponent10");

        QTest::newRow("step 1") << 30 << 1 << 1.0 << 0.3 << 0;
        QTest::newRow("30 注, step 3") << 30 << 3 << 0.49 << 0.147 << 0;
        QTest::newRow("30 注, step 4") << 30 << 4 << 0.343 << 0.1029 << 0;
        QTest::newRow("1 注, step 100")
            << 1 << 100 << std::pow(0.99, 99) << 0.01 * std::pow(0.99, 99) << 0;
        // 0.01^99 = 10^-198: the mantissas of reach 1 and first hit 9.9, at 10^-198 and -199.
        QTest::newRow("99 注, step 100") << 99 << 100 << 1.0 << 9.9 << -198;
        QTest::newRow("100 注, step 1") << 100 << 1 << 1.0 << 1.0 << 0;
        QTest::newRow("100 注, step 2") << 100 << 2 << 0.0 << 0.0 << 0;
    }
    void stepChances()
    {
        QFETCH(int, kept);
        QFETCH(int, step);
        QFETCH(double, reach);
        QFETCH(double, firstHit);
        QFETCH(int, exponent10);

        // Equal bets of 0.001 元 a 注 stay far from the cap and the outlay limit, so the table runs
        // its full length and the step asked for exists. The chances depend on 注数 and step alone,
        // not on the money.
        const StakingPlan plan =
            planStakes(fixedMultiplier(kept, 1, 10'000'000 * yuan, std::max(step, 2)));
        QVERIFY(int(plan.steps().size()) >= step);
        const PlanStep &row = plan.steps()[std::size_t(step - 1)];
        if (exponent10 == 0) {
            QVERIFY(relativeError(row.reach.value(), reach) < 1e-13 || reach == row.reach.value());
            QVERIFY(relativeError(row.firstHit.value(), firstHit) < 1e-13 ||
                    firstHit == row.firstHit.value());
        } else {
            // Compared as logarithms: the last digit's rounding may put a chance of exactly
            // 10^-198 on either side of the power of ten (9.99…×10^-199 with MinGW's pow).
            const auto log10Of = [](const Probability &p) {
                return std::log10(p.mantissa) + p.exponent10;
            };
            QVERIFY(std::abs(log10Of(row.reach) - (std::log10(reach) + exponent10)) < 1e-12);
            // The first hit is 0.99 × 10^-198, normalised to 9.9 × 10^-199: its exponent is one
            // below that of reach, hence the extra − 1.
            QVERIFY(std::abs(log10Of(row.firstHit) - (std::log10(firstHit) + exponent10 - 1)) <
                    1e-12);
        }
    }

    // Where a 倍's prize cannot beat its stake with the target, no multiplier helps.
    void noProfit_data()
    {
        // Equality counts as out of reach. At 25% on 80 元 a first bet alone would just meet the
        // target, but each 倍 then leaves nothing over, so after one miss no multiplier could win
        // back the earlier stake.
        QTest::addColumn<PlanInputs>("inputs");
        QTest::addColumn<bool>("reachable");

        // 60 注 at 2 元 stake 120 元 a 倍 and a hit pays 100 元: even a hit loses.
        QTest::newRow("利润率, a hit loses") << profitRate(60, 2 * yuan, 100 * yuan, 0) << false;
        // 40 注 at 2 元, 100 元 a hit: 125% of 80 is exactly 100.
        QTest::newRow("利润率 25%, prize just the stake with the rate")
            << profitRate(40, 2 * yuan, 100 * yuan, 25) << false;
        QTest::newRow("利润率 24%, just reachable")
            << profitRate(40, 2 * yuan, 100 * yuan, 24) << true;
        // 49 注 at 2 元 stake the whole 98 元 prize. The next row pays one 厘 more, which is enough:
        // step 1 then takes 1 倍, and step 2 would need 98,000 倍 to recover 98,000 厘.
        QTest::newRow("固定利润, prize just the stake")
            << fixedProfit(49, 2 * yuan, 98 * yuan, 0) << false;
        QTest::newRow("固定利润, prize one 厘 more")
            << fixedProfit(49, 2 * yuan, 98 * yuan + 1, 0) << true;
    }
    void noProfit()
    {
        QFETCH(PlanInputs, inputs);
        QFETCH(bool, reachable);

        const StakingPlan plan = planStakes(inputs);
        QVERIFY(!plan.error());
        if (reachable) {
            QVERIFY(!plan.steps().empty());
            // The limit need not be None. At 24% of 80 元 against 100 元 the multipliers run 1, 124,
            // 15,500, 1,937,500, and step 5 would need 242,187,500, past the cap of 100,000,000.
            // What matters is that the plan did not end for want of profit.
            QVERIFY(plan.end().limit != StepLimit::NoProfit);
            return;
        }
        QVERIFY(plan.steps().empty());
        QCOMPARE(plan.end().limit, StepLimit::NoProfit);
        QCOMPARE(plan.end().step, 1);
        // The end carries both sides of the failed comparison, here the stake and the prize of one
        // 倍. With no step tabled there is nothing to stake or to lose, so the sums that follow
        // must be 0.
        QCOMPARE(plan.end().stakePerMultiple, inputs.kept * inputs.unitStake);
        QCOMPARE(plan.end().prizePerMultiple, inputs.unitPrize);
        QCOMPARE(plan.expectedStake(), 0.0);
        QCOMPARE(plan.bustLoss(), Money{0});
    }

    // The table ends before a step past 倍数上限 or past 10^12 元 staked, saying which.
    void tableEnds_data()
    {
        QTest::addColumn<PlanInputs>("inputs");
        QTest::addColumn<int>("tabled");
        QTest::addColumn<StepLimit>("limit");
        QTest::addColumn<qint64>("multiplier");
        QTest::addColumn<qint64>("outlay");

        // The multiplier column is what the first step left out would have needed. Doubling gives
        // 1, 2, 4, 8, then 16, past the cap of 8. The cap itself is still allowed, so four steps
        // are tabled.
        QTest::newRow("翻倍 past a cap of 8")
            << startingAt(doubling(10, 2 * yuan, 98 * yuan, 2, 10), 1, 8) << 4 << StepLimit::OverCap
            << 16LL << 0LL;
        QTest::newRow("利润率 needing 45 past a cap of 44")
            << startingAt(profitRate(30, 2 * yuan, 98 * yuan, 20, 10), 1, 44) << 3
            << StepLimit::OverCap << 45LL << 0LL;
        // Already step 1 is past the cap, so the table is empty and the end names step 1. This is
        // the row that needs the guard on back() in the last check below.
        QTest::newRow("起始倍数 above the cap")
            << startingAt(fixedMultiplier(10, 2 * yuan, 98 * yuan), 5, 4) << 0 << StepLimit::OverCap
            << 5LL << 0LL;
        // 10^6, 10^7 and 10^8 are tabled, the last exactly at the cap, and 10^9 is refused.
        QTest::newRow("翻倍 ×10 from 10^6 past 10^8")
            << startingAt(doubling(1, 1, 1, 10, 100), 1'000'000) << 3 << StepLimit::OverCap
            << 1'000'000'000LL << 0LL;
        // 100 注 at 10,000 元 and 10^6 倍: 10^12 元 a step, as much as a plan may stake.
        QTest::newRow("10^12 元 staked exactly, then past it")
            << startingAt(fixedMultiplier(100, 10'000 * yuan, 1, 100), 1'000'000) << 1
            << StepLimit::OverOutlay << 1'000'000LL << qint64(2 * outlayLimit);
        // A 倍 costs 10^7 厘 and pays 10^10, so m ≥ 1100 × S / (10^12 − 1.1 × 10^10). After 99 steps
        // S is 994,204,920,000,000 厘, which gives 1,105,789.1 and so 1,105,790. That stake of
        // 11,057,900,000,000 brings the outlay to the figure expected, past 10^15 厘.
        QTest::newRow("利润率 at the largest stakes past 10^12 元")
            << startingAt(profitRate(1, 10'000 * yuan, 10'000'000 * yuan, 1000, 100), 1'000'000)
            << 99 << StepLimit::OverOutlay << 1'105'790LL << 1'005'262'820'000'000LL;
    }
    void tableEnds()
    {
        QFETCH(PlanInputs, inputs);
        QFETCH(int, tabled);
        QFETCH(StepLimit, limit);
        QFETCH(qint64, multiplier);
        QFETCH(qint64, outlay);

        const StakingPlan plan = planStakes(inputs);
        QVERIFY(!plan.error());
        QCOMPARE(int(plan.steps().size()), tabled);
        QCOMPARE(plan.end().limit, limit);
        QCOMPARE(plan.end().step, tabled + 1);
        QCOMPARE(plan.end().multiplier, multiplier);
        // Only the rows that end on the outlay give one to compare; the others hold 0 as a
        // placeholder.
        if (limit == StepLimit::OverOutlay)
            QCOMPARE(plan.end().outlay, outlay);
        // The figures are those of the steps tabled.
        const double bust = std::pow(1 - inputs.kept / 100.0, tabled);
        QVERIFY(relativeError(plan.bustChance().value(), bust) < 1e-12);
        QCOMPARE(plan.bustLoss(), tabled ? plan.steps().back().outlay : 0);
    }

    // Money at its limits: every step holds the rule exactly, in 128-bit arithmetic, and stays
    // within the cap and 10^12 元; the smallest sums come out to the 厘.
    void moneyAtTheLimits_data()
    {
        QTest::addColumn<PlanInputs>("inputs");

        QTest::newRow("利润率 1000%, the largest stake and prize, 起始倍数 10^6")
            << startingAt(profitRate(1, 10'000 * yuan, 10'000'000 * yuan, 1000, 100), 1'000'000);
        QTest::newRow("利润率 1000%, 0.001 元 against 10^7 元")
            << startingAt(profitRate(1, 1, 10'000'000 * yuan, 1000, 100), 1'000'000);
        QTest::newRow("利润率 0%, 0.001 元 a 注") << profitRate(1, 1, 10'000'000 * yuan, 0, 100);
        // 100 注 at 1 厘 need 1,100 of the 1,101 paid, which leaves 1 厘 a 倍 above the target. The
        // multipliers therefore leap from 1 to 1,100 to 1,211,100, and step 4 would need
        // 1,333,421,100, past the cap.
        QTest::newRow("利润率 1000%, 100 注, prize just enough")
            << profitRate(100, 1, 1101, 1000, 100);
        QTest::newRow("固定利润 10^7 元, 100 注 at 0.001 元")
            << fixedProfit(100, 1, 10'000'000 * yuan, 10'000'000 * yuan, 100);
        QTest::newRow("固定利润 10^7 元, the largest stake")
            << fixedProfit(1, 10'000 * yuan, 10'000'000 * yuan, 10'000'000 * yuan, 100);
        // Step 27 has 2^26 = 67,108,864 倍 and fits under the cap; step 28 would have 134,217,728,
        // so the table ends long before its 100 steps.
        QTest::newRow("翻倍 ×2, 0.001 元 against 0.001 元") << doubling(1, 1, 1, 2, 100);
        QTest::newRow("固定倍数 10^6, 10^7 元 prizes")
            << startingAt(fixedMultiplier(1, 1, 10'000'000 * yuan, 100), 1'000'000);
    }
    void moneyAtTheLimits()
    {
        QFETCH(PlanInputs, inputs);

        const StakingPlan plan = planStakes(inputs);
        QVERIFY(!plan.error());
        // The first factor is widened before the multiplication; widening the product afterwards
        // would come too late, as it would already have been worked in 64 bits.
        const Wide perMultiple = Wide{inputs.kept} * inputs.unitStake;
        // Whether m leaves the target on a hit after `before` staked.
        auto meetsTarget = [&](Wide m, Wide before) {
            const Wide staked = before + perMultiple * m;
            const Wide profit = Wide{inputs.unitPrize} * m - staked;
            return inputs.mode == StakingMode::ProfitRate
                       ? 100 * profit >= inputs.profitRate * staked
                       : profit >= inputs.fixedProfit;
        };
        const bool targeted =
            inputs.mode == StakingMode::ProfitRate || inputs.mode == StakingMode::FixedProfit;
        Wide before = 0;
        for (const PlanStep &step : plan.steps()) {
            const Wide m = step.multiplier;
            QVERIFY(m >= inputs.startMultiplier && m <= inputs.multiplierCap);
            QVERIFY(Wide{step.stake} == perMultiple * m);
            QVERIFY(Wide{step.outlay} == before + perMultiple * m);
            QVERIFY(step.outlay <= outlayLimit);
            QVERIFY(Wide{step.prize} == Wide{inputs.unitPrize} * m);
            QVERIFY(Wide{step.profit} == Wide{step.prize} - step.outlay);
            // The rate, rounded down: rate ≤ 10000 × profit / outlay < rate + 1.
            QVERIFY(Wide{step.profitRate} * step.outlay <= Wide{step.profit} * 10000);
            // These two bounds together admit exactly one whole number, also for a loss: −6,734 ×
            // 900,000 ≤ −606,000 × 10,000 < −6,733 × 900,000. They rely on the outlay being
            // positive.
            QVERIFY((Wide{step.profitRate} + 1) * step.outlay > Wide{step.profit} * 10000);
            if (targeted) {
                QVERIFY(meetsTarget(m, before));
                // The multiplier must be the smallest that meets the target, so one 倍 less has to
                // fail, unless 起始倍数 is what holds it up. In the worked table 12 meets 20% where 11
                // does not.
                QVERIFY(m == inputs.startMultiplier || !meetsTarget(m - 1, before));
            }
            // Moved on only after the checks, since they need the sum staked before this step.
            // After the loop it holds the outlay of the last tabled step, from which the refused
            // one is worked.
            before = step.outlay;
        }
        const PlanEnd &end = plan.end();
        if (end.limit == StepLimit::OverCap)
            QVERIFY(end.multiplier > inputs.multiplierCap);
        if (end.limit == StepLimit::OverOutlay)
            QVERIFY(end.outlay > outlayLimit &&
                    end.outlay == before + perMultiple * end.multiplier);
        if (end.limit == StepLimit::None)
            QCOMPARE(int(plan.steps().size()), inputs.steps);
        QVERIFY(std::isfinite(plan.expectedResult()) && std::isfinite(plan.expectedStake()));
    }

    // The honest figures against every hit/miss pattern of a short plan: the plan stops at
    // its first hit, and a plan without one loses all it staked.
    void figuresAgainstEveryOutcome_data()
    {
        // The rows cover plans that run their full length, one cut short by the cap after three
        // steps, certain hits, and plans where a hit can lose. In the last one 33 厘 go out a draw
        // against a prize of 97, so a hit on step 3 already loses 2 厘.
        QTest::addColumn<PlanInputs>("inputs");

        QTest::newRow("利润率 20%, 30 注") << profitRate(30, 2 * yuan, 98 * yuan, 20, 6);
        QTest::newRow("利润率 10%, 7 注, 0.5 元, 起始倍数 3")
            << startingAt(profitRate(7, 500, 49 * yuan, 10, 10), 3);
        QTest::newRow("利润率 capped at step 4")
            << startingAt(profitRate(30, 2 * yuan, 98 * yuan, 20, 10), 1, 44);
        QTest::newRow("固定利润 50 元, 20 注") << fixedProfit(20, yuan, 98 * yuan, 50 * yuan, 8);
        QTest::newRow("翻倍 ×2, 12 注") << doubling(12, 2 * yuan, 98 * yuan, 2, 9);
        QTest::newRow("翻倍 ×10, 45 注") << doubling(45, 2 * yuan, 98 * yuan, 10, 5);
        QTest::newRow("固定倍数, 50 注, every hit a loss")
            << startingAt(fixedMultiplier(50, 2 * yuan, 98 * yuan, 7), 3);
        QTest::newRow("固定倍数, 100 注") << fixedMultiplier(100, 2 * yuan, 98 * yuan, 4);
        QTest::newRow("固定倍数, 0.001 元 a 注") << fixedMultiplier(33, 1, 97, 10);
    }
    void figuresAgainstEveryOutcome()
    {
        QFETCH(PlanInputs, inputs);

        const StakingPlan plan = planStakes(inputs);
        QVERIFY(!plan.error());
        const std::vector<PlanStep> &steps = plan.steps();
        const int n = int(steps.size());
        QVERIFY(n > 0);
        const double p = inputs.kept / 100.0;
        double result = 0;
        double staked = 0;
        double bust = 0;
        // Bit i is the draw of step i + 1. A plan stops at its first hit, but the patterns go on
        // over all n draws; those sharing a first hit add up to the chance of stopping there. The
        // longest plan here has 10 steps, so 1,024 patterns.
        for (std::uint32_t pattern = 0; pattern < 1u << n; ++pattern) {
            double chance = 1;
            int first = -1;
            for (int i = 0; i < n; ++i) {
                const bool hit = pattern >> i & 1;
                // The chance is multiplied over all draws, also those after the first hit, or the
                // patterns would not add up to 1.
                chance *= hit ? p : 1 - p;
                if (hit && first < 0)
                    first = i;
            }
            if (first < 0) {
                bust += chance;
                result -= chance * double(steps.back().outlay);
                staked += chance * double(steps.back().outlay);
            } else {
                result += chance * double(steps[std::size_t(first)].profit);
                staked += chance * double(steps[std::size_t(first)].outlay);
            }
        }
        // The error is absolute below 1 and relative above, because a purely relative one would
        // ask too much of figures close to 0.
        auto close = [](double value, double expected) {
            return std::abs(value - expected) <= 1e-9 * std::max(1.0, std::abs(expected));
        };
        // The sums here are in 厘, while the plan gives its expected figures as a double in 元,
        // hence the division. bustLoss below is Money and compares exactly.
        QVERIFY2(
            close(plan.expectedResult(), result / yuan),
            qPrintable(QStringLiteral("%1 against %2").arg(plan.expectedResult()).arg(result)));
        QVERIFY(close(plan.expectedStake(), staked / yuan));
        QVERIFY(close(plan.bustChance().value(), bust));
        QVERIFY(close(plan.hitChance().value(), 1 - bust));
        QCOMPARE(plan.bustLoss(), steps.back().outlay);
        // The game pays back the same share of every stake, however it is laid out.
        QVERIFY(close(plan.payback(), double(inputs.unitPrize) / (100.0 * inputs.unitStake)));
        // A bet of m 倍 on k 注 gets back m × prize × k / 100 on average, which is prize / (100 ×
        // unit stake) of what it cost. At 98 元 for 2 元 that is 0.49, so the expected result must
        // be −0.51 times the expected stake in whatever way the steps are sized.
        QVERIFY2(close(plan.expectedResult(), (plan.payback() - 1) * plan.expectedStake()),
                 qPrintable(QStringLiteral("%1 against (%2 - 1) × %3")
                                .arg(plan.expectedResult())
                                .arg(plan.payback())
                                .arg(plan.expectedStake())));
    }

    // A history worked by hand, oldest first as (注数, hit).
    void play_data()
    {
        // The 注数 in these inputs is a valid placeholder: the play bets on what each draw kept. In
        // the first row 10 注 at 1 元 stake 10 元 although the inputs say 1.
        QTest::addColumn<PlanInputs>("inputs");
        QTest::addColumn<History>("draws");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QList<qint64>>("figures"); // won, busts, running step and outlay,
                                                    // net, lowest, largest outlay, miss run

        using D = QPair<int, bool>;
        // 翻倍 ×2 over 3 steps at 1 元 a 注: a bust on the last step, a draw keeping nothing
        // mid-plan, a win on the last step, and a plan running at the end.
        QTest::newRow("翻倍: bust, no bet, win on the last step, running")
            << doubling(1, yuan, 98 * yuan, 2, 3)
            << QList<D>{D(10, false), D(0, false), D(20, false), D(10, false),
                        D(5, false),  D(5, false), D(30, true),  D(8, false)}
            << QStringList{"1 miss 1× 10 → -10", "2 - → -10",         "2 miss 2× 40 → -50",
                           "3 bust 4× 40 → -90", "1 miss 1× 5 → -95", "2 miss 2× 10 → -105",
                           "3 win 4× 120 → 167", "1 miss 1× 8 → 159"}
            << QList<qint64>{1, 1, 2, 8'000, 159'000, -105'000, 135'000, 5};
        // 利润率 10% at 2 元, 98 元 a hit: the multiplier worked afresh with each draw's 注数.
        // 40 注 after 20 元: m ≥ 110 × 20 / (9800 − 8800) = 2.2; 50 and 45 注 cannot make 10%.
        QTest::newRow("利润率: the multiplier follows the 注数, no profit busts")
            << profitRate(1, 2 * yuan, 98 * yuan, 10, 5)
            << QList<D>{D(10, false), D(40, true),  D(50, true),
                        D(10, false), D(45, false), D(10, true)}
            << QStringList{"1 miss 1× 20 → -20",          "2 win 3× 240 → 34",
                           "1 bust(no profit) 0× 0 → 34", "1 miss 1× 20 → 14",
                           "2 bust(no profit) 0× 0 → 14", "1 win 1× 20 → 92"}
            << QList<qint64>{2, 2, 0, 0, 92'000, -20'000, 260'000, 1};
        // After 1 and 2 倍 the third step would need 4, past the cap of 2. The plan busts with no
        // stake, so the hit on that very draw pays nothing, and the next draw starts a new plan at
        // step 1.
        QTest::newRow("翻倍 past a cap of 2: a bust without a bet")
            << startingAt(doubling(1, yuan, 98 * yuan, 2, 5), 1, 2)
            << QList<D>{D(10, false), D(10, false), D(10, true), D(10, true)}
            << QStringList{"1 miss 1× 10 → -10", "2 miss 2× 20 → -30", "3 bust(cap) 4× 0 → -30",
                           "1 win 1× 10 → 58"}
            << QList<qint64>{1, 1, 0, 0, 58'000, -30'000, 30'000, 2};
        // The draw keeping nothing is marked a hit and still counts as no bet: it leaves the
        // balance and the step alone, and it does not break the run of misses, which comes to 2
        // across it.
        QTest::newRow("one step: every miss a bust")
            << fixedMultiplier(1, yuan, 98 * yuan, 1)
            << QList<D>{D(50, false), D(0, true), D(50, false), D(50, true)}
            << QStringList{"1 bust 1× 50 → -50", "1 - → -50", "1 bust 1× 50 → -100",
                           "1 win 1× 50 → -52"}
            << QList<qint64>{1, 2, 0, 0, -52'000, -100'000, 50'000, 2};
        // The records show step 1 as the one waiting, while the running step is 0, because no plan
        // has yet placed a bet.
        QTest::newRow("nothing kept on any draw")
            << fixedMultiplier(1, yuan, 98 * yuan, 3) << QList<D>{D(0, false), D(0, false)}
            << QStringList{"1 - → 0", "1 - → 0"} << QList<qint64>{0, 0, 0, 0, 0, 0, 0, 0};
    }
    void play()
    {
        QFETCH(PlanInputs, inputs);
        QFETCH(History, draws);
        QFETCH(QStringList, records);
        QFETCH(QList<qint64>, figures);

        const std::vector<DrawVerdict> verdicts = newestFirst(draws);
        const PlanPlay play = playPlan(verdicts, inputs);
        QVERIFY(!play.error());
        QCOMPARE(playText(play), records);
        // In the first row the second plan stakes 5 + 10 + 120 = 135 元, the largest outlay, and
        // wins 4 × 98 = 392, taking −105 to 167. The run of misses is 5, counted through the bust
        // and past the draw without a bet. The last draw leaves a plan on step 2 with 8 元 out.
        QCOMPARE((QList<qint64>{play.plansWon(), play.busts(), play.runningStep(),
                                play.runningOutlay(), play.net(), play.lowestBalance(),
                                play.largestOutlay(), play.longestMissRun()}),
                 figures);
        for (int i = 0; i < int(play.draws().size()); ++i) {
            // newestFirst numbered the oldest draw 0, so a play that walks oldest first meets the
            // numbers in rising order.
            QCOMPARE(play.draws()[std::size_t(i)].draw, i);
            QCOMPARE(play.draws()[std::size_t(i)].kept, draws[i].first);
        }
        QVERIFY(!play.stoppedAtBalanceLimit());
    }

    // The play walks the check's draws oldest first, whichever way the memo lists them, and
    // passes over the draw the check does not count.
    void playFollowsTheCheck_data()
    {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<bool>("newestLast");
        QTest::addColumn<QString>("preHM");
        // Draws are numbered by their place in the memo, so the oldest is 2 when the newest comes
        // first and 0 when it comes last. The kinds are the same for both, as the play runs
        // forward in time either way.
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("kinds");

        // Tens digit 0-4 kept: 00 and 45 hit, 99 misses. Oldest 00000, then 99999, 12345.
        QTest::newRow("newest first")
            << "12345\n99999\n00000" << false << "" << QList<int>{2, 1, 0} << "win miss win";
        QTest::newRow("newest last")
            << "00000\n99999\n12345" << true << "" << QList<int>{0, 1, 2} << "win miss win";
        // With the previous draw moving, the oldest draw is not counted, and 99999 (sum tail
        // 5, first digit 9) takes 45 (sum tail 9) away: a miss on the last step.
        QTest::newRow("previous draw moving")
            << "12345\n99999\n00000" << false << "12345" << QList<int>{1, 0} << "miss bust";
    }
    void playFollowsTheCheck()
    {
        QFETCH(QString, memo);
        QFETCH(bool, newestLast);
        QFETCH(QString, preHM);
        QFETCH(QList<int>, draws);
        QFETCH(QString, kinds);

        FilterInputs scheme = lowBankers(false);
        scheme.preHM = preHM.toStdString();
        const DrawList list = readDraws(gbk(memo));
        const SchemeCheck check =
            checkScheme(scheme, list, newestLast ? DrawOrder::NewestLast : DrawOrder::NewestFirst);
        // Two steps make the place in the plan visible: a miss on step 1 is a miss, the next one
        // in a row a bust.
        const PlanPlay play = playPlan(check.verdicts(), doubling(1, yuan, 98 * yuan, 2, 2));
        QList<int> played;
        QStringList playedKinds;
        for (const PlayedDraw &d : play.draws()) {
            played << d.draw;
            playedKinds << (d.kind == PlayedKind::Win    ? QStringLiteral("win")
                            : d.kind == PlayedKind::Miss ? QStringLiteral("miss")
                            : d.kind == PlayedKind::Bust ? QStringLiteral("bust")
                                                         : QStringLiteral("-"));
        }
        QCOMPARE(played, draws);
        QCOMPARE(playedKinds.join(u' '), kinds);
    }

    // Nothing overflows at the limits: the play stops before a draw that would take the
    // balance past 10^15 元 either way.
    void playAtTheBalanceLimit_data()
    {
        // The limit is 10^18 厘. Far ahead, 100 hits give 10^18 − 10^8 and one more would pass it.
        // Far behind, 1,010 losses of 9.9 × 10^14 come to 9.999 × 10^17, and the next would reach
        // 1.00089 × 10^18.
        QTest::addColumn<PlanInputs>("inputs");
        QTest::addColumn<int>("kept");
        QTest::addColumn<bool>("hit");
        QTest::addColumn<int>("played");
        QTest::addColumn<qint64>("net");

        // 10^6 倍 of a 10^7 元 prize less 0.001 元 a 倍: 10^13 元 less 1,000 元 a hit.
        QTest::newRow("far ahead")
            << startingAt(fixedMultiplier(1, 1, 10'000'000 * yuan, 1), 1'000'000) << 1 << true
            << 100 << qint64(100 * (10'000'000'000'000'000 - 1'000'000));
        // 99 注 at 10,000 元 and 10^6 倍: 9.9 × 10^11 元 lost a draw.
        QTest::newRow("far behind")
            << startingAt(fixedMultiplier(1, 10'000 * yuan, 1, 1), 1'000'000) << 99 << false << 1010
            << qint64(-1010 * 990'000'000'000'000);
    }
    void playAtTheBalanceLimit()
    {
        QFETCH(PlanInputs, inputs);
        QFETCH(int, kept);
        QFETCH(bool, hit);
        QFETCH(int, played);
        QFETCH(qint64, net);

        // 2,000 draws are more than either row can play, so the play has to end at the limit and
        // not for want of draws.
        const History draws(2000, qMakePair(kept, hit));
        const PlanPlay play = playPlan(newestFirst(draws), inputs);
        QVERIFY(play.stoppedAtBalanceLimit());
        QCOMPARE(int(play.draws().size()), played);
        QCOMPARE(play.net(), net);
        QVERIFY(play.net() <= balanceLimit && play.net() >= -balanceLimit);
    }

    // The bust chance against every hit/miss pattern of a short history, played: for every
    // count of busts that some pattern has, the chance of at least as many, and the mean and
    // variance of the count.
    void bustChanceAgainstEveryPattern_data()
    {
        QTest::addColumn<PlanInputs>("inputs");
        QTest::addColumn<QList<int>>("kept");

        QTest::newRow("翻倍 over 3 steps, 注数 varying")
            << doubling(1, yuan, 98 * yuan, 2, 3)
            << QList<int>{10, 0, 20, 10, 5, 5, 30, 8, 50, 1, 99, 12, 40, 0, 25, 60};
        // A 10% profit on 44 注 needs 96.8 of the 98 元 and can be had; on 45 注 it needs 99 and
        // cannot. Draws of 45 注 and more are therefore a bust whether or not they would hit.
        QTest::newRow("利润率 10%, no profit on 45 注 and more")
            << profitRate(1, 2 * yuan, 98 * yuan, 10, 4)
            << QList<int>{10, 40, 50, 10, 45, 30, 30, 30, 5, 44, 20, 20, 46, 10, 0, 35};
        // If all draws miss, the multipliers are 2, 2, 3, 4 with 290 元 out, and the fifth needs
        // 390 / 68 = 5.7, so 6, past the cap of 5. A bust without a bet thus comes before the
        // sixth step.
        QTest::newRow("固定利润 past a cap of 5")
            << startingAt(fixedProfit(1, yuan, 98 * yuan, 100 * yuan, 6), 1, 5)
            << QList<int>{20, 20, 30, 30, 30, 30, 10, 10, 10, 10, 10, 10, 40, 40, 40, 40};
        // 40 注 stake 4 × 10^11 元 a draw. Two misses leave 8 × 10^11 out, and a third bet would
        // make 1.2 × 10^12, past the limit.
        QTest::newRow("固定倍数 past 10^12 元 staked on the third step")
            << startingAt(fixedMultiplier(1, 10'000 * yuan, 1, 5), 1'000'000)
            << QList<int>{40, 40, 40, 30, 30, 30, 35, 35, 35, 50, 50, 50, 10, 10, 10, 10};
        QTest::newRow("one step, 100 注 never misses")
            << fixedMultiplier(1, yuan, 98 * yuan, 1)
            << QList<int>{50, 100, 50, 100, 1, 99, 50, 50, 3, 97, 50, 50, 100, 100, 70, 30};
    }
    void bustChanceAgainstEveryPattern()
    {
        QFETCH(PlanInputs, inputs);
        QFETCH(QList<int>, kept);

        const Outcomes outcomes = everyOutcome(kept, inputs);
        double mean = 0;
        double square = 0;
        int most = 0;
        for (std::size_t i = 0; i < outcomes.chance.size(); ++i) {
            mean += outcomes.chance[i] * outcomes.busts[i];
            square += outcomes.chance[i] * outcomes.busts[i] * outcomes.busts[i];
            most = std::max(most, outcomes.busts[i]);
        }
        // Keeps the data meaningful: with fewer than two busts at most, the distribution would
        // hardly be tried.
        QVERIFY(most >= 2);
        // Each example has its own hits and misses but the same 注数, so the expected count and
        // variance must agree for all of them; only the chance of at least that many busts
        // differs.
        for (const auto &[busts, play] : outcomes.example) {
            double atLeast = 0;
            for (std::size_t i = 0; i < outcomes.chance.size(); ++i)
                if (outcomes.busts[i] >= busts)
                    atLeast += outcomes.chance[i];
            const BustChance figure = chanceOfAtLeastAsManyBusts(play);
            QVERIFY(!figure.approximate);
            QVERIFY(!figure.chance.upperBound);
            QVERIFY2(relativeError(figure.chance.value(), atLeast) < 1e-12,
                     qPrintable(QStringLiteral("%1 busts: %2 against %3")
                                    .arg(busts)
                                    .arg(figure.chance.value(), 0, 'g', 17)
                                    .arg(atLeast, 0, 'g', 17)));
            QVERIFY(relativeError(figure.expected, mean) < 1e-12);
            // Looser than the others because subtracting the squared mean from the mean square
            // cancels leading digits of both.
            QVERIFY(relativeError(figure.variance, square - mean * mean) < 1e-9);
        }
    }

    // A long history against a seeded simulation of it: 4,000 histories of random hits,
    // within five standard errors (the seed is fixed, so the figures never change).
    void bustChanceAgainstSimulation()
    {
        // The C++ standard fixes the output of this generator, and the remainder is taken by hand
        // because the library's distributions may differ between implementations. The run is thus
        // the same on each platform.
        std::mt19937_64 random(20261218);
        History draws;
        for (int i = 0; i < 2000; ++i) {
            // 5 to 44 注 leave the 10% profit within reach, as 44 注 need 96.8 of 98 元. Every 17th
            // draw keeps nothing, to have draws without a bet among the rest.
            const int kept = i % 17 == 0 ? 0 : int(5 + random() % 40);
            draws << qMakePair(kept, false);
        }
        const PlanInputs inputs = profitRate(1, 2 * yuan, 98 * yuan, 10, 5);
        std::vector<DrawVerdict> verdicts = newestFirst(draws);
        const int histories = 4000;
        std::vector<int> busts;
        for (int h = 0; h < histories; ++h) {
            // Only hit or miss is drawn anew; the 注数 stay, since the chance being tested is for
            // this one series of them. A remainder below kept is a hit, so a draw keeping nothing
            // is always rejected.
            for (DrawVerdict &v : verdicts)
                v.rejecting = int(random() % 100) < v.kept() ? 0 : 1;
            busts.push_back(playPlan(verdicts, inputs).busts());
        }
        double mean = 0;
        for (const int b : busts)
            mean += b;
        mean /= histories;
        double variance = 0;
        for (const int b : busts)
            variance += (b - mean) * (b - mean);
        variance /= histories - 1;

        // One count below the mean, one at it and one above, all near enough to the middle that
        // the loop below soon finds a history with exactly that many busts. A count far out could
        // keep it running almost without end.
        for (const int at :
             {int(std::lround(mean)) - 3, int(std::lround(mean)), int(std::lround(mean)) + 5}) {
            // A played history with exactly `at` busts: the first simulated one.
            std::mt19937_64 again(7 + std::uint64_t(at));
            PlanPlay play;
            do {
                for (DrawVerdict &v : verdicts)
                    v.rejecting = int(again() % 100) < v.kept() ? 0 : 1;
                play = playPlan(verdicts, inputs);
            } while (play.busts() != at);
            const BustChance figure = chanceOfAtLeastAsManyBusts(play);
            QVERIFY(!figure.approximate);
            int atLeast = 0;
            for (const int b : busts)
                atLeast += b >= at;
            const double simulated = double(atLeast) / histories;
            const double c = figure.chance.value();
            // The standard error of a share among 4,000 histories. At c = 0.5 it is about 0.008,
            // so five of them allow 0.04.
            const double error = std::sqrt(c * (1 - c) / histories);
            QVERIFY2(std::abs(simulated - c) < 5 * error,
                     qPrintable(QStringLiteral("%1 busts: %2 exact, %3 simulated")
                                    .arg(at)
                                    .arg(c)
                                    .arg(simulated)));
            QVERIFY(std::abs(figure.expected - mean) < 5 * std::sqrt(variance / histories));
            // The spread of a sample variance is about variance × √(2 / n) for a count that is
            // nearly normal: 2.2% with 4,000 histories, so about 11% is allowed.
            QVERIFY(std::abs(figure.variance - variance) <
                    5 * variance * std::sqrt(2.0 / histories));
        }
    }

    // Beyond 10,000 draws with a bet the chance is the normal approximation; at 10,000 both
    // can be worked, and they agree to within 0.002 about the middle of the count.
    void bustChanceApproximation()
    {
        std::mt19937_64 random(424242);
        History draws;
        // As many betting draws as are still worked exactly, each keeping 10 to 39 numbers, so
        // that none falls out for want of a bet and one more tips the figure over to the
        // approximation.
        for (int i = 0; i < exactBustDraws; ++i) {
            const int kept = int(10 + random() % 30);
            draws << qMakePair(kept, int(random() % 100) < kept);
        }
        const PlanInputs inputs = doubling(1, yuan, 98 * yuan, 2, 4);
        std::vector<DrawVerdict> verdicts = newestFirst(draws);
        const PlanPlay play = playPlan(verdicts, inputs);
        const BustChance exact = chanceOfAtLeastAsManyBusts(play);
        // A limit of 0 exact draws forces the approximation on the same play, which makes the two
        // methods comparable.
        const BustChance approximate = chanceOfAtLeastAsManyBusts(play, 0);
        QVERIFY(!exact.approximate);
        QVERIFY(approximate.approximate);
        // Mean and variance must not depend on the method, only the chance does. QCOMPARE allows
        // doubles a tiny relative difference.
        QCOMPARE(approximate.expected, exact.expected);
        QCOMPARE(approximate.variance, exact.variance);
        // Near 0 or 1 the two chances would agree to within 0.002 almost by themselves, so the
        // seed has to give a count near the middle.
        QVERIFY(exact.chance.value() > 0.01 && exact.chance.value() < 0.99);
        QVERIFY2(std::abs(approximate.chance.value() - exact.chance.value()) < 0.002,
                 qPrintable(QStringLiteral("%1 approximate, %2 exact")
                                .arg(approximate.chance.value())
                                .arg(exact.chance.value())));

        // One draw more than can be worked exactly.
        verdicts.insert(verdicts.begin(), verdict(exactBustDraws, 20, true));
        QVERIFY(chanceOfAtLeastAsManyBusts(playPlan(verdicts, inputs)).approximate);
    }

    // Far out, where many counts of busts can still get there: against a plain table in long
    // double (whose range goes far below a double's), with nothing left out. Exact down to
    // about 10^-290; below, an upper bound, marked so.
    void bustChanceFarOutAgainstLongDouble_data()
    {
        QTest::addColumn<int>("pairs");
        QTest::addColumn<int>("hits");
        QTest::addColumn<bool>("exact");

        QTest::newRow("about 10^-163, exact") << 500 << 200 << true;
        QTest::newRow("about 10^-367, an upper bound") << 1000 << 300 << false;
    }
    void bustChanceFarOutAgainstLongDouble()
    {
        QFETCH(int, pairs);
        QFETCH(int, hits);
        QFETCH(bool, exact);

        // Half the numbers on each draw, two steps: two misses in a row are a bust.
        History draws;
        // Each pair of misses is one bust of the two-step plan. The hits that follow add no bust
        // but give the same count many more ways to come about, which lifts the chance well above
        // that of missing every time.
        for (int i = 0; i < pairs; ++i)
            draws << qMakePair(50, false) << qMakePair(50, false);
        for (int i = 0; i < hits; ++i)
            draws << qMakePair(50, true);
        const PlanPlay play = playPlan(newestFirst(draws), fixedMultiplier(1, yuan, 98 * yuan, 2));
        QCOMPARE(play.busts(), pairs);

        // mass[b][s]: b busts so far (pairs and more held together), on step s + 1.
        std::vector<std::array<long double, 2>> mass(std::size_t(pairs) + 1, {0, 0});
        mass[0][0] = 1;
        for (int d = 0; d < draws.size(); ++d) {
            // Going down lets the table be updated in place: the bust moves mass from b to b + 1,
            // which has already been worked for this draw. Going up, it would be carried on again
            // within the same draw. After two draws the table holds 0.5 and 0.25 for no bust and
            // 0.25 for one.
            for (std::size_t b = mass.size(); b-- > 0;) {
                const long double first = mass[b][0];
                const long double second = mass[b][1];
                // Step 1 is where a plan starts again after a hit on either step; a miss on step 1
                // leads to step 2, and a miss there is the bust added below. In the last entry
                // that bust comes back to the same place, so nothing is lost.
                mass[b][0] = first / 2 + second / 2;
                mass[b][1] = first / 2;
                mass[std::min(b + 1, mass.size() - 1)][0] += second / 2;
            }
        }
        const long double reference = mass.back()[0] + mass.back()[1];
        const BustChance figure = chanceOfAtLeastAsManyBusts(play);
        // Taken from exponent and mantissa, as 10^-367 is below the smallest double and would turn
        // to 0 if the value were formed first.
        const double log10Figure = figure.chance.exponent10 + std::log10(figure.chance.mantissa);
        const double log10Reference = double(std::log10(reference));
        // Besides the size of the figure, its marking is tested: below the exact range it may be
        // too high but not too low, and it must still be tiny.
        QCOMPARE(figure.chance.upperBound, !exact);
        if (exact)
            QVERIFY2(std::abs(log10Figure - log10Reference) < 1e-9,
                     qPrintable(QStringLiteral("10^%1 against 10^%2")
                                    .arg(log10Figure, 0, 'g', 15)
                                    .arg(log10Reference, 0, 'g', 15)));
        else
            QVERIFY(log10Figure >= log10Reference && log10Figure < -250);
    }

    // Far out in the tail the chance keeps its digits: every one of 1,000 draws of 99 注
    // missed, 0.01^1000 = 10^-2000.
    void bustChanceFarOut()
    {
        const History draws(1000, qMakePair(99, false));
        const PlanPlay play = playPlan(newestFirst(draws), fixedMultiplier(1, yuan, 98 * yuan, 1));
        QCOMPARE(play.busts(), 1000);
        const BustChance figure = chanceOfAtLeastAsManyBusts(play);
        QVERIFY(!figure.chance.upperBound);
        QCOMPARE(figure.chance.exponent10, -2000);
        QVERIFY(std::abs(figure.chance.mantissa - 1) < 1e-9);
        // With one step each miss is a bust, so 1,000 draws at a chance of 0.01 expect 10.
        QVERIFY(relativeError(figure.expected, 10) < 1e-12);

        // A play with no bust asks for the chance of at least 0 busts, which is certain.
        const PlanPlay none =
            playPlan(newestFirst({qMakePair(50, true)}), fixedMultiplier(1, yuan, 98 * yuan, 1));
        QCOMPARE(chanceOfAtLeastAsManyBusts(none).chance.value(), 1.0);
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The moc output has to be
// included after the class, because a Q_OBJECT class declared in a .cpp has no header for it to be
// built from.
QTEST_GUILESS_MAIN(TestStakingPlan)
#include "tst_stakingplan.moc"
