// SPDX-License-Identifier: MIT
#include "checkcases.h"
#include "engine/draws.h"
#include "engine/probability.h"
#include "engine/schemecheck.h"
#include "randomhistory.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The same chance carried over every count of hits, in long double: slow, but with nothing
// left out.
long double fullCountAtLeast(const std::vector<int> &kept, int hits)
{
    std::vector<long double> mass{1};
    for (const int k : kept) {
        const long double p = k / 100.0L;
        mass.push_back(0);
        for (std::size_t j = mass.size() - 1; j > 0; --j)
            mass[j] = mass[j] * (1 - p) + mass[j - 1] * p;
        mass[0] *= 1 - p;
    }
    long double atLeast = 0;
    for (std::size_t j = std::size_t(hits); j < mass.size(); ++j)
        atLeast += mass[j];
    return atLeast;
}

// A whole number in base 10^9, least significant limb first: enough for 100^n over a history
// of a few hundred draws.
class BigWhole
{
public:
    explicit BigWhole(std::uint32_t value = 0)
    {
        if (value)
            m_limbs.push_back(value);
    }
    void multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t &limb : m_limbs) {
            carry += std::uint64_t(limb) * factor;
            limb = std::uint32_t(carry % base);
            carry /= base;
        }
        if (carry)
            m_limbs.push_back(std::uint32_t(carry));
        if (factor == 0)
            m_limbs.clear();
    }
    void add(const BigWhole &other)
    {
        if (m_limbs.size() < other.m_limbs.size())
            m_limbs.resize(other.m_limbs.size(), 0);
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < m_limbs.size(); ++i) {
            carry += m_limbs[i] + (i < other.m_limbs.size() ? other.m_limbs[i] : 0);
            m_limbs[i] = std::uint32_t(carry % base);
            carry /= base;
        }
        if (carry)
            m_limbs.push_back(std::uint32_t(carry));
    }
    std::string decimal() const
    {
        if (m_limbs.empty())
            return "0";
        std::string text = std::to_string(m_limbs.back());
        for (std::size_t i = m_limbs.size() - 1; i-- > 0;) {
            const std::string limb = std::to_string(m_limbs[i]);
            text += std::string(9 - limb.size(), '0') + limb;
        }
        return text;
    }

private:
    static constexpr std::uint64_t base = 1000000000;
    std::vector<std::uint32_t> m_limbs;
};

// A chance as mantissa × 10^exponent10, worked out in whole numbers.
struct ExactChance
{
    long double mantissa = 0;
    int exponent10 = 0;
};

// The chance of at least `hits` successes, trial i succeeding with kept[i]/100, in whole
// numbers of any size: every count's weight over 100^trials, then the leading digits of the
// weight that reaches `hits`.
ExactChance bigExactAtLeast(const std::vector<int> &kept, int hits)
{
    std::vector<BigWhole> weight(kept.size() + 1);
    weight[0] = BigWhole(1);
    for (std::size_t i = 0; i < kept.size(); ++i)
        for (std::size_t j = i + 1; j-- > 0;) {
            BigWhole moved = weight[j];
            moved.multiply(std::uint32_t(kept[i]));
            weight[j + 1].add(moved);
            weight[j].multiply(std::uint32_t(100 - kept[i]));
        }
    BigWhole atLeast;
    for (std::size_t j = std::size_t(std::max(hits, 0)); j < weight.size(); ++j)
        atLeast.add(weight[j]);
    const std::string digits = atLeast.decimal();
    if (digits == "0")
        return {};
    const std::string lead = digits.substr(0, 19);
    return {std::stold(lead) / std::pow(10.0L, int(lead.size()) - 1),
            int(digits.size()) - 1 - 2 * int(kept.size())};
}

// Returns figure / exact - 1, worked out on the mantissas so nothing underflows.
double relativeError(const Probability &figure, const ExactChance &exact)
{
    return double(figure.mantissa * std::pow(10.0L, figure.exponent10 - exact.exponent10) /
                      exact.mantissa -
                  1);
}

