// SPDX-License-Identifier: MIT
#include "bases/baseoperation.h"
#include "engine/resulttext.h"

#include <QList>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>

using bases::Operation;

namespace {

// Listed in index order, 0 to 4, for the tests that must hold whichever operation is chosen. An
// operation left out here escapes the normalisation, empty-base and order-rule checks.
constexpr Operation allOperations[] = {Operation::Intersection, Operation::Union,
                                       Operation::MutualExclusion, Operation::AMinusB,
                                       Operation::BMinusA};

// Code-page bytes of the Chinese character 中, of full-width １ and ２, and of the count line.
constexpr char chineseChar[] = "\xd6\xd0";
// Each character is two bytes, all above 0x7F, so a byte-wise search for '0' to '9' finds nothing
// in them.
constexpr char fullWidthOneTwo[] = "\xa3\xb1\xa3\xb2";
// The count is written between prefix and suffix, and the prefix brings its own closing blank.
// That blank also ends the last hex escape; a hex digit in its place would be read as part of the
// escape.
constexpr char countPrefix[] = "\xb1\xbe\xb4\xce\xcd\xb6\xd7\xa2\xa3\xba\xba\xf3\xb6\xfe ";
constexpr char countSuffix[] = "\xd7\xa2";

// Writes numbers the way the user reads them, "11 33 55", so a failure shows the whole order.
QByteArray joined(const std::vector<int> &numbers)
{
    QByteArray text;
    for (int n : numbers) {
        // The blank goes before each number but the first, so an empty list gives empty text and
        // compares equal to an expected "".
        if (!text.isEmpty())
            text += ' ';
        // Padding turns 5 into "05", the two-digit form the expected columns use.
        text += QByteArray::number(n).rightJustified(2, '0');
    }
    return text;
}

// The view borrows the bytes, so the array must outlive it; run() holds both arrays by reference
// for the whole call. The explicit size keeps zero bytes from cutting the text short.
std::string_view view(const QByteArray &bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// Copies into a QByteArray because QCOMPARE wants both sides of one type and the data columns hold
// QByteArray.
QByteArray bytes(const std::string &text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// The result is an empty optional when either base has no characters at all, so callers check
// has_value() before they read it.
std::optional<bases::BaseResult> run(const QByteArray &baseA, const QByteArray &baseB,
                                     Operation operation)
{
    return bases::combineBases(view(baseA), view(baseB), operation);
}

// The order of a base's list, told the declarative way: the distinct numbers ascending,
// except that the number read last stands at the end when it was not read before.
std::vector<int> expectedList(const QList<int> &read)
{
    // Without this guard, back() and end() - 1 below would be undefined on an empty list.
    if (read.isEmpty())
        return {};
    const int last = read.back();
    // The search stops one short of the end, so the last number cannot find itself. 55 11 33 gives
    // false, 55 11 55 gives true.
    const bool readBefore = std::find(read.begin(), read.end() - 1, last) != read.end() - 1;
    std::set<int> distinct(read.begin(), read.end());
    // The last number leaves the sorted part only to be appended below: 55 11 33 becomes 11 55,
    // then 11 55 33. If it was read before it keeps its sorted place, so 55 11 55 gives 11 55.
    if (!readBefore)
        distinct.erase(last);
    std::vector<int> list(distinct.begin(), distinct.end());
    if (!readBefore)
        list.push_back(last);
    return list;
}

// keepIn decides the direction: false drops the numbers found in other, true keeps just those. The
// order of list is preserved either way, which is what the order checks rest on.
std::vector<int> without(const std::vector<int> &list, const std::set<int> &other, bool keepIn)
{
    std::vector<int> kept;
    std::copy_if(list.begin(), list.end(), std::back_inserter(kept),
                 [&](int n) { return other.contains(n) == keepIn; });
    return kept;
}

// The result order of each operation, in the words of the resulting-order rules.
std::vector<int> expectedResult(const QList<int> &readA, const QList<int> &readB,
                                Operation operation)
{
    // The lists carry the order and the sets below answer membership. The two differ whenever a
    // base's last number is new and not its largest.
    const std::vector<int> listA = expectedList(readA);
    const std::vector<int> listB = expectedList(readB);
    const std::set<int> inA(readA.begin(), readA.end());
    const std::set<int> inB(readB.begin(), readB.end());

    switch (operation) {
    case Operation::Intersection:
        // Common numbers come out in list A's order; list B only decides membership.
        return without(listA, inB, true);
    case Operation::AMinusB:
        return without(listA, inB, false);
    case Operation::BMinusA:
        // The roles are swapped here, so the order is list B's, with its last-read number still at
        // the end where it was new.
        return without(listB, inA, false);
    case Operation::MutualExclusion: {
        // The first half is A minus B in list A's order. For 55 11 33 against 33 90 20 it is 11
        // 55.
        std::vector<int> result = without(listA, inB, false);
        // Searching list B for the first half sorted it, unless list A had nothing to search.
        const std::vector<int> secondHalf =
            listA.empty() ? listB : std::vector<int>(inB.begin(), inB.end());
        // For A 40 and B 90 10 50 30, list B is 10 50 90 30, but the sorted set is used and the
        // result is 40 10 30 50 90. With A empty, list B keeps its own order, so 90 33 stays 90
        // 33.
        const std::vector<int> onlyB = without(secondHalf, inA, false);
        result.insert(result.end(), onlyB.begin(), onlyB.end());
        return result;
    }
    case Operation::Union: {
        // With both lists empty there is no last number to take, and back() below would be
        // undefined.
        if (listA.empty() && listB.empty())
            return {};
        // The set merges both bases ascending and drops numbers they share.
        std::set<int> all = inA;
        all.insert(inB.begin(), inB.end());
        // x is the end of the ordered list, not always the number read last: for B read as 33 90
        // 33 the list is 33 90 and x is 90. When B has no numbers, list A supplies x.
        const int x = listB.empty() ? listA.back() : listB.back();
        // If list A already holds B's x, nothing is appended and the union stays ascending: 11 55
        // with 90 11 gives 11 55 90. The test on list B is needed because an x taken from list A
        // is always in A.
        if (!listB.empty() && inA.contains(x))
            return {all.begin(), all.end()};
        // Otherwise x moves from its sorted place to the end: 11 55 with 90 33 gives 11 55 90 33.
        // With B empty this rebuilds list A itself.
        all.erase(x);
        std::vector<int> result(all.begin(), all.end());
        result.push_back(x);
        return result;
    }
    }
    // Every case above returns, so only a value outside the enumerators gets here.
    return {};
}

// Pastes numbers with separators of every kind people paste: blanks, commas, Windows line
// breaks, a Chinese character, an emoji that became '?', or nothing at all.
QByteArray pasted(const QList<int> &numbers, std::mt19937 &random)
{
    // No separator may contain an ASCII digit, since one would shift all the pairs after it. The
    // repeated blank makes it the most frequent pick, and the empty entry runs two numbers
    // together, as in "1234".
    static const QByteArray separators[] = {" ",  " ",         " ", ", ", "\r\n",
                                            "\n", chineseChar, "?", ""};
    QByteArray text;
    for (int n : numbers) {
        // Two digits for each number keep the pairing in step. An unpadded 5 before 11 would be
        // read as 51.
        text += QByteArray::number(n).rightJustified(2, '0');
        text += separators[random() % std::size(separators)];
    }
    // A base must hold some character to be read at all.
    return text.isEmpty() ? QByteArray(" ") : text;
}

} // namespace

// Qt Test runs each private slot as a test, calling its _data partner first and then the test once
// for each row. The QFETCH names and types must match the columns added there.
class TestBaseOperation : public QObject
{
    Q_OBJECT

private slots:
    void operations_data();
    void operations();
    void normalisation_data();
    void normalisation();
    void emptyBase_data();
    void emptyBase();
    void resultMemo_data();
    void resultMemo();
    void operationFromIndex_data();
    void operationFromIndex();
    void orderRules_data();
    void orderRules();
    void distinctCounts_data();
    void distinctCounts();
};

// The index column goes through operationFromIndex, so these rows also cover out-of-range choices.
// The expected text is compared as a whole, so order counts as much as content.
void TestBaseOperation::operations_data()
{
    QTest::addColumn<QByteArray>("baseA");
    QTest::addColumn<QByteArray>("baseB");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("expected");

    // List A is 11 55 33, list B 33 90 20.
    QTest::newRow("worked example, intersection")
        << QByteArray("55 11 33") << QByteArray("33 90 20") << 0 << QByteArray("33");
    // List B ends in 20, which A lacks, so 20 stands after the ascending 11 33 55 90.
    QTest::newRow("worked example, union")
        << QByteArray("55 11 33") << QByteArray("33 90 20") << 1 << QByteArray("11 33 55 90 20");
    QTest::newRow("worked example, mutual exclusion")
        << QByteArray("55 11 33") << QByteArray("33 90 20") << 2 << QByteArray("11 55 20 90");
    QTest::newRow("worked example, A minus B")
        << QByteArray("55 11 33") << QByteArray("33 90 20") << 3 << QByteArray("11 55");
    QTest::newRow("worked example, B minus A")
        << QByteArray("55 11 33") << QByteArray("33 90 20") << 4 << QByteArray("90 20");
    QTest::newRow("worked example, index 5 is B minus A")
        << QByteArray("55 11 33") << QByteArray("33 90 20") << 5 << QByteArray("90 20");
    QTest::newRow("worked example, index -1 is B minus A")
        << QByteArray("55 11 33") << QByteArray("33 90 20") << -1 << QByteArray("90 20");

    // B holds the same two numbers in the other order, which shows that the intersection follows
    // list A.
    QTest::newRow("new number read last stays last in list A")
        << QByteArray("55 11") << QByteArray("11 55") << 0 << QByteArray("55 11");
    QTest::newRow("number read last and before leaves list A ascending")
        << QByteArray("55 11 55") << QByteArray("00") << 3 << QByteArray("11 55");
    QTest::newRow("union, last of list B not in A stands last")
        << QByteArray("11 55") << QByteArray("90 33") << 1 << QByteArray("11 55 90 33");
    QTest::newRow("union, last of list B in A gives ascending")
        << QByteArray("11 55") << QByteArray("90 11") << 1 << QByteArray("11 55 90");
    // "xyz" has characters but no digits, so the operation still runs, with an empty list B.
    QTest::newRow("union, B without numbers follows list A")
        << QByteArray("55 11 33") << QByteArray("xyz") << 1 << QByteArray("11 55 33");
    QTest::newRow("mutual exclusion, A without numbers follows list B")
        << QByteArray("ab") << QByteArray("90 33") << 2 << QByteArray("90 33");
    QTest::newRow("mutual exclusion, second half ascending once sorted")
        << QByteArray("40") << QByteArray("90 10 50 30") << 2 << QByteArray("40 10 30 50 90");
    // List B is 10 50 90 30; taking out 50 leaves 10 90 30, with 30 still last.
    QTest::newRow("B minus A keeps list B order")
        << QByteArray("50") << QByteArray("90 10 50 30") << 4 << QByteArray("10 90 30");
    QTest::newRow("A minus B keeps list A order")
        << QByteArray("90 10 50 30") << QByteArray("50") << 3 << QByteArray("10 90 30");

    QTest::newRow("A without digit pairs, intersection is empty")
        << QByteArray("abc") << QByteArray("12") << 0 << QByteArray("");
    QTest::newRow("A without digit pairs, union is B")
        << QByteArray("abc") << QByteArray("12") << 1 << QByteArray("12");
    QTest::newRow("A of blanks only still runs")
        << QByteArray("   ") << QByteArray("34 12") << 1 << QByteArray("34 12");
    QTest::newRow("A of a line break only still runs")
        << QByteArray("\n") << QByteArray("34 12") << 4 << QByteArray("34 12");

    QTest::newRow("duplicate in A, intersection")
        << QByteArray("11 11 22") << QByteArray("22 11") << 0 << QByteArray("11 22");
    // List B is 33 11 and its last number is already in A, so the union is plainly ascending.
    QTest::newRow("duplicate in A, union")
        << QByteArray("11 11 22") << QByteArray("33 11") << 1 << QByteArray("11 22 33");
    QTest::newRow("duplicate in A, A minus B")
        << QByteArray("11 11 22") << QByteArray("33") << 3 << QByteArray("11 22");
    QTest::newRow("duplicate in both, mutual exclusion")
        << QByteArray("11 11 22") << QByteArray("33 33 22") << 2 << QByteArray("11 33");

    // The digits are taken as one stream, 1 2 3: the first two make 12 and the 3 is left over.
    QTest::newRow("pair across a line break")
        << QByteArray("1\n23") << QByteArray("12") << 0 << QByteArray("12");
    QTest::newRow("5 11 reads as 51")
        << QByteArray("5 11") << QByteArray("11 51") << 0 << QByteArray("51");
    QTest::newRow("Windows line breaks")
        << QByteArray("12\r\n34\r\n") << QByteArray("34") << 0 << QByteArray("34");
    QTest::newRow("Chinese character between pairs")
        << QByteArray("55") + chineseChar + "11" << QByteArray("00") << 1 << QByteArray("11 55 00");
    QTest::newRow("Chinese character inside a pair")
        << QByteArray("1") + chineseChar + "2" << QByteArray("12") << 0 << QByteArray("12");
    // A reads as 34 alone. Had the full-width digits counted, A would hold 12 too and the union
    // would look the same, so the normalisation row for them is the stricter check.
    QTest::newRow("full-width digits are no digits")
        << QByteArray(fullWidthOneTwo) + " 34" << QByteArray("12 34") << 1 << QByteArray("12 34");
    QTest::newRow("emoji turned '?' between pairs")
        << QByteArray("12?34?56") << QByteArray("34") << 3 << QByteArray("12 56");
    // A reads as 12, with the 3 left without a partner. Both bases then hold the same single
    // number, and nothing remains.
    QTest::newRow("emoji turned '?' inside a pair")
        << QByteArray("1?2 3") << QByteArray("12") << 2 << QByteArray("");
}

void TestBaseOperation::operations()
{
    QFETCH(QByteArray, baseA);
    QFETCH(QByteArray, baseB);
    QFETCH(int, index);
    QFETCH(QByteArray, expected);

    const auto result = run(baseA, baseB, bases::operationFromIndex(index));
    // QVERIFY leaves the test function on failure, so the optional is not dereferenced when it is
    // empty.
    QVERIFY(result.has_value());
    QCOMPARE(joined(result->numbers), expected);
}

void TestBaseOperation::normalisation_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("normalised");

    // The numbers run from 10 to 30, so each has two digits without padding. Twenty-one is one
    // more than two full lines of ten.
    QByteArray twentyOnePairs;
    for (int n = 0; n < 21; ++n)
        twentyOnePairs += QByteArray::number(n + 10) + ',';

    QTest::newRow("5 11 gives 51") << QByteArray("5 11") << QByteArray("51\n");
    QTest::newRow("1 and 23 on two lines give 12") << QByteArray("1\n23") << QByteArray("12\n");
    QTest::newRow("1 and 2 on two lines give 12") << QByteArray("1\n2") << QByteArray("12\n");
    QTest::newRow("12a34 gives 12 34") << QByteArray("12a34") << QByteArray("12 34\n");
    // The digits are 1 2 3 4 5; the odd 5 has no partner and disappears from the rewritten base.
    QTest::newRow("lone last digit on its own line dropped")
        << QByteArray("12 34\n5") << QByteArray("12 34\n");
    // A base without pairs is rewritten as a line break, not as empty text. It therefore still
    // counts as filled on the next run.
    QTest::newRow("no digits give one empty line") << QByteArray("abc") << QByteArray("\n");
    QTest::newRow("a single digit gives one empty line") << QByteArray("7") << QByteArray("\n");
    QTest::newRow("blanks only give one empty line") << QByteArray("   ") << QByteArray("\n");
    QTest::newRow("a line break only gives one empty line") << QByteArray("\n") << QByteArray("\n");
    QTest::newRow("21 pairs give lines of 10, 10 and 1")
        << twentyOnePairs
        << QByteArray("10 11 12 13 14 15 16 17 18 19\n20 21 22 23 24 25 26 27 28 29\n30\n");
    QTest::newRow("Chinese character dropped")
        << QByteArray("55") + chineseChar + "11" << QByteArray("55 11\n");
    QTest::newRow("full-width digits dropped") << QByteArray(fullWidthOneTwo) << QByteArray("\n");
    QTest::newRow("emoji turned '?' dropped") << QByteArray("1?2?34") << QByteArray("12 34\n");
    QTest::newRow("Windows line breaks") << QByteArray("12\r\n34\r\n") << QByteArray("12 34\n");
    QTest::newRow("normal form stays") << QByteArray("12 34 56\n") << QByteArray("12 34 56\n");
}

void TestBaseOperation::normalisation()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, normalised);

    // One text serves as both bases, so each side's rewriting is checked, and the loop shows that
    // it does not depend on the operation.
    for (Operation operation : allOperations) {
        const auto result = run(text, text, operation);
        QVERIFY(result.has_value());
        QCOMPARE(bytes(result->baseA), normalised);
        QCOMPARE(bytes(result->baseB), normalised);

        // Normalised text normalises to itself, so a second press shows the same.
        const auto again = run(normalised, normalised, operation);
        // This holds even for rows without pairs, because their normal form is "\n" and not empty.
        QVERIFY(again.has_value());
        QCOMPARE(bytes(again->baseA), normalised);
        QCOMPARE(joined(again->numbers), joined(result->numbers));
    }
}

