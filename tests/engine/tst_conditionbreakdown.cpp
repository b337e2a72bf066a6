// SPDX-License-Identifier: MIT
#include "engine/conditionbreakdown.h"
#include "engine/filterrun.h"
#include "engine/groupitems.h"
#include "everycondition.h"
#include "numbertext.h"

#include <QTest>

#include <algorithm>
#include <random>

using namespace engine;

namespace {

// One active condition's figures, worked out by hand: the numbers it rejects, how many that
// is, and how many of them no other condition rejects.
struct Share
{
    int position = 0;
    QString rejected;
    int alone = 0;
    int onlyByIt = 0;
};

QString setText(const NumberSet &set)
{
    return numbersWhere([&](int n) { return set.test(static_cast<std::size_t>(n)); });
}

// A hand-written list of numbers, in any order, as ascending text.
QString ascending(const QString &numbers)
{
    QStringList list = numbers.split(' ', Qt::SkipEmptyParts);
    std::sort(list.begin(), list.end());
    return list.join(' ');
}

FilterInputs withGroup(FilterInputs inputs, Group group, const QList<int> &items,
                       Switch mode = Switch::Keep)
{
    const FilterInputs single = groupInputs(group, items, mode);
    inputs.group(group) = single.group(group);
    return inputs;
}

// The numbers with tens digit t, and those with units digit u.
QString tensOf(int t)
{
    return numbersWhere([t](int n) { return n / 10 == t; });
}
QString unitsOf(int u)
{
    return numbersWhere([u](int n) { return n % 10 == u; });
}

// Sum tail 5 (05 14 ...) and sum tail 1 (01 10 ...): what the previous draw 12345 removes.
const QString sumTailFiveOrOne = QStringLiteral("05 14 23 32 41 50 69 78 87 96 "
                                                "01 10 29 38 47 56 65 74 83 92");
const QString sumTailZero = QStringLiteral("00 19 28 37 46 55 64 73 82 91");
const QString pairs = QStringLiteral("00 11 22 33 44 55 66 77 88 99");

// Inputs drawn at random from a seed: a few groups ticked, entries of digits and other
// characters, junk in both notations, and a previous draw that may end the run in an error.
FilterInputs randomInputs(unsigned seed)
{
    std::mt19937 random(seed);
    const auto chance = [&random](int percent) {
        return std::uniform_int_distribution<int>(0, 99)(random) < percent;
    };
    const auto text = [&random](const char *alphabet, int length) {
        std::string s;
        const std::string letters(alphabet);
        std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
        for (int i = 0; i < length; ++i)
            s += letters[pick(random)];
        return s;
    };
    FilterInputs inputs;
    for (int g = 0; g < groupCount; ++g) {
        if (!chance(30))
            continue;
        auto &group = inputs.groups[static_cast<std::size_t>(g)];
        group.checked.assign(static_cast<std::size_t>(groupItemCount(Group(g))), false);
        for (std::size_t i = 0; i < group.checked.size(); ++i)
            group.checked[i] = chance(50);
        group.mode = chance(50) ? Switch::Exclude : Switch::Keep;
    }
    const char *entryAlphabet = "0123456789 a";
    if (chance(40))
        inputs.summation = text(entryAlphabet, 3);
    if (chance(40))
        inputs.difference = text(entryAlphabet, 3);
    inputs.summationDifferenceMode = chance(50) ? Switch::Exclude : Switch::Keep;
    if (chance(40))
        inputs.oppositeSum = {text(entryAlphabet, 3), chance(50) ? Switch::Exclude : Switch::Keep};
    if (chance(40))
        inputs.oppositeDiff = {text(entryAlphabet, 2), chance(50) ? Switch::Exclude : Switch::Keep};
    if (chance(40))
        inputs.junkA = text("0123456789", 2) + "/" + text("0123456789", 3) + "\n";
    if (chance(40))
        inputs.junkB = text("0123456789,", 11);
    const char *draws[] = {"", "12345", "01900", "98765", "12345 ", "1234"};
    inputs.preHM = draws[std::uniform_int_distribution<int>(0, 5)(random)];
    return inputs;
}

// The inputs with the condition at `position` switched off, as the user would untick or
// empty its controls.
FilterInputs switchedOff(FilterInputs inputs, int position)
{
    if (position < groupCount)
        inputs.groups[static_cast<std::size_t>(position)].checked.clear();
    else if (position == ConditionSummationDifference)
        inputs.summation = inputs.difference = "";
    else if (position == ConditionOppositeSum)
        inputs.oppositeSum.text.clear();
    else if (position == ConditionOppositeDiff)
        inputs.oppositeDiff.text.clear();
    else if (position == ConditionJunk)
        inputs.junkA = inputs.junkB = "";
    else
        inputs.preHM.clear();
    return inputs;
}

// The inputs with only the condition at `position` left on.
FilterInputs onlyCondition(const FilterInputs &inputs, int position)
{
    FilterInputs only = inputs;
    for (int other = 0; other < conditionCount; ++other)
        if (other != position)
            only = switchedOff(only, other);
    return only;
}

// Tens banker 0-4, units banker 0-4, the sum-difference pair 0/0 excluded (twice the sum and
// sum plus span both end in 0: 00 05 50 55), junk 55 66 78 and the previous draw 00005 (sum
// tails 5 and 0 go). What each number fails, by hand:
//   tens and units both 5-9: two; 55 also the pair, junk and the draw: five; 78 junk and the
//   draw (tail 5): four; 66 junk, 69 87 96 the draw: three;
//   05 and 50: one banker, the pair (one condition for both entries) and the draw: three;
//   00: the pair and the draw: two; 19 28 37 46 64 73 82 91: a banker and the draw: two;
//   the other numbers with one digit 5-9, or with tail 5 or 0 and both digits 0-4: one.
FilterInputs toleranceScheme()
{
    FilterInputs inputs;
    inputs.group(Group::Decade).checked = {true, true, true, true, true};
    inputs.group(Group::Entries).checked = {true, true, true, true, true};
    inputs.summation = "0";
    inputs.difference = "0";
    inputs.summationDifferenceMode = Switch::Exclude;
    inputs.junkB = "55,66,78";
    inputs.preHM = "00005";
    return inputs;
}

const QString passingAllOfTheScheme =
    QStringLiteral("01 02 03 04 10 11 12 13 20 21 22 24 30 31 33 34 40 42 43 44");
const QString failingTwoOfTheScheme =
    QStringLiteral("00 19 28 37 46 64 73 82 91 "
                   "56 57 58 59 65 67 68 75 76 77 79 85 86 88 89 95 97 98 99");
const QString failingThreeOfTheScheme = QStringLiteral("05 50 66 69 87 96");

} // namespace

