// SPDX-License-Identifier: MIT
#include "engine/filterrun.h"
#include "engine/groupitems.h"
#include "engine/killrules.h"
#include "engine/trend.h"
#include "numbertext.h"
#include "randomhistory.h"

#include <QTest>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <thread>
#include <vector>

using namespace engine;

Q_DECLARE_METATYPE(engine::KillKind)
Q_DECLARE_METATYPE(engine::DrawOrder)

namespace {

constexpr int ruleIndex(Group group, KillKind kind)
{
    return static_cast<int>(group) * killKindCount + static_cast<int>(kind);
}

// One draw a line, the number as its last two digits, in the order the memo lists them.
DrawList drawsOf(const std::vector<int> &oldestFirst, DrawOrder order)
{
    DrawList list;
    const int count = static_cast<int>(oldestFirst.size());
    list.draws.resize(oldestFirst.size());
    for (int time = 0; time < count; ++time) {
        Draw &draw = list.draws[std::size_t(drawAtTime(time, count, order))];
        const int n = oldestFirst[std::size_t(time)];
        draw.digits = {0, 0, 0, n / 10, n % 10};
        draw.name = std::to_string(time + 1);
    }
    for (int i = 0; i < count; ++i)
        list.draws[std::size_t(i)].line = i + 1;
    return list;
}

std::vector<int> numbersOf(const DrawList &list)
{
    std::vector<int> numbers;
    for (const Draw &draw : list.draws)
        numbers.push_back(draw.number());
    return numbers;
}

// Random numbers 00-99, each equally likely; `pool` > 0 draws them from that many numbers only,
// so that ties, repeats and long absences come often.
std::vector<int> randomNumbers(std::mt19937 &random, int count, int pool = 0)
{
    std::uniform_int_distribution<int> number(0, 99);
    std::vector<int> chosen;
    for (int i = 0; i < pool; ++i)
        chosen.push_back(number(random));
    std::uniform_int_distribution<int> pick(0, std::max(0, pool - 1));
    std::vector<int> numbers;
    for (int i = 0; i < count; ++i)
        numbers.push_back(pool > 0 ? chosen[std::size_t(pick(random))] : number(random));
    return numbers;
}

// Items as "3" or "0+5".
QString itemsText(std::uint32_t items)
{
    QStringList texts;
    for (int item = 0; item < maxGroupItems; ++item)
        if (items & (std::uint32_t{1} << item))
            texts << QString::number(item);
    return texts.join(u'+');
}

QString repeatedText(const QString &text, int count)
{
    return QStringList(std::size_t(count), text).join(u' ');
}

// The kill set by its definition, worked out afresh from the draws before alone.
std::uint32_t killSetByDefinition(KillRule rule, const std::vector<int> &numbers, int time)
{
    const int items = groupItemCount(rule.group);
    auto first = [&](const std::vector<int> &score) {
        return std::uint32_t{1} << int(std::max_element(score.begin(), score.end()) -
                                       score.begin());
    };
    switch (rule.kind) {
    case KillKind::Previous:
        return itemsOf(rule.group, numbers[std::size_t(time - 1)]);
    case KillKind::Coldest: {
        // The trend chart's absences on the row of the draw before.
        std::vector<int> absences;
        const std::vector<int> before(numbers.begin(), numbers.begin() + time);
        const GroupTrend trend =
            groupTrend(drawsOf(before, DrawOrder::NewestLast), DrawOrder::NewestLast, rule.group);
        for (int item = 0; item < items; ++item)
            absences.push_back(trend.absence(time - 1, item));
        return first(absences);
    }
    case KillKind::Hottest10:
    case KillKind::Hottest30: {
        const int window = rule.kind == KillKind::Hottest10 ? 10 : 30;
        std::vector<int> counts(std::size_t(items), 0);
        for (int t = std::max(0, time - window); t < time; ++t)
            for (int item = 0; item < items; ++item)
                counts[std::size_t(item)] +=
                    (itemsOf(rule.group, numbers[std::size_t(t)]) >> item) & 1;
        return first(counts);
    }
    }
    return 0;
}

// Tens digits that never repeat the one before, units digits at random.
std::vector<int> tensNeverRepeat(std::mt19937 &random, int count)
{
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> other(1, 9);
    std::vector<int> numbers;
    int tens = digit(random);
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            tens = (tens + other(random)) % 10;
        numbers.push_back(10 * tens + digit(random));
    }
    return numbers;
}

} // namespace

