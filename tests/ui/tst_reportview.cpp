// SPDX-License-Identifier: MIT
// The report box as a person reads a report in it: scrolled, selected with the keyboard and the
// mouse, copied, its menu, the keys it keeps from the window, and what a screen reader gets.
#include "ui/controls/reportview.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <random>

namespace {

// "第1行" ... "第n行", a line each.
QString numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("第%1行 12345 45").arg(i);
    return lines.join(u'\n');
}

// A window holding a report box 300 by 200 and, after it, a box to take the focus.
struct Shown
{
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    ReportView *view = new ReportView(window.get());
    QWidget *after = new QWidget(window.get());

    explicit Shown(const QString &text)
    {
        view->setGeometry(0, 0, 300, 200);
        after->setGeometry(0, 210, 300, 20);
        after->setFocusPolicy(Qt::StrongFocus);
        window->resize(300, 240);
        view->setText(text);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qFatal("window not exposed");
        view->setFocus();
    }
};

void keys(QWidget *target, const QList<QKeyCombination> &combinations)
{
    for (const QKeyCombination combination : combinations)
        QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
}

} // namespace

class TstReportView : public QObject
{
    Q_OBJECT

private slots:
    void linesOfTheText_data();
    void linesOfTheText();
    void keyboardSelects_data();
    void keyboardSelects();
    void longReportScrollsToItsEnd();
    void wrappedLineIsWalkedRowByRow();
    void wheelScrollsByRows();
    void mouseSelects();
    void contextMenuCopiesAndSelectsAll();
    void keepsTypingKeysFromTheWindow();
    void screenReaderReadsIt();
    void randomUseKeepsItsPlace();
};

void TstReportView::linesOfTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << QString() << QStringList{QString()};
    QTest::newRow("one line") << QStringLiteral("中 2 期")
                              << QStringList{QStringLiteral("中 2 期")};
    QTest::newRow("blank line between")
        << QStringLiteral("a\n\nb")
        << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")};
    QTest::newRow("ends in a break")
        << QStringLiteral("a\nb\n")
        << QStringList{QStringLiteral("a"), QStringLiteral("b"), QString()};
}

// A text's lines as the box shows them, a line's break counting with the line before it.
void TstReportView::linesOfTheText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    const ReportText report(text);
    QCOMPARE(report.lineCount(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QCOMPARE(report.line(i).toString(), lines[i]);
        QCOMPARE(report.lineAt(report.lineStart(i)), i);
        QCOMPARE(report.lineAt(report.lineStart(i) + report.lineLength(i)), i);
    }
}

void TstReportView::keyboardSelects_data()
{
    QTest::addColumn<QList<QKeyCombination>>("pressed");
    QTest::addColumn<QString>("copied");
    const QKeyCombination shiftDown(Qt::ShiftModifier, Qt::Key_Down);
    const QKeyCombination shiftRight(Qt::ShiftModifier, Qt::Key_Right);
    QTest::newRow("two lines down")
        << QList{shiftDown, shiftDown} << QStringLiteral("第1行 12345 45\n第2行 12345 45\n");
    QTest::newRow("three characters")
        << QList{shiftRight, shiftRight, shiftRight} << QStringLiteral("第1行");
    QTest::newRow("to the line's end")
        << QList{QKeyCombination(Qt::Key_Down), QKeyCombination(Qt::ShiftModifier, Qt::Key_End)}
        << QStringLiteral("第2行 12345 45");
    QTest::newRow("back over a break")
        << QList{QKeyCombination(Qt::Key_Down), QKeyCombination(Qt::ShiftModifier, Qt::Key_Left)}
        << QStringLiteral("\n");
    QTest::newRow("all") << QList{QKeyCombination(Qt::ControlModifier, Qt::Key_A)}
                         << numberedLines(3);
    QTest::newRow("nothing: the clipboard keeps its text")
        << QList{QKeyCombination(Qt::Key_Down)} << QStringLiteral("before");
}

// The keyboard selects from the caret, and Ctrl+C copies what is selected, breaks as "\n".
void TstReportView::keyboardSelects()
{
    QFETCH(QList<QKeyCombination>, pressed);
    QFETCH(QString, copied);
    Shown shown(numberedLines(3));
    QApplication::clipboard()->setText(QStringLiteral("before"));
    keys(shown.view, pressed);
    keys(shown.view, {QKeyCombination(Qt::ControlModifier, Qt::Key_C)});
    QCOMPARE(QApplication::clipboard()->text(), copied);
    // Tab leaves the box, as it leaves a memo.
    QTest::keyClick(shown.view, Qt::Key_Tab);
    QVERIFY(shown.after->hasFocus());
}