void TestBaseOperation::emptyBase_data()
{
    QTest::addColumn<QByteArray>("baseA");
    QTest::addColumn<QByteArray>("baseB");

    QTest::newRow("A empty, B holding numbers") << QByteArray() << QByteArray("12 34");
    QTest::newRow("A holding numbers, B empty") << QByteArray("12 34") << QByteArray();
    QTest::newRow("both empty") << QByteArray() << QByteArray();
    // Blanks count as content, so it is the empty A alone that stops this row.
    QTest::newRow("A empty, B of blanks") << QByteArray() << QByteArray("  ");
}

void TestBaseOperation::emptyBase()
{
    QFETCH(QByteArray, baseA);
    QFETCH(QByteArray, baseB);

    // Nothing happens: no rewritten base and no result, whichever operation is chosen.
    for (Operation operation : allOperations)
        QCOMPARE(run(baseA, baseB, operation).has_value(), false);
}

void TestBaseOperation::resultMemo_data()
{
    QTest::addColumn<QByteArray>("baseA");
    QTest::addColumn<QByteArray>("baseB");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("memo");
    QTest::addColumn<int>("count");

    QTest::newRow("empty result, one empty line")
        << QByteArray("abc") << QByteArray("12") << 0 << QByteArray("\n") << 0;
    QTest::newRow("worked example union, one line")
        << QByteArray("55 11 33") << QByteArray("33 90 20") << 1 << QByteArray("11 33 55 90 20\n")
        << 5;
    // B's last number, 11, is new to A and also the largest, so the order is ascending and the row
    // tests only the break after ten numbers.
    QTest::newRow("twelve numbers, lines of ten and two")
        << QByteArray("00 01 02 03 04 05") << QByteArray("06 07 08 09 10 11") << 1
        << QByteArray("00 01 02 03 04 05 06 07 08 09\n10 11\n") << 12;
}