class TestKillRules : public QObject
{
    Q_OBJECT

private slots:
    void ruleOrder()
    {
        QCOMPARE(killRuleCount, 52);
        for (int rule = 0; rule < killRuleCount; ++rule)
            QCOMPARE(ruleIndex(killRule(rule).group, killRule(rule).kind), rule);
        QCOMPARE(int(killRule(51).group), int(Group::Span));
        QCOMPARE(int(killRule(51).kind), int(KillKind::Hottest30));
    }

    // Short histories worked by hand: for each draw from the second, the items killed and
    // whether the draw was kept ("+" a hit, "-" a miss), and what the rule kills next.
    void killSetsWorkedByHand_data()
    {
        QTest::addColumn<Group>("group");
        QTest::addColumn<KillKind>("kind");
        QTest::addColumn<std::vector<int>>("oldestFirst");
        QTest::addColumn<QString>("kills");
        QTest::addColumn<QString>("hits");
        QTest::addColumn<QString>("next");

        // Tens digits 3 0 5 5 1 9.
        const std::vector<int> tens = {31, 2, 58, 50, 14, 97};
        QTest::newRow("十位 杀上期") << Group::Decade << KillKind::Previous << tens << "3 0 5 5 1"
                                     << "++-++"
                                     << "9";
        // Never seen counts from the first draw: 0 first, then 1 once 0 came, 2 once 1 came.
        QTest::newRow("十位 杀最冷, the first item never seen")
            << Group::Decade << KillKind::Coldest << tens << "0 1 1 1 2"
            << "-++-+"
            << "2";
        // One draw before: its item; two at one each: the first in the group.
        QTest::newRow("十位 杀最热10, fewer than ten before, ties to the first")
            << Group::Decade << KillKind::Hottest10 << tens << "3 0 0 5 5"
            << "+++++"
            << "5";
        QTest::newRow("十位 杀最热30, fewer than thirty before")
            << Group::Decade << KillKind::Hottest30 << tens << "3 0 0 5 5"
            << "+++++"
            << "5";

        // A draw falls in both its digits; 05 and 15 fall in 5.
        const std::vector<int> dan = {1, 23, 45, 67, 89, 5, 15};
        QTest::newRow("不定位胆 杀上期, two items a draw")
            << Group::Dan << KillKind::Previous << dan << "0+1 2+3 4+5 6+7 8+9 0+5"
            << "+++++-"
            << "1+5";
        // Once every digit came, 0 and 1 last came together on the oldest: 0 first.
        QTest::newRow("不定位胆 杀最冷, two last seen on one draw")
            << Group::Dan << KillKind::Coldest << dan << "2 4 6 8 0 1"
            << "------"
            << "2";
        QTest::newRow("不定位胆 杀最热10, a draw counts for both digits")
            << Group::Dan << KillKind::Hottest10 << dan << "0 0 0 0 0 0"
            << "++++-+"
            << "5";

        // 偶偶 偶奇 奇偶 奇奇: 24 0, 13 3, 46 0, 21 1, 88 0, 52 2, 70 2, 33 3.
        QTest::newRow("定位形态 奇偶 杀最冷, every item seen")
            << Group::ModalityAJO << KillKind::Coldest
            << std::vector<int>{24, 13, 46, 21, 88, 52, 70, 33} << "1 1 1 2 2 3 3"
            << "++-+-+-"
            << "1";

        // 20 draws of tens digit 7, 15 of 2 and one of 9. Of the last ten, 2 draws level with
        // 7 after 25 draws; of the last thirty after 35, once the first five 7s have left.
        std::vector<int> windows(20, 71);
        windows.insert(windows.end(), 15, 21);
        windows.push_back(98);
        QTest::newRow("十位 杀最热10, the oldest leave the window")
            << Group::Decade << KillKind::Hottest10 << windows
            << repeatedText("7", 24) + u' ' + repeatedText("2", 11)
            << QString(19, u'-') + QString(5, u'+') + QString(10, u'-') + u'+' << "2";
        QTest::newRow("十位 杀最热30, the oldest leave the window")
            << Group::Decade << KillKind::Hottest30 << windows << repeatedText("7", 34) + " 2"
            << QString(19, u'-') + QString(16, u'+') << "2";
    }
    void killSetsWorkedByHand()
    {
        QFETCH(Group, group);
        QFETCH(KillKind, kind);
        QFETCH(std::vector<int>, oldestFirst);
        QFETCH(QString, kills);
        QFETCH(QString, hits);
        QFETCH(QString, next);
        const KillRule rule{group, kind};
        const int count = int(oldestFirst.size());

        QStringList alone;
        for (int time = 1; time < count; ++time)
            alone << itemsText(killSet(rule, std::span(oldestFirst).first(std::size_t(time))));
        QCOMPARE(alone.join(u' '), kills);
        QCOMPARE(itemsText(killSet(rule, oldestFirst)), next);

        for (const DrawOrder order : {DrawOrder::NewestFirst, DrawOrder::NewestLast}) {
            const DrawList list = drawsOf(oldestFirst, order);
            const KillScores scores = scoreKillRules(list, order);
            QCOMPARE(scores.drawCount(), count);
            const std::vector<KillVerdict> verdicts = scores.verdicts(ruleIndex(group, kind));
            QCOMPARE(int(verdicts.size()), count - 1);
            QStringList killed;
            QString hitText;
            for (int time = 1; time < count; ++time) {
                const KillVerdict &verdict = verdicts[std::size_t(time - 1)];
                QCOMPARE(verdict.draw, drawAtTime(time, count, order));
                killed << itemsText(verdict.killed);
                hitText += verdict.hit ? u'+' : u'-';
                QCOMPARE(verdict.kept, int(keptByKilling(group, verdict.killed).count()));
            }
            QCOMPARE(killed.join(u' '), kills);
            QCOMPARE(hitText, hits);
            QCOMPARE(scores.record(ruleIndex(group, kind)).hits, int(hits.count(u'+')));
            QCOMPARE(itemsText(scores.nextKill(ruleIndex(group, kind))), next);
        }
    }