// A report longer than the box scrolls: Ctrl+End shows its last line with the caret after it,
// Ctrl+Home its first; the scroll bar reaches just as far.
void TstReportView::longReportScrollsToItsEnd()
{
    Shown shown(numberedLines(100000));
    QScrollBar *bar = shown.view->verticalScrollBar();
    QVERIFY(bar->isVisible());
    QCOMPARE(shown.view->topLine(), 0);
    keys(shown.view, {QKeyCombination(Qt::ControlModifier, Qt::Key_End)});
    QCOMPARE(shown.view->cursorPosition(), shown.view->text().size());
    QVERIFY(shown.view->topLine() > 99000);
    QCOMPARE(shown.view->topLine(), bar->value());
    const QRect caret = shown.view->cursorRect(shown.view->cursorPosition());
    QVERIFY(caret.top() >= 0);
    QVERIFY(caret.bottom() < shown.view->viewport()->height());
    // The bar's end is the view's end: nothing past the last line.
    const qsizetype endTop = shown.view->topLine();
    bar->setValue(bar->maximum());
    QCOMPARE(shown.view->topLine(), endTop);
    keys(shown.view, {QKeyCombination(Qt::ControlModifier, Qt::Key_Home)});
    QCOMPARE(shown.view->topLine(), 0);
    QCOMPARE(bar->value(), 0);
    // Page Down moves on by about a box of lines.
    keys(shown.view, {QKeyCombination(Qt::Key_PageDown)});
    const qsizetype line = ReportText(shown.view->text()).lineAt(shown.view->cursorPosition());
    QVERIFY(line > 5);
    QVERIFY(line < 20);
}

// A line wider than the box wraps; Down walks its rows before the next line, and End ends the
// row the caret is on.
void TstReportView::wrappedLineIsWalkedRowByRow()
{
    const QString wide = QStringLiteral("2026-12-16 第2026346期 ").repeated(10);
    Shown shown(wide + QStringLiteral("\n下一行"));
    const QRect first = shown.view->cursorRect(0);
    keys(shown.view, {QKeyCombination(Qt::Key_Down)});
    const qsizetype onSecondRow = shown.view->cursorPosition();
    QVERIFY(onSecondRow > 0);
    QVERIFY(onSecondRow < wide.size());
    QVERIFY(shown.view->cursorRect(onSecondRow).top() > first.top());
    keys(shown.view,
         {QKeyCombination(Qt::Key_Home), QKeyCombination(Qt::ShiftModifier, Qt::Key_End)});
    const QString row = shown.view->selectedText();
    QVERIFY(!row.isEmpty());
    QVERIFY(!row.contains(u'\n'));
    QVERIFY(wide.contains(row));
    QVERIFY(row.size() < wide.size() - 1);
    keys(shown.view, {QKeyCombination(Qt::ControlModifier, Qt::Key_End)});
    QCOMPARE(shown.view->cursorPosition(), shown.view->text().size());
}

