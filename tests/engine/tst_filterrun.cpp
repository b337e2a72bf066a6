// SPDX-License-Identifier: MIT
#include "engine/codepage.h"
#include "engine/filterrun.h"
#include "engine/resulttext.h"
#include "numbertext.h"

#include <QTest>

using namespace engine;

namespace {
QByteArray bytes(const std::string &s)
{
    return QByteArray::fromStdString(s);
}

std::vector<int> firstNumbers(int count)
{
    std::vector<int> numbers;
    for (int n = 0; n < count; ++n)
        numbers.push_back(n);
    return numbers;
}

// Copies the flag table into the list type the data rows hold. QCOMPARE on lists checks the length
// too, so an expected list needs one entry for each slot.
QList<bool> flagList(const ActiveFlagTable &flags)
{
    return QList<bool>(flags.begin(), flags.end());
}
} // namespace

// Builds inputs, passes them to runFilter and checks the survivors, their text and the flags of
// the active conditions. A slot ending in _data fills the rows first; QTest then calls the slot of
// the same name once for each row, where QFETCH picks the columns by name and type.
class TestFilterRun : public QObject
{
    Q_OBJECT

private slots:
    void noConditionKeepsAll()
    {
        const FilterResult result = runFilter(FilterInputs{});
        QCOMPARE(result.survivors.size(), std::size_t{100});
        QVERIFY(!result.error);
        QVERIFY(!result.summation && !result.difference);
        const std::string text = resultText(result.survivors);
        // 100 numbers at ten a line make ten line ends, since the last line is ended as well.
        QCOMPARE(QByteArray::fromStdString(text).count('\n'), 10);
        QVERIFY(text.starts_with("00 01 02 03 04 05 06 07 08 09\n10 11"));
        QVERIFY(text.ends_with("90 91 92 93 94 95 96 97 98 99\n"));
    }