    // Every rule's kill set on every draw, against its definition worked afresh from the
    // draws before: 杀最冷 reads the trend chart's absences, the hottest count the window.
    void killSetsByDefinition()
    {
        std::mt19937 random(20261219);
        for (int round = 0; round < 12; ++round) {
            const std::vector<int> numbers = randomNumbers(random, 45, round % 3 ? 3 + round : 0);
            const KillScores scores =
                scoreKillRules(drawsOf(numbers, DrawOrder::NewestLast), DrawOrder::NewestLast);
            for (int rule = 0; rule < killRuleCount; ++rule) {
                const std::vector<KillVerdict> verdicts = scores.verdicts(rule);
                for (int time = 1; time < int(numbers.size()); ++time)
                    QCOMPARE(itemsText(verdicts[std::size_t(time - 1)].killed),
                             itemsText(killSetByDefinition(killRule(rule), numbers, time)));
            }
        }
    }

    // Changing any draw from t on leaves every kill set for the draws up to t as it was.
    void noLookAhead()
    {
        std::mt19937 random(20261220);
        for (int round = 0; round < 4; ++round) {
            const int count = 40 + 10 * round;
            const std::vector<int> numbers = randomNumbers(random, count, round % 2 ? 6 : 0);
            const KillScores scores =
                scoreKillRules(drawsOf(numbers, DrawOrder::NewestFirst), DrawOrder::NewestFirst);
            std::vector<std::vector<KillVerdict>> verdicts;
            for (int rule = 0; rule < killRuleCount; ++rule)
                verdicts.push_back(scores.verdicts(rule));
            for (int time = 1; time < count; ++time) {
                std::vector<int> changed = numbers;
                const std::vector<int> tail = randomNumbers(random, count - time);
                std::copy(tail.begin(), tail.end(), changed.begin() + time);
                changed[std::size_t(time)] =
                    (numbers[std::size_t(time)] + 1 + int(random() % 99)) % 100;
                const KillScores other = scoreKillRules(drawsOf(changed, DrawOrder::NewestFirst),
                                                        DrawOrder::NewestFirst);
                for (int rule = 0; rule < killRuleCount; ++rule) {
                    const std::vector<KillVerdict> otherVerdicts = other.verdicts(rule);
                    for (int t = 1; t <= time; ++t)
                        QCOMPARE(otherVerdicts[std::size_t(t - 1)].killed,
                                 verdicts[std::size_t(rule)][std::size_t(t - 1)].killed);
                    QCOMPARE(killSet(killRule(rule), std::span(changed).first(std::size_t(time))),
                             verdicts[std::size_t(rule)][std::size_t(time - 1)].killed);
                }
            }
        }
    }