// The wheel scrolls three rows a notch, through a line taller than the box too, and stops with
// the last row at the bottom.
void TstReportView::wheelScrollsByRows()
{
    const auto turn = [](ReportView *view, int notches) {
        QWidget *viewport = view->viewport();
        const QPoint at = viewport->rect().center();
        QWheelEvent wheel(at, viewport->mapToGlobal(at), {}, QPoint(0, -120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
    };
    Shown tall(QStringLiteral("中").repeated(3000));
    const int firstRowTop = tall.view->cursorRect(0).top();
    turn(tall.view, 1);
    QCOMPARE(tall.view->topLine(), 0);
    QVERIFY(tall.view->cursorRect(0).top() < firstRowTop);
    turn(tall.view, 1000);
    const QRect end = tall.view->cursorRect(tall.view->text().size());
    QVERIFY(end.bottom() < tall.view->viewport()->height());
    QVERIFY(end.bottom() > tall.view->viewport()->height() - 3 * end.height());
    turn(tall.view, -1000);
    QCOMPARE(tall.view->cursorRect(0).top(), firstRowTop);

    Shown lines(numberedLines(1000));
    turn(lines.view, 2);
    QCOMPARE(lines.view->topLine(), 2 * QApplication::wheelScrollLines());
    turn(lines.view, 100000);
    QCOMPARE(lines.view->topLine(), lines.view->verticalScrollBar()->maximum());
}

// Dragging selects from the press to the release; a double click selects a word.
void TstReportView::mouseSelects()
{
    Shown shown(numberedLines(5));
    QWidget *viewport = shown.view->viewport();
    const QRect line1 = shown.view->cursorRect(0);
    const QRect line3 = shown.view->cursorRect(ReportText(shown.view->text()).lineStart(2));
    const QPoint from(line1.left() + 1, line1.center().y());
    const QPoint to(line3.left() + 1, line3.center().y());
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    QTest::mouseMove(viewport, to);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    QCOMPARE(shown.view->selectedText(), QStringLiteral("第1行 12345 45\n第2行 12345 45\n"));
    // Shift and a click carry the selection on.
    const QRect line4 = shown.view->cursorRect(ReportText(shown.view->text()).lineStart(3));
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier,
                      QPoint(line4.left() + 1, line4.center().y()));
    QCOMPARE(shown.view->selectionStart(), 0);
    QCOMPARE(shown.view->selectedText().count(u'\n'), 3);

    const qsizetype digits = shown.view->text().indexOf(QStringLiteral("12345"));
    const QRect inDigits = shown.view->cursorRect(digits + 2);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, inDigits.center());
    QCOMPARE(shown.view->selectedText(), QStringLiteral("12345"));
}

// The right button's menu: copy, greyed without a selection, and select all. Escape closes the
// menu and leaves the window.
void TstReportView::contextMenuCopiesAndSelectsAll()
{
    Shown shown(numberedLines(3));
    QWidget *viewport = shown.view->viewport();
    const auto openMenu = [&] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                                viewport->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(viewport, &event);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !QTest::qWaitForWindowExposed(menu))
            return static_cast<QMenu *>(nullptr);
        return menu;
    };
    QMenu *menu = openMenu();
    QVERIFY(menu);
    auto *copy = menu->findChild<QAction *>(QStringLiteral("edit-copy"));
    auto *all = menu->findChild<QAction *>(QStringLiteral("select-all"));
    QVERIFY(copy && all);
    QVERIFY(!copy->isEnabled());
    QVERIFY(all->isEnabled());
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(shown.window->isVisible());
    QVERIFY(!shown.view->hasSelection());

    // Chosen with the mouse, as a person chooses them.
    const auto choose = [](QMenu *open, const QString &name) {
        QAction *action = open->findChild<QAction *>(name);
        QTest::mouseClick(open, Qt::LeftButton, {}, open->actionGeometry(action).center());
    };
    menu = openMenu();
    QVERIFY(menu);
    choose(menu, QStringLiteral("select-all"));
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(shown.view->selectedText(), numberedLines(3));
    menu = openMenu();
    QVERIFY(menu);
    QVERIFY(menu->findChild<QAction *>(QStringLiteral("edit-copy"))->isEnabled());
    QApplication::clipboard()->clear();
    choose(menu, QStringLiteral("edit-copy"));
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(QApplication::clipboard()->text(), numberedLines(3));
}

// With the focus in the report, typing keys stay with it, as in any memo; the window's
// Ctrl+Enter and F5 still reach the window.
void TstReportView::keepsTypingKeysFromTheWindow()
{
    Shown shown(numberedLines(3));
    const auto shortcut = [&](QKeySequence key) {
        auto *made = new QShortcut(key, shown.window.get());
        made->setContext(Qt::WindowShortcut);
        return std::make_unique<QSignalSpy>(made, &QShortcut::activated);
    };
    const auto letter = shortcut(QKeySequence(Qt::Key_A));
    const auto copy = shortcut(QKeySequence::Copy);
    const auto ctrlEnter = shortcut(QKeySequence(Qt::ControlModifier | Qt::Key_Return));
    const auto f5 = shortcut(QKeySequence(Qt::Key_F5));
    QTest::keyClick(shown.view, Qt::Key_A);
    QTest::keyClick(shown.view, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(shown.view, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(shown.view, Qt::Key_F5);
    QCOMPARE(letter->count(), 0);
    QCOMPARE(copy->count(), 0);
    QCOMPARE(ctrlEnter->count(), 1);
    QCOMPARE(f5->count(), 1);
}

// A screen reader finds a read-only multi-line text with its name, its text, the caret and the
// selection.
void TstReportView::screenReaderReadsIt()
{
    Shown shown(numberedLines(3));
    shown.view->setAccessibleName(QStringLiteral("验证报告"));
    QAccessibleInterface *report = QAccessible::queryAccessibleInterface(shown.view);
    QVERIFY(report);
    QCOMPARE(report->role(), QAccessible::EditableText);
    QCOMPARE(report->text(QAccessible::Name), QStringLiteral("验证报告"));
    QVERIFY(report->state().readOnly);
    QVERIFY(report->state().multiLine);
    QAccessibleTextInterface *text = report->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), numberedLines(3).size());
    QCOMPARE(text->text(0, 4), QStringLiteral("第1行 "));
    QCOMPARE(text->selectionCount(), 0);
    text->setSelection(0, 2, 5);
    QCOMPARE(shown.view->selectedText(), QStringLiteral("行 1"));
    int start = 0;
    int end = 0;
    text->selection(0, &start, &end);
    QCOMPARE(start, 2);
    QCOMPARE(end, 5);
    QCOMPARE(text->cursorPosition(), 5);
    const QRect second = text->characterRect(1);
    QCOMPARE(text->offsetAtPoint(QPoint(second.left() + 1, second.center().y())), 1);
}

