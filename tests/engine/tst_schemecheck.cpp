// SPDX-License-Identifier: MIT
#include "engine/codepage.h"
#include "engine/filterrun.h"
#include "engine/groupitems.h"
#include "engine/schemecheck.h"
#include "numbertext.h"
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

std::string gbk(const QString &text)
{
    return toCodePage(text.toStdU16String(), TextBox::Memo);
}

// The draws as "name|digits|line", one per draw, so a failure shows what was read.
QStringList drawsText(const DrawList &list)
{
    QStringList texts;
    for (const Draw &draw : list.draws)
        texts << QString::fromStdU16String(fromCodePage(draw.name)) + u'|' +
                     QString::fromStdString(draw.text()) + u'|' + QString::number(draw.line);
    return texts;
}

// A tens-digit banker keeping 0-4 and, with `units`, a units-digit banker keeping 0-4: the
// first keeps half the numbers, both a quarter.
FilterInputs lowBankers(bool units)
{
    FilterInputs inputs;
    inputs.group(Group::Decade).checked = {true, true, true, true, true};
    if (units)
        inputs.group(Group::Entries).checked = {true, true, true, true, true};
    return inputs;
}

// The verdicts as "digits:kept:中" or "digits:kept:conditions" newest first, "-" for a draw
// that is not counted.
QString verdictsText(const SchemeCheck &check, const DrawList &list)
{
    QStringList texts;
    for (const DrawVerdict &verdict : check.verdicts()) {
        QString text = QString::fromStdString(list.draws[std::size_t(verdict.draw)].text());
        if (!verdict.counted) {
            texts << text + QStringLiteral(":-");
            continue;
        }
        text += u':' + QString::number(verdict.kept()) + u':';
        if (verdict.hit())
            text += QStringLiteral("中");
        for (int position = 0; position < conditionCount; ++position)
            if (verdict.rejecting & (1u << position))
                text += u'c' + QString::number(position);
        texts << text;
    }
    return texts.join(u' ');
}

__extension__ using WholeNumber = __int128; // 100^18 fits

// The chance of at least `hits` successes, with trial i succeeding with kept[i]/100, worked
// out in whole numbers: every count's weight over 100^trials.
double exactAtLeast(const std::vector<int> &kept, int hits)
{
    std::vector<WholeNumber> weight(kept.size() + 1, 0);
    weight[0] = 1;
    for (std::size_t i = 0; i < kept.size(); ++i)
        for (std::size_t j = i + 1; j-- > 0;) {
            weight[j + 1] += weight[j] * kept[i];
            weight[j] *= 100 - kept[i];
        }
    WholeNumber total = 0;
    WholeNumber atLeast = 0;
    for (std::size_t j = 0; j < weight.size(); ++j) {
        total += weight[j];
        if (int(j) >= hits)
            atLeast += weight[j];
    }
    return double(atLeast) / double(total);
}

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
    const QString shown = QStringLiteral("%1e%2%3 against %4e%5")
                              .arg(figure.mantissa, 0, 'g', 17)
                              .arg(figure.exponent10)
                              .arg(figure.upperBound ? " (bound)" : "")
                              .arg(double(exact.mantissa), 0, 'g', 17)
                              .arg(exact.exponent10);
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

FilterInputs randomScheme(std::mt19937 &random)
{
    FilterInputs inputs;
    std::bernoulli_distribution sometimes(0.3);
    std::uniform_int_distribution<int> digit(0, 9);
    auto digits = [&](int count) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += char('0' + digit(random));
        return text;
    };
    for (int g = 0; g < groupCount; ++g) {
        if (!sometimes(random))
            continue;
        GroupInput &group = inputs.groups[std::size_t(g)];
        group.checked.assign(std::size_t(groupItemCount(Group(g))), false);
        for (std::size_t i = 0; i < group.checked.size(); ++i)
            group.checked[i] = std::bernoulli_distribution(0.6)(random);
        group.mode = sometimes(random) ? Switch::Exclude : Switch::Keep;
    }
    if (sometimes(random))
        inputs.summation = digits(3);
    if (sometimes(random))
        inputs.oppositeDiff = {digits(2), Switch::Exclude};
    if (sometimes(random))
        inputs.junkB = digits(2) + "," + digits(2);
    if (std::bernoulli_distribution(0.7)(random))
        inputs.preHM = digits(5);
    return inputs;
}