    // Each rule's 注数 and hit on each draw are the filter run's with the killed items of its
    // group ticked on "排除" and the draw's number.
    void killingIsTheFilterRun()
    {
        std::map<std::pair<int, std::uint32_t>, NumberSet> runs;
        auto filtered = [&](Group group, std::uint32_t killed) {
            const auto key = std::make_pair(int(group), killed);
            if (!runs.count(key)) {
                QList<int> ticked;
                for (int item = 0; item < groupItemCount(group); ++item)
                    if (killed & (std::uint32_t{1} << item))
                        ticked << item;
                NumberSet survivors;
                for (const int n : runFilter(groupInputs(group, ticked, Switch::Exclude)).survivors)
                    survivors.set(std::size_t(n));
                runs[key] = survivors;
            }
            return runs[key];
        };
        std::mt19937 random(20261221);
        for (int round = 0; round < 6; ++round) {
            const DrawList list = readDraws(randomHistory(random, 60 + 20 * round));
            const DrawOrder order = round % 2 ? DrawOrder::NewestLast : DrawOrder::NewestFirst;
            const KillScores scores = scoreKillRules(list, order);
            for (int rule = 0; rule < killRuleCount; ++rule) {
                const Group group = killRule(rule).group;
                for (const KillVerdict &verdict : scores.verdicts(rule)) {
                    QVERIFY(verdict.killed != 0);
                    const NumberSet survivors = filtered(group, verdict.killed);
                    QCOMPARE(verdict.kept, int(survivors.count()));
                    const int number = list.draws[std::size_t(verdict.draw)].number();
                    QCOMPARE(verdict.hit, survivors.test(std::size_t(number)));
                    QCOMPARE(keptByKilling(group, verdict.killed), survivors);
                }
            }
        }
        // Every kill set a rule can name: one item, or the items a number falls in.
        for (int g = 0; g < groupCount; ++g) {
            const Group group = Group(g);
            for (int item = 0; item < groupItemCount(group); ++item)
                QCOMPARE(keptByKilling(group, std::uint32_t{1} << item),
                         filtered(group, std::uint32_t{1} << item));
            for (int n = 0; n < 100; ++n)
                QCOMPARE(keptByKilling(group, itemsOf(group, n)),
                         filtered(group, itemsOf(group, n)));
        }
    }

