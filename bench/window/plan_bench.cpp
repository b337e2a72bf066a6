// SPDX-License-Identifier: MIT
// The staking plan's window (倍投计划) offscreen, beside one "验证" of the same draws in the same
// program: a 100-step plan (one number kept, 利润率 10 %) played over a 10 MB memo (some 700,000
// draws) from the press of "倍投计划" to the chance of its busts, and the ratio of the two; the
// longest the window goes without answering meanwhile; the same after an input is typed, which
// plays the plan again on the draws already checked; what the engine's steps cost on their own;
// and how quickly closing the window returns and ends the work.
// Usage: varnok_plan_bench [MEGABYTES]   (default 10)
#include "benchchecks.h"
#include "engine/bustchance.h"
#include "engine/schemecheck.h"
#include "engine/stakingplay.h"
#include "pasteddraws.h"
#include "ui/controls/itemgroup.h"
#include "ui/history/planwindow.h"
#include "ui/text/codepage.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

const ShownWindow *theWindow = nullptr;

template <typename T> T *control(const char *name)
{
    return theWindow->control<T>(name);
}

// The scheme: tens digit 0 and units digit 0 kept, the number 00 alone, which a draw hits once
// in a hundred: a 100-step plan runs long and busts now and then.
engine::FilterInputs setScheme()
{
    for (const char *name : {"cgDecade", "cgEntries"}) {
        auto *group = control<ItemGroup>(name);
        theWindow->bringToFront(group);
        QTest::mouseClick(group, Qt::LeftButton, {}, group->itemRect(0).center());
    }
    engine::FilterInputs inputs;
    inputs.group(engine::Group::Decade).checked = {true};
    inputs.group(engine::Group::Entries).checked = {true};
    return inputs;
}

engine::PlanInputs hundredSteps()
{
    engine::PlanInputs inputs;
    inputs.steps = 100;
    return inputs;
}

void engineAlone(const engine::FilterInputs &scheme, const QString &memoText)
{
    QElapsedTimer clock;
    clock.start();
    const engine::DrawList draws = engine::readDraws(toCodePage(memoText, engine::TextBox::Memo));
    const double read = msSince(clock);
    clock.restart();
    const engine::SchemeCheck check =
        engine::checkScheme(scheme, draws, engine::DrawOrder::NewestFirst);
    const double checked = msSince(clock);
    clock.restart();
    const engine::PlanPlay play = engine::playPlan(check.verdicts(), hundredSteps());
    const double played = msSince(clock);
    clock.restart();
    const engine::BustChance chance = engine::chanceOfAtLeastAsManyBusts(play);
    std::printf("  the engine alone: reading %.0f ms, the check %.0f ms, the play %.0f ms, the "
                "chance of its %d busts %.0f ms (%s)\n",
                read, checked, played, play.busts(), msSince(clock),
                chance.approximate ? "approximated" : "exact");
}

void planBesideCheck(qsizetype megabytes)
{
    int lines = 0;
    const QString memoText = pastedDraws(megabytes << 20, &lines);
    std::printf("%lld MB of draws, %d lines, a 100-step plan on the number 00:\n",
                static_cast<long long>(megabytes), lines);
    const engine::FilterInputs scheme = setScheme();
    engineAlone(scheme, memoText);
    const double checkMs = checkOnce(*theWindow, memoText);
    std::printf("  验证, click to the report in its memo: %.0f ms\n", checkMs);

    AnswerWatch watch;
    watch.start();
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(control<QPushButton>("btnCheckPlan"), Qt::LeftButton);
    std::printf("  the click handler returns: %.0f ms\n", msSince(clock));
    auto *plan = control<PlanWindow>("frmPlan");
    // The steps are typed once the window is there; then the whole play is waited for.
    auto *steps = plan->findChild<QLineEdit *>(QStringLiteral("edtPlanSteps"));
    steps->selectAll();
    QTest::keyClicks(steps, QStringLiteral("100"));
    AnswerWatch::waitFor([plan] { return !plan->isWorking(); }, 600'000);
    watch.stop();
    const double planMs = msSince(clock);
    printAnswering("倍投计划, click to the chance of the busts", planMs, watch);
    std::printf("  倍投计划 / 验证: %.1f\n", planMs / std::max(1.0, checkMs));
    const auto *record = plan->findChild<QTableView *>(QStringLiteral("tvPlayRecord"))->model();
    const auto *table = plan->findChild<QTableView *>(QStringLiteral("tvPlan"))->model();
    std::printf("  %d draws played, %d steps tabled\n", record->rowCount(), table->rowCount());
    check(table->rowCount() == 100, "the plan table holds 100 steps");
    check(record->rowCount() > lines / 2, "the record holds a row per draw played");
    check(plan->findChild<QLabel *>(QStringLiteral("lblPlayBusts"))
              ->text()
              .contains(QStringLiteral("机会是")),
          "the busts are held against chance");

    // Another stake: the draws stay checked, the plan is played again.
    auto *stake = plan->findChild<QLineEdit *>(QStringLiteral("edtPlanUnitStake"));
    watch.start();
    clock.restart();
    stake->selectAll();
    QTest::keyClicks(stake, QStringLiteral("3"));
    AnswerWatch::waitFor([plan] { return !plan->isWorking(); }, 600'000);
    watch.stop();
    printAnswering("单注金额 typed, to the new play's chance of busts", msSince(clock), watch);

    // Closed while it works: pressed again, closed at once.
    QTest::mouseClick(control<QPushButton>("btnCheckPlan"), Qt::LeftButton);
    AnswerWatch::waitFor([] { return false; }, 300);
    closeAndTime(plan, plan->isWorking() ? "while it works" : "(its work already done)");
}

} // namespace

int main(int argc, char *argv[])
{
    ShownWindow::useOffscreenByDefault();
    QApplication app(argc, argv);
    const ShownWindow window;
    theWindow = &window;
    const qsizetype megabytes = argc > 1 ? std::max(1LL, QByteArray(argv[1]).toLongLong()) : 10;
    planBesideCheck(megabytes);
    std::printf("%s\n", allHold ? "all checks hold" : "A CHECK FAILED");
    return allHold ? 0 : 1;
}