void TestBaseOperation::resultMemo()
{
    QFETCH(QByteArray, baseA);
    QFETCH(QByteArray, baseB);
    QFETCH(int, index);
    QFETCH(QByteArray, memo);
    QFETCH(int, count);

    const auto result = run(baseA, baseB, bases::operationFromIndex(index));
    QVERIFY(result.has_value());
    QCOMPARE(bytes(engine::resultText(result->numbers)), memo);
    // Taking the count from the result, and not from the column, makes the next comparison check
    // the size as well as the wording.
    const int shown = static_cast<int>(result->numbers.size());
    QCOMPARE(bytes(engine::countLine(shown)),
             QByteArray(countPrefix) + QByteArray::number(count) + countSuffix);
}

void TestBaseOperation::operationFromIndex_data()
{
    QTest::addColumn<int>("index");
    // The operation is stored as an int, so a failed comparison prints its value.
    QTest::addColumn<int>("operation");

    QTest::newRow("item 0 intersection") << 0 << static_cast<int>(Operation::Intersection);
    QTest::newRow("item 1 union") << 1 << static_cast<int>(Operation::Union);
    QTest::newRow("item 2 mutual exclusion") << 2 << static_cast<int>(Operation::MutualExclusion);
    QTest::newRow("item 3 A minus B") << 3 << static_cast<int>(Operation::AMinusB);
    QTest::newRow("item 4 B minus A") << 4 << static_cast<int>(Operation::BMinusA);
    QTest::newRow("index 5 B minus A") << 5 << static_cast<int>(Operation::BMinusA);
    QTest::newRow("no item checked B minus A") << -1 << static_cast<int>(Operation::BMinusA);
}

