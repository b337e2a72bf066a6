// SPDX-License-Identifier: MIT
// A 1 MB and a 10 MB memo of past draws (some 73,000 and 730,000 lines, as results pages list
// them) checked on the check tab, offscreen: prints how long the handler takes from the click to
// the report in its memo, what the conversion and the reading cost on their own, the longest time
// the window went without answering meanwhile, and how long a key typed into it afterwards takes.
// Usage: varnok_check_bench [MEGABYTES]   (default 1, then 10)
#include "benchchecks.h"
#include "engine/draws.h"
#include "pasteddraws.h"
#include "ui/controls/itemgroup.h"
#include "ui/controls/reportview.h"
#include "ui/text/codepage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

const ShownWindow *theWindow = nullptr;

template <typename T> T *control(const char *name)
{
    return theWindow->control<T>(name);
}

// The scheme: tens digits 0-6 kept, the sum tail 9 excluded, the previous draw in its entry.
void setScheme()
{
    auto *decade = control<ItemGroup>("cgDecade");
    theWindow->bringToFront(decade);
    for (int digit = 0; digit <= 6; ++digit)
        QTest::mouseClick(decade, Qt::LeftButton, {}, decade->itemRect(digit).center());
    control<QLineEdit>("edtPreHM")->setText(QStringLiteral("12345"));
}

// The two steps before the check, one by one, on the same memo: the conversion and the reading
// are linear in the memo's size.
void steps(const QString &memoText)
{
    QElapsedTimer clock;
    clock.start();
    const std::string codePage = toCodePage(memoText, engine::TextBox::Memo);
    std::printf("  the memo to code-page text: %.0f ms\n", msSince(clock));
    clock.restart();
    const engine::DrawList draws = engine::readDraws(codePage);
    std::printf("  reading %zu draws: %.0f ms\n", draws.draws.size(), msSince(clock));
}

void checkDraws(qsizetype bytes)
{
    int lines = 0;
    const QString text = pastedDraws(bytes, &lines);
    std::printf("%.0f MB of draws, %d lines, checked:\n", static_cast<double>(bytes) / (1 << 20),
                lines);
    auto *tabs = control<QTabWidget>("pcFilter");
    tabs->setCurrentIndex(tabs->count() - 1);
    QApplication::processEvents();
    auto *memo = control<QPlainTextEdit>("edtCheckDraws");
    auto *report = control<ReportView>("edtCheckReport");
    memo->setPlainText(text);
    QApplication::processEvents();
    steps(memo->toPlainText());

    auto *button = control<QPushButton>("btnCheck");
    // The second press checks again over the report of the first, which goes as the new one
    // comes in.
    for (const char *press : {"验证, click to the report in its memo",
                              "验证 again, over that report, click to the new report"}) {
        AnswerWatch watch;
        watch.start();
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(button, Qt::LeftButton);
        std::printf("  the click handler returns: %.0f ms\n", msSince(clock));
        check(!button->isEnabled(), "the button is disabled while the check runs");
        // Done when the whole report is in and the button is back, whether the handler wrote
        // it or a worker did.
        AnswerWatch::waitFor([report, button] { return !report->isEmpty() && button->isEnabled(); },
                             30 * 60'000);
        watch.stop();
        printAnswering(press, msSince(clock), watch);
        check(button->isEnabled(), "the button is enabled again");
        clock.restart();
        QApplication::processEvents();
        std::printf("  layout and paint after it: %.0f ms\n", msSince(clock));
        check(report->text().startsWith(QStringLiteral("验证 ")), "the report is shown");
        check(report->text().count(u'\n') > lines / 2, "it has a line per draw");
    }

    // Its last line, reached from the keyboard.
    report->setFocus();
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(report, Qt::Key_End, Qt::ControlModifier);
    report->viewport()->repaint();
    std::printf("  Ctrl+End in the report, until painted: %.1f ms\n", msSince(clock));
    check(report->topLine() > lines / 2, "the report shows its end");

    auto *entry = control<QLineEdit>("edtPreHM");
    theWindow->bringToFront(entry);
    entry->setFocus();
    clock.restart();
    QTest::keyClick(entry, Qt::Key_5);
    QApplication::processEvents();
    std::printf("  a key typed into edtPreHM afterwards, until shown: %.1f ms\n", msSince(clock));
    check(entry->text() == QStringLiteral("123455"), "the window answers typing afterwards");
    entry->setText(QStringLiteral("12345"));
}

} // namespace

int main(int argc, char *argv[])
{
    ShownWindow::useOffscreenByDefault();
    QApplication app(argc, argv);
    std::printf("a first touch of a fresh page costs this machine %.2f µs\n",
                firstTouchMicroseconds());
    const ShownWindow window;
    theWindow = &window;
    setScheme();
    if (argc > 1) {
        checkDraws(QByteArray(argv[1]).toLongLong() << 20);
    } else {
        checkDraws(qsizetype{1} << 20);
        checkDraws(qsizetype{10} << 20);
    }
    std::printf("%s\n", allHold ? "all checks hold" : "A CHECK FAILED");
    return allHold ? 0 : 1;
}