    // A record worked by hand: 不定位胆 杀上期 on 33 12 45 kills 3 (81 kept, 12 kept) and then
    // 1 and 2 (64 kept, 45 kept).
    void recordWorkedByHand()
    {
        const KillScores scores =
            scoreKillRules(drawsOf({33, 12, 45}, DrawOrder::NewestFirst), DrawOrder::NewestFirst);
        const KillRecord &record = scores.record(ruleIndex(Group::Dan, KillKind::Previous));
        QCOMPARE(int(record.rule.group), int(Group::Dan));
        QCOMPARE(int(record.rule.kind), int(KillKind::Previous));
        QCOMPARE(record.scored, 2);
        QCOMPARE(record.hits, 2);
        QCOMPARE(record.hitRate, 1.0);
        QCOMPARE(record.averageKept, 72.5);
        QCOMPARE(record.expectedHits, 1.45);
        QCOMPARE(record.variance, 0.81 * 0.19 + 0.64 * 0.36);
        QCOMPARE(record.z, 0.55 / std::sqrt(0.81 * 0.19 + 0.64 * 0.36));
        QCOMPARE(record.chance.value(), 0.81 * 0.64);
        // 十位 杀上期 kills 3 then 1, both kept: 2 hits of 90 kept.
        const KillRecord &tens = scores.record(ruleIndex(Group::Decade, KillKind::Previous));
        QCOMPARE(tens.hits, 2);
        QCOMPARE(tens.z, 0.2 / std::sqrt(2 * 0.09));
        QCOMPARE(tens.chance.value(), 0.81);
    }

    // Over random histories each record holds what its verdicts add up to, its chance is the
    // check's exact chance for the same 注数, and bestKillZ is the best record's z to the bit.
    void recordsAddUpTheVerdicts()
    {
        std::mt19937 random(20261222);
        for (const int count : {2, 3, 17, 250, 1200}) {
            const DrawList list = readDraws(randomHistory(random, count));
            const KillScores scores = scoreKillRules(list, DrawOrder::NewestFirst);
            double bestZ = -1e300;
            int best = -1;
            for (int rule = 0; rule < killRuleCount; ++rule) {
                const KillRecord &record = scores.record(rule);
                DrawsByKept byKept{};
                int hits = 0;
                double kept = 0;
                double variance = 0;
                for (const KillVerdict &verdict : scores.verdicts(rule)) {
                    ++byKept[std::size_t(verdict.kept)];
                    hits += verdict.hit;
                    kept += verdict.kept;
                    variance += verdict.kept / 100.0 * (1 - verdict.kept / 100.0);
                }
                QCOMPARE(record.scored, count - 1);
                QCOMPARE(record.hits, hits);
                QCOMPARE(record.hitRate, double(hits) / (count - 1));
                QCOMPARE(record.averageKept, kept / (count - 1));
                QCOMPARE(record.expectedHits, kept / 100);
                QCOMPARE(record.variance, variance);
                QCOMPARE(record.z, (hits - kept / 100) / std::sqrt(variance));
                const Probability chance = chanceOfAtLeast(byKept, hits);
                QCOMPARE(record.chance.mantissa, chance.mantissa);
                QCOMPARE(record.chance.exponent10, chance.exponent10);
                QCOMPARE(record.chance.upperBound, chance.upperBound);
                if (record.z > bestZ) {
                    bestZ = record.z;
                    best = rule;
                }
            }
            QCOMPARE(scores.best(), best);
            std::vector<int> oldestFirst = numbersOf(list);
            std::reverse(oldestFirst.begin(), oldestFirst.end());
            QVERIFY(bestKillZ(oldestFirst) == scores.record(scores.best()).z);
        }
    }