void TestBaseOperation::operationFromIndex()
{
    QFETCH(int, index);
    QFETCH(int, operation);

    QCOMPARE(static_cast<int>(bases::operationFromIndex(index)), operation);
}

void TestBaseOperation::orderRules_data()
{
    QTest::addColumn<QList<int>>("readA");
    QTest::addColumn<QList<int>>("readB");

    // These lists together cover 00 to 99, and the rows below use them at the extremes: full
    // overlap, no overlap, and one side empty.
    QList<int> ascending;
    QList<int> evens;
    QList<int> odds;
    for (int n = 0; n < 100; ++n) {
        ascending << n;
        (n % 2 == 0 ? evens : odds) << n;
    }
    QList<int> descending(ascending.rbegin(), ascending.rend());

    QTest::newRow("whole universe descending against evens") << descending << evens;
    QTest::newRow("whole universe ascending against descending") << ascending << descending;
    QTest::newRow("evens against odds") << evens << odds;
    QTest::newRow("odds descending against whole universe")
        << QList<int>(odds.rbegin(), odds.rend()) << ascending;
    // An empty list reaches the operation as a single blank, because pasted() never returns empty
    // text.
    QTest::newRow("whole universe against nothing") << descending << QList<int>();
    QTest::newRow("nothing against whole universe descending") << QList<int>() << descending;

    // Short and long random bases with repeats, the last number sometimes read before.
    std::mt19937 random(20240611);
    // The first twenty rows draw 0 to 7 numbers a base, the rest 0 to 159. A base of more than 100
    // must contain repeats. All rows share one generator with a fixed seed, so an extra draw
    // anywhere changes every row after it.
    for (int row = 0; row < 40; ++row) {
        QList<int> readA;
        QList<int> readB;
        const auto lengthA = random() % (row < 20 ? 8 : 160);
        const auto lengthB = random() % (row < 20 ? 8 : 160);
        for (std::uint_fast32_t i = 0; i < lengthA; ++i)
            readA << static_cast<int>(random() % 100);
        for (std::uint_fast32_t i = 0; i < lengthB; ++i)
            readB << static_cast<int>(random() % 100);
        QTest::addRow("random bases %d, %d and %d numbers", row, static_cast<int>(lengthA),
                      static_cast<int>(lengthB))
            << readA << readB;
    }
}