// Returns a chance as the report shows it far out in the tail, two digits: "2.3e-45" (9.96
// rounds up into the next power of ten).
QString shownDigits(long double mantissa, int exponent10)
{
    long double rounded = std::round(mantissa * 10) / 10;
    if (rounded >= 10) {
        rounded /= 10;
        ++exponent10;
    }
    return QStringLiteral("%1e%2").arg(double(rounded), 0, 'f', 1).arg(exponent10);
}

// Returns draws by 注数 from blocks of draws with one 注数 each, "kept×draws" ("25x60 16x30"),
// and each draw's 注数 in `kept` for whole numbers.
DrawsByKept drawsOf(const QString &blocks, std::vector<int> &kept)
{
    DrawsByKept draws{};
    for (const QString &block : blocks.split(u' ')) {
        const QStringList parts = block.split(u'x');
        const int k = parts[0].toInt();
        const int count = parts[1].toInt();
        draws[std::size_t(k)] += count;
        kept.insert(kept.end(), std::size_t(count), k);
    }
    return draws;
}

// Returns the figure beside the one whole numbers give, to every digit, for a failure to show.
QString againstWholeNumbers(const Probability &figure, const ExactChance &exact)
{
    return QStringLiteral("%1e%2%3 against %4e%5")
        .arg(figure.mantissa, 0, 'g', 17)
        .arg(figure.exponent10)
        .arg(figure.upperBound ? " (bound)" : "")
        .arg(double(exact.mantissa), 0, 'g', 17)
        .arg(exact.exponent10);
}

// Returns "exact" when the chance figure is the one whole numbers give (to 12 digits), "bound"
// when it is flagged as a bound and lies at or above it, or else both figures.
QString chanceAgainstWholeNumbersText(const SchemeCheck &check)
{
    std::vector<int> kept;
    for (const DrawVerdict &verdict : check.verdicts())
        if (verdict.counted)
            kept.push_back(verdict.kept());
    const ExactChance exact = bigExactAtLeast(kept, check.hits());
    const Probability &figure = check.chanceOfAtLeastAsManyHits();
    const double error = relativeError(figure, exact);
    const QString shown = againstWholeNumbers(figure, exact);
    if (!(figure.mantissa >= 1 && figure.mantissa < 10))
        return shown;
    if (figure.upperBound)
        return error >= -1e-12 ? QStringLiteral("bound") : shown;
    return std::abs(error) <= 1e-12 ? QStringLiteral("exact") : shown;
}

// Tens-digit and units-digit bankers keeping the digits below `tens` and `units` (10: the
// banker is off), and the previous-draw condition moving with the draws when `follows`.
FilterInputs bankers(int tens, int units, bool follows)
{
    FilterInputs inputs;
    if (tens < 10)
        inputs.group(Group::Decade).checked.assign(std::size_t(tens), true);
    if (units < 10)
        inputs.group(Group::Entries).checked.assign(std::size_t(units), true);
    if (follows)
        inputs.preHM = "12345";
    return inputs;
}

} // namespace

class TestProbability : public QObject
{
    Q_OBJECT

private slots:
    // Longer random histories than whole numbers of 128 bits hold, against whole numbers of
    // any size: near the expected hits, to the digit.
    void chanceOfRandomHistories()
    {
        std::mt19937 random(20261218);
        for (int round = 0; round < 60; ++round) {
            const FilterInputs inputs = randomScheme(random);
            const DrawList list = engine::readDraws(randomHistory(random, 20 + 3 * round));
            const SchemeCheck check = checkScheme(inputs, list, DrawOrder::NewestFirst);
            const QString text = chanceAgainstWholeNumbersText(check);
            QVERIFY2(text == QStringLiteral("exact"),
                     qPrintable(QStringLiteral("round %1: %2").arg(round).arg(text)));
        }
    }