    void fewerThanTwoDraws_data()
    {
        QTest::addColumn<std::vector<int>>("oldestFirst");
        QTest::newRow("none") << std::vector<int>{};
        QTest::newRow("one") << std::vector<int>{42};
    }
    void fewerThanTwoDraws()
    {
        QFETCH(std::vector<int>, oldestFirst);
        const KillScores scores =
            scoreKillRules(drawsOf(oldestFirst, DrawOrder::NewestFirst), DrawOrder::NewestFirst);
        QCOMPARE(scores.best(), -1);
        QCOMPARE(scores.drawCount(), int(oldestFirst.size()));
        for (int rule = 0; rule < killRuleCount; ++rule) {
            const KillRecord &record = scores.record(rule);
            QCOMPARE(record.scored, 0);
            QCOMPARE(record.hits, 0);
            QCOMPARE(record.z, 0.0);
            QCOMPARE(record.chance.value(), 1.0);
            QVERIFY(scores.verdicts(rule).empty());
        }
        QCOMPARE(bestKillZ(oldestFirst), 0.0);
        QCOMPARE(killSet(killRule(0), {}), 0U);
        QCOMPARE(scores.nextKill(0), oldestFirst.empty() ? 0U : itemsOf(Group::Decade, 42));
    }

    // The simulation counts exactly the histories randomKillHistory gives whose bestKillZ
    // reaches the observed one, and the figure is the same with any number of threads.
    void luckCountsTheSimulatedHistories()
    {
        const std::vector<int> observed = randomKillHistory(60, 7, 0);
        const double z = bestKillZ(observed);
        KillLuckOptions options;
        options.histories = 120;
        options.seed = 99;
        int atLeast = 0;
        for (int i = 0; i < options.histories; ++i) {
            const std::vector<int> history = randomKillHistory(60, options.seed, i);
            QCOMPARE(int(history.size()), 60);
            QVERIFY(std::all_of(history.begin(), history.end(),
                                [](int n) { return n >= 0 && n < 100; }));
            atLeast += bestKillZ(history) >= z;
        }
        QVERIFY(atLeast > 0 && atLeast < options.histories);
        for (const int threads : {1, 2, 4, 0}) {
            options.threads = threads;
            const std::optional<KillLuck> luck = simulateKillLuck(60, z, options);
            QVERIFY(luck);
            QCOMPARE(luck->histories, options.histories);
            QCOMPARE(luck->atLeastAsHigh, atLeast);
            QCOMPARE(luck->value(), (1.0 + atLeast) / 121);
        }
    }

    // A fixed memo gives the same figure on every run, with every thread count and on every
    // platform: these figures were worked out once and hold wherever the tests run.
    void luckIsTheSameEverywhere()
    {
        const std::vector<int> head = randomKillHistory(8, 20261217, 3);
        QCOMPARE(head, (std::vector<int>{29, 83, 25, 47, 67, 24, 11, 67}));
        std::mt19937 random(2026);
        const DrawList list = readDraws(randomHistory(random, 120));
        const KillScores scores = scoreKillRules(list, DrawOrder::NewestFirst);
        const double z = scores.record(scores.best()).z;
        QCOMPARE(scores.best(), ruleIndex(Group::Decade, KillKind::Coldest));
        QCOMPARE(std::bit_cast<std::uint64_t>(z),
                 std::bit_cast<std::uint64_t>(0x1.cd86f26d3906ap+0));
        // Each thread count, and one of them twice. Each of the simulation's own threads is
        // announced once, on itself, before it works.
        for (const int threads : {1, 2, 4, 2}) {
            KillLuckOptions options;
            options.threads = threads;
            std::mutex mutex;
            std::set<std::thread::id> started;
            int announced = 0;
            options.threadStarted = [&] {
                const std::lock_guard lock(mutex);
                started.insert(std::this_thread::get_id());
                ++announced;
            };
            const std::optional<KillLuck> luck = simulateKillLuck(120, z, options);
            QVERIFY(luck);
            QCOMPARE(luck->histories, 999);
            QCOMPARE(luck->atLeastAsHigh, 794);
            QCOMPARE(announced, threads);
            QCOMPARE(int(started.size()), threads);
            QVERIFY(!started.contains(std::this_thread::get_id()));
        }
    }