Q_DECLARE_METATYPE(Share)

class TestConditionBreakdown : public QObject
{
    Q_OBJECT

private slots:
    void figuresByHand_data()
    {
        QTest::addColumn<FilterInputs>("inputs");
        QTest::addColumn<QList<Share>>("shares");
        QTest::addColumn<int>("survivorCount");

        QTest::newRow("no condition active") << FilterInputs{} << QList<Share>{} << 100;

        QTest::newRow("tens banker keeps 3")
            << groupInputs(Group::Decade, {3})
            << QList<Share>{{int(Group::Decade), allBut(tensOf(3)), 90, 90}} << 10;

        // Span 0 and the pair type are the same ten numbers: each condition removes 90, and
        // switching either off alone brings none back.
        QTest::newRow("span 0 and pair type remove the same numbers")
            << withGroup(groupInputs(Group::Span, {0}), Group::ModalityBType, {0})
            << QList<Share>{{int(Group::ModalityBType), allBut(pairs), 90, 0},
                            {int(Group::Span), allBut(pairs), 90, 0}}
            << 10;

        // Tens 1 and units 1: both reject the 81 numbers with neither digit 1; only the tens
        // banker rejects x1 (x not 1), only the units banker 1x (x not 1); 11 survives.
        QTest::newRow("tens and units banker overlap in 81")
            << withGroup(groupInputs(Group::Decade, {1}), Group::Entries, {1})
            << QList<Share>{{int(Group::Decade), allBut(tensOf(1)), 90, 9},
                            {int(Group::Entries), allBut(unitsOf(1)), 90, 9}}
            << 1;

        FilterInputs oppositeSum;
        oppositeSum.oppositeSum = {"0", Switch::Exclude};
        // Opposite codes add up to 0 only when both digits are 0 or 5.
        QTest::newRow("opposite-code sum 0 excluded")
            << oppositeSum << QList<Share>{{ConditionOppositeSum, "00 05 50 55", 4, 4}} << 96;

        // "1234" is cleaned to "24": twice the sum ends in 2 or 4 for sums 1 2 6 7 11 12 16 17.
        FilterInputs cleaned;
        cleaned.summation = "1234";
        const QString sumOneTwoSixSeven =
            QStringLiteral("01 10  02 11 20  06 15 24 33 42 51 60  07 16 25 34 43 52 61 70  "
                           "29 38 47 56 65 74 83 92  39 48 57 66 75 84 93  79 88 97  89 98");
        QTest::newRow("summation 1234 cleaned to 24")
            << cleaned
            << QList<Share>{{ConditionSummationDifference, allBut(sumOneTwoSixSeven), 60, 60}}
            << 40;

        // "13" holds no even digit, so the clean-up empties it and the difference entry
        // decides: sum plus span is twice the larger digit, which ends in 0 for 0 and 5.
        FilterInputs cleanedAway;
        cleanedAway.summation = "13";
        cleanedAway.difference = "0";
        const QString largerDigitZeroOrFive =
            QStringLiteral("00  05 15 25 35 45 50 51 52 53 54 55");
        QTest::newRow("odd-only summation cleaned away, difference decides")
            << cleanedAway
            << QList<Share>{{ConditionSummationDifference, allBut(largerDigitZeroOrFive), 88, 88}}
            << 12;

        FilterInputs junk;
        junk.junkA = "12/34";
        junk.junkB = "11,13,ab";
        QTest::newRow("junk compound and list")
            << junk << QList<Share>{{ConditionJunk, "13 14 23 24 11", 5, 5}} << 95;

        FilterInputs junkMatchingNothing;
        junkMatchingNothing.junkB = "ab";
        QTest::newRow("junk token that matches no number")
            << junkMatchingNothing << QList<Share>{{ConditionJunk, "", 0, 0}} << 100;

        FilterInputs previousDraw;
        previousDraw.preHM = "12345";
        QTest::newRow("previous draw 12345")
            << previousDraw << QList<Share>{{ConditionPreviousDraw, sumTailFiveOrOne, 20, 20}}
            << 80;

        // Of the previous draw's twenty, 01 and 05 have tens 0: only the draw removes them.
        FilterInputs drawAndTens = groupInputs(Group::Decade, {0});
        drawAndTens.preHM = "12345";
        QTest::newRow("previous draw and tens banker 0")
            << drawAndTens
            << QList<Share>{{int(Group::Decade), allBut(tensOf(0)), 90, 72},
                            {ConditionPreviousDraw, sumTailFiveOrOne, 20, 2}}
            << 8;

        // 01900: sum tail 0 and first digit 0, the same ten numbers as excluding tail 0.
        FilterInputs drawAndTail = groupInputs(Group::SumResidue, {0}, Switch::Exclude);
        drawAndTail.preHM = "01900";
        QTest::newRow("previous draw 01900 and sum tail 0 excluded")
            << drawAndTail
            << QList<Share>{{int(Group::SumResidue), sumTailZero, 10, 0},
                            {ConditionPreviousDraw, sumTailZero, 10, 0}}
            << 90;

        FilterInputs notAnInteger;
        notAnInteger.preHM = "12345 ";
        QTest::newRow("previous draw that is not an integer")
            << notAnInteger << QList<Share>{} << 100;
    }
    void figuresByHand()
    {
        QFETCH(FilterInputs, inputs);
        QFETCH(QList<Share>, shares);
        QFETCH(int, survivorCount);

        const FilterResult run = runFilter(inputs);
        QVERIFY(!run.error);
        const ConditionBreakdown &breakdown = run.breakdown;
        // Every condition, also the ones the row leaves out: they are inactive and reject
        // nothing.
        for (int position = 0; position < conditionCount; ++position) {
            const auto share = std::find_if(shares.cbegin(), shares.cend(),
                                            [&](const Share &s) { return s.position == position; });
            const bool active = share != shares.cend();
            const ConditionVerdict &verdict =
                breakdown.conditions[static_cast<std::size_t>(position)];
            QVERIFY2(verdict.active == active, qPrintable(QString::number(position)));
            QCOMPARE(setText(verdict.rejected), active ? ascending(share->rejected) : QString());
            QCOMPARE(breakdown.removedAlone(position), active ? share->alone : 0);
            QCOMPARE(breakdown.removedOnlyByIt(position), active ? share->onlyByIt : 0);
        }
        QCOMPARE(breakdown.survivorCount(), survivorCount);
    }