    // A long history: the figure matches the full count carried over every number of hits
    // (what the check leaves out as negligible does not show), and one far out in the tail
    // is given as the bound it is.
    void longHistory()
    {
        std::mt19937 random(5);
        FilterInputs inputs = lowBankers(true);
        inputs.preHM = "12345";
        const SchemeCheck check = checkScheme(
            inputs, engine::readDraws(randomHistory(random, 3000)), DrawOrder::NewestFirst);
        std::vector<int> kept;
        for (const DrawVerdict &verdict : check.verdicts())
            if (verdict.counted)
                kept.push_back(verdict.kept());
        const long double atLeast = fullCountAtLeast(kept, check.hits());
        const Probability &figure = check.chanceOfAtLeastAsManyHits();
        QVERIFY(!figure.upperBound);
        QVERIFY2(std::abs(figure.value() - double(atLeast)) <= 1e-9 * double(atLeast),
                 qPrintable(QStringLiteral("%1 against %2")
                                .arg(figure.value(), 0, 'g', 17)
                                .arg(double(atLeast), 0, 'g', 17)));

        // Half the draws hit with a quarter kept: some 10^-200 by chance, one binomial block
        // summed from its own tail, to the digit.
        std::string halfHits;
        for (int i = 0; i < 3000; ++i)
            halfHits += i % 2 ? "00000\n" : "99999\n";
        const SchemeCheck tail =
            checkScheme(lowBankers(true), engine::readDraws(halfHits), DrawOrder::NewestFirst);
        QCOMPARE(tail.hits(), 1500);
        const long double truth = fullCountAtLeast(std::vector<int>(3000, 25), 1500);
        const Probability &far = tail.chanceOfAtLeastAsManyHits();
        QVERIFY(!far.upperBound);
        QVERIFY2(std::abs(far.value() - double(truth)) <= 1e-9 * double(truth),
                 qPrintable(QStringLiteral("%1e%2 against %3")
                                .arg(far.mantissa, 0, 'g', 17)
                                .arg(far.exponent10)
                                .arg(double(truth), 0, 'g', 17)));
        QVERIFY(far.exponent10 < -25);

        // Three draws in four hit, over 8,000 draws: some 10^-1900, far below a double and
        // even below a long double's digits here, still to the digit.
        std::string mostlyHits;
        for (int i = 0; i < 8000; ++i)
            mostlyHits += i % 4 ? "00000\n" : "99999\n";
        const SchemeCheck farther =
            checkScheme(lowBankers(true), engine::readDraws(mostlyHits), DrawOrder::NewestFirst);
        QCOMPARE(farther.hits(), 6000);
        const Probability &bound = farther.chanceOfAtLeastAsManyHits();
        QVERIFY(std::isfinite(bound.mantissa));
        QVERIFY(bound.mantissa >= 1 && bound.mantissa < 10);
        QVERIFY(!bound.upperBound);
        const long double farTruth = fullCountAtLeast(std::vector<int>(8000, 25), 6000);
        QVERIFY2(std::abs(bound.exponent10 + std::log10(bound.mantissa) -
                          double(std::log10(farTruth))) <= 1e-9,
                 qPrintable(QStringLiteral("%1e%2 against %3")
                                .arg(bound.mantissa, 0, 'g', 17)
                                .arg(bound.exponent10)
                                .arg(double(std::log10(farTruth)), 0, 'g', 17)));
    }

