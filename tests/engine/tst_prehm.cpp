// SPDX-License-Identifier: MIT
#include "engine/digits.h"
#include "engine/filterrun.h"
#include "numbertext.h"

#include <QTest>

using namespace engine;

namespace {
// Lists the numbers whose digit sum ends in one of the given tails. Each tail stands for ten
// numbers, so two different tails give twenty; the order of the tails makes no difference.
QString withTails(std::initializer_list<int> tails)
{
    return numbersWhere([&](int n) {
        return std::find(tails.begin(), tails.end(), sumTail(n / 10, n % 10)) != tails.end();
    });
}
} // namespace

// Follows the previous-draw entry through a filter run, which ends in one of three ways. An entry
// that reads as an integer and starts with five digits removes numbers, one that is no integer
// removes nothing, and an integer without five leading digits stops the run with an error.
class TestPreviousDraw : public QObject
{
    Q_OBJECT

private slots:
    void removed_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("removed");
        QTest::newRow("empty") << QByteArray() << QString();
        // The first digit gives tail 1, and 1 + 2 + 3 + 4 + 5 = 15 gives tail 5.
        QTest::newRow("12345: tails 5 and 1") << QByteArray("12345") << withTails({1, 5});
        // The first digit and the sum's tail are both 0, so only ten numbers go instead of twenty.
        QTest::newRow("00000: tail 0 only")
            << QByteArray("00000") << "00 19 28 37 46 55 64 73 82 91";
        QTest::newRow("01900: tail 0 only") << QByteArray("01900") << withTails({0});
        // Digits after the fifth do not enter the sum, or the 9 would turn tail 5 into 4.
        QTest::newRow("six digits act like five") << QByteArray("123459") << withTails({1, 5});
        QTest::newRow("nine digits") << QByteArray("123450000") << withTails({1, 5});
        QTest::newRow("ten nines overflow") << QByteArray("9999999999") << QString();
        // The largest 32-bit signed integer is still read: first digit 2, and 2 + 1 + 4 + 7 + 4 =
        // 18 gives tail 8. One more, in the next row, is no integer and switches the condition
        // off.
        QTest::newRow("2147483647 fits") << QByteArray("2147483647") << withTails({2, 8});
        QTest::newRow("2147483648 overflows") << QByteArray("2147483648") << QString();
        // The value sets the limit, not the length: this is 123456, and its first five characters
        // are all zeros.
        QTest::newRow("eleven digits, leading zeros")
            << QByteArray("00000123456") << withTails({0});
        QTest::newRow("trailing letter") << QByteArray("12345a") << QString();
        // Blanks are accepted before a number but not after it, so this entry is ignored while "
        // 12345" ends in an error.
        QTest::newRow("trailing blank") << QByteArray("12345 ") << QString();
        QTest::newRow("second group after a blank") << QByteArray("12345 678") << QString();
        QTest::newRow("blank between digits") << QByteArray("123 45") << QString();
        QTest::newRow("sign alone") << QByteArray("-") << QString();
        QTest::newRow("blanks alone") << QByteArray("   ") << QString();
        // Only blanks may lead; a tab makes the entry no integer.
        QTest::newRow("tab before digits") << QByteArray("\t12345") << QString();
        QTest::newRow("blank after sign") << QByteArray("- 1234") << QString();
        QTest::newRow("0x without digits") << QByteArray("0x") << QString();
        QTest::newRow("$ without digits") << QByteArray("$") << QString();
        QTest::newRow("hexadecimal beyond range") << QByteArray("$80000000") << QString();
        QTest::newRow("hexadecimal, non-hex letter") << QByteArray("0x12g45") << QString();
        // The prefix counts only when x directly follows a single leading zero.
        QTest::newRow("hexadecimal prefix after a zero") << QByteArray("00x12") << QString();
    }
    void removed()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, removed);
        FilterInputs inputs;
        inputs.preHM = entry.toStdString();
        const FilterResult result = runFilter(inputs);
        QVERIFY(!result.error);
        // An entry that is ignored has an empty `removed`, so no number may be missing from the
        // survivors.
        QCOMPARE(survivorsOf(inputs), allBut(removed));
    }

    // An integer whose first five characters are not all digits cannot give five digits:
    // the run ends with the conversion error of the first of them that is missing or not a
    // digit. Leading blanks, a sign and the hexadecimal forms all read as integers.
    void conversionError_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QByteArray>("message");
        // An integer, but its fifth character is missing, and a missing character is reported as
        // the empty text.
        QTest::newRow("four digits")
            << QByteArray("1234") << QByteArray("'' is not a valid integer value");
        QTest::newRow("one digit")
            << QByteArray("7") << QByteArray("'' is not a valid integer value");
        QTest::newRow("zero") << QByteArray("0") << QByteArray("'' is not a valid integer value");
        QTest::newRow("minus sign")
            << QByteArray("-1234") << QByteArray("'-' is not a valid integer value");
        QTest::newRow("plus sign, long")
            << QByteArray("+123456") << QByteArray("'+' is not a valid integer value");
        QTest::newRow("most negative")
            << QByteArray("-2147483648") << QByteArray("'-' is not a valid integer value");
        QTest::newRow("leading blank")
            << QByteArray(" 12345") << QByteArray("' ' is not a valid integer value");
        // The characters are taken from the start of the entry as typed, so the blank is reported
        // and not the sign.
        QTest::newRow("blanks, then a sign")
            << QByteArray("  -12") << QByteArray("' ' is not a valid integer value");
        // The zero passes as the first digit, so the error names the second character.
        QTest::newRow("0x form: its zero is a digit, its x is not")
            << QByteArray("0x123") << QByteArray("'x' is not a valid integer value");
        QTest::newRow("0X form, five hex digits")
            << QByteArray("0X1F2E3") << QByteArray("'X' is not a valid integer value");
        QTest::newRow("$ form") << QByteArray("$7FFFFFFF")
                                << QByteArray("'$' is not a valid integer value");
        QTest::newRow("$ form, lower-case digits at the 32-bit limit")
            << QByteArray("$7fffffff") << QByteArray("'$' is not a valid integer value");
        QTest::newRow("0x form, lower-case digits at the 32-bit limit")
            << QByteArray("0x7fffffff") << QByteArray("'x' is not a valid integer value");
        QTest::newRow("x form, lower-case digits")
            << QByteArray("xabcde") << QByteArray("'x' is not a valid integer value");
        // Within range only because of its sign: without it the same digits are ignored as too
        // large.
        QTest::newRow("signed hexadecimal")
            << QByteArray("-$80000000") << QByteArray("'-' is not a valid integer value");
    }
    void conversionError()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QByteArray, message);
        FilterInputs inputs;
        inputs.preHM = entry.toStdString();
        // The clean-up of the sum-difference entries runs earlier in the same first number,
        // so its rewritten texts still come back with the error.
        inputs.summation = "1234";
        // Needs no rewriting, so it shows the other outcome: the result holds no text for it.
        inputs.difference = "99";
        const FilterResult result = runFilter(inputs);
        // Guards the dereference on the next line, since a failed QVERIFY returns from the test.
        QVERIFY(result.error);
        QCOMPARE(QByteArray::fromStdString(result.error->message()), message);
        QVERIFY(result.survivors.empty());
        QCOMPARE(result.summation.value_or("(unchanged)"), std::string("24"));
        QVERIFY(!result.difference);
    }
};

QTEST_APPLESS_MAIN(TestPreviousDraw)
#include "tst_prehm.moc"
