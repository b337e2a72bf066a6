// SPDX-License-Identifier: MIT
// The window's two work handlers timed in process, from the click to the memo holding the
// text: "缩水" with nothing set (100 survivors) and "处理" with two pasted 1 MB bases.
// "and painted" variants also let the event loop lay out and paint the result.
#include "shownwindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>
#include <random>

namespace {

// Benchmark functions receive only their state, so they reach the window through this pointer;
// main sets it before any of them runs, and the window lives until main returns.
const ShownWindow *theWindow = nullptr;

template <typename T> T *control(const char *name)
{
    return theWindow->control<T>(name);
}

// A pasted base: random two-digit numbers separated by blanks, a line break after every ten.
QString pastedBase(int bytes, unsigned seed)
{
    // A fixed seed gives the same text on every run, so timings of different runs compare like
    // with like.
    std::mt19937 random(seed);
    QString text;
    // Each pass adds three characters, so the text ends at most two past `bytes`: for 1,048,576 it
    // takes 349,526 passes and holds 1,048,578.
    text.reserve(bytes + 4);
    int onLine = 0;
    while (text.size() < bytes) {
        const auto n = static_cast<char16_t>(random() % 100);
        text += QChar(static_cast<char16_t>(u'0' + n / 10));
        text += QChar(static_cast<char16_t>(u'0' + n % 10));
        text += ++onLine % 10 == 0 ? u'\n' : u' ';
    }
    return text;
}

// Bringing the tab forward and looking up the controls stay outside the loop and are not timed;
// clearing the result is timed with the click.
void filterClick(benchmark::State &state, bool painted)
{
    theWindow->bringToFront(control<QWidget>("tsCode"));
    auto *button = control<QPushButton>("btnFilter");
    auto *result = control<QPlainTextEdit>("edtResult");
    for (auto _ : state) {
        // Without this, the text of the previous iteration could satisfy the count below even if
        // the click wrote nothing.
        result->clear();
        QTest::mouseClick(button, Qt::LeftButton);
        if (painted)
            QApplication::processEvents();
        if (result->document()->blockCount() != 11) // ten lines and the closing empty one
            state.SkipWithError("the result memo does not hold 100 numbers");
    }
}

void BM_WindowFilterClick(benchmark::State &state)
{
    filterClick(state, false);
}
void BM_WindowFilterClickPainted(benchmark::State &state)
{
    filterClick(state, true);
}

void fundusClick(benchmark::State &state, bool painted)
{
    // Different seeds keep the two bases from being the same text.
    const QString baseA = pastedBase(static_cast<int>(state.range(0)), 1);
    const QString baseB = pastedBase(static_cast<int>(state.range(0)), 2);
    theWindow->bringToFront(control<QWidget>("tsFundusJoinAnd"));
    auto *button = control<QPushButton>("btnFundusJoinAnd");
    auto *memoA = control<QPlainTextEdit>("edtFundusA");
    auto *memoB = control<QPlainTextEdit>("edtFundusB");
    auto *result = control<QPlainTextEdit>("edtResult");
    for (auto _ : state) {
        // Filling the memos and laying them out is kept off the clock; the events are processed
        // before timing resumes, or that pending work would be charged to the painted variant.
        state.PauseTiming();
        memoA->setPlainText(baseA);
        memoB->setPlainText(baseB);
        result->clear();
        QApplication::processEvents();
        state.ResumeTiming();
        QTest::mouseClick(button, Qt::LeftButton);
        if (painted)
            QApplication::processEvents();
        if (result->toPlainText().isEmpty())
            state.SkipWithError("no result");
    }
    // Counts both bases at their nominal size: 2 × 1,048,576 = 2,097,152 bytes an iteration.
    state.SetBytesProcessed(state.iterations() * 2 * state.range(0));
}

void BM_WindowFundusClick(benchmark::State &state)
{
    fundusClick(state, false);
}
void BM_WindowFundusClickPainted(benchmark::State &state)
{
    fundusClick(state, true);
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first.
    ShownWindow::useOffscreenByDefault();
    QApplication app(argc, argv);
    const ShownWindow window;
    theWindow = &window;

    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("WindowFilterClick", BM_WindowFilterClick)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("WindowFilterClickPainted", BM_WindowFilterClickPainted)
        ->Unit(benchmark::kMicrosecond);
    // The argument arrives as `state.range(0)`, the size of each base.
    benchmark::RegisterBenchmark("WindowFundusClick", BM_WindowFundusClick)
        ->Arg(1 << 20)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("WindowFundusClickPainted", BM_WindowFundusClickPainted)
        ->Arg(1 << 20)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