// The chance that at least two of three draws hit, each with its own chance.
double atLeastTwoOfThree(double a, double b, double c)
{
    return a * b * c + a * b * (1 - c) + a * (1 - b) * c + (1 - a) * b * c;
}

} // namespace

class TestSchemeCheck : public QObject
{
    Q_OBJECT

private slots:
    void readDraws_data()
    {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QStringList>("draws");
        QTest::addColumn<int>("skipped");
        QTest::addColumn<QList<int>>("ambiguous");

        const QList<int> none;
        QTest::newRow("results page line, digits spaced")
            << "2026-12-16 第2026346期 1 2 3 4 5" << QStringList{"2026-12-16 第2026346期|12345|1"}
            << 0 << none;
        QTest::newRow("issue then one run")
            << "346 12345" << QStringList{"346|12345|1"} << 0 << none;
        QTest::newRow("run then sum") << "12345 和值15" << QStringList{"|12345|1"} << 0 << none;
        QTest::newRow("commas") << "1,2,3,4,5" << QStringList{"|12345|1"} << 0 << none;
        QTest::newRow("date alone, issue alone, issue and sum")
            << "2026-12-16\n第346期\n100期 11" << QStringList{} << 3 << none;
        QTest::newRow("full-width run")
            << "第9期 ０１２３４" << QStringList{"第9期|01234|1"} << 0 << none;
        QTest::newRow("full-width, spaced")
            << "７　８　９　０　１" << QStringList{"|78901|1"} << 0 << none;
        QTest::newRow("full-width, full-width commas")
            << "第5期 １，２，３，４，５" << QStringList{"第5期|12345|1"} << 0 << none;
        QTest::newRow("half- and full-width mixed in one run")
            << "x 1２3４5" << QStringList{"x|12345|1"} << 0 << none;
        QTest::newRow("two five-digit runs: the last")
            << "12345 67890" << QStringList{"12345|67890|1"} << 0 << none;
        QTest::newRow("six-digit run is no draw") << "123456" << QStringList{} << 1 << none;
        QTest::newRow("four singles after a pair") << "12 3 4 5 6" << QStringList{} << 1 << none;
        QTest::newRow("blank lines passed over, CR LF, line numbers kept")
            << "\r\n  \r\n第1期 11111\r\n\r\n第2期 22222\r\n"
            << QStringList{"第1期|11111|3", "第2期|22222|5"} << 0 << none;
        QTest::newRow("a line of text is skipped") << "开奖号码\n00000\n--\n"
                                                   << QStringList{"|00000|2"} << 2 << none;
        QTest::newRow("no line break at the end")
            << "98765" << QStringList{"|98765|1"} << 0 << none;

        // What may stand between single digits.
        QTest::newRow("singles end at a Chinese word: the span after them is no digit")
            << "第2026002期 2 3 3 5 8 跨度6" << QStringList{"第2026002期|23358|1"} << 0 << none;
        QTest::newRow("singles end at a letter")
            << "1 2 3 4 5 x 6" << QStringList{"|12345|1"} << 0 << none;
        QTest::newRow("tabs, CR LF") << "第7期\t3\t1\t4\t1\t5\r\n"
                                     << QStringList{"第7期|31415|1"} << 0 << none;
        QTest::newRow("Chinese and ASCII punctuation, mixed")
            << "0、1；2：3-4" << QStringList{"|01234|1"} << 0 << none;
        QTest::newRow("full-width marks: ．－／｜")
            << "5．6－7／8｜9" << QStringList{"|56789|1"} << 0 << none;
        QTest::newRow("brackets") << "【1】【2】【3】【4】【5】" << QStringList{"【|12345|1"} << 0
                                  << none;
        QTest::newRow("a Chinese character between singles breaks them")
            << "1 2 和 3 4 5" << QStringList{} << 1 << none;
        QTest::newRow("a character the code page cannot hold (?) breaks them")
            << "1 2 \U0001F600 3 4 5" << QStringList{} << 1 << none;
        QTest::newRow("a full-width question mark is punctuation")
            << "1？2？3？4？5" << QStringList{"|12345|1"} << 0 << none;

        // More than five singles in a row: five with the same mark between each.
        QTest::newRow("issue digit then the draw: 1、1 2 3 4 5")
            << "1、1 2 3 4 5" << QStringList{"1、|12345|1"} << 0 << none;
        QTest::newRow("a letter's digit, the draw with full-width commas, then the span")
            << "No.0 ４，５，２，０，３ 跨度5" << QStringList{"No.0|45203|1"} << 0 << none;
        QTest::newRow("draw with commas, then sum and span spaced")
            << "1,2,3,4,5 6 3" << QStringList{"|12345|1"} << 0 << none;
        QTest::newRow("blanks around the marks left out")
            << "8 - 1 ,2 , 3,4 ,5" << QStringList{"8 -|12345|1"} << 0 << none;
        QTest::newRow("draw, sum tail and span all spaced: ambiguous")
            << "1 2 0 3 0 6 3" << QStringList{} << 0 << QList<int>{1};
        QTest::newRow("six spaced singles: ambiguous")
            << "1 1 2 3 4 5" << QStringList{} << 0 << QList<int>{1};
        QTest::newRow("seven singles, no five with equal marks: ambiguous")
            << "1,2 3,4 5,6 7" << QStringList{} << 0 << QList<int>{1};
        QTest::newRow("a one-digit day before spaced digits: ambiguous")
            << "2026-12-1 2 3 4 5 6" << QStringList{} << 0 << QList<int>{1};
        QTest::newRow("a two-digit day before spaced digits")
            << "2026-12-01 2 3 4 5 6" << QStringList{"2026-12-01|23456|1"} << 0 << none;
        QTest::newRow("ambiguous lines kept apart from skipped ones, by line")
            << "第1期\n1 2 3 4 5 6\n\n23456\n9 8 7 6 5 4 3\n"
            << QStringList{"|23456|4"} << 1 << QList<int>{2, 5};

        // A five-digit run and singles on one line: the last of them decides.
        QTest::newRow("five-digit run after ambiguous singles: the run")
            << "1 2 3 4 5 6 开奖 12345" << QStringList{"1 2 3 4 5 6 开奖|12345|1"} << 0 << none;
        QTest::newRow("five-digit run before ambiguous singles: ambiguous")
            << "2026346 12345 1 2 3 4 5 6" << QStringList{} << 0 << QList<int>{1};
        QTest::newRow("five-digit run after a draw of singles: the run")
            << "1 2 3 4 5 67890" << QStringList{"1 2 3 4 5|67890|1"} << 0 << none;
        QTest::newRow("draw of singles after a five-digit run: the singles")
            << "第2026346期 20263 4 6 1 2 3" << QStringList{"第2026346期 20263|46123|1"} << 0
            << none;
        QTest::newRow("a five-digit run breaks a row of singles")
            << "1 2 3 45678 9 0" << QStringList{"1 2 3|45678|1"} << 0 << none;

        // Full-width blanks: nothing on their own, trimmed off a name.
        QTest::newRow("a line of full-width blanks is blank")
            << "\u3000\u3000\n 　\t\n12345" << QStringList{"|12345|3"} << 0 << none;
        QTest::newRow("a no-break space is a blank")
            << "\u00A0\n\u00A0第3期\u00A012345" << QStringList{"第3期|12345|2"} << 0 << none;
        QTest::newRow("name trimmed of full-width blanks")
            << "\u3000第2026014期\u3000 1 2 3 4 5" << QStringList{"第2026014期|12345|1"} << 0
            << none;
    }
    void readDraws()
    {
        QFETCH(QString, memo);
        QFETCH(QStringList, draws);
        QFETCH(int, skipped);
        QFETCH(QList<int>, ambiguous);
        const DrawList list = engine::readDraws(gbk(memo));
        QCOMPARE(drawsText(list), draws);
        QCOMPARE(list.skippedLines, skipped);
        QCOMPARE(QList<int>(list.ambiguousLines.begin(), list.ambiguousLines.end()), ambiguous);
    }

