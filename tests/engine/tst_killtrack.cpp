// SPDX-License-Identifier: MIT
// The running totals a kill rule's chart draws, and the bound on the best of many records.
#include "engine/draws.h"
#include "engine/killrules.h"
#include "engine/killtrack.h"
#include "randomhistory.h"

#include <QTest>

#include <cmath>
#include <random>
#include <vector>

using namespace engine;

// Checks the two running series behind a kill rule's chart and the bound put on the best of many
// chances. The series come from a rule's verdicts in order: one adds up hits less the hits chance
// gives, the other the square root of the summed variance. They are held to hand-worked values
// first, then to the totals scoring keeps for the same rule, so the two ways of counting have to
// agree. The bound is a separate table of rows, each read by name in its test.
class TestKillTrack : public QObject
{
    Q_OBJECT

private slots:
    void runningTotalsByHand();
    void endsOnTheRecord();
    void bestOf_data();
    void bestOf();
};

// 注数 30 hit, 50 missed, 100 hit: chance gives 0.3, 0.5 and 1 hits, and strays by
// √(0.21), √(0.21 + 0.25) and no more on the sure draw.
void TestKillTrack::runningTotalsByHand()
{
    const std::vector<KillVerdict> verdicts{
        {1, 0x1, 30, true}, {2, 0x2, 50, false}, {3, 0x4, 100, true}};
    const KillTrack track = killTrack(verdicts);
    // 1 - 0.3 = 0.7, then 0.7 - 0.5 = 0.2, and the sure hit adds 1 - 1 = 0. Vectors are compared
    // with ==, without the tolerance QCOMPARE gives a single double, so each total has to be
    // exactly the double written here.
    QCOMPARE(track.excess, (std::vector<double>{0.7, 0.2, 0.2}));
    QCOMPARE(track.spread.size(), std::size_t(3));
    QCOMPARE(track.spread[0], std::sqrt(0.21));
    QCOMPARE(track.spread[1], std::sqrt(0.46));
    QCOMPARE(track.spread[2], std::sqrt(0.46));
    QVERIFY(killTrack({}).excess.empty());
}

// Over a random history every rule's track ends where its record stands: hits less expected
// hits, and the record's variance.
void TestKillTrack::endsOnTheRecord()
{
    // The fixed seed gives the same history on each run, so a failure can be repeated.
    std::mt19937 random(3401);
    const DrawList draws = readDraws(randomHistory(random, 400));
    const KillScores scores = scoreKillRules(draws, DrawOrder::NewestFirst);
    for (int rule = 0; rule < killRuleCount; ++rule) {
        const KillRecord &record = scores.record(rule);
        const std::vector<KillVerdict> verdicts = scores.verdicts(rule);
        const KillTrack track = killTrack(verdicts);
        // One point fewer than the 400 asked of the history, whatever the rule. This check also
        // makes the back() calls below valid, since a failed QCOMPARE leaves the test.
        QCOMPARE(track.excess.size(), std::size_t(399));
        QVERIFY(std::abs(track.excess.back() - (record.hits - record.expectedHits)) < 1e-9);
        // The spread is a square root, so its square is what compares with the variance.
        QVERIFY(std::abs(track.spread.back() * track.spread.back() - record.variance) < 1e-9);
    }
}

void TestKillTrack::bestOf_data()
{
    QTest::addColumn<double>("mantissa");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<bool>("upperBound");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("boundMantissa");
    QTest::addColumn<int>("boundExponent");
    QTest::addColumn<bool>("boundUpper");

    // The chance is multiplied by the count and brought back to a mantissa from 1 up to 10: 0.002
    // × 52 = 0.104, which is 1.04 with exponent -1.
    QTest::newRow("0.002 of 52") << 2.0 << -3 << false << 52 << 1.04 << -1 << false;
    // 0.05 × 52 = 2.6 is no chance, so the result stops at 1, and stopping there does not set the
    // bound flag.
    QTest::newRow("0.05 of 52: at most 1") << 5.0 << -2 << false << 52 << 1.0 << 0 << false;
    QTest::newRow("0.019 of 52: just under 1") << 1.9 << -2 << false << 52 << 9.88 << -1 << false;
    QTest::newRow("far out, an upper bound") << 2.0 << -40 << true << 52 << 1.04 << -38 << true;
    QTest::newRow("none") << 0.0 << 0 << false << 52 << 0.0 << 0 << false;
    QTest::newRow("one record") << 3.5 << -4 << false << 1 << 3.5 << -4 << false;
}

void TestKillTrack::bestOf()
{
    QFETCH(double, mantissa);
    QFETCH(int, exponent);
    QFETCH(bool, upperBound);
    QFETCH(int, count);
    QFETCH(double, boundMantissa);
    QFETCH(int, boundExponent);
    QFETCH(bool, boundUpper);
    const Probability bound = chanceOfBestOf({mantissa, exponent, upperBound}, count);
    // The mantissa has a tolerance but the exponent below has none, so the result must also be
    // scaled to the same power of ten.
    QVERIFY2(std::abs(bound.mantissa - boundMantissa) < 1e-12,
             qPrintable(QString::number(bound.mantissa)));
    QCOMPARE(bound.exponent10, boundExponent);
    QCOMPARE(bound.upperBound, boundUpper);
}

QTEST_APPLESS_MAIN(TestKillTrack)
#include "tst_killtrack.moc"
