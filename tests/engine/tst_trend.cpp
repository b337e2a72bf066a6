// SPDX-License-Identifier: MIT
#include "engine/draws.h"
#include "engine/filterrun.h"
#include "engine/groupitems.h"
#include "engine/trend.h"
#include "numbertext.h"

#include <QTest>

#include <cmath>
#include <vector>

using namespace engine;

// Tests engine's trend figures: for each item of a group, the draws that land on it, its absences,
// the chance of those absences, and a chi-square test of the counts. Expected values are worked by
// hand, taken from tables, or computed by helpers here that share no code with the engine: one
// weighs hit patterns in integers, another carries a distribution in long double. Histories are
// written oldest first, turned into memo text in either listing order, read by readDraws and
// handed to groupTrend with the same order. Chances too small for a double are compared by decimal
// exponent and mantissa.
Q_DECLARE_METATYPE(engine::DrawOrder)

namespace {

// 100^19 is 10^38, under the type's limit of about 3.4 × 10^38, while 100^20 would wrap round
// silently. Every count of draws or absences used as an exponent of 100 in this type must
// therefore stay at 19 or less.
__extension__ using WholeNumber = unsigned __int128; // 100^19 fits

// Goes through the same kind of text as survivorsOf, so a mismatch between an item's set and the
// filter's result shows up as a readable string difference.
QString setText(const NumberSet &numbers)
{
    return numbersWhere([&](int n) { return numbers.test(std::size_t(n)); });
}

// A memo of one draw a line, "000" and the number, in the order the memo lists them.
DrawList drawsOf(const QList<int> &oldestFirst, DrawOrder order)
{
    // The number is padded to two digits, so 7 becomes "00007" and 0 becomes "00000"; each line is
    // five digits whatever the number.
    std::string memo;
    auto line = [&](int n) {
        memo += QString::asprintf("000%02d\n", n).toStdString();
    };
    // For NewestLast the history is already in memo order; for the other order it is written
    // backwards. Callers must pass the same order on to groupTrend, or the history would be read
    // the wrong way round.
    if (order == DrawOrder::NewestLast)
        for (int n : oldestFirst)
            line(n);
    else
        for (auto n = oldestFirst.crbegin(); n != oldestFirst.crend(); ++n)
            line(*n);
    return readDraws(memo);
}

// `count` draws of each number of `numbers`, in turn.
QList<int> repeated(const QList<int> &numbers, int count)
{
    // The whole list is appended each time, so {0, 1} twice gives 0 1 0 1, not 0 0 1 1. Callers
    // join several results with + when they need blocks of one number.
    QList<int> draws;
    for (int i = 0; i < count; ++i)
        draws += numbers;
    return draws;
}

// The chart as rows of cells: "*" where the draw lands on the item, else the absence.
QStringList gridText(const GroupTrend &trend)
{
    // Since "*" replaces the absence on a hit, this text can't show what absence() returns there;
    // absencesWorkedByHand checks those cells separately.
    QStringList rows;
    for (int row = 0; row < trend.rowCount(); ++row) {
        QStringList cells;
        for (int item = 0; item < trend.itemCount(); ++item)
            cells << (trend.marked(row, item) ? QStringLiteral("*")
                                              : QString::number(trend.absence(row, item)));
        rows << cells.join(u' ');
    }
    return rows;
}

// The pointer to member lets one function print any int figure of ItemTrend, in item order and
// separated by spaces like the expected strings.
QString figuresText(const GroupTrend &trend, int ItemTrend::*figure)
{
    QStringList texts;
    for (int item = 0; item < trend.itemCount(); ++item)
        texts << QString::number(trend.item(item).*figure);
    return texts.join(u' ');
}

// The chance that `draws` draws hold an absence of `run` in a row, each draw landing on an
// item with chance held/100: every pattern of hits and misses weighed exactly, over 100^draws.
long double enumeratedRunChance(int draws, int run, int held)
{
    // The sum stays in integers until the final division, so no rounding builds up. With 2 draws,
    // run 1 and held 25, the patterns with a miss weigh 75 × 75 + 2 × 25 × 75 = 9375, out of
    // 10000: 0.9375, which is 1 − 0.25².
    WholeNumber atLeast = 0;
    WholeNumber total = 1;
    for (int i = 0; i < draws; ++i)
        total *= 100;
    // Bit i set means draw i lands on the item. The work doubles with each draw, so this suits
    // short histories only: 14 draws already make 16384 patterns.
    for (unsigned pattern = 0; pattern < (1u << draws); ++pattern) {
        int longest = 0;
        int current = 0;
        int hits = 0;
        for (int i = 0; i < draws; ++i) {
            if (pattern & (1u << i)) {
                ++hits;
                current = 0;
            } else {
                // The absence is lengthened before it is compared, so a run that ends with the
                // last draw counts too.
                longest = std::max(longest, ++current);
            }
        }
        // A pattern with a longer absence also holds one of `run`, so only shorter ones are
        // dropped.
        if (longest < run)
            continue;
        // The order of hits and misses doesn't matter to the weight: held for each hit, 100 − held
        // for each miss.
        WholeNumber weight = 1;
        for (int i = 0; i < hits; ++i)
            weight *= WholeNumber(held);
        for (int i = hits; i < draws; ++i)
            weight *= WholeNumber(100 - held);
        atLeast += weight;
    }
    // Both sides are converted before dividing; an integer division would cut any chance below 1
    // down to 0.
    return static_cast<long double>(atLeast) / static_cast<long double>(total);
}

// The same chance by another road, for long histories: the length of the absence the draws
// are on, carried draw by draw as a distribution, in long double (whose range reaches far
// below a double's); what reaches `run` leaves the distribution and is summed.
long double markovRunChance(int draws, int run, int held)
{
    // Divided as long double, so that p and q don't start out with a double's rounding, which
    // hundreds of multiplications would magnify.
    const long double p = held / 100.0L;
    const long double q = 1 - p;
    // on[j] is the chance that the absence now stands at j and has not yet reached `run`. The
    // lengths go from 0 to run − 1, so `run` must be at least 1.
    std::vector<long double> on(std::size_t(run), 0);
    // Before the first draw the absence is 0 for certain.
    on[0] = 1;
    long double reached = 0;
    for (int i = 0; i < draws; ++i) {
        // A hit sends every length back to 0, so the whole remaining mass is needed, summed before
        // the shift below overwrites it.
        long double left = 0;
        for (const long double mass : on)
            left += mass;
        // Only a miss at length run − 1 completes the run. With run 2, held 25 and 2 draws, the
        // first draw leaves 0.25 and 0.75 in `on`; the second moves 0.75 × 0.75 = 0.5625 into
        // `reached`.
        reached += on.back() * q;
        // Goes from the longest length down, so that on[j − 1] still holds its value from before
        // this draw; upwards, one draw would carry the mass through several lengths.
        for (std::size_t j = on.size() - 1; j > 0; --j)
            on[j] = on[j - 1] * q;
        on[0] = left * p;
    }
    return reached;
}

// Compares through logarithms, so the truth must be above zero. A failed check returns from this
// helper only, and the calling test carries on with its next line.
void compareFarChance(const Probability &chance, long double truth)
{
    const long double log10Truth = std::log10(truth);
    // floor rather than truncation, so that the mantissa falls in 1 to 10 for negative logarithms
    // too: 0.46^1000 is about 10^-337.24, giving exponent −338 and a mantissa near 5.7.
    const int exponent = int(std::floor(log10Truth));
    const double mantissa = double(std::pow(10.0L, log10Truth - exponent));
    QCOMPARE(chance.exponent10, exponent);
    // The tolerance is relative to the mantissa; the exponents are already known to be equal, so
    // it holds for the whole chance.
    QVERIFY2(std::abs(chance.mantissa - mantissa) < 1e-9 * mantissa,
             qPrintable(QString::asprintf("%.15g against %.15g", chance.mantissa, mantissa)));
    QVERIFY(!chance.upperBound);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot with the suffix _data supplies the rows for
// the slot of the same name. The column names and types there must match the QFETCH lines. The
// class has no members, so no test depends on another having run.
class TestTrend : public QObject
{
    Q_OBJECT

private slots:
    // Each item holds the numbers the filter keeps when it alone is ticked with "保留".
    void itemsHoldWhatTheFilterKeeps_data()
    {
        // `sizes` lists how many numbers each item holds, in item order; `splits` says whether
        // every number belongs to exactly one item, in which case the sizes add up to 100.
        QTest::addColumn<Group>("group");
        QTest::addColumn<QString>("sizes");
        QTest::addColumn<bool>("splits");
        QTest::newRow("定位胆 十位") << Group::Decade << "10 10 10 10 10 10 10 10 10 10" << true;
        QTest::newRow("定位胆 个位") << Group::Entries << "10 10 10 10 10 10 10 10 10 10" << true;
        // A digit is held by 10 numbers in the first place and 10 in the second, less the double
        // counted twice: 19. The sizes add up to 190, so the items overlap.
        QTest::newRow("不定位胆, 19 numbers hold each digit")
            << Group::Dan << "19 19 19 19 19 19 19 19 19 19" << false;
        // By remainder on division by three the ten digits fall into classes of 4, 3 and 3, hence
        // 4 × 4 = 16, 4 × 3 = 12 and 3 × 3 = 9.
        QTest::newRow("定位形态 012路")
            << Group::ModalityARoute << "16 12 12 12 9 9 12 9 9" << true;
        QTest::newRow("定位形态 奇偶") << Group::ModalityAJO << "25 25 25 25" << true;
        QTest::newRow("定位形态 大小") << Group::ModalityADX << "25 25 25 25" << true;
        QTest::newRow("定位形态 质合") << Group::ModalityAZH << "25 25 25 25" << true;
        // Here the order of the two digits doesn't count, so two different classes hold twice the
        // product: 2 × 4 × 3 = 24 and 2 × 3 × 3 = 18.
        QTest::newRow("不定位形态 012路") << Group::ModalityBRoute << "24 24 18 16 9 9" << true;
        QTest::newRow("不定位形态 大中小") << Group::ModalityBDZX << "9 18 24 16 24 9" << true;
        QTest::newRow("不定位形态 类型") << Group::ModalityBType << "10 10 18 8 54" << true;
        QTest::newRow("和值") << Group::Sum << "1 2 3 4 5 6 7 8 9 10 9 8 7 6 5 4 3 2 1" << true;
        QTest::newRow("合尾") << Group::SumResidue << "10 10 10 10 10 10 10 10 10 10" << true;
        // A difference of 0 has the 10 doubles; a difference d above 0 has 2 × (10 − d) numbers,
        // from 18 down to 2.
        QTest::newRow("跨度") << Group::Span << "10 18 16 14 12 10 8 6 4 2" << true;
    }
    void itemsHoldWhatTheFilterKeeps()
    {
        QFETCH(Group, group);
        QFETCH(QString, sizes);
        QFETCH(bool, splits);
        QStringList counts;
        for (int item = 0; item < groupItemCount(group); ++item) {
            const NumberSet numbers = itemNumbers(group, item);
            QCOMPARE(setText(numbers), survivorsOf(groupInputs(group, {item})));
            counts << QString::number(numbers.count());
        }
        QCOMPARE(counts.join(u' '), sizes);
        // An empty history is enough, since the item count and the split must not depend on the
        // draws.
        const GroupTrend trend = groupTrend(DrawList{}, DrawOrder::NewestFirst, group);
        QCOMPARE(trend.itemCount(), groupItemCount(group));
        QCOMPARE(trend.itemsSplitNumbers(), splits);
    }

    // A short history worked by hand, listed either way round in the memo.
    void absencesWorkedByHand_data()
    {
        QTest::addColumn<Group>("group");
        QTest::addColumn<DrawOrder>("order");
        QTest::addColumn<QList<int>>("oldestFirst");
        QTest::addColumn<QStringList>("grid");
        QTest::addColumn<QString>("appearances");
        QTest::addColumn<QString>("currentAbsence");
        QTest::addColumn<QString>("longestAbsence");
        // Both listing orders get the same expected values, because the order of the memo must not
        // change the trend.
        for (const DrawOrder order : {DrawOrder::NewestFirst, DrawOrder::NewestLast}) {
            const char *listed = order == DrawOrder::NewestFirst ? "newest first" : "newest last";
            // 偶偶 偶奇 奇偶 奇奇: 24 and 46 and 88 are 偶偶, 13 奇奇, 21 偶奇; 奇偶 never comes.
            QTest::addRow("奇偶 by position, 奇偶 never drawn, %s", listed)
                << Group::ModalityAJO << order << QList<int>{24, 13, 46, 21, 88}
                << QStringList{"* 1 1 1", "1 2 2 *", "* 3 3 1", "1 * 4 2", "* 1 5 3"} << "3 1 0 1"
                << "0 1 5 3"
                << "1 3 5 3";
            // 34 lands on two digits at once; 33 on one.
            QTest::addRow("不定位胆, a draw marks both its digits, %s", listed)
                << Group::Dan << order << QList<int>{33, 34, 55}
                << QStringList{"1 1 1 * 1 1 1 1 1 1", "2 2 2 * * 2 2 2 2 2", "3 3 3 1 1 * 3 3 3 3"}
                << "0 0 0 2 1 1 0 0 0 0"
                << "3 3 3 1 1 0 3 3 3 3"
                << "3 3 3 1 1 2 3 3 3 3";
            // The digits 9 and 0 differ by 9, the last item. After a single draw the current and
            // longest absences agree for each item.
            QTest::addRow("one draw, %s", listed)
                << Group::Span << order << QList<int>{90} << QStringList{"1 1 1 1 1 1 1 1 1 *"}
                << "0 0 0 0 0 0 0 0 0 1"
                << "1 1 1 1 1 1 1 1 1 0"
                << "1 1 1 1 1 1 1 1 1 0";
            // With no draws there are no rows, yet each item still has its figures, all zero.
            QTest::addRow("no draws, %s", listed)
                << Group::Decade << order << QList<int>{} << QStringList{} << "0 0 0 0 0 0 0 0 0 0"
                << "0 0 0 0 0 0 0 0 0 0"
                << "0 0 0 0 0 0 0 0 0 0";
        }
    }
    void absencesWorkedByHand()
    {
        QFETCH(Group, group);
        QFETCH(DrawOrder, order);
        QFETCH(QList<int>, oldestFirst);
        QFETCH(QStringList, grid);
        QFETCH(QString, appearances);
        QFETCH(QString, currentAbsence);
        QFETCH(QString, longestAbsence);
        const DrawList draws = drawsOf(oldestFirst, order);
        const GroupTrend trend = groupTrend(draws, order, group);
        QCOMPARE(trend.group(), group);
        QCOMPARE(trend.rowCount(), int(oldestFirst.size()));
        QList<int> numbers;
        // drawAt turns a chart row into an index in the memo's own order. Reading the numbers back
        // shows that rows run from oldest to newest for either order.
        for (int row = 0; row < trend.rowCount(); ++row)
            numbers << draws.draws[std::size_t(trend.drawAt(row))].number();
        QCOMPARE(numbers, oldestFirst);
        QCOMPARE(gridText(trend), grid);
        // An absence of 0 must occur exactly where the draw lands on the item, which the grid text
        // alone doesn't show.
        for (int row = 0; row < trend.rowCount(); ++row)
            for (int item = 0; item < trend.itemCount(); ++item)
                QCOMPARE(trend.absence(row, item) == 0, trend.marked(row, item));
        QCOMPARE(figuresText(trend, &ItemTrend::appearances), appearances);
        QCOMPARE(figuresText(trend, &ItemTrend::currentAbsence), currentAbsence);
        QCOMPARE(figuresText(trend, &ItemTrend::longestAbsence), longestAbsence);
        for (int item = 0; item < trend.itemCount(); ++item) {
            const ItemTrend &figures = trend.item(item);
            // The share comes from the numbers the item holds, not from the draws, so it is
            // expected even for an empty history.
            QCOMPARE(figures.share, double(itemNumbers(group, item).count()) / 100);
            QCOMPARE(figures.expected, figures.share * oldestFirst.size());
        }
    }

    // The chances of the hand-worked history, each worked out on paper.
    void chancesOfTheHandWorkedHistory_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<double>("currentChance");
        QTest::addColumn<double>("longestChance");
        // 偶偶, last drawn: an absence of 1 or more in 5 draws unless all five land on it.
        QTest::newRow("偶偶, drawn last") << 0 << 1.0 << 1 - std::pow(0.25, 5);
        // 偶奇 away 1, longest 3: a run of 3 starts the 5 draws (0.75^3) or follows a hit on
        // draw 1 or 2 (0.25 × 0.75^3 each).
        QTest::newRow("偶奇, away 1, longest 3") << 1 << 0.75 << std::pow(0.75, 3) * 1.5;
        // The absence fills all five draws, so a single pattern gives it, and the two chances are
        // equal.
        QTest::newRow("奇偶, never drawn") << 2 << std::pow(0.75, 5) << std::pow(0.75, 5);
        // Drawn once, by the second draw, so its current absence is also its longest. The current
        // one concerns just the last 3 draws; the longest may lie anywhere in the 5, which makes
        // its chance half as large again.
        QTest::newRow("奇奇, away 3, longest 3")
            << 3 << std::pow(0.75, 3) << std::pow(0.75, 3) * 1.5;
    }
    void chancesOfTheHandWorkedHistory()
    {
        QFETCH(int, item);
        QFETCH(double, currentChance);
        QFETCH(double, longestChance);
        const GroupTrend trend = groupTrend(drawsOf({24, 13, 46, 21, 88}, DrawOrder::NewestLast),
                                            DrawOrder::NewestLast, Group::ModalityAJO);
        QCOMPARE(trend.item(item).currentAbsenceChance.value(), currentChance);
        QCOMPARE(trend.item(item).longestAbsenceChance.value(), longestChance);
    }

    // (1 − share)^absence against the exact fraction (100 − held)^absence / 100^absence.
    void currentAbsenceChance_data()
    {
        QTest::addColumn<int>("absence");
        QTest::addColumn<int>("held");
        for (const int held : {1, 9, 19, 25, 54, 99})
            for (const int absence : {0, 1, 2, 7, 13, 19})
                QTest::addRow("away %d draws, %d numbers", absence, held) << absence << held;
    }
    void currentAbsenceChance()
    {
        QFETCH(int, absence);
        QFETCH(int, held);
        // For 2 draws away and 19 numbers held, ways is 81² = 6561 and total 10000, so the chance
        // is 0.6561.
        WholeNumber ways = 1;
        WholeNumber total = 1;
        for (int i = 0; i < absence; ++i) {
            ways *= WholeNumber(100 - held);
            total *= 100;
        }
        const Probability chance = absenceChance(absence, held / 100.0);
        QCOMPARE(chance.value(), double(static_cast<long double>(ways) / total));
        // The mantissa must be normalised, also for a certain chance, which is 1 × 10^0 rather
        // than 10 × 10^-1.
        QVERIFY(chance.mantissa >= 1 && chance.mantissa < 10);
    }

    // The longest absence's chance against every pattern of hits and misses, weighed exactly.
    void longestAbsenceChanceEnumerated_data()
    {
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("run");
        QTest::addColumn<int>("held");
        // 14 draws keep both the number of patterns and the 128-bit weights within bounds. Runs
        // longer than the draws are left out: their chance is 0, which has no mantissa from 1 to
        // 10. chancesAtTheEnds covers that case.
        for (const int held : {1, 10, 19, 25, 54, 90})
            for (const int draws : {1, 2, 5, 9, 14})
                for (const int run : {1, 2, 3, 4, 7, 13, 14})
                    if (run <= draws)
                        QTest::addRow("%d draws, away %d in a row, %d numbers", draws, run, held)
                            << draws << run << held;
    }
    void longestAbsenceChanceEnumerated()
    {
        QFETCH(int, draws);
        QFETCH(int, run);
        QFETCH(int, held);
        const Probability chance = absenceRunChance(draws, run, held / 100.0);
        QCOMPARE(chance.value(), double(enumeratedRunChance(draws, run, held)));
        QVERIFY(chance.mantissa >= 1 && chance.mantissa < 10);
        QVERIFY(!chance.upperBound);
    }

    // Far out in the tail, also below what a double holds, against the distribution of the
    // running absence carried in long double.
    void longestAbsenceChanceFarOut_data()
    {
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("run");
        QTest::addColumn<int>("held");
        // The run fills the whole history, so the chance is simply 0.46^500.
        QTest::newRow("500 away of 杂号 in 500") << 500 << 500 << 54;
        QTest::newRow("500 away of 杂号 in 2000") << 2000 << 500 << 54;
        // About 0.46^1000 × 271, near 10^-335, while the smallest double above zero is about 5 ×
        // 10^-324.
        QTest::newRow("1000 away of 杂号 in 1500, below a double") << 1500 << 1000 << 54;
        QTest::newRow("400 away of 90 numbers in 1200, 10^-400") << 1200 << 400 << 90;
        QTest::newRow("120 away of a quarter in 20000") << 20000 << 120 << 25;
        QTest::newRow("30 away of a quarter in 20000, nearly certain") << 20000 << 30 << 25;
        QTest::newRow("600 away of 对子 in 5000") << 5000 << 600 << 10;
    }
    void longestAbsenceChanceFarOut()
    {
        QFETCH(int, draws);
        QFETCH(int, run);
        QFETCH(int, held);
        compareFarChance(absenceRunChance(draws, run, held / 100.0),
                         markovRunChance(draws, run, held));
    }

    // A history 500 draws of 13 (杂号) and then 1000 of 00 (对子): 杂号's absence is 10^-337.
    void absenceBelowADouble()
    {
        // 13 lands on item 4 and 00 doesn't, so the item is away for the last 1000 draws, which is
        // also its longest absence.
        const QList<int> oldestFirst = repeated({13}, 500) + repeated({0}, 1000);
        const GroupTrend trend = groupTrend(drawsOf(oldestFirst, DrawOrder::NewestFirst),
                                            DrawOrder::NewestFirst, Group::ModalityBType);
        const ItemTrend &mixed = trend.item(4);
        QCOMPARE(mixed.currentAbsence, 1000);
        QCOMPARE(mixed.longestAbsence, 1000);
        compareFarChance(mixed.currentAbsenceChance, std::pow(0.46L, 1000));
        // In at most twice the run's draws, the run either opens them or follows a hit.
        compareFarChance(mixed.longestAbsenceChance, std::pow(0.46L, 1000) * (1 + 500 * 0.54L));
        // The plain double underflows to 0, so only the mantissa and exponent tell this chance
        // from an impossible one.
        QCOMPARE(mixed.currentAbsenceChance.value(), 0.0);
    }

    // Shares of none and of all the numbers give certain or impossible chances, not NaN.
    void chancesAtTheEnds_data()
    {
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("run");
        QTest::addColumn<double>("share");
        QTest::addColumn<double>("currentChance");
        QTest::addColumn<double>("runChance");
        QTest::newRow("held by no number") << 50 << 50 << 0.0 << 1.0 << 1.0;
        QTest::newRow("held by every number, away 3") << 50 << 3 << 1.0 << 0.0 << 0.0;
        // Being away 0 draws asks nothing of the draws, so it is certain even where every draw
        // lands on the item: 0^0 counts as 1 here.
        QTest::newRow("held by every number, never away") << 50 << 0 << 1.0 << 1.0 << 1.0;
        // absenceChance knows nothing of the length of the history and gives 0.5^6 = 0.015625;
        // absenceRunChance does, and a run of 6 can't fit in 5 draws.
        QTest::newRow("a run longer than the draws") << 5 << 6 << 0.5 << 0.015625 << 0.0;
        QTest::newRow("no draws") << 0 << 0 << 0.5 << 1.0 << 1.0;
    }
    void chancesAtTheEnds()
    {
        QFETCH(int, draws);
        QFETCH(int, run);
        QFETCH(double, share);
        QFETCH(double, currentChance);
        QFETCH(double, runChance);
        QCOMPARE(absenceChance(run, share).value(), currentChance);
        QCOMPARE(absenceRunChance(draws, run, share).value(), runChance);
    }

    // The chi-square distribution's upper tail at the critical values of the printed tables:
    // each value, rounded as printed, has the table's chance between its two neighbours.
    void chiSquareTable_data()
    {
        QTest::addColumn<int>("degreesOfFreedom");
        QTest::addColumn<double>("critical");
        QTest::addColumn<double>("chance");
        // One row per degrees of freedom, with the critical value for each of the four chances
        // that the loop below turns into test rows.
        const struct
        {
            int df;
            double at10, at05, at01, at001;
        } table[] = {
            {1, 2.706, 3.841, 6.635, 10.828},    {2, 4.605, 5.991, 9.210, 13.816},
            {3, 6.251, 7.815, 11.345, 16.266},   {4, 7.779, 9.488, 13.277, 18.467},
            {5, 9.236, 11.070, 15.086, 20.515},  {8, 13.362, 15.507, 20.090, 26.124},
            {9, 14.684, 16.919, 21.666, 27.877}, {18, 25.989, 28.869, 34.805, 42.312},
        };
        for (const auto &row : table) {
            QTest::addRow("df %d, 0.10", row.df) << row.df << row.at10 << 0.10;
            QTest::addRow("df %d, 0.05", row.df) << row.df << row.at05 << 0.05;
            QTest::addRow("df %d, 0.01", row.df) << row.df << row.at01 << 0.01;
            QTest::addRow("df %d, 0.001", row.df) << row.df << row.at001 << 0.001;
        }
    }
    void chiSquareTable()
    {
        QFETCH(int, degreesOfFreedom);
        QFETCH(double, critical);
        QFETCH(double, chance);
        // The tail falls as the statistic grows, and the values are rounded to three decimals, so
        // the true one lies within 0.0005. For df 1 and 0.05 the tail must be above 0.05 at 3.8405
        // and below it at 3.8415.
        QVERIFY(chiSquareUpperTail(critical - 0.0005, degreesOfFreedom) > chance);
        QVERIFY(chiSquareUpperTail(critical + 0.0005, degreesOfFreedom) < chance);
        QCOMPARE(chiSquareUpperTail(0, degreesOfFreedom), 1.0);
    }

    // The regularised upper gamma Q(k/2, x/2) worked to 15 digits in multiple precision.
    void chiSquareValues_data()
    {
        QTest::addColumn<int>("degreesOfFreedom");
        QTest::addColumn<double>("statistic");
        QTest::addColumn<double>("chance");
        QTest::newRow("df 1, one standard deviation") << 1 << 1.0 << 0.317310507862914;
        // With two degrees of freedom the tail is exactly e^(−x/2).
        QTest::newRow("df 2, e^-1") << 2 << 2.0 << 0.367879441171442;
        QTest::newRow("df 3, 2.4") << 3 << 2.4 << 0.493634622711728;
        QTest::newRow("df 9, 50") << 9 << 50.0 << 1.07723820225747e-7;
        QTest::newRow("df 18, 100") << 18 << 100.0 << 2.21499567299764e-13;
        // The true tail is far below the smallest double, so the result must be a plain 0, for
        // even and odd degrees of freedom alike.
        QTest::newRow("df 18, far beyond") << 18 << 1e5 << 0.0;
        QTest::newRow("df 3, far beyond") << 3 << 1e5 << 0.0;
    }
    void chiSquareValues()
    {
        QFETCH(int, degreesOfFreedom);
        QFETCH(double, statistic);
        QFETCH(double, chance);
        QCOMPARE(chiSquareUpperTail(statistic, degreesOfFreedom), chance);
    }

    // The test of a group's counts: worked out, and left out where it does not hold.
    void chiSquareOfAGroup_data()
    {
        // Where `given` is false no test result is expected, and the last three columns are only
        // fillers that are never compared.
        QTest::addColumn<Group>("group");
        QTest::addColumn<QList<int>>("oldestFirst");
        QTest::addColumn<bool>("given");
        QTest::addColumn<double>("statistic");
        QTest::addColumn<int>("degreesOfFreedom");
        QTest::addColumn<double>("pValue");
        QList<int> everyNumber;
        for (int n = 0; n < 100; ++n)
            everyNumber << n;
        // 偶偶 8 times, the others 4, against 5 each: (9 + 1 + 1 + 1) / 5.
        QTest::newRow("奇偶 by position, 8 4 4 4")
            << Group::ModalityAJO << repeated({0}, 4) + repeated({0, 1, 10, 11}, 4) << true << 2.4
            << 3 << 0.493634622711728;
        // 0-4 ten times each, 5-9 never, against 5 each: 10 × 25 / 5.
        QTest::newRow("定位胆 十位, only small tens")
            << Group::Decade << everyNumber.mid(0, 50) << true << 50.0 << 9 << 1.07723820225747e-7;
        // The rarest sums, 0 and 18, are held by one number each, so 500 draws expect them 5
        // times: just enough for the test to be given. Nineteen items leave 18 degrees of freedom.
        QTest::newRow("和值, every number five times")
            << Group::Sum << repeated(everyNumber, 5) << true << 0.0 << 18 << 1.0;
        // mid(1) drops a single draw, which takes the rarest sums to 499 × 0.01 = 4.99 expected,
        // and the result must be absent.
        QTest::newRow("和值, 499 draws: 0 expected 4.99 times")
            << Group::Sum << repeated(everyNumber, 5).mid(1) << false << 0.0 << 0 << 0.0;
        // Each item expects 49 × 0.1 = 4.9 draws, again just under 5.
        QTest::newRow("定位胆 十位, 49 draws")
            << Group::Decade << everyNumber.mid(0, 49) << false << 0.0 << 0 << 0.0;
        // 1000 draws expect each digit 190 times, so it is the overlap and not a short history
        // that leaves the test out.
        QTest::newRow("不定位胆, its items overlap")
            << Group::Dan << repeated(everyNumber, 10) << false << 0.0 << 0 << 0.0;
        QTest::newRow("no draws") << Group::Span << QList<int>{} << false << 0.0 << 0 << 0.0;
    }
    void chiSquareOfAGroup()
    {
        QFETCH(Group, group);
        QFETCH(QList<int>, oldestFirst);
        QFETCH(bool, given);
        QFETCH(double, statistic);
        QFETCH(int, degreesOfFreedom);
        QFETCH(double, pValue);
        const GroupTrend trend =
            groupTrend(drawsOf(oldestFirst, DrawOrder::NewestLast), DrawOrder::NewestLast, group);
        QCOMPARE(trend.chiSquare().has_value(), given);
        // The lines below dereference the optional, so a row without a result has to stop here.
        if (!given)
            return;
        // QCOMPARE on doubles is relative, so against an expected 0 it would accept nothing but an
        // exact 0. Adding 1 to both sides allows for a tiny rounding residue.
        QCOMPARE(trend.chiSquare()->statistic + 1, statistic + 1);
        QCOMPARE(trend.chiSquare()->degreesOfFreedom, degreesOfFreedom);
        QCOMPARE(trend.chiSquare()->pValue, pValue);
    }
};

// Runs the tests without a GUI application. The moc file is included after it because a class with
// Q_OBJECT defined in a .cpp file needs its generated code in the same translation unit.
QTEST_GUILESS_MAIN(TestTrend)
#include "tst_trend.moc"