    // Over 300 histories of 100 draws at random, the luck figure is at most 0.05 for a share
    // within the binomial 99.9% interval around 0.05: the figure means what it says.
    void calibration()
    {
        std::mt19937 random(20261223);
        int atMostFivePercent = 0;
        const int histories = 300;
        for (int k = 0; k < histories; ++k) {
            const std::vector<int> observed = randomNumbers(random, 100);
            KillLuckOptions options;
            options.histories = 199;
            options.seed = 5000 + std::uint64_t(k);
            const std::optional<KillLuck> luck =
                simulateKillLuck(100, bestKillZ(observed), options);
            QVERIFY(luck);
            atMostFivePercent += luck->value() <= 0.05;
        }
        const double share = double(atMostFivePercent) / histories;
        QVERIFY2(share >= 0.009 && share <= 0.091, qPrintable(QString::number(share)));
    }

    // With tens digits that never repeat, 十位 杀上期 hits every draw, is the best rule and its
    // record is far more than the luck of picking the best.
    void power()
    {
        std::mt19937 random(20261224);
        const std::vector<int> numbers = tensNeverRepeat(random, 200);
        const KillScores scores =
            scoreKillRules(drawsOf(numbers, DrawOrder::NewestFirst), DrawOrder::NewestFirst);
        const int rule = ruleIndex(Group::Decade, KillKind::Previous);
        QCOMPARE(scores.record(rule).hits, 199);
        QCOMPARE(scores.best(), rule);
        const std::optional<KillLuck> luck =
            simulateKillLuck(200, scores.record(rule).z, KillLuckOptions{});
        QVERIFY(luck);
        QVERIFY2(luck->value() <= 0.01, qPrintable(QString::number(luck->value())));
    }

    // Stopping gives nothing, never a figure from part of the histories, and soon.
    void stopping()
    {
        std::atomic<bool> stop{true};
        KillLuckOptions options;
        options.stop = &stop;
        QVERIFY(!simulateKillLuck(100, 0, options));

        // Stopped from another thread halfway through long histories.
        stop = false;
        std::atomic<int> reached{0};
        std::chrono::steady_clock::time_point stoppedAt;
        options.histories = 200;
        options.progress = [&](int done) {
            reached = done;
        };
        std::thread stopper([&] {
            while (reached.load() < 2)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            stoppedAt = std::chrono::steady_clock::now();
            stop = true;
        });
        const std::optional<KillLuck> luck = simulateKillLuck(20000, 0, options);
        const auto returned = std::chrono::steady_clock::now();
        stopper.join();
        QVERIFY(!luck);
        QVERIFY(reached.load() < options.histories);
        // A generous bound, for a machine under load: the stop flag is read every thousand
        // draws or so, a fraction of a millisecond.
        QVERIFY(returned - stoppedAt < std::chrono::seconds(1));
    }

    void scoringStops_data()
    {
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("stopAfterMs"); // -1: set before the call
        QTest::newRow("stopped before it starts") << 1000 << -1;
        QTest::newRow("stopped by another thread in a long history") << 600'000 << 20;
    }