void TestBaseOperation::orderRules()
{
    QFETCH(QList<int>, readA);
    QFETCH(QList<int>, readB);

    // Seeding from the two lengths gives a row the same separators on each run, so a failure can
    // be repeated. Base B continues the sequence that base A began.
    std::mt19937 random(static_cast<std::uint_fast32_t>(readA.size() * 1000 + readB.size()));
    const QByteArray baseA = pasted(readA, random);
    const QByteArray baseB = pasted(readB, random);

    for (Operation operation : allOperations) {
        const auto result = run(baseA, baseB, operation);
        QVERIFY(result.has_value());
        // The expectation is worked out from the numbers, not from the pasted text, so a misread
        // separator shows up here too.
        QCOMPARE(joined(result->numbers), joined(expectedResult(readA, readB, operation)));

        // The rewritten bases hold the numbers as read, and give the same result again.
        QCOMPARE(bytes(result->baseA), bytes(engine::resultText({readA.begin(), readA.end()})));
        // Repeats and reading order are kept in the rewritten base: 11 11 22 stays as three
        // numbers, unlike the sorted, distinct list behind the result.
        QCOMPARE(bytes(result->baseB), bytes(engine::resultText({readB.begin(), readB.end()})));
        const auto again = bases::combineBases(result->baseA, result->baseB, operation);
        QVERIFY(again.has_value());
        QCOMPARE(joined(again->numbers), joined(result->numbers));
    }
}

