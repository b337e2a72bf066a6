// SPDX-License-Identifier: MIT
// The kill rules' window (杀号规律) offscreen, beside one "验证" of the same draws in the same
// program: the whole window's figures for 1,000 draws, the 52 records and 999 simulated
// histories, from the press of "杀号规律" to the luck line, which must come under 2 s; what the
// records and the simulation cost in the engine alone; then, for a 1 MB and a 10 MB memo (some
// 70,000 and 700,000 draws), how soon the table shows and the longest the window goes without
// answering meanwhile, and how quickly closing the window returns and ends the work; for the
// 10 MB one also what the progress bar says, how long selecting a rule takes, how quickly
// "停止" ends the simulation, and closing while the memo is still read and scored.
// Usage: varnok_kill_bench [DRAWS [MEGABYTES]]   (default 1000, and 1 then 10 MB; 0 MB leaves
// the long memos out)
#include "benchchecks.h"
#include "engine/killrules.h"
#include "engine/killtrack.h"
#include "pasteddraws.h"
#include "ui/history/killrulewindow.h"
#include "ui/text/codepage.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <thread>

namespace {

// The longest turn of the event loop: how long the window went without answering, how much of
// it the window's thread spent working, and how much waiting for a core.
struct Stall
{
    double wall = 0;
    double working = 0;
    double waiting = 0;
};

// Runs the event loop while `busy` holds, at most `limitMs`; returns its longest turn.
Stall waitWhile(const std::function<bool()> &busy, qint64 limitMs)
{
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer turn;
    turn.start();
    Stall longest;
    double working = threadMs();
    double waiting = threadWaitingMs();
    while (busy() && clock.elapsed() < limitMs) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        const double now = threadMs();
        const double waitedUntilNow = threadWaitingMs();
        if (msSince(turn) > longest.wall)
            longest = {msSince(turn), now - working, waitedUntilNow - waiting};
        working = now;
        waiting = waitedUntilNow;
        turn.restart();
    }
    return longest;
}

QString labelText(const KillRuleWindow *window, const char *name)
{
    return window->findChild<QLabel *>(QLatin1String(name))->text();
}

// Presses "杀号规律" on the check tab; returns the window it opened, and how long its handler
// took.
KillRuleWindow *pressKillRules(const ShownWindow &window, Stall *handler)
{
    QElapsedTimer clock;
    clock.start();
    const double working = threadMs();
    QTest::mouseClick(window.control<QPushButton>("btnCheckKillRules"), Qt::LeftButton);
    *handler = {msSince(clock), threadMs() - working};
    return window.control<KillRuleWindow>("frmKillRules");
}

