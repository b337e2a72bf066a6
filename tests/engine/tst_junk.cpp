// SPDX-License-Identifier: MIT
#include "engine/codepage.h"
#include "engine/filterrun.h"
#include "engine/junk.h"
#include "numbertext.h"

#include <QTest>

using namespace engine;

namespace {
// Asks the list about numbers through contains, so order and repeats in the memo do not show in
// the result.
QString listed(const JunkList &list)
{
    return numbersWhere([&](int n) { return list.contains(n); });
}
// Turns the UTF-8 of the source into the code page bytes a memo holds. A Chinese character takes
// two of them, which matters where positions are counted.
QByteArray gbk(const char *utf8)
{
    return QByteArray::fromStdString(
        toCodePage(QString::fromUtf8(utf8).toStdU16String(), TextBox::Memo));
}
} // namespace

// Checks the two memo readers by themselves, on rows of memo and expected numbers, and then both
// through a filter run.
class TestJunk : public QObject
{
    Q_OBJECT

private slots:
    void compounds_data()
    {
        QTest::addColumn<QByteArray>("memo");
        QTest::addColumn<QString>("junk");
        QTest::newRow("empty memo") << QByteArray() << QString();
        // Pairs every digit before the separator with every digit after it: 3 × 3 = 9 numbers.
        QTest::newRow("123/456") << QByteArray("123/456") << "14 15 16 24 25 26 34 35 36";
        QTest::newRow("12/3") << QByteArray("12/3") << "13 23";
        QTest::newRow("second separator ignored") << QByteArray("1/23/4") << "12 13 14";
        QTest::newRow("blank as separator") << QByteArray("12 34") << "13 14 23 24";
        QTest::newRow("comma as separator") << QByteArray("12,34") << "13 14 23 24";
        QTest::newRow("bracketed line adds nothing") << QByteArray("(123/123)") << QString();
        QTest::newRow("digits only") << QByteArray("123") << QString();
        QTest::newRow("ends at separator") << QByteArray("12/") << QString();
        QTest::newRow("repeated digits") << QByteArray("11/11") << "11";
        QTest::newRow("blanks and tabs trimmed") << QByteArray(" \t12/34 \r") << "13 14 23 24";
        // Unlike an ordinary blank or tab, this one is not trimmed, and a line that opens with a
        // non-digit gives nothing.
        QTest::newRow("full-width blank leads") << gbk("　12/34") << QString();
        QTest::newRow("Chinese separator") << gbk("1中2") << "12";
        QTest::newRow("several lines") << QByteArray("1/2\n\n3/4\n") << "12 34";
    }
    void compounds()
    {
        QFETCH(QByteArray, memo);
        QFETCH(QString, junk);
        QCOMPARE(listed(readJunkCompounds(memo.toStdString())), junk);
    }

    void lists_data()
    {
        QTest::addColumn<QByteArray>("memo");
        QTest::addColumn<QString>("junk");
        QTest::newRow("commas") << QByteArray("12,34,56,78") << "12 34 56 78";
        QTest::newRow("blanks") << QByteArray("12 34 56 78") << "12 34 56 78";
        QTest::newRow("lone final digit") << QByteArray("12,34,5") << "12 34";
        QTest::newRow("doubled separator") << QByteArray("12,,34") << "12";
        QTest::newRow("one-digit numbers") << QByteArray("1,23,45") << QString();
        QTest::newRow("full-width comma takes two positions") << gbk("12，34") << "12";
        // Numbers are read at positions 0, 3, 6 and so on. Here 0 gives 01 and 12 gives 04, while
        // 3, 6, 9 and 15 take in a comma or blank and give nothing.
        QTest::newRow("two-character separators") << QByteArray("01, 02, 03, 04, 05") << "01 04";
        QTest::newRow("tokens are trimmed per line") << QByteArray("  12,34  \n56") << "12 34 56";
    }
    void lists()
    {
        QFETCH(QByteArray, memo);
        QFETCH(QString, junk);
        QCOMPARE(listed(readJunkLists(memo.toStdString())), junk);
    }

    void junkRemovedByRun()
    {
        FilterInputs inputs;
        inputs.junkA = "1/23\n12/3";
        inputs.junkB = "12,99,12";
        // junkA is read as compounds, 1/23 giving 12 13 and 12/3 giving 13 23, and junkB as a
        // list. Naming 12 and 13 more than once changes nothing.
        QCOMPARE(survivorsOf(inputs), allBut("12 13 23 99"));
    }

    void megabyteCompoundLine()
    {
        // A pasted compound of half a megabyte per group stays cheap: only distinct digits count.
        std::string line(500000, '1');
        line += '/';
        line += std::string(500000, '2');
        // Pairing the characters one by one would take 500000 × 500000 = 250 billion steps to find
        // this single number.
        QCOMPARE(listed(readJunkCompounds(line)), QString("12"));
    }
};

QTEST_APPLESS_MAIN(TestJunk)
#include "tst_junk.moc"