    // The reader walks characters, not bytes: a lead byte followed by a digit is no Chinese
    // character (trail bytes lie above the digits), so the digit still counts.
    void readDrawsWalksCharacters()
    {
        const DrawList list = engine::readDraws(std::string("\xB5\xDA\x81") + "12345");
        QCOMPARE(drawsText(list), QStringList{QStringLiteral("第\uFFFD|12345|1")});
    }

    void check_data()
    {
        QTest::addColumn<bool>("units");
        QTest::addColumn<QString>("preHM");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<bool>("newestLast");
        QTest::addColumn<QString>("verdicts");
        QTest::addColumn<int>("hits");
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("chance");
        QTest::addColumn<QList<int>>("missesBy");
        QTest::addColumn<QString>("streaks");

        // Half the numbers kept: two hits of three, chance of two or more is (3 + 1) / 8.
        QTest::newRow("one banker") << false << ""
                                    << "第5期 1 2 3 4 5\n第4期 99999\n第3期 00000" << false
                                    << "12345:50:中 99999:50:c0 00000:50:中" << 2 << 1.5 << 0.5
                                    << QList<int>{1, 0, 0} << "longest 1, now 1 hit";
        // A quarter kept; the misses by one and by two conditions.
        QTest::newRow("two bankers, newest first")
            << true << ""
            << "00044\n00045\n00099\n00054" << false
            << "00044:25:中 00045:25:c1 00099:25:c0c1 00054:25:c0" << 1 << 1.0
            << 1 - std::pow(0.75, 4) << QList<int>{2, 1, 0} << "longest 3, now 1 hit";
        QTest::newRow("two bankers, newest last")
            << true << ""
            << "00054\n00099\n00045\n00044" << true
            << "00044:25:中 00045:25:c1 00099:25:c0c1 00054:25:c0" << 1 << 1.0
            << 1 - std::pow(0.75, 4) << QList<int>{2, 1, 0} << "longest 3, now 1 hit";
        QTest::newRow("no hit") << true << ""
                                << "99999\n88888" << false << "99999:25:c0c1 88888:25:c0c1" << 0
                                << 0.5 << 1.0 << QList<int>{0, 2, 0} << "longest 2, now 2 miss";
        QTest::newRow("every hit")
            << true << ""
            << "00000\n11111\n22222" << false << "00000:25:中 11111:25:中 22222:25:中" << 3 << 0.75
            << 0.015625 << QList<int>{0, 0, 0} << "longest 0, now 3 hit";
        QTest::newRow("one draw") << true << ""
                                  << "00044" << false << "00044:25:中" << 1 << 0.25 << 0.25
                                  << QList<int>{0, 0, 0} << "longest 0, now 1 hit";
        // The previous draw moves: 11119 (19, sum tail 0) follows 00000, which removes sum
        // tail 0; 55555 (55) follows 11119, which removes sum tails 3 and 1. The oldest draw
        // has no draw before it and is not counted.
        QTest::newRow("previous draw, newest first")
            << false << "12345"
            << "55555\n11119\n00000" << false << "55555:80:中 11119:90:c17 00000:-" << 1 << 1.7
            << 1 - 0.1 * 0.2 << QList<int>{1, 0, 0} << "longest 1, now 1 hit";
        QTest::newRow("previous draw, newest last")
            << false << "12345"
            << "00000\n11119\n55555" << true << "55555:80:中 11119:90:c17 00000:-" << 1 << 1.7
            << 1 - 0.1 * 0.2 << QList<int>{1, 0, 0} << "longest 1, now 1 hit";
        QTest::newRow("previous draw, one draw alone is not counted")
            << false << "99999"
            << "00000" << false << "00000:-" << 0 << 0.0 << 1.0 << QList<int>{0, 0, 0}
            << "longest 0, now 0 miss";
    }
    void check()
    {
        QFETCH(bool, units);
        QFETCH(QString, preHM);
        QFETCH(QString, memo);
        QFETCH(bool, newestLast);
        QFETCH(QString, verdicts);
        QFETCH(int, hits);
        QFETCH(double, expected);
        QFETCH(double, chance);
        QFETCH(QList<int>, missesBy);
        QFETCH(QString, streaks);

        FilterInputs inputs = preHM.isEmpty() ? lowBankers(units) : FilterInputs{};
        inputs.preHM = preHM.toStdString();
        const DrawList list = engine::readDraws(gbk(memo));
        const SchemeCheck check =
            checkScheme(inputs, list, newestLast ? DrawOrder::NewestLast : DrawOrder::NewestFirst);

        QVERIFY(!check.error());
        QCOMPARE(verdictsText(check, list), verdicts);
        QCOMPARE(check.hits(), hits);
        QCOMPARE(check.misses(), check.checked() - hits);
        QCOMPARE(check.expectedHits(), expected);
        QVERIFY2(std::abs(check.chanceOfAtLeastAsManyHits().value() - chance) < 1e-12,
                 qPrintable(QString::number(check.chanceOfAtLeastAsManyHits().value(), 'g', 17)));
        QCOMPARE((QList<int>{check.missesRemovedBy(1), check.missesRemovedBy(2),
                             check.missesRemovedBy(3)}),
                 missesBy);
        const Streak now = check.currentStreak();
        QCOMPARE(QStringLiteral("longest %1, now %2 %3")
                     .arg(check.longestMissStreak())
                     .arg(now.length)
                     .arg(now.hits ? "hit" : "miss"),
                 streaks);
    }

