// SPDX-License-Identifier: MIT
#include "engine/digits.h"
#include "engine/filterrun.h"
#include "engine/groupitems.h"
#include "numbertext.h"

#include <QTest>

using namespace engine;

namespace {
QList<int> allItems(Group group)
{
    QList<int> items;
    for (int i = 0; i < groupItemCount(group); ++i)
        items << i;
    return items;
}
// Numbers below ten count with a leading zero: t(5) is 0 and u(5) is 5.
int t(int n)
{
    return n / 10;
}
int u(int n)
{
    return n % 10;
}
} // namespace

// Ticks items of one group at a time and compares what the run leaves with the lists or digit
// rules in the rows. The survivors rows settle which numbers an item stands for, the coverage rows
// how many it keeps.
class TestCheckConditions : public QObject
{
    Q_OBJECT

private slots:
    void survivors_data()
    {
        QTest::addColumn<Group>("group");
        QTest::addColumn<QList<int>>("items");
        QTest::addColumn<Switch>("mode");
        QTest::addColumn<QString>("expected");
        const auto keep = Switch::Keep;
        const auto exclude = Switch::Exclude;
        const QString all = numbersWhere([](int) { return true; });

        // With nothing ticked the group decides nothing in either mode; taken literally, keep
        // would reject all hundred numbers.
        QTest::newRow("no item checked, keep") << Group::Sum << QList<int>{} << keep << all;
        QTest::newRow("no item checked, exclude") << Group::Dan << QList<int>{} << exclude << all;
        QTest::newRow("every item, keep")
            << Group::ModalityBDZX << allItems(Group::ModalityBDZX) << keep << all;
        // Each number has some sum tail, so excluding all ten items leaves nothing and the
        // expected text is empty.
        QTest::newRow("every item, exclude")
            << Group::SumResidue << allItems(Group::SumResidue) << exclude << QString();

        QTest::newRow("tens 3") << Group::Decade << QList<int>{3} << keep
                                << "30 31 32 33 34 35 36 37 38 39";
        QTest::newRow("units 3") << Group::Entries << QList<int>{3} << keep
                                 << "03 13 23 33 43 53 63 73 83 93";
        QTest::newRow("tens 3 excluded") << Group::Decade << QList<int>{3} << exclude
                                         << numbersWhere([](int n) { return t(n) != 3; });
        // Ten numbers have tens digit 3 and ten have units digit 3, with 33 in both: 10 + 10 - 1 =
        // 19 stay, and the exclude row gets the other 81.
        QTest::newRow("floating 3 keep: 19 numbers")
            << Group::Dan << QList<int>{3} << keep
            << numbersWhere([](int n) { return t(n) == 3 || u(n) == 3; });
        QTest::newRow("floating 3 exclude: 81 numbers")
            << Group::Dan << QList<int>{3} << exclude
            << numbersWhere([](int n) { return t(n) != 3 && u(n) != 3; });

        QTest::newRow("positional route 00")
            << Group::ModalityARoute << QList<int>{0} << keep
            << numbersWhere([](int n) { return t(n) % 3 == 0 && u(n) % 3 == 0; });
        // Item 7 is tens remainder 2 with units remainder 1, in step with 2 * 3 + 1. For example
        // 84 lands here, as 8 % 3 = 2 and 4 % 3 = 1.
        QTest::newRow("positional route 21")
            << Group::ModalityARoute << QList<int>{7} << keep
            << numbersWhere([](int n) { return t(n) % 3 == 2 && u(n) % 3 == 1; });
        QTest::newRow("偶奇") << Group::ModalityAJO << QList<int>{1} << keep
                              << numbersWhere([](int n) { return t(n) % 2 == 0 && u(n) % 2 == 1; });
        QTest::newRow("大小: 50 lands here, 5 is big")
            << Group::ModalityADX << QList<int>{1} << keep
            << numbersWhere([](int n) { return t(n) >= 5 && u(n) <= 4; });
        // Digits 1, 2, 3, 5 and 7 count as 质 and 0, 4, 6, 8 and 9 as 合, so 1 sits with the primes
        // and 0 with the composites; five tens digits by five units digits make 25 numbers.
        QTest::newRow("质合: 10 lands here")
            << Group::ModalityAZH << QList<int>{1} << keep
            << "10 14 16 18 19 20 24 26 28 29 30 34 36 38 39 50 54 56 58 59 70 74 76 78 79";
        QTest::newRow("合质: 01 lands here")
            << Group::ModalityAZH << QList<int>{2} << keep
            << "01 02 03 05 07 41 42 43 45 47 61 62 63 65 67 81 82 83 85 87 91 92 93 95 97";

        // Four digits (0 3 6 9) leave remainder 0, while remainders 1 and 2 have three digits
        // each. Both orders count, giving 2 * 4 * 3 = 24 here, against 4 * 4 = 16 for route 00 and
        // 3 * 3 = 9 for route 22.
        QTest::newRow("unordered route 01: 24 numbers")
            << Group::ModalityBRoute << QList<int>{0} << keep << numbersWhere([](int n) {
                   const int a = t(n) % 3, b = u(n) % 3;
                   return (a == 0 && b == 1) || (a == 1 && b == 0);
               });
        QTest::newRow("unordered route 00: 16")
            << Group::ModalityBRoute << QList<int>{3} << keep
            << numbersWhere([](int n) { return t(n) % 3 == 0 && u(n) % 3 == 0; });
        QTest::newRow("unordered route 22: 9")
            << Group::ModalityBRoute << QList<int>{5} << keep
            << numbersWhere([](int n) { return t(n) % 3 == 2 && u(n) % 3 == 2; });

        // Three classes apply here, 7-9 big, 3-6 middle and 0-2 small, unlike the positional 大小
        // group, where big starts at 5. So 52 is middle with small in this group.
        QTest::newRow("大小 unordered: 27 and 72")
            << Group::ModalityBDZX << QList<int>{1} << keep << numbersWhere([](int n) {
                   return (t(n) >= 7 && u(n) <= 2) || (t(n) <= 2 && u(n) >= 7);
               });
        QTest::newRow("中小: 05 and 50")
            << Group::ModalityBDZX << QList<int>{4} << keep << numbersWhere([](int n) {
                   const bool mt = t(n) >= 3 && t(n) <= 6, mu = u(n) >= 3 && u(n) <= 6;
                   return (mt && u(n) <= 2) || (mu && t(n) <= 2);
               });
        QTest::newRow("小小: 9 numbers")
            << Group::ModalityBDZX << QList<int>{5} << keep
            << numbersWhere([](int n) { return t(n) <= 2 && u(n) <= 2; });

        QTest::newRow("对子") << Group::ModalityBType << QList<int>{0} << keep
                              << "00 11 22 33 44 55 66 77 88 99";
        QTest::newRow("假对") << Group::ModalityBType << QList<int>{1} << keep
                              << "05 16 27 38 49 50 61 72 83 94";
        // Neighbours differ by exactly 1 with no wrapping from 9 to 0, so 09 and 90, at span 9,
        // fall under 杂号 below.
        QTest::newRow("连号 without 09 and 90")
            << Group::ModalityBType << QList<int>{2} << keep
            << "01 10 12 21 23 32 34 43 45 54 56 65 67 76 78 87 89 98";
        QTest::newRow("假连 is span 6 only")
            << Group::ModalityBType << QList<int>{3} << keep << "06 17 28 39 60 71 82 93";
        // The spans left over are 2, 3, 4, 7, 8 and 9, which give 2 * (8 + 7 + 6 + 3 + 2 + 1) = 54
        // numbers.
        QTest::newRow("杂号: 54 numbers")
            << Group::ModalityBType << QList<int>{4} << keep << numbersWhere([](int n) {
                   const int d = span(t(n), u(n));
                   return d != 0 && d != 1 && d != 5 && d != 6;
               });

        QTest::newRow("sum 0") << Group::Sum << QList<int>{0} << keep << "00";
        QTest::newRow("sum 18") << Group::Sum << QList<int>{18} << keep << "99";
        QTest::newRow("sum 9: ten numbers")
            << Group::Sum << QList<int>{9} << keep << "09 18 27 36 45 54 63 72 81 90";
        // The tail is the last digit of the sum: 00 has sum 0 and the other nine have sum 10.
        QTest::newRow("sum tail 0")
            << Group::SumResidue << QList<int>{0} << keep << "00 19 28 37 46 55 64 73 82 91";
        QTest::newRow("span 9") << Group::Span << QList<int>{9} << keep << "09 90";
        QTest::newRow("span 0 excluded") << Group::Span << QList<int>{0} << exclude
                                         << numbersWhere([](int n) { return t(n) != u(n); });
    }
    void survivors()
    {
        QFETCH(Group, group);
        QFETCH(QList<int>, items);
        QFETCH(Switch, mode);
        QFETCH(QString, expected);
        QCOMPARE(survivorsOf(groupInputs(group, items, mode)), expected);
    }