void TestBaseOperation::distinctCounts_data()
{
    QTest::addColumn<QByteArray>("baseA");
    QTest::addColumn<QByteArray>("baseB");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("distinctA");
    QTest::addColumn<int>("distinctB");
    QTest::addColumn<int>("resultCount");

    // Counting down from 99 makes 00 the number read last. Writing the text twice in the last row
    // gives 200 numbers read but 100 distinct.
    QByteArray universe;
    for (int n = 99; n >= 0; --n)
        universe += QByteArray::number(n).rightJustified(2, '0') + ' ';

    QTest::newRow("worked example, intersection")
        << QByteArray("55 11 33") << QByteArray("33 90 20") << 0 << 3 << 3 << 1;
    QTest::newRow("worked example, union")
        << QByteArray("55 11 33") << QByteArray("33 90 20") << 1 << 3 << 3 << 5;
    QTest::newRow("worked example, mutual exclusion")
        << QByteArray("55 11 33") << QByteArray("33 90 20") << 2 << 3 << 3 << 4;
    QTest::newRow("repeats count once")
        << QByteArray("11 11 22") << QByteArray("33 33 33 22") << 1 << 2 << 2 << 3;
    QTest::newRow("A without digit pairs holds none")
        << QByteArray("abc") << QByteArray("12") << 1 << 0 << 1 << 1;
    // B reads 51, 15, 51, which is two distinct numbers. Removing A's 51 leaves 15, a result of
    // one.
    QTest::newRow("5 11 reads as the one number 51")
        << QByteArray("5 11") << QByteArray("51 15 51") << 4 << 1 << 2 << 1;
    // The line break makes B filled but without numbers, so the operation runs and A minus B keeps
    // all 100.
    QTest::newRow("whole universe against a line break")
        << universe + universe << QByteArray("\n") << 3 << 100 << 0 << 100;
}

void TestBaseOperation::distinctCounts()
{
    QFETCH(QByteArray, baseA);
    QFETCH(QByteArray, baseB);
    QFETCH(int, index);
    QFETCH(int, distinctA);
    QFETCH(int, distinctB);
    QFETCH(int, resultCount);

    const auto result = run(baseA, baseB, bases::operationFromIndex(index));
    QVERIFY(result.has_value());
    // The distinct counts describe the bases as read and do not vary with the operation; only the
    // result count does, as the worked example's 1, 5 and 4 show.
    QCOMPARE(result->distinctA, distinctA);
    QCOMPARE(result->distinctB, distinctB);
    QCOMPARE(static_cast<int>(result->numbers.size()), resultCount);
}

// Supplies a main() that needs no GUI. The moc file is included below because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestBaseOperation)
#include "tst_baseoperation.moc"