    // Which condition threw the winning number away, alone or with others, beside what
    // share of the numbers it removes.
    void conditionRecords()
    {
        FilterInputs inputs = lowBankers(true);
        inputs.preHM = "12345";
        // In time order: 00054 (not counted); 00044 after it (sum tail 9, first 0: tails 9
        // and 0 go, 44 with tail 8 is kept); 00099 after 00044 (tails 8 and 0 go: 99 with tail
        // 8 goes by both bankers and the previous draw); 00045 after 00099 (tails 8 and 0 go:
        // 45 with tail 9 goes by the units banker alone). Of the quarter both bankers keep,
        // tail 0 takes 00, tail 8 takes 44 and tail 9 none.
        const DrawList list = engine::readDraws("00045\n00099\n00044\n00054\n");
        const SchemeCheck check = checkScheme(inputs, list, DrawOrder::NewestFirst);
        QCOMPARE(verdictsText(check, list),
                 QStringLiteral("00045:23:c1 00099:23:c0c1c17 00044:24:中 00054:-"));
        QCOMPARE(check.checked(), 3);
        QCOMPARE(check.missesRemovedBy(1), 1);
        QCOMPARE(check.missesRemovedBy(3), 1);

        struct Expected
        {
            int position;
            int removedWinning;
            int removedAlone;
            double share;
        };
        const Expected expected[] = {
            {int(Group::Decade), 1, 0, 0.5},
            {int(Group::Entries), 2, 1, 0.5},
            {ConditionPreviousDraw, 1, 0, 0.2},
        };
        for (const Expected &e : expected) {
            const ConditionRecord &record = check.condition(e.position);
            QVERIFY(record.active);
            QCOMPARE(record.removedWinning, e.removedWinning);
            QCOMPARE(record.removedAlone, e.removedAlone);
            QCOMPARE(record.shareRemoved, e.share);
        }
        QVERIFY(!check.condition(int(Group::Sum)).active);
        QCOMPARE(check.averageKept(), 70.0 / 3);
    }

