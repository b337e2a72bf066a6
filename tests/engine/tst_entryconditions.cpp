// SPDX-License-Identifier: MIT
#include "engine/digits.h"
#include "engine/filterrun.h"
#include "numbertext.h"

#include <QTest>

using namespace engine;

namespace {
// Tens digit of a number from 0 to 99: 47 gives 4, and 5 gives 0 because it stands for 05.
int t(int n)
{
    return n / 10;
}
int u(int n)
{
    return n % 10;
}
// Keeps two results apart: no value means the filter left the entry alone, an empty string means
// it rewrote the entry to nothing.
QString optionalText(const std::optional<std::string> &text)
{
    return text ? QString::fromStdString(*text) : QStringLiteral("(unchanged)");
}
// Must stay the same text as the one in optionalText, or the rows that expect no rewrite fail.
const QString unchanged = QStringLiteral("(unchanged)");
} // namespace

// Checks the cleaning of an entry on its own first, then whole filter runs. The summation and
// difference rows check both the surviving numbers and any rewritten entry text. The opposite code
// rows check the survivors and that those two entries are left alone.
class TestEntryConditions : public QObject
{
    Q_OBJECT

private slots:
    void cleanEvenDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cleaned");
        QTest::addColumn<bool>("alreadyClean");
        QTest::newRow("odd digits dropped") << "1234"
                                            << "24" << false;
        // The first of each digit stays, in typed order.
        QTest::newRow("repeats dropped") << "2242"
                                         << "24" << false;
        QTest::newRow("00 becomes 0") << "00"
                                      << "0" << false;
        // The order is not sorted: 042 is already clean and does not become 024.
        QTest::newRow("clean entry kept") << "042"
                                          << "042" << true;
        QTest::newRow("empty is clean") << ""
                                        << "" << true;
        // The text ends up empty as in the row above, but the flag is false because something was
        // removed.
        QTest::newRow("no even digit") << "1357"
                                       << "" << false;
        QTest::newRow("blanks and letters") << " 2a4 "
                                            << "24" << false;
    }
    void cleanEvenDigits()
    {
        QFETCH(QString, text);
        QFETCH(QString, cleaned);
        QFETCH(bool, alreadyClean);
        const CleanedEntry result = CleanEvenDigits(text.toStdString());
        QCOMPARE(QString::fromStdString(result.text), cleaned);
        QCOMPARE(result.alreadyClean, alreadyClean);
    }

    void summationDifference_data()
    {
        QTest::addColumn<QString>("summation");
        QTest::addColumn<QString>("difference");
        QTest::addColumn<Switch>("mode");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("newSummation");
        QTest::addColumn<QString>("newDifference");
        const QString all = numbersWhere([](int) { return true; });
        const auto keep = Switch::Keep;
        const auto exclude = Switch::Exclude;

        // Cleaning leaves nothing, so the condition is off and every number passes. The entry
        // itself is rewritten to empty, which differs from unchanged.
        QTest::newRow("1357 empties itself, inactive") << "1357"
                                                       << "" << keep << all << "" << unchanged;
        // The summation digit is the last digit of twice the pair sum, so it is 0 for sums
        // divisible by 5: 2 * 15 = 30. Being doubled, it is always even, and an odd digit in the
        // entry could never match.
        QTest::newRow("summation 0: sums 0 5 10 15")
            << "0"
            << "" << keep << numbersWhere([](int n) { return pairSum(t(n), u(n)) % 5 == 0; })
            << unchanged << unchanged;
        // Sum plus span is twice the larger digit, so the difference digit is even too: 2 * 4 = 8
        // and 2 * 9 = 18 both end in 8.
        QTest::newRow("difference 8: larger digit 4 or 9")
            << ""
            << "8" << keep << numbersWhere([](int n) {
                   const int m = std::max(t(n), u(n));
                   return m == 4 || m == 9;
               })
            << unchanged << unchanged;
        QTest::newRow("summation 1234 rewritten to 24")
            << "1234"
            << "" << keep << numbersWhere([](int n) {
                   const int s = 2 * pairSum(t(n), u(n)) % 10;
                   return s == 2 || s == 4;
               })
            << "24" << unchanged;
        // 73 passes: its sum 10 gives 0, and 10 + 4 = 14 gives 4. 70 has the right difference
        // digit, but its sum 7 gives 4, so it fails.
        QTest::newRow("both entries must match")
            << "02"
            << "4" << keep << numbersWhere([](int n) {
                   const int s = 2 * pairSum(t(n), u(n)) % 10;
                   const int d = (pairSum(t(n), u(n)) + span(t(n), u(n))) % 10;
                   return (s == 0 || s == 2) && d == 4;
               })
            << unchanged << unchanged;
        // The mode negates the two tests taken together, not each one: 70 now passes although its
        // difference digit matches.
        QTest::newRow("exclude passes what fails either")
            << "02"
            << "4" << exclude << numbersWhere([](int n) {
                   const int s = 2 * pairSum(t(n), u(n)) % 10;
                   const int d = (pairSum(t(n), u(n)) + span(t(n), u(n))) % 10;
                   return !((s == 0 || s == 2) && d == 4);
               })
            << unchanged << unchanged;
        // While the summation is set, the difference is not cleaned. The 13 stays an active
        // condition that no even digit can meet, so keep leaves nothing and exclude, in the next
        // row, leaves everything.
        QTest::newRow("difference 13 kept as typed, keep")
            << "2"
            << "13" << keep << QString() << unchanged << unchanged;
        QTest::newRow("difference 13 kept as typed, exclude")
            << "2"
            << "13" << exclude << all << unchanged << unchanged;
        // Blanks are not the same as an empty entry here: they count as a condition without a
        // digit to match.
        QTest::newRow("difference of blanks matches nothing")
            << "2"
            << "   " << keep << QString() << unchanged << unchanged;
        // Without a summation the difference is cleaned, which empties it and turns the condition
        // off. Compare the 13 beside a summation above.
        QTest::newRow("difference 13 alone is cleaned away")
            << ""
            << "13" << keep << all << unchanged << "";
        QTest::newRow("difference 2242 alone is cleaned")
            << ""
            << "2242" << keep << numbersWhere([](int n) {
                   const int d = (pairSum(t(n), u(n)) + span(t(n), u(n))) % 10;
                   return d == 2 || d == 4;
               })
            << unchanged << "24";
    }
    void summationDifference()
    {
        QFETCH(QString, summation);
        QFETCH(QString, difference);
        QFETCH(Switch, mode);
        QFETCH(QString, expected);
        QFETCH(QString, newSummation);
        QFETCH(QString, newDifference);
        // The fields not set here keep their defaults, so only the summation and difference
        // conditions can drop numbers.
        FilterInputs inputs;
        inputs.summation = summation.toStdString();
        inputs.difference = difference.toStdString();
        inputs.summationDifferenceMode = mode;
        const FilterResult result = runFilter(inputs);
        QCOMPARE(numbersText(result.survivors), expected);
        QCOMPARE(optionalText(result.summation), newSummation);
        QCOMPARE(optionalText(result.difference), newDifference);
    }

    void oppositeCodes_data()
    {
        QTest::addColumn<bool>("sumEntry");
        // Chooses which of the two opposite code entries gets the text, so one table serves both.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<Switch>("mode");
        QTest::addColumn<QString>("expected");
        const QString all = numbersWhere([](int) { return true; });
        // The expected numbers fit digits taken modulo 5, where 0 and 5 both count as 0.
        QTest::newRow("sum 0") << true << "0" << Switch::Keep << "00 05 50 55";
        // The largest sum is 4 + 4 = 8.
        QTest::newRow("sum 9 never occurs") << true << "9" << Switch::Keep << QString();
        // Blanks alone switch this entry off. Letters, in the next row, leave it active with
        // nothing to hit.
        QTest::newRow("sum of blanks is inactive") << true << "   " << Switch::Keep << all;
        QTest::newRow("sum of letters hits nothing") << true << "ab" << Switch::Keep << QString();
        QTest::newRow("sum 0 excluded") << true << "0" << Switch::Exclude << allBut("00 05 50 55");
        // A difference of 4 needs 0 or 5 beside 4 or 9, in either order. It is also the largest
        // possible, so 5 to 9 never occur.
        QTest::newRow("difference 4") << false << "4" << Switch::Keep << "04 09 40 45 54 59 90 95";
        QTest::newRow("difference 5-9 never occur")
            << false << "56789" << Switch::Keep << QString();
        // No number is hit, so there is none to exclude.
        QTest::newRow("difference of letters, exclude") << false << "x" << Switch::Exclude << all;
    }
    void oppositeCodes()
    {
        QFETCH(bool, sumEntry);
        QFETCH(QString, entry);
        QFETCH(Switch, mode);
        QFETCH(QString, expected);
        FilterInputs inputs;
        // Must be a reference: a copy would take the text and mode and leave inputs untouched.
        EntryInput &input = sumEntry ? inputs.oppositeSum : inputs.oppositeDiff;
        input.text = entry.toStdString();
        input.mode = mode;
        const FilterResult result = runFilter(inputs);
        QCOMPARE(numbersText(result.survivors), expected);
        // Neither optional may hold a value, not even an empty string, since these runs never set
        // the two entries.
        QVERIFY(!result.summation && !result.difference);
    }
};

// Creates no application object, so tests added here cannot rely on one, for example for an event
// loop.
QTEST_APPLESS_MAIN(TestEntryConditions)
#include "tst_entryconditions.moc"