    // Histories written to send the figure down each path of its arithmetic, checked against
    // whole numbers of any size: exact powers of ten, chances far below a double's range in
    // one block and across several (the previous draw moving the 注数 from draw to draw), a
    // chance near one gathered over every block, and ones so far out that only a bound is
    // given. The memo runs oldest first, `cycle` over and over.
    void chanceAgainstWholeNumbers_data()
    {
        QTest::addColumn<int>("tens");
        QTest::addColumn<int>("units");
        QTest::addColumn<bool>("follows");
        QTest::addColumn<QStringList>("cycle");
        QTest::addColumn<int>("repeats");
        QTest::addColumn<bool>("bound");

        // With both bankers keeping 0-4 and the previous draw moving, 00 is kept after 9xxxx
        // with sum tail 9 (25 kept) or 4xxxx with sum tail 4 (20 kept); 99 is never kept, and
        // 40099 (first 4, sum tail 2) leaves 17; 92099 and 42099 miss and leave 25 and 20.
        QTest::newRow("no condition: every number kept, a chance of one")
            << 10 << 10 << false << QStringList{"12345"} << 3 << false;
        QTest::newRow("the previous draw alone: 80 or 90 kept")
            << 10 << 10 << true << QStringList{"12345", "11111", "98765", "00000"} << 10 << false;
        QTest::newRow("exactly a thousandth: three hits keeping ten")
            << 1 << 10 << false << QStringList{"00000"} << 3 << false;
        QTest::newRow("exactly 10^-4: two hits keeping one")
            << 1 << 1 << false << QStringList{"00000"} << 2 << false;
        QTest::newRow("exactly 10^-320, below a double: 160 hits keeping one")
            << 1 << 1 << false << QStringList{"00000"} << 160 << false;
        QTest::newRow("one block, 4^-150: every draw hits keeping a quarter")
            << 5 << 5 << false << QStringList{"00000"} << 150 << false;
        QTest::newRow("one block, half the draws hit keeping a quarter")
            << 5 << 5 << false << QStringList{"99999", "00000"} << 150 << false;
        QTest::newRow("two blocks, every draw hits")
            << 5 << 5 << true << QStringList{"90000", "40000"} << 150 << false;
        QTest::newRow("three blocks, two draws in three hit: a bound")
            << 5 << 5 << true << QStringList{"90000", "40000", "40099"} << 100 << true;
        QTest::newRow("three blocks, near the expected hits")
            << 5 << 5 << true << QStringList{"90000", "40099", "40099", "40099", "40099"} << 60
            << false;
        QTest::newRow("keeping half, one draw in ten hits: near one, gathered over every block")
            << 5 << 10 << true << QStringList{"90099", "40099", "40099", "40099", "40000",
                                              "40099", "91099", "40099", "40099", "90099"}
            << 20 << false;
        QTest::newRow("two blocks, two in three hit: a bound from the terms left out")
            << 5 << 5 << true << QStringList{"90000", "92099", "40000", "90000", "42099", "90000"}
            << 50 << true;
        QTest::newRow("three blocks, four draws in five hit: a bound")
            << 5 << 5 << true << QStringList{"90000", "40000", "40099", "90000", "90000"} << 60
            << true;
    }
    void chanceAgainstWholeNumbers()
    {
        QFETCH(int, tens);
        QFETCH(int, units);
        QFETCH(bool, follows);
        QFETCH(QStringList, cycle);
        QFETCH(int, repeats);
        QFETCH(bool, bound);

        std::string memo;
        for (int r = 0; r < repeats; ++r)
            for (const QString &draw : cycle)
                memo += draw.toStdString() + '\n';
        const SchemeCheck check = checkScheme(bankers(tens, units, follows),
                                              engine::readDraws(memo), DrawOrder::NewestLast);
        QCOMPARE(chanceAgainstWholeNumbersText(check), QString(bound ? "bound" : "exact"));
    }

    // Histories given as blocks of draws with one 注数 each, "kept×draws:hits", the scheme's
    // 注数 set by the draw before (both bankers keeping the digits below `side`, the previous
    // draw moving): the figure against whole numbers, a bound never below the truth.
    void chanceOfBlocks_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("blocks");
        QTest::addColumn<bool>("bound");