    // The scoring stops when asked, soon, and then gives no figure at all: no draws, no record,
    // no best rule.
    void scoringStops()
    {
        QFETCH(int, draws);
        QFETCH(int, stopAfterMs);
        std::mt19937 random(20261225);
        const DrawList list = drawsOf(randomNumbers(random, draws), DrawOrder::NewestFirst);
        std::atomic<bool> stop{stopAfterMs < 0};
        std::chrono::steady_clock::time_point stoppedAt = std::chrono::steady_clock::now();
        std::thread stopper([&] {
            if (stopAfterMs < 0)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(stopAfterMs));
            stoppedAt = std::chrono::steady_clock::now();
            stop = true;
        });
        const KillScores scores = scoreKillRules(list, DrawOrder::NewestFirst, &stop);
        const auto returned = std::chrono::steady_clock::now();
        stopper.join();
        QVERIFY(scores.stopped());
        QCOMPARE(scores.best(), -1);
        QCOMPARE(scores.drawCount(), 0);
        for (int rule = 0; rule < killRuleCount; ++rule) {
            QCOMPARE(scores.record(rule).scored, 0);
            QCOMPARE(scores.record(rule).hits, 0);
            QVERIFY(scores.verdicts(rule).empty());
        }
        // A generous bound, for a machine under load: the flag is read every thousand draws or
        // so and between the records, a fraction of a millisecond apart.
        QVERIFY(returned - stoppedAt < std::chrono::seconds(1));
    }

    void scoringNotStopped_data()
    {
        QTest::addColumn<int>("draws");
        QTest::addColumn<DrawOrder>("order");
        QTest::newRow("one draw") << 1 << DrawOrder::NewestFirst;
        QTest::newRow("3,000 draws, newest first") << 3000 << DrawOrder::NewestFirst;
        QTest::newRow("3,000 draws, newest last") << 3000 << DrawOrder::NewestLast;
    }

    // A flag that is never set changes nothing: every record, the best rule, the verdicts and
    // the next kill sets are those of the scoring without one.
    void scoringNotStopped()
    {
        QFETCH(int, draws);
        QFETCH(DrawOrder, order);
        std::mt19937 random(20261226);
        const DrawList list = readDraws(randomHistory(random, draws));
        const std::atomic<bool> stop{false};
        const KillScores flagged = scoreKillRules(list, order, &stop);
        const KillScores plain = scoreKillRules(list, order);
        QVERIFY(!flagged.stopped());
        QVERIFY(!plain.stopped());
        QCOMPARE(flagged.drawCount(), draws);
        QCOMPARE(flagged.best(), plain.best());
        for (int rule = 0; rule < killRuleCount; ++rule) {
            const KillRecord &a = flagged.record(rule);
            const KillRecord &b = plain.record(rule);
            QCOMPARE(a.scored, b.scored);
            QCOMPARE(a.hits, b.hits);
            QCOMPARE(a.hitRate, b.hitRate);
            QCOMPARE(a.averageKept, b.averageKept);
            QCOMPARE(a.expectedHits, b.expectedHits);
            QCOMPARE(a.variance, b.variance);
            QCOMPARE(std::bit_cast<std::uint64_t>(a.z), std::bit_cast<std::uint64_t>(b.z));
            QCOMPARE(a.chance.mantissa, b.chance.mantissa);
            QCOMPARE(a.chance.exponent10, b.chance.exponent10);
            QCOMPARE(a.chance.upperBound, b.chance.upperBound);
            QCOMPARE(flagged.nextKill(rule), plain.nextKill(rule));
            const std::vector<KillVerdict> va = flagged.verdicts(rule);
            const std::vector<KillVerdict> vb = plain.verdicts(rule);
            QCOMPARE(va.size(), vb.size());
            for (std::size_t i = 0; i < va.size(); ++i) {
                QCOMPARE(va[i].draw, vb[i].draw);
                QCOMPARE(va[i].killed, vb[i].killed);
                QCOMPARE(va[i].kept, vb[i].kept);
                QCOMPARE(va[i].hit, vb[i].hit);
            }
        }
    }

    // The progress rises to the total, always on the calling thread.
    void progress()
    {
        std::vector<int> reports;
        KillLuckOptions options;
        options.histories = 150;
        const auto caller = std::this_thread::get_id();
        bool sameThread = true;
        options.progress = [&](int done) {
            reports.push_back(done);
            sameThread = sameThread && std::this_thread::get_id() == caller;
        };
        QVERIFY(simulateKillLuck(1000, 1, options));
        QVERIFY(!reports.empty());
        QVERIFY(std::is_sorted(reports.begin(), reports.end()));
        QCOMPARE(reports.back(), options.histories);
        QVERIFY(sameThread);
    }
};

QTEST_APPLESS_MAIN(TestKillRules)
#include "tst_killrules.moc"
