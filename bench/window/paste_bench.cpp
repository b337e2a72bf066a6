// SPDX-License-Identifier: MIT
// A 10 MB paste into the window, offscreen: into base A (with a small base B) and "处理", and
// into junk memo B and "缩水"; then one unbroken line of a million digits into base A. Prints
// how long the paste, the click and the paint after it take, checks that every number is kept,
// and that the window answers typing afterwards.
#include "benchchecks.h"
#include "engine/text.h"
#include "shownwindow.h"
#include "ui/controls/itemgroup.h"
#include "ui/text/codepage.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <cstdio>
#include <memory>
#include <random>

namespace {

const ShownWindow *theWindow = nullptr;

template <typename T> T *control(const char *name)
{
    return theWindow->control<T>(name);
}

// Random numbers from 00 to `below` - 1, separated by blanks, a line break after every ten.
QString pastedNumbers(qsizetype bytes, int below, char separator)
{
    std::mt19937 random(7);
    QString text;
    text.reserve(bytes + 4);
    int onLine = 0;
    while (text.size() < bytes) {
        const auto n = static_cast<int>(random() % static_cast<unsigned>(below));
        text += QChar(static_cast<char16_t>(u'0' + n / 10));
        text += QChar(static_cast<char16_t>(u'0' + n % 10));
        text += ++onLine % 10 == 0 ? QChar(u'\n') : QChar::fromLatin1(separator);
    }
    return text;
}

// Pastes `text` into the memo through the clipboard and Ctrl+V, as a person would.
double paste(QPlainTextEdit *memo, const QString &text)
{
    theWindow->bringToFront(memo);
    memo->clear();
    QApplication::clipboard()->setText(text);
    memo->setFocus();
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    const double pasted = msSince(clock);
    std::printf("  paste %.1f MB into %s: %.0f ms\n", static_cast<double>(text.size()) / (1 << 20),
                qPrintable(memo->objectName()), pasted);
    clock.restart();
    QApplication::processEvents();
    std::printf("  layout and paint after the paste: %.0f ms\n", msSince(clock));
    return pasted;
}

void clickAndPaint(const char *buttonName)
{
    auto *button = control<QPushButton>(buttonName);
    theWindow->bringToFront(button);
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(button, Qt::LeftButton);
    std::printf("  click %s to the memos holding the text: %.0f ms\n", buttonName, msSince(clock));
    clock.restart();
    QApplication::processEvents();
    std::printf("  layout and paint after the click: %.0f ms\n", msSince(clock));
}

// Types a digit into the previous-draw entry and times until the entry holds it.
void answersTyping()
{
    auto *entry = control<QLineEdit>("edtPreHM");
    theWindow->bringToFront(entry);
    entry->setFocus();
    const QString before = entry->text();
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(entry, Qt::Key_5);
    QApplication::processEvents();
    std::printf("  a key typed into edtPreHM afterwards, until shown: %.1f ms\n", msSince(clock));
    check(entry->text() == before + u'5', "the window answers typing afterwards");
    entry->clear();
}

void pasteIntoBase(qsizetype bytes)
{
    std::printf("base A, %.0f MB pasted, base B \"33 90 20\", union:\n",
                static_cast<double>(bytes) / (1 << 20));
    const QString text = pastedNumbers(bytes, 100, ' ');
    auto *memoA = control<QPlainTextEdit>("edtFundusA");
    paste(memoA, text);
    check(memoA->toPlainText() == text, "base A holds the pasted text");
    control<QPlainTextEdit>("edtFundusB")->setPlainText(QStringLiteral("33 90 20"));
    auto *operation = control<ItemGroup>("rgFundusJoinAnd");
    QTest::mouseClick(operation, Qt::LeftButton, {}, operation->itemRect(1).center());
    clickAndPaint("btnFundusJoinAnd");

    const std::string expected = engine::NormalizeMemo(toCodePage(text, engine::TextBox::Memo), 2);
    const std::string shown = toCodePage(memoA);
    // The memo gives back its text without the closing line break.
    check(shown + '\n' == expected || shown == expected,
          "normalised base A holds every pair, in order");
    check(control<QPlainTextEdit>("edtResult")->toPlainText().count(u' ') +
                  control<QPlainTextEdit>("edtResult")->toPlainText().count(u'\n') >=
              99,
          "the union shows all 100 numbers");
    answersTyping();
}

void pasteIntoJunk(qsizetype bytes)
{
    std::printf("junk memo B, %.0f MB of numbers 00-89 pasted, \"缩水\":\n",
                static_cast<double>(bytes) / (1 << 20));
    const QString text = pastedNumbers(bytes, 90, ',');
    auto *memo = control<QPlainTextEdit>("edtJunkB");
    paste(memo, text);
    check(memo->toPlainText() == text, "junk memo B holds the pasted text");
    clickAndPaint("btnFilter");
    check(control<QPlainTextEdit>("edtResult")->toPlainText().trimmed() ==
              QStringLiteral("90 91 92 93 94 95 96 97 98 99"),
          "only 90-99 survive");
    answersTyping();
    memo->clear();
}

// One unbroken run of digits, as a base copied from somewhere without separators, then a key
// typed at its end.
void pasteOneLine(qsizetype digits)
{
    std::printf("base A, one line of %lld digits pasted:\n", static_cast<long long>(digits));
    QString text(digits, Qt::Uninitialized);
    for (qsizetype i = 0; i < digits; ++i)
        text[i] = QChar(static_cast<char16_t>(u'0' + (i * 7) % 10));
    auto *memoA = control<QPlainTextEdit>("edtFundusA");
    paste(memoA, text);
    check(memoA->toPlainText() == text, "base A holds the pasted line");
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(memoA, Qt::Key_5);
    QApplication::processEvents();
    std::printf("  a key typed at its end, until shown: %.1f ms\n", msSince(clock));
    check(memoA->toPlainText() == text + u'5', "base A takes the key");
    memoA->clear();
}

} // namespace

int main(int argc, char *argv[])
{
    ShownWindow::useOffscreenByDefault();
    QApplication app(argc, argv);
    const ShownWindow window;
    theWindow = &window;

    const qsizetype megabytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 10;
    QElapsedTimer total;
    total.start();
    pasteIntoJunk(megabytes << 20);
    pasteIntoBase(megabytes << 20);
    pasteOneLine(1'000'000);
    std::printf("total %.1f s; %s\n", msSince(total) / 1000,
                allHold ? "all checks hold" : "A CHECK FAILED");
    return allHold ? 0 : 1;
}