    // With a tolerance a draw is a hit when its number fails at most that many conditions,
    // the moving previous draw among them; its 注数 are the run's with that tolerance, and the
    // misses count by how many conditions beyond the tolerance removed them. In time order:
    // 00054, 00044, 00099, 00045. Both bankers keep 0-4; 54 and 45 fail one of them, 99 both.
    // After 00054 the previous draw takes tails 9 and 0 (19 numbers of the 75 that fail at
    // most one banker; 00 of the 25 that fail none), after 00044 and 00099 tails 8 and 0.
    void checkWithATolerance_data()
    {
        QTest::addColumn<int>("tolerance");
        QTest::addColumn<QString>("preHM");
        QTest::addColumn<QString>("verdicts");
        QTest::addColumn<int>("hits");
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("chance");
        QTest::addColumn<QList<int>>("missesBy");

        QTest::newRow("tolerance 1, bankers: 75 kept, 99 missed by one beyond")
            << 1 << ""
            << "00045:75:中c1 00099:75:c0c1 00044:75:中 00054:75:中c0" << 3 << 3.0
            << 4 * std::pow(0.75, 3) * 0.25 + std::pow(0.75, 4) << QList<int>{1, 0, 0};
        QTest::newRow("tolerance 2, bankers: everything kept")
            << 2 << ""
            << "00045:100:中c1 00099:100:中c0c1 00044:100:中 00054:100:中c0" << 4 << 4.0 << 1.0
            << QList<int>{0, 0, 0};
        QTest::newRow("no tolerance, previous draw moving: as without the setting")
            << 0 << "12345"
            << "00045:23:c1 00099:23:c0c1c17 00044:24:中 00054:-" << 1 << 0.7
            << 1 - 0.77 * 0.77 * 0.76 << QList<int>{1, 0, 1};
        // 75 - 19 + 1 after 00054, 75 - 18 + 2 (00 and 44) after the other two; 99 fails the
        // two bankers and the draw, two beyond the tolerance.
        QTest::newRow("tolerance 1, previous draw moving")
            << 1 << "12345"
            << "00045:59:中c1 00099:59:c0c1c17 00044:57:中 00054:-" << 2 << 1.75
            << atLeastTwoOfThree(0.57, 0.59, 0.59) << QList<int>{0, 1, 0};
        // Only a number with both digits 5-9 that the draw takes goes: 55, then 55 and 99.
        QTest::newRow("tolerance 2, previous draw moving")
            << 2 << "12345"
            << "00045:98:中c1 00099:98:c0c1c17 00044:99:中 00054:-" << 2 << 2.95
            << atLeastTwoOfThree(0.99, 0.98, 0.98) << QList<int>{1, 0, 0};
        QTest::newRow("tolerance 3, previous draw moving: three conditions are within it")
            << 3 << "12345"
            << "00045:100:中c1 00099:100:中c0c1c17 00044:100:中 00054:-" << 3 << 3.0 << 1.0
            << QList<int>{0, 0, 0};
    }
    void checkWithATolerance()
    {
        QFETCH(int, tolerance);
        QFETCH(QString, preHM);
        QFETCH(QString, verdicts);
        QFETCH(int, hits);
        QFETCH(double, expected);
        QFETCH(double, chance);
        QFETCH(QList<int>, missesBy);

        FilterInputs inputs = lowBankers(true);
        inputs.preHM = preHM.toStdString();
        inputs.tolerance = tolerance;
        const DrawList list = engine::readDraws("00045\n00099\n00044\n00054\n");
        const SchemeCheck check = checkScheme(inputs, list, DrawOrder::NewestFirst);
        QVERIFY(!check.error());
        QCOMPARE(check.tolerance(), tolerance);
        QCOMPARE(verdictsText(check, list), verdicts);
        QCOMPARE(check.hits(), hits);
        QVERIFY(std::abs(check.expectedHits() - expected) < 1e-12);
        QVERIFY2(std::abs(check.chanceOfAtLeastAsManyHits().value() - chance) < 1e-12,
                 qPrintable(QString::number(check.chanceOfAtLeastAsManyHits().value(), 'g', 17)));
        QCOMPARE((QList<int>{check.missesRemovedBy(1), check.missesRemovedBy(2),
                             check.missesRemovedBy(3)}),
                 missesBy);
        // The per-condition records count the misses as they always have.
        int removedWinning = 0;
        for (const DrawVerdict &verdict : check.verdicts())
            if (verdict.counted && !verdict.hit() && (verdict.rejecting & 1u))
                ++removedWinning;
        QCOMPARE(check.condition(int(Group::Decade)).removedWinning, removedWinning);
    }