// Seeded random keys, clicks, drags, wheel turns, widths and texts (wrapped lines, blank lines,
// an empty text): the caret, the selection and the top line stay within the text throughout.
void TstReportView::randomUseKeepsItsPlace()
{
    std::mt19937 random(20261218);
    const auto pick = [&](int count) {
        return static_cast<int>(random() % static_cast<unsigned>(count));
    };
    const QStringList texts{numberedLines(300), QString(), QStringLiteral("\n\n\n"),
                            QStringLiteral("2026-12-16 第2026346期 ").repeated(40) + u'\n' +
                                numberedLines(50),
                            QStringLiteral("中").repeated(3000)};
    Shown shown(texts[0]);
    ReportView *view = shown.view;
    QWidget *viewport = view->viewport();
    const QList<Qt::Key> keys{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down,
                              Qt::Key_Home, Qt::Key_End,   Qt::Key_PageUp, Qt::Key_PageDown,
                              Qt::Key_A,    Qt::Key_C};
    const QList<Qt::KeyboardModifiers> modifiers{Qt::NoModifier, Qt::ShiftModifier,
                                                 Qt::ControlModifier,
                                                 Qt::ControlModifier | Qt::ShiftModifier};
    for (int event = 0; event < 3000; ++event) {
        const QPoint point(pick(viewport->width() + 40) - 20, pick(viewport->height() + 40) - 20);
        switch (pick(8)) {
        case 0:
            view->setText(texts[pick(texts.size())]);
            break;
        case 1:
            view->resize(40 + pick(400), 30 + pick(300));
            break;
        case 2:
            QTest::mousePress(viewport, Qt::LeftButton, {}, point);
            break;
        case 3:
            QTest::mouseMove(viewport, point);
            break;
        case 4:
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, point);
            break;
        case 5: {
            QWheelEvent wheel(point, viewport->mapToGlobal(point), {},
                              QPoint(0, pick(2) ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &wheel);
            break;
        }
        default: {
            // A key that moves the caret brings it into view.
            const qsizetype before = view->cursorPosition();
            const Qt::Key key = keys[pick(keys.size())];
            QTest::keyClick(view, key, modifiers[pick(modifiers.size())]);
            // Select all leaves the view where it is, as in a memo.
            if (view->cursorPosition() != before && key != Qt::Key_A)
                QVERIFY(view->cursorRect(view->cursorPosition()).intersects(viewport->rect()));
            break;
        }
        }
        if (!view->hasFocus())
            view->setFocus();
        viewport->repaint();
        const qsizetype size = view->text().size();
        const ReportText lines(view->text());
        QVERIFY(view->cursorPosition() >= 0 && view->cursorPosition() <= size);
        QVERIFY(view->selectionStart() >= 0 && view->selectionEnd() <= size);
        QCOMPARE(view->selectedText(),
                 view->text().mid(view->selectionStart(),
                                  view->selectionEnd() - view->selectionStart()));
        QVERIFY(view->topLine() >= 0 && view->topLine() < lines.lineCount());
        QCOMPARE(view->topLine(), view->verticalScrollBar()->value());
    }
}

QTEST_MAIN(TstReportView)
#include "tst_reportview.moc"