        QTest::newRow("one block of each 注数 from 16 to 25, hits near the expected")
            << 5 << "16x9:2 17x9:1 18x9:3 19x9:2 20x9:2 21x9:1 22x9:3 23x9:2 24x9:2 25x9:3"
            << false;
        QTest::newRow("two blocks, 10^-30 gathered in the second")
            << 5 << "25x60:30 16x30:12" << false;
        QTest::newRow("three blocks, far out: a bound that needs the counts cut off the band")
            << 5 << "20x50:27 17x40:39 18x46:45" << true;
        QTest::newRow("four blocks, far out: a bound that needs the counts cut off the band")
            << 5 << "18x28:15 17x16:9 20x39:35 24x36:30" << true;
        QTest::newRow("keeping 1 to 4 of 100, a bound that needs every binomial term cut off")
            << 2 << "2x18:0 4x86:63" << true;
        QTest::newRow("keeping 1 to 4 of 100, three blocks far out")
            << 2 << "4x33:27 3x8:0 1x17:0" << true;
    }
    void chanceOfBlocks()
    {
        QFETCH(int, side);
        QFETCH(QString, blocks);
        QFETCH(bool, bound);

        // The draw before takes the numbers of its first digit's and its sum tail's sum tails:
        // the first case (both not 0, so that 00 stays) that leaves `kept` of the bankers'.
        auto caseFor = [&](int kept) {
            for (int first = 1; first < 10; ++first)
                for (int tail = 1; tail < 10; ++tail) {
                    int left = 0;
                    for (int t = 0; t < side; ++t)
                        for (int u = 0; u < side; ++u)
                            left += (t + u) % 10 != first && (t + u) % 10 != tail;
                    if (left == kept)
                        return std::pair{first, tail};
                }
            return std::pair{-1, -1};
        };
        std::vector<std::pair<int, bool>> draws; // 注数 and hit, oldest first
        for (const QString &block : blocks.split(u' ')) {
            const QStringList parts = block.split(QRegularExpression(QStringLiteral("[x:]")));
            const int kept = parts[0].toInt();
            const int count = parts[1].toInt();
            const int hits = parts[2].toInt();
            QVERIFY(caseFor(kept).first > 0);
            for (int i = 0; i < count; ++i)
                draws.push_back({kept, i < hits});
        }
        // 00 (sum tail 0) is the hit, 99 the miss.
        auto drawText = [&](int nextKept, bool hit) {
            const auto [first, tail] = caseFor(nextKept);
            const int number = hit ? 0 : 99;
            const int second = ((tail - first - number / 10 - number % 10) % 10 + 20) % 10;
            return std::to_string(first) + std::to_string(second) + '0' + (number < 10 ? "0" : "") +
                   std::to_string(number) + '\n';
        };
        std::string memo = drawText(draws.front().first, false);
        for (std::size_t i = 0; i < draws.size(); ++i)
            memo += drawText(draws[i + 1 < draws.size() ? i + 1 : 0].first, draws[i].second);

        const SchemeCheck check =
            checkScheme(bankers(side, side, true), engine::readDraws(memo), DrawOrder::NewestLast);
        std::vector<std::pair<int, bool>> checked;
        for (auto verdict = check.verdicts().rbegin(); verdict != check.verdicts().rend();
             ++verdict)
            if (verdict->counted)
                checked.push_back({verdict->kept(), verdict->hit()});
        QVERIFY(checked == draws);
        QCOMPARE(chanceAgainstWholeNumbersText(check), QString(bound ? "bound" : "exact"));
    }

    // A scheme that kept a quarter of the numbers and hit 1,200 draws in a row: a chance of
    // 4^-1200, far below what a double holds, still comes out with its digits.
    void chanceBelowADouble()
    {
        std::string memo;
        for (int i = 0; i < 1200; ++i)
            memo += "00000\n";
        const SchemeCheck check =
            checkScheme(lowBankers(true), engine::readDraws(memo), DrawOrder::NewestFirst);
        QCOMPARE(check.hits(), 1200);
        const double log10Chance = -2400 * std::log10(2.0);
        const Probability &chance = check.chanceOfAtLeastAsManyHits();
        QCOMPARE(chance.exponent10, int(std::floor(log10Chance)));
        QVERIFY(std::abs(chance.mantissa - std::pow(10.0, log10Chance - std::floor(log10Chance))) <
                1e-9);
        QCOMPARE(chance.value(), 0.0);
    }

    // The figure of draws counted by 注数, "kept×draws" blocks, against whole numbers of any
    // size: no hits asked, more than the draws, near the expected and far out in the tail. Where
    // the terms left out make it a bound, the bound lies at or above the truth and as close to
    // it as it is shown, to two digits. The bounds here lie just below a rounding edge of their
    // second digit, so that one loosened anywhere shows another: by more counts carried into
    // the terms left out, or by counts carried on that can no longer reach the hits. Farther
    // out the terms left out outweigh the truth, and the figure is the bound they leave, some
    // 10^-31 (`farOut`): held as it is shown, so that a looser one shows there too.
    void chanceOfAtLeast_data()
    {
        QTest::addColumn<QString>("blocks");
        QTest::addColumn<int>("hits");
        QTest::addColumn<bool>("bound");
        QTest::addColumn<QString>("farOut");

        QTest::newRow("no hits asked: a chance of one") << "25x10 3x5" << 0 << false << "";
        QTest::newRow("more hits than draws: no chance") << "25x10 3x5" << 16 << false << "";
        QTest::newRow("every draw hits") << "25x10 3x5" << 15 << false << "";
        QTest::newRow("near the expected hits") << "25x60 16x30 80x12" << 27 << false << "";
        QTest::newRow("one block far out, exact") << "25x300" << 160 << false << "";
        QTest::newRow("a bound, 1 and 2 kept") << "1x18 2x74" << 56 << true << "";
        QTest::newRow("a bound, 1 and 4 kept") << "1x24 4x56" << 38 << true << "";
        QTest::newRow("a bound, 1 and 5 kept") << "1x41 5x24" << 45 << true << "";
        QTest::newRow("a bound, 3 to 94 kept") << "3x41 94x17 21x53" << 75 << true << "";
        QTest::newRow("a bound, 1 to 45 kept") << "45x65 23x38 1x78" << 158 << true << "";
        QTest::newRow("the bound left, the truth 1.0e-87")
            << "1x103 94x92" << 149 << true << "1.5e-31";
        QTest::newRow("the bound left, the truth 3.4e-43")
            << "11x129 31x54 71x116 81x71" << 275 << true << "4.1e-32";
    }
    void chanceOfAtLeast()
    {
        QFETCH(QString, blocks);
        QFETCH(int, hits);
        QFETCH(bool, bound);
        QFETCH(QString, farOut);

        std::vector<int> kept;
        const Probability figure = engine::chanceOfAtLeast(drawsOf(blocks, kept), hits);
        const ExactChance exact = bigExactAtLeast(kept, hits);
        const QString shown = againstWholeNumbers(figure, exact);
        QVERIFY2(figure.upperBound == bound, qPrintable(shown));
        if (exact.mantissa == 0) {
            QVERIFY2(figure.mantissa == 0, qPrintable(shown));
            return;
        }
        const double error = relativeError(figure, exact);
        QVERIFY2(bound ? error >= -1e-12 : std::abs(error) <= 1e-12, qPrintable(shown));
        QCOMPARE(shownDigits(figure.mantissa, figure.exponent10),
                 farOut.isEmpty() ? shownDigits(exact.mantissa, exact.exponent10) : farOut);
    }

    // A chance within a rounding of one, whose terms add up to a rounding above it: no figure
    // shows more than certainty.
    void chanceNoMoreThanOne_data()
    {
        QTest::addColumn<QString>("blocks");
        QTest::addColumn<int>("hits");

        QTest::newRow("keeping half, 99 draws, one hit") << "50x99" << 1;
        QTest::newRow("keeping half, 71 draws, one hit") << "50x71" << 1;
        QTest::newRow("keeping half, 113 draws, one hit") << "50x113" << 1;
    }
    void chanceNoMoreThanOne()
    {
        QFETCH(QString, blocks);
        QFETCH(int, hits);

        std::vector<int> kept;
        const Probability figure = engine::chanceOfAtLeast(drawsOf(blocks, kept), hits);
        QVERIFY2(figure.exponent10 < 0 || (figure.exponent10 == 0 && figure.mantissa <= 1),
                 qPrintable(QString::number(figure.mantissa, 'g', 17)));
        QVERIFY(figure.value() <= 1);
        QVERIFY(figure.value() > 1 - 1e-12);
    }
};

QTEST_GUILESS_MAIN(TestProbability)
#include "tst_probability.moc"