    // Each draw's survivors with a tolerance are what the run gives with that tolerance and
    // the draw before it as the previous draw, and a hit is a kept number.
    void toleranceAgreesWithTheFilterRun()
    {
        std::mt19937 random(20261218);
        for (int round = 0; round < 300; ++round) {
            FilterInputs inputs = randomScheme(random);
            inputs.tolerance = 1 + round % 3;
            const DrawList list = engine::readDraws(randomHistory(random, 1 + round % 12));
            const DrawOrder order = round % 2 ? DrawOrder::NewestLast : DrawOrder::NewestFirst;
            const SchemeCheck check = checkScheme(inputs, list, order);
            const auto &verdicts = check.verdicts();
            int hits = 0;
            for (std::size_t v = 0; v < verdicts.size(); ++v) {
                const DrawVerdict &verdict = verdicts[v];
                if (!verdict.counted)
                    continue;
                FilterInputs asRun = inputs;
                if (check.followsPreviousDraw())
                    asRun.preHM = list.draws[std::size_t(verdicts[v + 1].draw)].text();
                const FilterResult run = runFilter(asRun);
                std::vector<int> survivors;
                for (int n = 0; n < 100; ++n)
                    if (verdict.survivors.test(std::size_t(n)))
                        survivors.push_back(n);
                QCOMPARE(numbersText(survivors), numbersText(run.survivors));
                const int number = list.draws[std::size_t(verdict.draw)].number();
                QCOMPARE(verdict.hit(), verdict.survivors.test(std::size_t(number)));
                QCOMPARE(verdict.hit(), std::find(run.survivors.begin(), run.survivors.end(),
                                                  number) != run.survivors.end());
                hits += verdict.hit();
            }
            QCOMPARE(check.hits(), hits);
            QCOMPARE(check.missesRemovedBy(1) + check.missesRemovedBy(2) + check.missesRemovedBy(3),
                     check.misses());
        }
    }

