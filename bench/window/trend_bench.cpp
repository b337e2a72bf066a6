// SPDX-License-Identifier: MIT
// The trend chart (走势图) of a pasted history, offscreen, beside one "验证" of the same draws in
// the same program: how long the chart window takes to open until its table is first painted,
// what the engine's chart of each group costs on its own, how long switching to each of the
// thirteen groups takes until the table is painted again, and how long a jump from the newest
// draw to the oldest takes to paint. The open and its first paint must stay under 100 ms for
// 10,000 draws. Then "走势图" pressed on the check tab over a 1 MB and a 10 MB memo of past draws
// (some 70,000 and 700,000 draws): from the press to the chart's table painted, and the longest
// the window went without answering meanwhile.
// Usage: varnok_trend_bench [DRAWS [MEGABYTES]]   (default 10000, and 1 then 10 MB; 100000
// draws shows the long history scrolling; 0 MB leaves the long memos out)
#include "benchchecks.h"
#include "engine/draws.h"
#include "engine/trend.h"
#include "pasteddraws.h"
#include "ui/history/trendwindow.h"
#include "ui/tables/windowtables.h"
#include "ui/text/codepage.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

// Counts the paints of the table's viewport.
class PaintCounter : public QObject
{
public:
    using QObject::QObject;
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Counts the paints of the viewport of any table named `name`, in whichever window it is made.
class TablePaints : public QObject
{
public:
    explicit TablePaints(QString name)
        : m_name(std::move(name))
    {
        QApplication::instance()->installEventFilter(this);
    }
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->parent() &&
            watched->parent()->objectName() == m_name)
            ++paints;
        return QObject::eventFilter(watched, event);
    }

private:
    QString m_name;
};