    void tenPerLineLayout_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("none: one empty line") << 0 << QByteArray("\n");
        QTest::newRow("one") << 1 << QByteArray("00\n");
        QTest::newRow("ten: one full line") << 10 << QByteArray("00 01 02 03 04 05 06 07 08 09\n");
        QTest::newRow("eleven: a line of ten and one")
            << 11 << QByteArray("00 01 02 03 04 05 06 07 08 09\n10\n");
        QTest::newRow("twelve") << 12 << QByteArray("00 01 02 03 04 05 06 07 08 09\n10 11\n");
    }
    void tenPerLineLayout()
    {
        QFETCH(int, count);
        QFETCH(QByteArray, text);
        QCOMPARE(bytes(resultText(firstNumbers(count))), text);
    }

    void countLineText_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("line");
        QTest::newRow("100") << 100 << QStringLiteral("本次投注：后二 100注");
        QTest::newRow("0") << 0 << QStringLiteral("本次投注：后二 0注");
        QTest::newRow("7") << 7 << QStringLiteral("本次投注：后二 7注");
    }
    void countLineText()
    {
        QFETCH(int, count);
        QFETCH(QString, line);
        // The engine's text is in the Chinese code page.
        QCOMPARE(QString::fromStdU16String(fromCodePage(countLine(count))), line);
    }

    void everyNumberFails()
    {
        // The sum of two digits runs from 0 to 18, so these 19 items cover every number and
        // excluding them leaves none.
        QList<int> all;
        for (int i = 0; i < 19; ++i)
            all << i;
        const FilterResult result = runFilter(groupInputs(Group::Sum, all, Switch::Exclude));
        QVERIFY(result.survivors.empty());
        QCOMPARE(bytes(resultText(result.survivors)), QByteArray("\n"));
    }

    void activeFlagsAfterRun_data()
    {
        QTest::addColumn<FilterInputs>("inputs");
        QTest::addColumn<QList<bool>>("flags");
        QList<bool> none(18, false);
        QTest::newRow("nothing active") << FilterInputs{} << none;

        FilterInputs several = groupInputs(Group::Span, {3});
        // The list may stop after the last ticked item: two entries are enough to make the group
        // active.
        several.group(Group::Decade).checked = {false, true};
        several.oppositeDiff.text = "  2 ";
        several.summation = "4";
        several.junkA = "12/34"; // junk and previous draw have no slot
        several.preHM = "12345";
        QList<bool> expected = none;
        // Slots 0 and 12 are the Decade and Span groups; 13 and 15 belong to the two entries
        // filled in above, and the blanks around the 2 make no difference.
        expected[0] = expected[12] = expected[13] = expected[15] = true;
        QTest::newRow("groups and entries") << several << expected;

        FilterInputs blanks;
        // Neither spaces nor a full set of unticked boxes counts as a condition.
        blanks.oppositeSum.text = "   ";
        blanks.group(Group::Sum).checked.assign(19, false);
        QTest::newRow("blank entry, unchecked group") << blanks << none;
    }
    void activeFlagsAfterRun()
    {
        QFETCH(FilterInputs, inputs);
        QFETCH(QList<bool>, flags);
        QCOMPARE(flagList(runFilter(inputs).activeFlags), flags);
    }

    void firstNumberFailingEarlyStillActivatesLaterConditions()
    {
        // "00" fails the tens banker straight away; every later condition must still learn
        // on it that it is active and filter the other 99.
        FilterInputs inputs = groupInputs(Group::Decade, {5, 6});
        // Span 0 means two equal digits, so tens 5 and 6 leave 55 and 66.
        inputs.group(Group::Span).checked.assign(10, false);
        inputs.group(Group::Span).checked[0] = true;
        inputs.oppositeSum.text = "2";
        inputs.junkB = "66";
        inputs.preHM = "00000";
        const FilterResult result = runFilter(inputs);
        // 55: span 0, opposite sum 0+0 — fails; 66: junk. Nothing of tens 5/6 with span 0 left.
        QCOMPARE(numbersText(result.survivors), QString());
        QVERIFY(result.activeFlags[int(Group::Span)]);
        QVERIFY(result.activeFlags[SlotOppositeSum]);
        // This entry was left blank, which shows that the run does not simply set the flag of
        // every slot.
        QVERIFY(!result.activeFlags[SlotFirstNumber]);

        // The same inputs change step by step, so the order matters: 55 now passes the opposite
        // sum but still falls to preHM, as 5+5=10 ends in 0, until that is cleared.
        inputs.oppositeSum.text = "0";
        QCOMPARE(survivorsOf(inputs), QString()); // 55 has sum tail 0, the previous draw's
        inputs.preHM.clear();
        QCOMPARE(survivorsOf(inputs), QString("55"));
    }

    void conditionsCombineByConjunction()
    {
        FilterInputs inputs = groupInputs(Group::Decade, {3});
        QCOMPARE(survivorsOf(inputs), QString("30 31 32 33 34 35 36 37 38 39"));
        // The thirties have an odd tens digit, so a pattern that starts with even leaves nothing.
        inputs.group(Group::ModalityAJO).checked = {false, true, false, false}; // 偶奇
        QCOMPARE(survivorsOf(inputs), QString());
        inputs.group(Group::ModalityAJO).checked = {false, false, false, true}; // 奇奇
        // Sized before index 10 is set. Odd units leave 31 33 35 37 39, and of these 37 alone adds
        // up to 10.
        inputs.group(Group::Sum).checked.assign(19, false);
        inputs.group(Group::Sum).checked[10] = true;
        QCOMPARE(survivorsOf(inputs), QString("37"));
    }

    void runsAreIndependent()
    {
        FilterInputs inputs = groupInputs(Group::Entries, {4});
        const QString first = survivorsOf(inputs);
        QCOMPARE(survivorsOf(inputs), first);
        // With its one ticked item cleared the group no longer filters; fewer than 100 survivors
        // would mean that something of the earlier runs was kept.
        inputs.group(Group::Entries).checked[4] = false;
        QCOMPARE(runFilter(inputs).survivors.size(), std::size_t{100});
    }
};

// Runs the slots without creating an application object, so a test here must not need an event
// loop.
QTEST_APPLESS_MAIN(TestFilterRun)
#include "tst_filterrun.moc"
