// SPDX-License-Identifier: MIT
#include "checkcases.h"
#include "engine/filterrun.h"
#include "engine/schemecheck.h"
#include "numbertext.h"
#include "randomhistory.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace engine;

namespace {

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
};

QTEST_GUILESS_MAIN(TestSchemeCheck)
#include "tst_schemecheck.moc"