// Runs the event loop until the viewport has been painted once more than `before`; the paint
// itself happens inside the loop, so the time includes it.
void waitForPaint(const PaintCounter &counter, int before)
{
    QElapsedTimer limit;
    limit.start();
    while (counter.paints <= before && limit.elapsed() < 10'000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

void checkOnce(const ShownWindow &window, const QString &memoText, int draws)
{
    std::printf("  验证 of the same %d draws, click to the report in its memo: %.0f ms\n", draws,
                ::checkOnce(window, memoText));
}

void engineCharts(const QString &memoText)
{
    const engine::DrawList draws = engine::readDraws(toCodePage(memoText, engine::TextBox::Memo));
    std::printf("  the engine's chart alone, per group:\n");
    for (int group = 0; group < engine::groupCount; ++group) {
        QElapsedTimer clock;
        clock.start();
        const engine::GroupTrend trend = engine::groupTrend(draws, engine::DrawOrder::NewestFirst,
                                                            static_cast<engine::Group>(group));
        std::printf("    %-20s %6.1f ms\n", tables::conditionNames[static_cast<std::size_t>(group)],
                    msSince(clock));
        if (trend.rowCount() != static_cast<int>(draws.draws.size()))
            allHold = false;
    }
}

void chart(const QString &memoText, int draws)
{
    // Made on the first press of "走势图", as the check page makes it.
    QElapsedTimer clock;
    clock.start();
    TrendWindow trendWindow;
    const double made = msSince(clock);
    auto *table = trendWindow.findChild<QTableView *>(QStringLiteral("tvTrend"));
    PaintCounter counter;
    table->viewport()->installEventFilter(&counter);
    clock.restart();
    trendWindow.showDraws(memoText, engine::DrawOrder::NewestFirst);
    const double shown = made + msSince(clock);
    waitForPaint(counter, 0);
    const double painted = made + msSince(clock);
    std::printf("  走势图 of %d draws: the window made %.1f ms, showDraws returns %.1f ms, table "
                "first painted %.1f ms (all from the press)\n",
                draws, made, shown, painted);
    if (draws <= 10'000)
        check(painted < 100, "the open and the first paint take under 100 ms");
    check(table->model()->rowCount() == draws + 6, "a row per draw and the figures");

    auto *groups = trendWindow.findChild<QComboBox *>(QStringLiteral("cbTrendGroup"));
    std::printf("  switching to each group until the table is painted again:\n");
    double longest = 0;
    for (int group = 1; group <= engine::groupCount; ++group) {
        const int index = group % engine::groupCount;
        const int before = counter.paints;
        clock.restart();
        groups->setCurrentIndex(index);
        waitForPaint(counter, before);
        const double took = msSince(clock);
        longest = std::max(longest, took);
        std::printf("    %-20s %6.1f ms\n", tables::conditionNames[static_cast<std::size_t>(index)],
                    took);
    }
    std::printf("  the slowest switch: %.1f ms\n", longest);

    const int before = counter.paints;
    clock.restart();
    table->verticalScrollBar()->setValue(0);
    waitForPaint(counter, before);
    std::printf("  from the newest draw to the oldest, painted: %.1f ms\n", msSince(clock));
    check(table->rowAt(0) == 0, "the oldest draw is in view");
}

// "走势图" on the check tab over a long memo, as a player presses it: done when the chart's window
// shows a row per draw and the figures, and its table has been painted.
void longMemo(const ShownWindow &window, qsizetype megabytes)
{
    int lines = 0;
    const QString memoText = pastedDraws(megabytes << 20, &lines);
    const auto draws = static_cast<int>(
        engine::readDraws(toCodePage(memoText, engine::TextBox::Memo)).draws.size());
    std::printf("%lld MB of draws, %d lines, %d draws:\n", static_cast<long long>(megabytes), lines,
                draws);
    auto *tabs = window.control<QTabWidget>("pcFilter");
    tabs->setCurrentIndex(tabs->count() - 1);
    QApplication::processEvents();
    auto *memo = window.control<QPlainTextEdit>("edtCheckDraws");
    memo->setPlainText(memoText);
    QApplication::processEvents();
    auto *button = window.control<QPushButton>("btnCheckTrend");

    TablePaints painted(QStringLiteral("tvTrend"));
    AnswerWatch watch;
    watch.start();
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(button, Qt::LeftButton);
    const double handler = msSince(clock);
    const auto charted = [&window] {
        const auto *trend = window.child<TrendWindow>();
        return trend && trend->isVisible() ? trend : nullptr;
    };
    const auto shown = [&] {
        const TrendWindow *trend = charted();
        return trend &&
               trend->findChild<QTableView *>(QStringLiteral("tvTrend"))->model()->rowCount() ==
                   draws + 6;
    };
    AnswerWatch::waitFor(shown, 600'000);
    const double rows = msSince(clock);
    const int before = painted.paints;
    AnswerWatch::waitFor([&] { return painted.paints > before; }, 10'000);
    watch.stop();
    std::printf("  the click handler returns: %.0f ms; the chart's rows in %.0f ms\n", handler,
                rows);
    printAnswering("走势图, click to the chart painted", msSince(clock), watch);
    check(shown(), "the chart shows a row per draw and the figures");
    if (auto *trend = window.child<TrendWindow>())
        trend->close();
    memo->clear();
    QApplication::processEvents();
}

} // namespace

int main(int argc, char *argv[])
{
    ShownWindow::useOffscreenByDefault();
    QApplication app(argc, argv);
    const ShownWindow window;
    const int draws = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 10'000;
    const qsizetype megabytes = argc > 2 ? QByteArray(argv[2]).toLongLong() : -1;
    const QString memoText = drawsByIssue(draws);
    std::printf("%d draws, newest first:\n", draws);
    checkOnce(window, memoText, draws);
    engineCharts(memoText);
    chart(memoText, draws);
    if (megabytes < 0) {
        longMemo(window, 1);
        longMemo(window, 10);
    } else if (megabytes > 0) {
        longMemo(window, megabytes);
    }
    std::printf("%s\n", allHold ? "all checks hold" : "A CHECK FAILED");
    return allHold ? 0 : 1;
}