    void conversionErrorAsTheRun_data()
    {
        QTest::addColumn<QString>("preHM");
        QTest::addColumn<QString>("message");
        QTest::newRow("four digits") << "1234"
                                     << "'' is not a valid integer value";
        QTest::newRow("leading blank") << " 12345"
                                       << "' ' is not a valid integer value";
        QTest::newRow("sign") << "-1234"
                              << "'-' is not a valid integer value";
    }
    void conversionErrorAsTheRun()
    {
        QFETCH(QString, preHM);
        QFETCH(QString, message);
        // Other conditions active too: the error still ends everything on the first number.
        FilterInputs inputs = groupInputs(Group::Decade, {3});
        inputs.junkB = "31";
        inputs.preHM = preHM.toStdString();
        const FilterResult run = runFilter(inputs);
        QVERIFY(run.error);
        QCOMPARE(QString::fromStdString(run.error->message()), message);
        // The run ends on the first number: no condition counts as having rejected anything.
        for (const ConditionVerdict &verdict : run.breakdown.conditions) {
            QVERIFY(!verdict.active);
            QVERIFY(verdict.rejected.none());
        }
    }

    void agreesWithTheRun_data()
    {
        QTest::addColumn<FilterInputs>("inputs");
        QTest::newRow("every condition active") << everyConditionActive();

        FilterInputs early = groupInputs(Group::Decade, {5, 6});
        early.group(Group::Span).checked.assign(10, false);
        early.group(Group::Span).checked[0] = true;
        early.oppositeSum.text = "0";
        early.junkB = "66";
        QTest::newRow("first number fails the first condition") << early;

        for (unsigned seed = 1; seed <= 40; ++seed)
            QTest::addRow("random inputs %u", seed) << randomInputs(seed);
    }
    void agreesWithTheRun()
    {
        QFETCH(FilterInputs, inputs);
        const FilterResult run = runFilter(inputs);
        if (run.error)
            return;
        const ConditionBreakdown &breakdown = run.breakdown;

        QCOMPARE(breakdown.survivorCount(), int(run.survivors.size()));
        QCOMPARE(setText(breakdown.survivors()), numbersText(run.survivors));
        NumberSet rejected;
        for (const ConditionVerdict &verdict : breakdown.conditions)
            rejected |= verdict.rejected;
        QCOMPARE(setText(~rejected), numbersText(run.survivors));
        for (int slot = 0; slot <= SlotOppositeDiff; ++slot)
            QCOMPARE(breakdown.conditions[static_cast<std::size_t>(slot)].active,
                     run.activeFlags[static_cast<std::size_t>(slot)]);

        // "Only it": switching the condition off alone brings exactly that many back.
        for (int position = 0; position < conditionCount; ++position) {
            const FilterResult without = runFilter(switchedOff(inputs, position));
            QVERIFY(!without.error);
            QCOMPARE(int(without.survivors.size()),
                     breakdown.survivorCount() + breakdown.removedOnlyByIt(position));
        }
    }
    void toleranceByHand_data()
    {
        QTest::addColumn<int>("tolerance");
        QTest::addColumn<QString>("gone");
        QTest::addColumn<int>("letBack");

        const QString failingMore = failingThreeOfTheScheme + QStringLiteral(" 78 55");
        QTest::newRow("no tolerance: only the twenty that pass everything")
            << 0 << allBut(passingAllOfTheScheme) << 0;
        QTest::newRow("tolerance 1: a number failing two goes")
            << 1 << failingTwoOfTheScheme + u' ' + failingMore << 44;
        QTest::newRow("tolerance 2: a number failing three goes") << 2 << failingMore << 72;
        QTest::newRow("tolerance 3: 78 failing four and 55 failing five go")
            << 3 << QStringLiteral("78 55") << 78;
        QTest::newRow("a tolerance above 3 counts as 3") << 7 << QStringLiteral("78 55") << 78;
        QTest::newRow("a tolerance below 0 counts as 0")
            << -1 << allBut(passingAllOfTheScheme) << 0;
    }
    void toleranceByHand()
    {
        QFETCH(int, tolerance);
        QFETCH(QString, gone);
        QFETCH(int, letBack);

        FilterInputs inputs = toleranceScheme();
        inputs.tolerance = tolerance;
        const FilterResult run = runFilter(inputs);
        QVERIFY(!run.error);
        QCOMPARE(numbersText(run.survivors), allBut(gone));
        const ConditionBreakdown &breakdown = run.breakdown;
        QCOMPARE(breakdown.tolerance, std::clamp(tolerance, 0, 3));
        QCOMPARE(setText(breakdown.survivors()), numbersText(run.survivors));
        QCOMPARE(breakdown.passingAll(), 20);
        QCOMPARE(breakdown.letBack(), letBack);
        QCOMPARE(setText(breakdown.failingExactly(0)), passingAllOfTheScheme);
        QCOMPARE(setText(breakdown.failingExactly(2)), ascending(failingTwoOfTheScheme));
        QCOMPARE(setText(breakdown.failingExactly(3)), failingThreeOfTheScheme);
        QCOMPARE(setText(breakdown.failingExactly(4)), QStringLiteral("78"));
        QCOMPARE(setText(breakdown.failingExactly(5)), QStringLiteral("55"));
        QCOMPARE(breakdown.failingExactly(1).count(), std::size_t{44});
        // The pair and the junk rejected what they reject whatever the tolerance.
        QCOMPARE(setText(breakdown.conditions[ConditionSummationDifference].rejected),
                 QStringLiteral("00 05 50 55"));
        QCOMPARE(setText(breakdown.conditions[ConditionJunk].rejected), QStringLiteral("55 66 78"));
    }

