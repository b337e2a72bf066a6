// SPDX-License-Identifier: MIT
#include "engine/digits.h"
#include "engine/numberlist.h"
#include "engine/text.h"
#include "numbertext.h"

#include <QTest>

#include <string>

using namespace engine;

namespace {
// A Chinese character in the code page: two bytes, neither of them a digit.
const std::string zhong = "\xd6\xd0";
const std::string fullWidthComma = "\xa3\xac";

// Passes the length along, since a string_view need not end in a null byte. Comparing as
// QByteArray keeps the code-page text as raw bytes, with no decoding on the way.
QByteArray bytes(std::string_view s)
{
    return QByteArray(s.data(), qsizetype(s.size()));
}
} // namespace

// Pins down the small rules other engine code builds on: classes of a digit, measures of a pair,
// clean-up of typed text and the order a number list keeps. The tests share no state, so they can
// run alone or in any order.
class TestNumberRules : public QObject
{
    Q_OBJECT

private slots:
    void digitClasses_data()
    {
        QTest::addColumn<int>("digit");
        QTest::addColumn<bool>("odd");
        QTest::addColumn<bool>("small");
        QTest::addColumn<bool>("composite");
        QTest::addColumn<int>("threeWay");
        QTest::addColumn<int>("route");
        QTest::addColumn<int>("opposite");
        // The classes travel as int, so the table needs no metatype for the enum.
        const int big = int(SizeClass::Big), mid = int(SizeClass::Middle),
                  sml = int(SizeClass::Small);
        // The rows fix the arithmetic: the route is the digit modulo 3 and the opposite code the
        // digit modulo 5, so 8 gives 2 and 3. Prime and composite split all ten digits between
        // them, with 0 on the composite side and 1 on the prime side.
        QTest::newRow("0 even small composite") << 0 << false << true << true << sml << 0 << 0;
        QTest::newRow("1 odd small prime") << 1 << true << true << false << sml << 1 << 1;
        QTest::newRow("2 even small prime") << 2 << false << true << false << sml << 2 << 2;
        QTest::newRow("3 odd small prime middle") << 3 << true << true << false << mid << 0 << 3;
        QTest::newRow("4 even small composite middle")
            << 4 << false << true << true << mid << 1 << 4;
        // The two splits by size overlap here: 5 is big when digits are halved into 0-4 and 5-9,
        // yet middle when they are split into 0-2, 3-6 and 7-9.
        QTest::newRow("5 big yet middle") << 5 << true << false << false << mid << 2 << 0;
        QTest::newRow("6 even big composite middle")
            << 6 << false << false << true << mid << 0 << 1;
        QTest::newRow("7 odd big prime big") << 7 << true << false << false << big << 1 << 2;
        QTest::newRow("8 even big composite big") << 8 << false << false << true << big << 2 << 3;
        QTest::newRow("9 odd big composite big") << 9 << true << false << true << big << 0 << 4;
    }
    void digitClasses()
    {
        QFETCH(int, digit);
        QFETCH(bool, odd);
        QFETCH(bool, small);
        QFETCH(bool, composite);
        QFETCH(int, threeWay);
        QFETCH(int, route);
        QFETCH(int, opposite);
        QCOMPARE(isOdd(digit), odd);
        QCOMPARE(isSmall(digit), small);
        QCOMPARE(isBig(digit), !small);
        QCOMPARE(isComposite(digit), composite);
        QCOMPARE(isPrime(digit), !composite);
        QCOMPARE(int(sizeClass(digit)), threeWay);
        // Qualified because the fetched local variable of the same name hides the function.
        QCOMPARE(engine::route(digit), route);
        QCOMPARE(oppositeCode(digit), opposite);
    }