    void conversionError()
    {
        FilterInputs inputs = lowBankers(false);
        inputs.preHM = "1234";
        const SchemeCheck check =
            checkScheme(inputs, engine::readDraws("12345\n"), DrawOrder::NewestFirst);
        QVERIFY(check.error());
        QCOMPARE(check.error()->message(), std::string("'' is not a valid integer value"));
        QVERIFY(check.verdicts().empty());
    }

    // Each draw's survivors are what a run gives with the draw before it entered as the
    // previous draw, over random schemes and histories; and the chance figure is the one
    // that whole-number arithmetic gives.
    void agreesWithTheFilterRun()
    {
        std::mt19937 random(20261217);
        for (int round = 0; round < 200; ++round) {
            const FilterInputs inputs = randomScheme(random);
            const DrawList list = engine::readDraws(randomHistory(random, 1 + round % 15));
            const DrawOrder order = round % 2 ? DrawOrder::NewestLast : DrawOrder::NewestFirst;
            const SchemeCheck check = checkScheme(inputs, list, order);
            const bool follows = check.followsPreviousDraw();

            std::vector<int> kept;
            const auto &verdicts = check.verdicts();
            for (std::size_t v = 0; v < verdicts.size(); ++v) {
                const DrawVerdict &verdict = verdicts[v];
                if (!verdict.counted) {
                    QVERIFY(follows);
                    QCOMPARE(v, verdicts.size() - 1);
                    continue;
                }
                FilterInputs asRun = inputs;
                if (follows)
                    asRun.preHM = list.draws[std::size_t(verdicts[v + 1].draw)].text();
                const FilterResult run = runFilter(asRun);
                std::vector<int> survivors;
                for (int n = 0; n < 100; ++n)
                    if (verdict.survivors.test(std::size_t(n)))
                        survivors.push_back(n);
                QCOMPARE(numbersText(survivors), numbersText(run.survivors));
                const int number = list.draws[std::size_t(verdict.draw)].number();
                QCOMPARE(verdict.hit(), verdict.survivors.test(std::size_t(number)));
                kept.push_back(verdict.kept());
            }
            const double exact = exactAtLeast(kept, check.hits());
            const double figure = check.chanceOfAtLeastAsManyHits().value();
            QVERIFY2(std::abs(figure - exact) <= 1e-12 * exact,
                     qPrintable(QStringLiteral("round %1: %2 against %3")
                                    .arg(round)
                                    .arg(figure, 0, 'g', 17)
                                    .arg(exact, 0, 'g', 17)));
        }
    }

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
};

QTEST_GUILESS_MAIN(TestSchemeCheck)
#include "tst_schemecheck.moc"
