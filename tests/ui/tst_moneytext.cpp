// SPDX-License-Identifier: MIT
// Money and whole numbers as a player types and reads them: 元 read exactly into 厘, never
// through a double, and written back without trailing zeros.
#include "ui/text/moneytext.h"

#include <QTest>

#include <limits>
#include <optional>

// Checks three text conversions against tables: typed money to 厘, typed whole numbers to an
// integer, and 厘 back to text. Qt Test runs each function once per row that its namesake ending in
// _data has added, and the row label names the failing case. An empty optional stands for text
// that must be refused, so refusal stays distinct from a valid zero. The metatype declaration lets
// that optional serve as a column type.
Q_DECLARE_METATYPE(std::optional<qint64>)

class TestMoneyText : public QObject
{
    Q_OBJECT

private slots:
    void readingMoney_data();
    void readingMoney();
    void readingWholeNumbers_data();
    void readingWholeNumbers();
    void writingMoney_data();
    void writingMoney();
};

void TestMoneyText::readingMoney_data()
{
    // Column names and types must match the QFETCH calls in the test function, which look the
    // values up by name.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::optional<qint64>>("li");

    const std::optional<qint64> none;
    QTest::newRow("whole 元") << QStringLiteral("2") << std::optional<qint64>(2000);
    QTest::newRow("one decimal") << QStringLiteral("0.5") << std::optional<qint64>(500);
    QTest::newRow("three decimals") << QStringLiteral("1.125") << std::optional<qint64>(1125);
    // 0.1 + 0.2 is not 0.3 in doubles; in 厘 it is 300.
    QTest::newRow("0.3 exactly") << QStringLiteral("0.3") << std::optional<qint64>(300);
    QTest::newRow("one 厘") << QStringLiteral("0.001") << std::optional<qint64>(1);
    QTest::newRow("blanks around") << QStringLiteral("  100 ") << std::optional<qint64>(100000);
    QTest::newRow("no digits before the point")
        << QStringLiteral(".5") << std::optional<qint64>(500);
    QTest::newRow("a point and nothing after")
        << QStringLiteral("5.") << std::optional<qint64>(5000);
    QTest::newRow("full-width digits and point")
        << QStringLiteral("１２．５") << std::optional<qint64>(12500);
    // 10,000,000 × 1000 is 10^10 厘, already more than 32 bits can hold.
    QTest::newRow("ten million 元, the highest prize")
        << QStringLiteral("10000000") << std::optional<qint64>(10'000'000'000);
    // Digits alone are readable however many there are, so the answer is a value and not a
    // refusal. Twenty nines times 1000 would overflow 64 bits; the result stops at 10^18 厘, which
    // is 10^15 元.
    QTest::newRow("past 10^15 元 stays out of range")
        << QStringLiteral("99999999999999999999")
        << std::optional<qint64>(1'000'000'000'000'000'000);
    // This would be 2000.5 厘; it is refused, not rounded.
    QTest::newRow("four decimals") << QStringLiteral("2.0005") << none;
    QTest::newRow("empty") << QString() << none;
    QTest::newRow("a point alone") << QStringLiteral(".") << none;
    QTest::newRow("a sign") << QStringLiteral("-2") << none;
    QTest::newRow("a unit") << QStringLiteral("2元") << none;
    QTest::newRow("two points") << QStringLiteral("1.2.3") << none;
    QTest::newRow("a blank inside") << QStringLiteral("1 000") << none;
}

void TestMoneyText::readingMoney()
{
    QFETCH(QString, typed);
    QFETCH(std::optional<qint64>, li);
    QCOMPARE(moneyFromText(typed), li);
}

void TestMoneyText::readingWholeNumbers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::optional<qint64>>("value");

    const std::optional<qint64> none;
    QTest::newRow("a number") << QStringLiteral("100000") << std::optional<qint64>(100000);
    QTest::newRow("zero") << QStringLiteral("0") << std::optional<qint64>(0);
    QTest::newRow("blanks around") << QStringLiteral(" 10\t") << std::optional<qint64>(10);
    // The same ceiling of 10^18 as for money, here without the factor of 1000.
    QTest::newRow("past 10^18 stays out of range")
        << QStringLiteral("123456789012345678901234567890")
        << std::optional<qint64>(1'000'000'000'000'000'000);
    QTest::newRow("decimals") << QStringLiteral("1.5") << none;
    QTest::newRow("empty") << QString() << none;
    QTest::newRow("letters") << QStringLiteral("abc") << none;
    QTest::newRow("a sign") << QStringLiteral("+5") << none;
}

void TestMoneyText::readingWholeNumbers()
{
    QFETCH(QString, typed);
    QFETCH(std::optional<qint64>, value);
    // Optionals compare by presence first, so "0" read as nothing would fail.
    QCOMPARE(wholeFromText(typed), value);
}

void TestMoneyText::writingMoney_data()
{
    QTest::addColumn<qint64>("li");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole 元") << qint64(2000) << QStringLiteral("2");
    QTest::newRow("zero") << qint64(0) << QStringLiteral("0");
    QTest::newRow("half") << qint64(500) << QStringLiteral("0.5");
    QTest::newRow("three decimals") << qint64(1125) << QStringLiteral("1.125");
    QTest::newRow("one 厘") << qint64(1) << QStringLiteral("0.001");
    // Only zeros after the point may be dropped; those ending the whole part stay.
    QTest::newRow("a loss") << qint64(-934920000) << QStringLiteral("-934920");
    // The remainder 50 is padded to 050 before its last zero goes, giving .05 and not .5.
    QTest::newRow("a loss in 厘") << qint64(-20050) << QStringLiteral("-20.05");
    // The magnitude of this value does not fit in qint64, so negating it before splitting off the
    // 厘 would overflow.
    QTest::newRow("the lowest 64-bit sum")
        << std::numeric_limits<qint64>::min() << QStringLiteral("-9223372036854775.808");
}

void TestMoneyText::writingMoney()
{
    QFETCH(qint64, li);
    QFETCH(QString, text);
    QCOMPARE(moneyText(li), text);
}

QTEST_GUILESS_MAIN(TestMoneyText)
#include "tst_moneytext.moc"