    void pairMeasures_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("sum");
        QTest::addColumn<int>("tail");
        QTest::addColumn<int>("span");
        QTest::newRow("55") << 55 << 10 << 0 << 0;
        // Written as 9 because 09 would be a malformed octal literal; the division below still
        // gives 0 as its tens digit. Together with 90 it shows that the span does not depend on
        // the order of the digits.
        QTest::newRow("09") << 9 << 9 << 9 << 9;
        QTest::newRow("90") << 90 << 9 << 9 << 9;
        // 1 + 9 = 10, so the tail is 0, while the span is 9 - 1 = 8.
        QTest::newRow("19") << 19 << 10 << 0 << 8;
        QTest::newRow("99") << 99 << 18 << 8 << 0;
        QTest::newRow("00") << 0 << 0 << 0 << 0;
    }
    void pairMeasures()
    {
        QFETCH(int, number);
        QFETCH(int, sum);
        QFETCH(int, tail);
        QFETCH(int, span);
        QCOMPARE(pairSum(number / 10, number % 10), sum);
        QCOMPARE(sumTail(number / 10, number % 10), tail);
        QCOMPARE(engine::span(number / 10, number % 10), span);
    }

    void sumValueClasses()
    {
        // The odd and route rules must also hold for sums, which run up to 9 + 9 = 18, so they
        // cannot be tables of ten digits: 18 is 3 × 6 and 17 is 3 × 5 + 2.
        QVERIFY(!isOdd(18));
        QCOMPARE(route(18), 0);
        QVERIFY(isOdd(17));
        QCOMPARE(route(17), 2);
        // Each sum tail is shared by exactly ten numbers.
        for (int tail = 0; tail < 10; ++tail)
            QCOMPARE(numbersWhere([&](int n) { return sumTail(n / 10, n % 10) == tail; })
                         .split(' ')
                         .size(),
                     10);
    }

    void sortChars_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("sorted");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("21") << QByteArray("21") << QByteArray("12");
        QTest::newRow("10") << QByteArray("10") << QByteArray("01");
        // Sorting only reorders; dropping repeats is left to UniqueChars.
        QTest::newRow("22 keeps duplicates") << QByteArray("22") << QByteArray("22");
        QTest::newRow("already ascending") << QByteArray("02") << QByteArray("02");
        QTest::newRow("letters ignore case") << QByteArray("bA") << QByteArray("Ab");
    }
    void sortChars()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, sorted);
        QCOMPARE(bytes(SortChars(text.toStdString())), sorted);
    }

    void uniqueChars_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QByteArray>("unique");
        QTest::newRow("828, n 2") << QByteArray("828") << 2 << QByteArray("82");
        // The number is an upper limit on the characters returned, not a length to fill: 828 has
        // just two different ones.
        QTest::newRow("828, n 9") << QByteArray("828") << 9 << QByteArray("82");
        QTest::newRow("828, n 1") << QByteArray("828") << 1 << QByteArray("8");
        QTest::newRow("n 0") << QByteArray("828") << 0 << QByteArray();
        // Zero and negative limits both give an empty text rather than an error.
        QTest::newRow("n negative") << QByteArray("828") << -3 << QByteArray();
        QTest::newRow("dots skipped") << QByteArray(".2.4.") << 5 << QByteArray("24");
        // Letters that differ only in case count as one, and the spelling met first stays.
        QTest::newRow("case folded, first kept") << QByteArray("aAb") << 5 << QByteArray("ab");
    }
    void uniqueChars()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, n);
        QFETCH(QByteArray, unique);
        QCOMPARE(bytes(UniqueChars(text.toStdString(), n)), unique);
    }

    // FirstNonDigit counts positions from 1, which leaves 0 free to mean that there is none; an
    // empty text gives 0 as well.
    void digitTests_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("digits");
        QTest::addColumn<bool>("twoDigits");
        QTest::addColumn<int>("firstNonDigit");
        QTest::newRow("empty") << QByteArray() << QByteArray() << false << 0;
        QTest::newRow("one digit") << QByteArray("7") << QByteArray("7") << false << 0;
        QTest::newRow("two digits") << QByteArray("07") << QByteArray("07") << true << 0;
        QTest::newRow("three digits") << QByteArray("123") << QByteArray("123") << false << 0;
        // Two characters long, but the second is no digit: length alone does not make a two-digit
        // text.
        QTest::newRow("digit and blank") << QByteArray("1 ") << QByteArray("1") << false << 2;
        QTest::newRow("leading non-digit") << QByteArray("(12") << QByteArray("12") << false << 1;
        QTest::newRow("three digits then slash")
            << QByteArray("123/") << QByteArray("123") << false << 4;
        QTest::newRow("Chinese character, two positions")
            << bytes(zhong) << QByteArray() << false << 1;
        // Positions are bytes: the character starts at the third, and its two bytes are skipped
        // when the digits are gathered, leaving 123.
        QTest::newRow("digits after a Chinese character")
            << bytes("12" + zhong + "3") << QByteArray("123") << false << 3;
        QTest::newRow("no digits: blanks, commas, letters")
            << bytes(" ,ab" + fullWidthComma) << QByteArray() << false << 1;
        // Neither byte lies between '0' and '9', so the character is skipped whole instead of
        // being read as a 1.
        QTest::newRow("full-width digit is no digit")
            << QByteArray("\xa3\xb1") << QByteArray() << false << 1;
    }
    void digitTests()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, digits);
        QFETCH(bool, twoDigits);
        QFETCH(int, firstNonDigit);
        const std::string s = text.toStdString();
        QCOMPARE(bytes(DigitsOnly(s)), digits);
        QCOMPARE(IsTwoDigits(s), twoDigits);
        QCOMPARE(FirstNonDigit(s), firstNonDigit);
    }

    void trimAndLines()
    {
        // Control characters go from both ends along with the blanks.
        QCOMPARE(bytes(trimmed(" \t\r12/34 \x01")), QByteArray("12/34"));
        // Both bytes of the character are above 0x7f and so negative where char is signed. A
        // signed comparison with the blank would strip them as control characters.
        QCOMPARE(bytes(trimmed(zhong + " ")), bytes(zhong));
        QCOMPARE(memoLines("").size(), std::size_t{0});
        // A carriage return with its line feed ends one line, the empty third line is kept, and
        // the final line break opens no fifth line.
        const auto lines = memoLines("a\r\nb\n\nc\n");
        QCOMPARE(lines.size(), std::size_t{4});
        QCOMPARE(bytes(lines[0]), QByteArray("a"));
        QCOMPARE(bytes(lines[2]), QByteArray());
        QCOMPARE(bytes(lines[3]), QByteArray("c"));
    }

    void normalizeMemo_data()
    {
        QTest::addColumn<QByteArray>("memo");
        QTest::addColumn<QByteArray>("normalised");
        QTest::newRow("lone last digit dropped") << QByteArray("12 34\n5") << QByteArray("12 34\n");
        QTest::newRow("pairs across a line break") << QByteArray("1\n23") << QByteArray("12\n");
        // Blanks do not separate numbers: the digits 5, 1, 1 form one stream, cut into pairs from
        // the front. That gives 51 and a lone 1, which is dropped.
        QTest::newRow("5 11 gives 51") << QByteArray("5 11") << QByteArray("51\n");
        QTest::newRow("letters between digits") << QByteArray("12a34") << QByteArray("12 34\n");
        // Even a memo with no complete pair comes back as a single line break, never as an empty
        // text.
        QTest::newRow("no digits") << QByteArray("abc") << QByteArray("\n");
        QTest::newRow("single digit") << QByteArray("7") << QByteArray("\n");
        QTest::newRow("empty") << QByteArray() << QByteArray("\n");
        QByteArray pairs21, three;
        for (int i = 0; i < 21; ++i)
            pairs21 += QByteArray::number(10 + i) + ",";
        three = "10 11 12 13 14 15 16 17 18 19\n20 21 22 23 24 25 26 27 28 29\n30\n";
        QTest::newRow("21 pairs: lines of 10, 10 and 1") << pairs21 << three;
        // Normalising its own result changes nothing, so running it repeatedly over a memo is
        // harmless.
        QTest::newRow("normal form is kept") << three << three;
        QTest::newRow("a Chinese character between digits")
            << bytes("1" + zhong + "2") << QByteArray("12\n");
    }
    void normalizeMemo()
    {
        QFETCH(QByteArray, memo);
        QFETCH(QByteArray, normalised);
        QCOMPARE(bytes(NormalizeMemo(memo.toStdString(), 2)), normalised);
    }

    void numberListMembershipOrder_data()
    {
        QTest::addColumn<QList<int>>("collected");
        QTest::addColumn<QString>("order");
        // Collecting looks the number up first, which sorts the list, and then appends it. 55 and
        // 11 stand as 55 11 until the lookup for 33 sorts them to 11 55, and 33 goes to the end
        // unsorted.
        QTest::newRow("new last number stays last") << QList<int>{55, 11, 33} << "11 55 33";
        // The second 55 is found, so nothing is appended, but the lookup has already sorted the
        // list.
        QTest::newRow("repeat sorts the list") << QList<int>{55, 11, 55} << "11 55";
        QTest::newRow("ascending input") << QList<int>{1, 2, 3} << "01 02 03";
        QTest::newRow("one number") << QList<int>{42} << "42";
    }
    void numberListMembershipOrder()
    {
        QFETCH(QList<int>, collected);
        QFETCH(QString, order);
        NumberList list;
        for (int n : collected)
            list.collect(n);
        // Has to come before the first contains() below, which would sort the list and hide the
        // order collecting left.
        QCOMPARE(numbersText(list.items()), order);
        // A lookup sorts the list in place.
        QVERIFY(list.contains(collected.first()));
        // Written so that a row collecting 99 could be added without changing this line.
        QVERIFY(!list.contains(99) || collected.contains(99));
        std::vector<int> sorted = list.items();
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(numbersText(list.items()), numbersText(sorted));
    }

    void numberListRemove()
    {
        NumberList list;
        for (int n = 0; n < 5; ++n)
            list.append(n);
        // Takes an index, not a number; here the two coincide because the list holds 0 to 4 in
        // order.
        list.removeAt(1);
        QCOMPARE(numbersText(list.items()), QString("00 02 03 04"));
        QVERIFY(!list.contains(1));
        // True tells that the number was new. It lands at the end, since the lookup sorts before
        // the number is appended and not after.
        QVERIFY(list.collect(1));
        QCOMPARE(numbersText(list.items()), QString("00 02 03 04 01"));
    }
};

QTEST_APPLESS_MAIN(TestNumberRules)
#include "tst_numberrules.moc"