void engineAlone(const QString &memoText)
{
    QElapsedTimer clock;
    clock.start();
    const engine::DrawList draws = engine::readDraws(toCodePage(memoText, engine::TextBox::Memo));
    const double read = msSince(clock);
    clock.restart();
    const engine::KillScores scores = engine::scoreKillRules(draws, engine::DrawOrder::NewestFirst);
    const double scored = msSince(clock);
    clock.restart();
    const std::vector<engine::KillVerdict> verdicts = scores.verdicts(scores.best());
    const engine::KillTrack track = engine::killTrack(verdicts);
    const double record = msSince(clock);
    std::printf("  the engine alone: reading %.0f ms, the 52 records %.0f ms, the best rule's "
                "record and its chart's totals %.0f ms\n",
                read, scored, record);
    if (draws.draws.size() > 100'000)
        return;
    clock.restart();
    engine::simulateKillLuck(scores.drawCount(), scores.record(scores.best()).z, {});
    std::printf("  the engine alone: 999 simulated histories on %u cores %.0f ms\n",
                std::thread::hardware_concurrency(), msSince(clock));
}

QString stallText(const Stall &stall)
{
    return QStringLiteral("the longest without answering %1 ms, the window's thread working %2 ms "
                          "of it and waiting %3 ms for a core")
        .arg(stall.wall, 0, 'f', 0)
        .arg(stall.working, 0, 'f', 0)
        .arg(stall.waiting, 0, 'f', 0);
}

void killRulesBesideCheck(const ShownWindow &window, int draws)
{
    const QString memoText = drawsByIssue(draws);
    std::printf("%d draws, newest first:\n", draws);
    const double checkMs = checkOnce(window, memoText);
    std::printf("  验证, click to the report in its memo: %.0f ms\n", checkMs);
    engineAlone(memoText);

    Stall handler;
    QElapsedTimer clock;
    clock.start();
    KillRuleWindow *kill = pressKillRules(window, &handler);
    const Stall stall = waitWhile([kill] { return kill->isWorking(); }, 600'000);
    const double killMs = msSince(clock);
    std::printf("  杀号规律, click to the luck line: %.0f ms (the click handler, which makes the "
                "window, %.0f ms, working %.0f ms of it; %s)\n",
                killMs, handler.wall, handler.working, qPrintable(stallText(stall)));
    std::printf("  杀号规律 / 验证: %.1f\n", killMs / std::max(1.0, checkMs));
    check(killMs < 2000, "the whole window's figures take under 2 s");
    check(labelText(kill, "lblKillLuck").contains(QStringLiteral("机会达到这个成绩")),
          "the luck line says what its figure means");
    kill->close();
}

void longMemo(const ShownWindow &window, qsizetype megabytes, bool whole)
{
    int lines = 0;
    const QString memoText = pastedDraws(megabytes << 20, &lines);
    std::printf("%lld MB of draws, %d lines:\n", static_cast<long long>(megabytes), lines);
    engineAlone(memoText);
    auto *memo = window.control<QPlainTextEdit>("edtCheckDraws");
    memo->setPlainText(memoText);
    QApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    const QString again = memo->toPlainText();
    std::printf("  the memo's text in one piece, as the tab's commands read it at first: %.0f ms\n",
                msSince(clock));

    Stall handler;
    AnswerWatch watch;
    watch.start();
    clock.restart();
    KillRuleWindow *kill = pressKillRules(window, &handler);
    const auto *rules = kill->findChild<QTableView *>(QStringLiteral("tvKillRules"))->model();
    AnswerWatch::waitFor([rules] { return rules->rowCount() != 0; }, 600'000);
    watch.stop();
    printAnswering("杀号规律, click to the table of rules", msSince(clock), watch);
    std::printf("  (the click handler %.0f ms, working %.0f ms of it)\n", handler.wall,
                handler.working);
    check(rules->rowCount() == engine::killRuleCount, "the table shows the 52 rules");
    if (!whole) {
        waitWhile([] { return true; }, 1000);
        closeAndTime(kill, "while it simulates");
        return;
    }

    clock.restart();
    Stall stall = waitWhile([] { return true; }, 3000);
    const auto *progress = kill->findChild<QProgressBar *>(QStringLiteral("pbKillLuck"));
    std::printf("  3 s into the simulation the bar says \"%s\" (%s)\n",
                qPrintable(progress->text()), qPrintable(stallText(stall)));
    check(progress->text().contains(QStringLiteral("还需约")),
          "the bar says how long it will take");
    check(stall.working < 50, "the window's thread works under 50 ms a turn while it simulates");

    auto *table = kill->findChild<QTableView *>(QStringLiteral("tvKillRules"));
    const auto *record = kill->findChild<QTableView *>(QStringLiteral("tvKillRecord"))->model();
    clock.restart();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(rules->index(5, 0)).center());
    const double click = msSince(clock);
    stall = waitWhile([record] { return record->rowCount() == 0; }, 60'000);
    std::printf(
        "  selecting another rule: the click %.0f ms, its record and chart in %.0f ms (%s)\n",
        click, msSince(clock), qPrintable(stallText(stall)));
    check(record->rowCount() == rules->index(0, 1).data().toInt(),
          "the record shows a row per scored draw");
    check(stall.working < 50, "the window's thread works under 50 ms a turn meanwhile");

    clock.restart();
    QTest::mouseClick(kill->findChild<QPushButton *>(QStringLiteral("btnKillStop")),
                      Qt::LeftButton);
    waitWhile([kill] { return kill->isWorking(); }, 60'000);
    std::printf("  停止 to the simulation stopped: %.0f ms\n", msSince(clock));
    check(labelText(kill, "lblKillLuck").contains(QStringLiteral("未算出")),
          "stopped, the luck line says it was not worked out");

    // Pressed again, then closed while it simulates.
    pressKillRules(window, &handler);
    waitWhile([rules] { return rules->rowCount() == 0; }, 600'000);
    waitWhile([] { return true; }, 1000);
    closeAndTime(kill, "while it simulates");

    // Pressed again, then closed while the memo is read and its records scored, at a few
    // moments after the press.
    for (const int afterMs : {0, 500, 1500, 2500}) {
        pressKillRules(window, &handler);
        waitWhile([] { return true; }, afterMs);
        const bool scoring = rules->rowCount() == 0;
        const QByteArray when = QStringLiteral("%1 ms after the press, %2")
                                    .arg(afterMs)
                                    .arg(scoring ? QStringLiteral("before the table")
                                                 : QStringLiteral("the table already in"))
                                    .toUtf8();
        closeAndTime(kill, when.constData());
    }
}

} // namespace

int main(int argc, char *argv[])
{
    ShownWindow::useOffscreenByDefault();
    QApplication app(argc, argv);
    const ShownWindow window;
    const int draws = argc > 1 ? std::max(2, QByteArray(argv[1]).toInt()) : 1000;
    const qsizetype megabytes = argc > 2 ? QByteArray(argv[2]).toLongLong() : -1;
    killRulesBesideCheck(window, draws);
    if (megabytes < 0) {
        longMemo(window, 1, false);
        longMemo(window, 10, true);
    } else if (megabytes > 0) {
        longMemo(window, megabytes, true);
    }
    std::printf("%s\n", allHold ? "all checks hold" : "A CHECK FAILED");
    return allHold ? 0 : 1;
}