    // Every item of a group, over the whole universe, lands where its class says: the items
    // partition 00-99 with the counts each caption implies.
    void itemCoverage_data()
    {
        QTest::addColumn<Group>("group");
        QTest::addColumn<QList<int>>("counts");
        // Counts stand in item order and each row adds up to 100, here 9 + 18 + 24 + 16 + 24 + 9.
        QTest::newRow("unordered big/middle/small")
            << Group::ModalityBDZX << QList<int>{9, 18, 24, 16, 24, 9};
        QTest::newRow("unordered type") << Group::ModalityBType << QList<int>{10, 10, 18, 8, 54};
        QTest::newRow("unordered route")
            << Group::ModalityBRoute << QList<int>{24, 24, 18, 16, 9, 9};
        QTest::newRow("positional odd/even") << Group::ModalityAJO << QList<int>{25, 25, 25, 25};
        // This constructor makes ten entries of the value 10, one per tail, not a list of two.
        QTest::newRow("sum tail") << Group::SumResidue << QList<int>(10, 10);
    }
    void itemCoverage()
    {
        QFETCH(Group, group);
        QFETCH(QList<int>, counts);
        // The loop follows the row's list, so a row must give a count for each item of its group.
        for (int item = 0; item < counts.size(); ++item) {
            const auto survivors = runFilter(groupInputs(group, {item})).survivors;
            QCOMPARE(int(survivors.size()), counts[item]);
        }
    }
};

QTEST_APPLESS_MAIN(TestCheckConditions)
#include "tst_checkconditions.moc"