    // With a tolerance the run keeps the numbers that at most that many of the conditions,
    // each run alone, would have removed; switching one condition off brings back what the
    // breakdown says; and with no tolerance the run is the one without the setting.
    void toleranceAgreesWithTheConditions_data()
    {
        QTest::addColumn<FilterInputs>("inputs");
        QTest::newRow("every condition active") << everyConditionActive();
        QTest::newRow("the tolerance scheme") << toleranceScheme();
        for (unsigned seed = 41; seed <= 70; ++seed)
            QTest::addRow("random inputs %u", seed) << randomInputs(seed);
    }
    void toleranceAgreesWithTheConditions()
    {
        QFETCH(FilterInputs, inputs);
        const FilterResult strict = runFilter(inputs);
        if (strict.error)
            return;
        std::array<int, 100> failed{};
        for (int position = 0; position < conditionCount; ++position) {
            const FilterResult alone = runFilter(onlyCondition(inputs, position));
            QVERIFY(!alone.error);
            NumberSet kept;
            for (const int n : alone.survivors)
                kept.set(static_cast<std::size_t>(n));
            for (std::size_t n = 0; n < 100; ++n)
                failed[n] += kept.test(n) ? 0 : 1;
        }
        for (int tolerance = 0; tolerance <= 3; ++tolerance) {
            FilterInputs tolerant = inputs;
            tolerant.tolerance = tolerance;
            const FilterResult run = runFilter(tolerant);
            QVERIFY(!run.error);
            QCOMPARE(numbersText(run.survivors),
                     numbersWhere([&](int n) { return failed[std::size_t(n)] <= tolerance; }));
            QCOMPARE(run.activeFlags, strict.activeFlags);
            QCOMPARE(run.summation, strict.summation);
            QCOMPARE(run.difference, strict.difference);
            const ConditionBreakdown &breakdown = run.breakdown;
            QCOMPARE(breakdown.survivorCount(), int(run.survivors.size()));
            QCOMPARE(breakdown.passingAll(), int(strict.survivors.size()));
            QCOMPARE(breakdown.letBack(), int(run.survivors.size() - strict.survivors.size()));
            for (int position = 0; position < conditionCount; ++position) {
                const FilterResult without = runFilter(switchedOff(tolerant, position));
                QCOMPARE(int(without.survivors.size()),
                         breakdown.survivorCount() + breakdown.removedOnlyByIt(position));
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestConditionBreakdown)
#include "tst_conditionbreakdown.moc"
