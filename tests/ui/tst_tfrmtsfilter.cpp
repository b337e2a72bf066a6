// SPDX-License-Identifier: MIT
// The window as a person uses it: clicks and typing on controls found by their object names.
#include "windowsteps.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace {

// Clicks an item of an open menu as a hand does, the pointer moving onto it first: Qt 6.8's
// menus close on a press where the pointer has not moved since they opened, and trigger only the
// item they show as the one under the pointer. On a desktop (Wine) an enter or leave that the
// window system sends late can take that back, so the pointer moves on until the item holds.
void clickMenuItem(QMenu *menu, QAction *item)
{
    // A loaded machine under Wine can take longer than the default five seconds to show it.
    QVERIFY(QTest::qWaitForWindowExposed(menu, 20000));
    // The centre is in the menu's own coordinates, and both the moves and the final click use it,
    // so the click lands exactly where the pointer last stood.
    const QPoint target = menu->actionGeometry(item).center();
    // Walks the pointer onto the item and reports whether the menu now shows that item as its
    // active one. The answer is needed because a move alone does not prove that the highlight
    // stayed.
    const auto moveOnto = [&] {
        // Nine moves run from 8 pixels left of the centre to the centre itself (step 0), so even a
        // pointer already resting on the target makes real movement before the click.
        for (int step = 8; step >= 0; --step)
            QTest::mouseMove(menu->windowHandle(), target - QPoint(step, 0));
        return menu->activeAction() == item;
    };
    // QTRY_VERIFY evaluates its expression again until it holds or the time runs out, so every
    // retry walks the pointer over the item anew. As with any QVERIFY in a helper, a failure
    // returns from this function only, and the calling test goes on to its own checks.
    QTRY_VERIFY(moveOnto());
    QTest::mouseClick(menu, Qt::LeftButton, {}, target);
}

// Collects the indexes of the ticked items in ascending order, whatever order they were ticked in.
// Callers can therefore compare with a plain ascending list.
QList<int> checkedItems(QWidget *window, const QString &groupName)
{
    const auto *group = control<CheckGroup>(window, groupName);
    QList<int> items;
    for (int i = 0; i < group->count(); ++i) {
        if (group->isChecked(i))
            items << i;
    }
    return items;
}

// Both ends are included, so range(30, 39) holds ten numbers. With first greater than last the
// loop does not run and the list is empty.
QList<int> range(int first, int last)
{
    QList<int> values;
    for (int v = first; v <= last; ++v)
        values << v;
    return values;
}

// The result memo's text for these numbers: ten to a line, every line ended.
QString resultText(const QList<int> &numbers)
{
    QString text;
    // The separator goes in front of each number but the first: a line break when the index is a
    // multiple of ten, a blank otherwise. Index 10 thus starts the second line, and no line ends
    // in a blank.
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            text += i % 10 == 0 ? u'\n' : u' ';
        // Width 2 with a zero as fill, so 5 becomes "05"; without it the numbers below 10 would
        // not match the memo.
        text += QStringLiteral("%1").arg(numbers.at(i), 2, 10, QLatin1Char('0'));
    }
    // The final line break is added even when there are no numbers, so an empty list gives "\n"
    // and not an empty string. The rows in which no number survives depend on this.
    return text + u'\n';
}

// The text of the count line without a line break; sharedScheme() adds one where a scheme needs
// it. countLine(0) is what a run without survivors shows, while a panel that was cleared has an
// empty string instead.
QString countLine(qsizetype count)
{
    return QStringLiteral("本次投注：后二 %1注").arg(count);
}

// Opens the copy menu with the button and clicks one of its items.
void chooseFromCopyMenu(QWidget *window, const QString &actionName)
{
    // The press must come first, since it is what opens the menu. The menu is then taken from the
    // application as the active popup and not looked up by name, so what is clicked is the menu
    // really on screen.
    run(window, {QStringLiteral("press btnCopy")});
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    // Stops the whole program: a QVERIFY here would only return to the caller, which would go on
    // as if the item had been chosen, and going on without a menu would use a null pointer.
    if (!menu)
        qFatal("the copy menu did not open");
    clickMenuItem(menu, control<QAction>(window, actionName));
}

// Chooses an item of the copy menu and closes every message box it opens, each given back as
// "name|caption|text|icon". The boxes are looked for until they open: the pointer's way onto
// the menu item runs the event loop before the click that opens them.
QStringList chooseClosingBoxes(QWidget *window, const QString &actionName)
{
    // Filled by the timer's handler through a reference. That is sound because the timer is local
    // too and is stopped before the list is returned.
    QStringList boxes;
    QTimer closer;
    // The click that opens a modal box does not come back until the box is closed, so the box has
    // to be read and closed from a timer that keeps firing inside the box's own event loop. A box
    // that opens after another was accepted is caught by a later tick.
    QObject::connect(&closer, &QTimer::timeout, window, [&boxes] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            // The name, caption and text fill the first three places in one pass, and the icon's
            // enum value follows as a number. The expected strings of the paste tests are built in
            // the same order.
            boxes << QStringLiteral("%1|%2|%3|%4")
                         .arg(box->objectName(), box->windowTitle(), box->text())
                         .arg(static_cast<int>(box->icon()));
            // Must come after the record is taken: accepting ends the box's event loop and lets
            // the blocked click return.
            box->accept();
        }
    });
    closer.start(10);
    chooseFromCopyMenu(window, actionName);
    // Gives events still waiting after the choice a turn while the timer is running; once it is
    // stopped, a box that opened would be neither recorded nor closed.
    QCoreApplication::processEvents();
    closer.stop();
    return boxes;
}

// A scheme as "复制方案" writes it: the heading, the lines of the conditions, then the numbers
// as the result panel shows them.
QString sharedScheme(const QString &conditions, const QList<int> &numbers)
{
    // The conditions text has to bring its own line break on every line, because nothing is put
    // between it and the numbers. With an empty number list the scheme gets a blank line where the
    // numbers would be, then the count line for 0.
    return QStringLiteral("后二缩水方案\n") + conditions + resultText(numbers) +
           countLine(numbers.size()) + u'\n';
}

// The status bar text, which a successful paste replaces and a rejected one must leave alone.
QString statusText(QWidget *window)
{
    return control<QLabel>(window, QStringLiteral("RzStatusPane1"))->text();
}

} // namespace

// Qt Test calls each private slot as a test, in declared order, and takes the rows for a test from
// the slot of the same name ending in _data. Every test opens its own window, so no control state
// passes from one to the next; the clipboard is shared by the whole application, which is why
// tests that check it set it first.
class TstTFrmTSFilter : public QObject
{
    Q_OBJECT

private slots:
    // A new test has to be declared here as a private slot to be run at all, and a data slot must
    // carry the exact name of its test plus _data; with a different name it would be run as a test
    // of its own.
    void startState();
    void selectAllButtons_data();
    void selectAllButtons();
    void filterWithNothingSet();
    void conditions_data();
    void conditions();
    void sumDifferenceRewrite_data();
    void sumDifferenceRewrite();
    void previousDrawError();
    void maxLengths_data();
    void maxLengths();
    void previousDrawTakesLongPaste();
    void longLineInMemo();
    void quickSelect_data();
    void quickSelect();
    void clearEventOrder_data();
    void clearEventOrder();
    void tabClears_data();
    void tabClears();
    void wholeClear();
    void toleranceControl();
    void toleranceClears_data();
    void toleranceClears();
    void copyMenu_data();
    void copyMenu();
    void copyToBasesThenCombine();
    void escapeClosesTheOpenListOrMenuAlone_data();
    void escapeClosesTheOpenListOrMenuAlone();
    void shareScheme_data();
    void shareScheme();
    void shareSchemeError();
    void pasteScheme_data();
    void pasteScheme();
    void pasteSchemeRejected_data();
    void pasteSchemeRejected();
    void pasteSchemeRoundTrip_data();
    void pasteSchemeRoundTrip();
    void combineBases_data();
    void combineBases();
    void countLineExplains_data();
    void countLineExplains();
    void countLineExplanationOutlivesError();
    void keyboard();
    void windowKeys();
    void ctrlEnter_data();
    void ctrlEnter();
    void tabGeometry();
    void focusMarks_data();
    void focusMarks();
    void toolTipsExplain_data();
    void toolTipsExplain();
    void resultPanelRefusesInputMethod_data();
    void resultPanelRefusesInputMethod();
    void editMenusInChinese_data();
    void editMenusInChinese();
    void nothingClipped();
    void tabStripShowsEveryTab();
};

// Pins the window before anything is touched: titles, fixed size and place, tab captions, and
// every group, switch and entry at its empty or first state. Other tests lean on this, for example
// when they expect a filter run with nothing set to keep all 100 numbers.
void TstTFrmTSFilter::startState()
{
    const auto window = openWindow();
    QCOMPARE(window->objectName(), QStringLiteral("FrmTSFilter"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Varnok二星缩水工具（后二直选号码过滤）"));
    QCOMPARE(QGuiApplication::applicationDisplayName(),
             QStringLiteral("Belvor二星选号工具[免费版]"));
    // Equal minimum and maximum sizes make the window impossible to resize, which is what allows
    // the geometry tests further down to compare exact pixels.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QCOMPARE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint), false);
    QCOMPARE(window->pos(), QPoint(283, 145));

    const auto *tabs = control<QTabWidget>(window.get(), QStringLiteral("pcFilter"));
    QCOMPARE(tabs->count(), 10);
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->tabText(0), QStringLiteral("胆码"));
    QCOMPARE(tabs->tabText(8), QStringLiteral("大底集合"));
    QCOMPARE(tabs->tabText(9), QStringLiteral("验证"));

    const QList<CheckGroup *> groups = window->findChildren<CheckGroup *>();
    // findChildren() goes through all descendants, so the total of 35 covers the groups on every
    // tab, not just the one in front. Adding or removing a check group anywhere changes it.
    QCOMPARE(groups.size(), 13 + 22);
    for (const CheckGroup *group : groups)
        QCOMPARE(group->checkedStates(), QList<bool>(group->count(), false));
    // For the keep/exclude switches item 0 means keep and item 1 exclude, as the scheme tests show
    // by their 保留 and 排除. For the base operation item 0 is the intersection. So every switch
    // starts at its first item.
    const QList<RadioGroup *> switches = window->findChildren<RadioGroup *>();
    QCOMPARE(switches.size(), 13 + 3 + 1);
    for (const RadioGroup *keepSwitch : switches)
        QCOMPARE(keepSwitch->selectedIndex(), 0);
    QCOMPARE(control<RadioGroup>(window.get(), QStringLiteral("rgFundusJoinAnd"))->itemText(0),
             QStringLiteral("AB交集"));
    // Takes in the read-only count line as well as the entries, so this also shows that no run has
    // taken place when the window opens.
    for (const QLineEdit *edit : window->findChildren<QLineEdit *>())
        QCOMPARE(edit->text(), QString());
    for (const Memo *memo : window->findChildren<Memo *>())
        QCOMPARE(memo->toPlainText(), QString());
}

// The enabled column is what this table is about: of the eight select-all buttons only those for
// the sum, the sum tail and the span can be pressed. The other five are shown but disabled.
void TstTFrmTSFilter::selectAllButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("胆码") << "btnDanAll" << false;
    QTest::newRow("定位形态") << "btnModalityAAll" << false;
    QTest::newRow("不定位形态") << "btnModalityBAll" << false;
    QTest::newRow("和值") << "btnSumAll" << true;
    QTest::newRow("合尾") << "btnSumResidueAll" << true;
    QTest::newRow("跨度") << "btnSpanAll" << true;
    QTest::newRow("和差") << "btnOppositeAll" << false;
    QTest::newRow("垃圾组合") << "btnJunkAll" << false;
}

void TstTFrmTSFilter::selectAllButtons()
{
    QFETCH(QString, button);
    QFETCH(bool, enabled);
    const auto window = openWindow();
    auto *pushButton = control<QPushButton>(window.get(), button);
    QCOMPARE(pushButton->text(), QStringLiteral("全选"));
    QCOMPARE(pushButton->isEnabled(), enabled);
}

// With no condition active nothing is filtered out, so 00 to 99 all come back. This is the
// baseline that several other tests use to tell a run from no run.
void TstTFrmTSFilter::filterWithNothingSet()
{
    const auto window = openWindow();
    run(window.get(), {QStringLiteral("press btnFilter")});
    const QString result = text(window.get(), QStringLiteral("edtResult"));
    QCOMPARE(result, resultText(range(0, 99)));
    // Ten lines of ten numbers: nine line breaks between the lines and one after the last.
    QCOMPARE(result.count(u'\n'), 10);
    QCOMPARE(text(window.get(), QStringLiteral("edtResultCount")),
             QStringLiteral("本次投注：后二 100注"));
}

// Each row lists only the settings; the test adds the press on the filter button. Conditions on
// different groups and tabs are joined by "and" until a tolerance is chosen. The row with
// tolerance 2 can be counted backwards: a number fails all three conditions with a tens digit
// other than 3 and 7 (8 choices) and a units digit other than 5 and 7 (8 choices), so 64 drop and
// 36 stay.
void TstTFrmTSFilter::conditions_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("survivors");
    // An item's index in the digit groups is the digit itself, so item 3 of the tens keeps exactly
    // 30 to 39.
    QTest::newRow("tens 3 kept") << QStringList{"click cgDecade 3"} << range(30, 39);
    // The two groups narrow each other: ten numbers have tens 3, ten have units 5, and only 35 has
    // both.
    QTest::newRow("tens 3 and units 5")
        << QStringList{"click cgDecade 3", "click cgEntries 5"} << QList<int>{35};
    QTest::newRow("tens 3 and sum 8 on another tab")
        << QStringList{"click cgDecade 3", "click cgSum 8"} << QList<int>{35};
    // Span 0 leaves the ten doubles, and excluding units digit 1 takes 11 away, so nine remain.
    QTest::newRow("units 1 excluded and span 0")
        << QStringList{"click cgEntries 1", "select rgEntries 1", "click cgSpan 0"}
        << QList<int>{0, 22, 33, 44, 55, 66, 77, 88, 99};
    // Digits five apart share an opposite code, so 3 and 8 have difference 0. Of the numbers that
    // hold a 3, that leaves 33, 38 and 83.
    QTest::newRow("floating 3 and typed opposite difference 0")
        << QStringList{"click cgDan 3", "type edtOppositeDiff 0"} << QList<int>{33, 38, 83};
    QTest::newRow("tens 3 and a junk list")
        << QStringList{"click cgDecade 3", "paste edtJunkB 35,37"}
        << QList<int>{30, 31, 32, 33, 34, 36, 38, 39};
    // Odd digits that add up to 10: 19, 37, 55, 73 and 91. A sum of 0 would have the same tail,
    // but 00 is not odd.
    QTest::newRow("pattern odd-odd and sum tail 0")
        << QStringList{"click cgModalityAJO 3", "click cgSumResidue 0"}
        << QList<int>{19, 37, 55, 73, 91};
    // The second click on sum 8 unticks it again, then the button ticks all sums. With the switch
    // on exclude every number is rejected, so the memo holds a lone line break and the count line
    // says 0.
    QTest::newRow("everything excluded")
        << QStringList{"click cgSum 8", "select rgSum 1", "click cgSum 8", "press btnSumAll"}
        << QList<int>{};
    // Tolerance 1: a number with tens 3 or units 5 fails one banker at most.
    QTest::newRow("tens 3 and units 5 with tolerance 1")
        << QStringList{"click cgDecade 3", "click cgEntries 5", "choose cbTolerance 1"}
        << QList<int>{5, 15, 25} + range(30, 39) + QList<int>{45, 55, 65, 75, 85, 95};
    // Tolerance 2: only a number with neither and no 7 fails all three.
    QTest::newRow("three conditions with tolerance 2")
        << QStringList{"click cgDecade 3", "click cgEntries 5", "click cgDan 7",
                       "choose cbTolerance 2"}
        << QList<int>{5,  7,  15, 17, 25, 27, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 45, 47,
                      55, 57, 65, 67, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 85, 87, 95, 97};
}

// Runs the row's steps and one filter press, then compares the whole memo text and the count line.
// Comparing the text and not a set of numbers also fixes the order, the line breaks and the
// leading zeros.
void TstTFrmTSFilter::conditions()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, survivors);
    const auto window = openWindow();
    run(window.get(), steps + QStringList{QStringLiteral("press btnFilter")});
    QCOMPARE(text(window.get(), QStringLiteral("edtResult")), resultText(survivors));
    QCOMPARE(text(window.get(), QStringLiteral("edtResultCount")), countLine(survivors.size()));
}

// The two entries as typed and as they read after a run. Cleaning drops everything but even digits
// and then repeats, keeping the order of first appearance: "8800" becomes "80", not "08".
void TstTFrmTSFilter::sumDifferenceRewrite_data()
{
    QTest::addColumn<QString>("summation");
    QTest::addColumn<QString>("difference");
    QTest::addColumn<QString>("summationAfter");
    QTest::addColumn<QString>("differenceAfter");
    // 1 and 3 go because the entry takes even digits only; 2 and 4 stay in the order they were
    // typed.
    QTest::newRow("odd digits dropped") << "1234"
                                        << ""
                                        << "24"
                                        << "";
    QTest::newRow("repeats dropped") << "8800"
                                     << ""
                                     << "80"
                                     << "";
    QTest::newRow("clean entry kept") << "246"
                                      << ""
                                      << "246"
                                      << "";
    // "6655" loses the odd 5s and then the second 6, leaving "6". The summation stays empty, so
    // cleaning one entry writes nothing into the other.
    QTest::newRow("difference cleaned when summation empty") << ""
                                                             << "6655"
                                                             << ""
                                                             << "6";
    QTest::newRow("Chinese character dropped") << "2中4"
                                               << ""
                                               << "24"
                                               << "";
}

// The entries are read back from the window after the run, so what is checked is the rewriting of
// the visible text, not only the result of the filter.
void TstTFrmTSFilter::sumDifferenceRewrite()
{
    QFETCH(QString, summation);
    QFETCH(QString, difference);
    QFETCH(QString, summationAfter);
    QFETCH(QString, differenceAfter);
    const auto window = openWindow();
    QStringList steps;
    // A typing step is added just for an entry that has text, so an empty column means that the
    // entry is never touched before the run.
    if (!summation.isEmpty())
        steps << QStringLiteral("type edtSummation ") + summation;
    if (!difference.isEmpty())
        steps << QStringLiteral("type edtDifference ") + difference;
    run(window.get(), steps + QStringList{QStringLiteral("press btnFilter")});
    QCOMPARE(text(window.get(), QStringLiteral("edtSummation")), summationAfter);
    QCOMPARE(text(window.get(), QStringLiteral("edtDifference")), differenceAfter);
}

// A previous draw that is too short ends the run in an error box. The test records everything
// about the box, then checks that the earlier result is still there and that the next run works.
void TstTFrmTSFilter::previousDrawError()
{
    const auto window = openWindow();
    // The first run fills the panel with 30 to 39 before the draw is entered. Without it the later
    // checks could not tell a kept result from one never written.
    run(window.get(), {QStringLiteral("click cgDecade 3"), QStringLiteral("press btnFilter"),
                       QStringLiteral("type edtPreHM 1234")});

    // These locals take over what the box shows, because the box is gone once the press returns.
    // Their starting values differ from the expected ones, so the comparisons fail if no box was
    // seen.
    QString caption;
    QString message;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QString buttonText;
    int width = 0;
    // The box is modal: look at it and close it from inside its own event loop.
    QTimer::singleShot(0, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            caption = box->windowTitle();
            message = box->text();
            icon = box->icon();
            buttons = box->standardButtons();
            buttonText = box->button(QMessageBox::Ok)->text();
            width = box->width();
            box->accept();
        }
    });
    // Returns only after the box is closed. The zero timer was queued before this press, so it
    // fires when the box's event loop starts to run.
    run(window.get(), {QStringLiteral("press btnFilter")});

    QCOMPARE(caption, QStringLiteral("Belvor二星选号工具[免费版]"));
    // The quotes enclose nothing: what could not be converted is an empty string, with 1234 having
    // no fifth digit to read.
    QCOMPARE(message, QStringLiteral("'' is not a valid integer value"));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(buttonText, QStringLiteral("确定"));
    // Wide enough for the whole caption beside the title bar's icon and button.
    const int captionWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar"))
                                 .horizontalAdvance(QStringLiteral("Belvor二星选号工具[免费版]"));
    QVERIFY2(width >= captionWidth + 100, qPrintable(QString::number(width)));
    // The failed run must not touch the panel: the ten numbers and their count are those of the
    // first run.
    QCOMPARE(text(window.get(), QStringLiteral("edtResult")), resultText(range(30, 39)));
    QCOMPARE(text(window.get(), QStringLiteral("edtResultCount")), countLine(10));

    // The window stays usable: with a full draw the next run goes through.
    run(window.get(), {QStringLiteral("type edtPreHM 5"), QStringLiteral("press btnFilter")});
    // Typing adds to what is there, so 1234 and 5 make 12345. That draw takes sum tails 5 and 1;
    // among 30 to 39 these are 32 (sum 5) and 38 (sum 11), so eight of the ten are left.
    QCOMPARE(text(window.get(), QStringLiteral("edtResultCount")), countLine(8));
}

// Each limited entry is given more digits than it takes, and what is kept is the beginning: the
// sixth digit of "024680" is refused, not the first pushed out. The digits are also valid ones for
// their entries, so it is the length alone that stops them.
void TstTFrmTSFilter::maxLengths_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("summation takes 5") << "edtSummation"
                                       << "024680"
                                       << "02468";
    QTest::newRow("difference takes 5") << "edtDifference"
                                        << "8642086"
                                        << "86420";
    QTest::newRow("opposite sum takes 9") << "edtOppositeSum"
                                          << "0123456789"
                                          << "012345678";
    QTest::newRow("opposite difference takes 5") << "edtOppositeDiff"
                                                 << "432100"
                                                 << "43210";
    // 25 digits where a draw needs five: all of them stay in the edit.
    QTest::newRow("previous draw has no limit") << "edtPreHM"
                                                << "1234512345123451234512345"
                                                << "1234512345123451234512345";
}

void TstTFrmTSFilter::maxLengths()
{
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    const auto window = openWindow();
    run(window.get(), {QStringLiteral("type %1 %2").arg(edit, typed)});
    QCOMPARE(text(window.get(), edit), kept);
}

// QLineEdit cuts its text at 32767 characters by default, so 40000 digits stay whole only if the
// limit has been raised for this edit.
void TstTFrmTSFilter::previousDrawTakesLongPaste()
{
    const auto window = openWindow();
    auto *edit = control<QLineEdit>(window.get(), QStringLiteral("edtPreHM"));
    const QString digits = QString(40000, u'7');
    QApplication::clipboard()->setText(digits);
    // The paste goes through the keyboard shortcut, so the edit needs the focus and takes the text
    // on the same path as a user's paste.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text().size(), digits.size());
}

// A long unbroken line in a memo (a base pasted without separators) is kept whole; beyond the
// limit the memo breaks lines anywhere, which Qt lays out in linear time, and back at blanks
// once the memo is small again.
void TstTFrmTSFilter::longLineInMemo()
{
    const auto window = openWindow();
    auto *memo = control<Memo>(window.get(), QStringLiteral("edtFundusA"));
    bringToFront(window.get(), memo);
    QCOMPARE(memo->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Built from the memo's own constant, so the test follows if the limit is changed. The extra
    // 1000 characters put the text clearly past it.
    const QString line(Memo::wordWrapLimit + 1000, u'7');
    QApplication::clipboard()->setText(line);
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(memo->toPlainText(), line);
    QCOMPARE(memo->wordWrapMode(), QTextOption::WrapAnywhere);
    // Selecting all and deleting is a user's way to empty the memo. The wrap mode has to follow
    // the shrinking text as well as the growing one, which the last check shows.
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Delete);
    QCOMPARE(memo->toPlainText(), QString());
    QCOMPARE(memo->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

// Quick-select items tick and untick values in another group. Ticking adds the item's values to
// those already ticked; unticking removes its values, whoever ticked them. Each row gives the
// clicks, the group that receives the ticks, and the values ticked at the end.
void TstTFrmTSFilter::quickSelect_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("valueGroup");
    QTest::addColumn<QList<int>>("checked");
    QTest::newRow("sum A then B") << QStringList{"click cgSumGroupA 0", "click cgSumGroupA 1"}
                                  << "cgSum" << range(0, 11);
    // After both items 0 to 11 are ticked; unticking item 0 leaves 8 to 11, so item 0 stands for
    // the sums 0 to 7.
    QTest::newRow("sum A then B, A unticked")
        << QStringList{"click cgSumGroupA 0", "click cgSumGroupA 1", "click cgSumGroupA 0"}
        << "cgSum" << range(8, 11);
    QTest::newRow("sum odd") << QStringList{"click cgSumJO 0"} << "cgSum"
                             << QList<int>{1, 3, 5, 7, 9, 11, 13, 15, 17};
    // Item 2 stands for what lies outside 6 to 12, so two separate ranges are ticked by a single
    // click: 0 to 5 and 13 to 18.
    QTest::newRow("sum outside B (6 - 12)")
        << QStringList{"click cgSumGroupB 2"} << "cgSum" << range(0, 5) + range(13, 18);
    // All 19 sums are ticked by the button, so ticking remainder 1 changes nothing, but unticking
    // it takes away 1, 4, 7, 10, 13 and 16. It does not bring back the state before the tick; 13
    // sums remain.
    QTest::newRow("sum all, then remainder 1 ticked and unticked")
        << QStringList{"press btnSumAll", "click cgSumRoute 1", "click cgSumRoute 1"} << "cgSum"
        << QList<int>{0, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18};
    QTest::newRow("sum tail odd") << QStringList{"click cgSumResidueJO 0"} << "cgSumResidue"
                                  << QList<int>{1, 3, 5, 7, 9};
    // Big ticks 5 to 9. The three-way big covers 7, 8 and 9, which are already ticked, and
    // unticking it takes those three away, leaving 5 and 6.
    QTest::newRow("sum tail big, then three-way big ticked and unticked")
        << QStringList{"click cgSumResidueDX 0", "click cgSumResidueDZX 0",
                       "click cgSumResidueDZX 0"}
        << "cgSumResidue" << QList<int>{5, 6};
    // The 3 was ticked by hand and belongs to the class item too. Unticking the class clears it,
    // so a hand tick has no protection against quick-select.
    QTest::newRow("sum tail hand tick undone by its class")
        << QStringList{"click cgSumResidue 3", "click cgSumResidueZH 0", "click cgSumResidueZH 0"}
        << "cgSumResidue" << QList<int>{};
    QTest::newRow("span opposite code 0")
        << QStringList{"click cgSpanOpposite 0"} << "cgSpan" << QList<int>{0, 5};
    // Items from two quick-select groups add up: remainder 2 gives 2, 5 and 8, and the first item
    // of group A brings in the rest of the list.
    QTest::newRow("span route 2 and group A of span")
        << QStringList{"click cgSpanRoute 2", "click cgSpanGroupA 0"} << "cgSpan"
        << QList<int>{0, 2, 3, 4, 5, 8};
}

void TstTFrmTSFilter::quickSelect()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, valueGroup);
    QFETCH(QList<int>, checked);
    const auto window = openWindow();
    run(window.get(), steps);
    QCOMPARE(checkedItems(window.get(), valueGroup), checked);
}

// Pins the order in which a clear button unticks the items, each change written as "group index
// off". In every row the clicks come in a different order from the events, so an order that merely
// repeated the clicks would fail.
void TstTFrmTSFilter::clearEventOrder_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("clearButton");
    QTest::addColumn<QStringList>("events");

    // The twelve sums ticked by the two quick-select items together: the odd ones from 1 to 17,
    // and 14, 16 and 18. They are cleared in rising order, one event each, though some were
    // already ticked when the second item was clicked.
    QStringList sumEvents;
    for (const int v : {1, 3, 5, 7, 9, 11, 13, 14, 15, 16, 17, 18})
        sumEvents << QStringLiteral("cgSum %1 off").arg(v);
    // The quick-select items follow after all values. cgSumJO comes before cgSumGroupD although it
    // was clicked last.
    sumEvents << "cgSumJO 0 off"
              << "cgSumGroupD 3 off";
    QTest::newRow("sum: values first, then the quick-select items")
        << QStringList{"click cgSumGroupD 3", "click cgSumJO 0"} << "btnSumClear" << sumEvents;
    // The opposite code ticks 1 and 6, remainder 0 ticks 0, 3, 6 and 9; the shared 6 is reported
    // once. Then come the quick-select items, group by group and not by index: remainder 0 before
    // opposite code 1.
    QTest::newRow("sum tail: groups in their order")
        << QStringList{"click cgSumResidueOpposite 1", "click cgSumResidueRoute 0"}
        << "btnSumResidueClear"
        << QStringList{"cgSumResidue 0 off",        "cgSumResidue 1 off", "cgSumResidue 3 off",
                       "cgSumResidue 6 off",        "cgSumResidue 9 off", "cgSumResidueRoute 0 off",
                       "cgSumResidueOpposite 1 off"};
    // Here the loop runs over the index first and the groups inside it: both items with index 0
    // are cleared before the tens item with index 1. At the same index the units come before the
    // floating group.
    QTest::newRow("banker: tens, units and floating by index")
        << QStringList{"click cgDan 0", "click cgDecade 1", "click cgEntries 0"} << "btnDanClear"
        << QStringList{"cgEntries 0 off", "cgDan 0 off", "cgDecade 1 off"};
    // Index 1 comes before index 2 across the first two groups, and the type item comes last
    // although its index is 0, so that group is cleared in a pass of its own.
    QTest::newRow("unordered patterns: route and class by index, then type")
        << QStringList{"click cgModalityBType 0", "click cgModalityBDZX 1",
                       "click cgModalityBRoute 2"}
        << "btnModalityBClear"
        << QStringList{"cgModalityBDZX 1 off", "cgModalityBRoute 2 off", "cgModalityBType 0 off"};
}

void TstTFrmTSFilter::clearEventOrder()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, clearButton);
    QFETCH(QStringList, events);
    const auto window = openWindow();
    run(window.get(), steps);

    QStringList seen;
    // Connected only after the steps have run, so the list holds nothing but the changes made by
    // the clear button. All groups of the window are watched; an event from another tab would show
    // up as an extra entry.
    for (CheckGroup *group : window->findChildren<CheckGroup *>()) {
        // The group is captured as a pointer for its name, while the list is captured by reference
        // so that all handlers write into the same sequence.
        connect(group, &CheckGroup::itemStateChanged, this, [&seen, group](int index, bool on) {
            seen << QStringLiteral("%1 %2 %3")
                        .arg(group->objectName())
                        .arg(index)
                        .arg(on ? "on" : "off");
        });
    }
    run(window.get(), {QStringLiteral("press ") + clearButton});
    // A comparison of whole lists: a missing, repeated or extra event fails just as a wrong order
    // does.
    QCOMPARE(seen, events);
}

// Each row sets controls, presses one clear button and names the texts expected afterwards, as
// "name=text". The ticks and switches that a row sets must belong to the area its button clears,
// because the test expects every group in the window to be empty afterwards.
void TstTFrmTSFilter::tabClears_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("clearButton");
    QTest::addColumn<QStringList>("keptTexts"); // name=text after the clear

    QTest::newRow("banker tab keeps the previous draw")
        << QStringList{"click cgDecade 2", "select rgDecade 1", "select rgDan 1",
                       "type edtPreHM 12345"}
        << "btnDanClear" << QStringList{"edtPreHM=12345"};
    QTest::newRow("sum-difference tab empties its entries")
        << QStringList{"type edtSummation 24", "type edtOppositeSum 123", "select rgOppositeDiff 1"}
        << "btnOppositeClear" << QStringList{"edtSummation=", "edtOppositeSum="};
    // The switch is on exclude, all sums are ticked by the button, and a quick-select item is
    // ticked as well. One press has to undo all three kinds of setting.
    QTest::newRow("sum tab after select-all with exclude")
        << QStringList{"select rgSum 1", "press btnSumAll", "click cgSumJO 1"} << "btnSumClear"
        << QStringList{};
    QTest::newRow("junk tab empties both memos")
        << QStringList{"paste edtJunkA 12/34", "paste edtJunkB 56,78"} << "btnJunkClear"
        << QStringList{"edtJunkA=", "edtJunkB="};
    // The base tab's clear empties both memos but not the result panel, and the chosen operation 3
    // stays too; the test checks the operation for every row.
    QTest::newRow("base tab keeps result and operation")
        << QStringList{"press btnFilter", "paste edtFundusA 11 22", "paste edtFundusB 33",
                       "select rgFundusJoinAnd 3"}
        << "btnFundusClear"
        << QStringList{"edtFundusA=", "edtFundusB=", "edtResultCount=本次投注：后二 100注"};
    QTest::newRow("clear A keeps B")
        << QStringList{"paste edtFundusA 11", "paste edtFundusB 22"} << "btnFundusAClear"
        << QStringList{"edtFundusA=", "edtFundusB=22"};
    QTest::newRow("clear B keeps A")
        << QStringList{"paste edtFundusA 11", "paste edtFundusB 22"} << "btnFundusBClear"
        << QStringList{"edtFundusA=11", "edtFundusB="};
}

void TstTFrmTSFilter::tabClears()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, clearButton);
    QFETCH(QStringList, keptTexts);
    const auto window = openWindow();
    run(window.get(), steps);
    // Read before the clear, because the base operation is the one switch that no clear resets.
    // The row with operation 3 would fail if it were compared with 0.
    const int operationBefore =
        control<RadioGroup>(window.get(), QStringLiteral("rgFundusJoinAnd"))->selectedIndex();
    run(window.get(), {QStringLiteral("press ") + clearButton});

    for (const CheckGroup *group : window->findChildren<CheckGroup *>())
        QCOMPARE(group->checkedStates(), QList<bool>(group->count(), false));
    for (const RadioGroup *keepSwitch : window->findChildren<RadioGroup *>()) {
        if (keepSwitch->objectName() == u"rgFundusJoinAnd")
            QCOMPARE(keepSwitch->selectedIndex(), operationBefore);
        else
            QCOMPARE(keepSwitch->selectedIndex(), 0);
    }
    for (const QString &kept : keptTexts) {
        // The name is the part before the first "=". The expected text is everything after it, so
        // it may contain another "=", and "edtJunkA=" means an empty memo.
        const QString name = kept.section(u'=', 0, 0);
        QCOMPARE(text(window.get(), name), kept.section(u'=', 1));
    }
}

// Sets something on the tabs and in both bases, then presses the window's own clear button.
// Conditions and result go; the previous draw, the two bases and the base operation stay.
void TstTFrmTSFilter::wholeClear()
{
    const auto window = openWindow();
    run(window.get(), {"click cgDecade 3", "select rgEntries 1", "click cgModalityARoute 8",
                       "click cgModalityBType 4", "click cgSumJO 0", "select rgSum 1",
                       "click cgSumResidueGroupB 1", "press btnSpanAll", "type edtDifference 8",
                       "type edtOppositeSum 3", "paste edtJunkA 1/2", "type edtPreHM 99999",
                       "paste edtFundusA 12 34", "paste edtFundusB 34 56",
                       "select rgFundusJoinAnd 2", "press btnFilter"});
    // Makes sure there was a result to clear, so the later check for an empty memo proves
    // something. A run without survivors would pass here too, since the memo then holds a line
    // break.
    QVERIFY(!text(window.get(), QStringLiteral("edtResult")).isEmpty());

    run(window.get(), {QStringLiteral("press btnClear")});
    for (const CheckGroup *group : window->findChildren<CheckGroup *>())
        QCOMPARE(group->checkedStates(), QList<bool>(group->count(), false));
    // All switches return to item 0 except the base operation, which keeps the 2 chosen above.
    for (const RadioGroup *keepSwitch : window->findChildren<RadioGroup *>())
        QCOMPARE(keepSwitch->selectedIndex(),
                 keepSwitch->objectName() == u"rgFundusJoinAnd" ? 2 : 0);
    for (const QString name : {"edtSummation", "edtDifference", "edtOppositeSum", "edtOppositeDiff",
                               "edtJunkA", "edtJunkB", "edtResult", "edtResultCount"})
        QCOMPARE(text(window.get(), name), QString());
    // The three texts the clear has to spare, compared with exactly what was entered; the bases
    // have not been reformatted either, since no base operation was run.
    QCOMPARE(text(window.get(), QStringLiteral("edtPreHM")), QStringLiteral("99999"));
    QCOMPARE(text(window.get(), QStringLiteral("edtFundusA")), QStringLiteral("12 34"));
    QCOMPARE(text(window.get(), QStringLiteral("edtFundusB")), QStringLiteral("34 56"));
}

// The tolerance: "0 个条件" at start, a list of the four values that the Tab key reaches
// between the result memo and the count line, and a row that took one line of the memo's
// height and nothing else of the panel.
void TstTFrmTSFilter::toleranceControl()
{
    const auto window = openWindow();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *tolerance = control<QComboBox>(window.get(), QStringLiteral("cbTolerance"));
    QCOMPARE(tolerance->currentIndex(), 0);
    QStringList values;
    for (int i = 0; i < tolerance->count(); ++i)
        values << tolerance->itemText(i);
    QCOMPARE(values, (QStringList{"0 个条件", "1 个条件", "2 个条件", "3 个条件"}));
    QCOMPARE(tolerance->accessibleName(), QStringLiteral("容错"));
    QVERIFY(!tolerance->toolTip().isEmpty());
    auto *caption = control<QLabel>(window.get(), QStringLiteral("lblTolerance"));
    QCOMPARE(caption->text(), QStringLiteral("容错"));
    QCOMPARE(caption->buddy(), tolerance);

    auto *result = control<Memo>(window.get(), QStringLiteral("edtResult"));
    // The focus is put on the memo so that a single Tab shows where the new control stands in the
    // tab order. The same Tab also shows that the read-only memo does not take the key for itself.
    result->setFocus();
    QTest::keyClick(result, Qt::Key_Tab);
    QCOMPARE(focusedItem(), QStringLiteral("cbTolerance"));
    // Two presses of Down move the closed list from 0 to 2, so the value can be set by keyboard
    // without opening it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(tolerance->currentText(), QStringLiteral("2 个条件"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusedItem(), QStringLiteral("edtResultCount"));
    // Shift+Tab is sent as Backtab with the Shift modifier, which is how Qt reports that key. It
    // must lead back to the same control.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusedItem(), QStringLiteral("cbTolerance"));
    // Moving the focus leaves the value as it was.
    QCOMPARE(tolerance->currentIndex(), 2);

    // The panel's own controls where they always were; the memo one line shorter, and still
    // showing a full result of ten lines without scrolling.
    const struct
    {
        const char *name;
        QRect geometry;
    } unmoved[] = {
        {"edtResultCount", QRect(4, 366, 221, 22)},
        {"btnFilter", QRect(4, 392, 70, 25)},
        {"btnCopy", QRect(79, 392, 71, 25)},
        {"btnClear", QRect(155, 392, 70, 25)},
    };
    for (const auto &c : unmoved)
        QCOMPARE(control<QWidget>(window.get(), QString::fromLatin1(c.name))->geometry(),
                 c.geometry);
    QCOMPARE(control<QWidget>(window.get(), QStringLiteral("gbResult"))->geometry(),
             QRect(572, 4, 229, 421));
    // The height of one line is taken from the memo's own font, so the expected geometry is right
    // whatever font the platform supplies.
    const int line = result->fontMetrics().height();
    QCOMPARE(result->geometry(), QRect(4, 24, 221, 339 - line));
    // The row has to fit between the memo and the count line, which starts at 366. QRect::bottom()
    // is the last pixel inside, so the comparison with 366 is strict.
    QVERIFY(tolerance->geometry().top() >= result->geometry().bottom());
    QVERIFY(tolerance->geometry().bottom() < 366);
    run(window.get(), {QStringLiteral("choose cbTolerance 0"), QStringLiteral("press btnFilter")});
    // Ten lines of numbers and an eleventh, empty one after the final line break. The scroll range
    // of 0 below says that all eleven fit into the shortened memo.
    QCOMPARE(result->document()->lineCount(), 11);
    QCOMPARE(result->verticalScrollBar()->maximum(), 0);
}

// The whole clear sets the tolerance back to 0 with the conditions; a tab's clear, which
// clears one tab's conditions, leaves it.
void TstTFrmTSFilter::toleranceClears_data()
{
    QTest::addColumn<QString>("clearButton");
    QTest::addColumn<QString>("after");
    QTest::newRow("the whole clear") << "btnClear"
                                     << "0 个条件";
    QTest::newRow("the banker tab's clear") << "btnDanClear"
                                            << "3 个条件";
    QTest::newRow("the sum-difference tab's clear") << "btnOppositeClear"
                                                    << "3 个条件";
    QTest::newRow("the junk tab's clear") << "btnJunkClear"
                                          << "3 个条件";
    QTest::newRow("the base tab's clear") << "btnFundusClear"
                                          << "3 个条件";
}

// Sets a condition and tolerance 3 and runs the filter, then presses the row's clear button. Only
// the text of the list is compared, since the other effects of the clear buttons have their own
// tests.
void TstTFrmTSFilter::toleranceClears()
{
    QFETCH(QString, clearButton);
    QFETCH(QString, after);
    const auto window = openWindow();
    run(window.get(), {"click cgDecade 1", "choose cbTolerance 3", "press btnFilter"});
    run(window.get(), {QStringLiteral("press ") + clearButton});
    QCOMPARE(control<QComboBox>(window.get(), QStringLiteral("cbTolerance"))->currentText(), after);
}

// Each row names a menu item and what the clipboard and the two bases hold afterwards. The
// starting values "untouched", "old A" and "old B" appear unchanged wherever the item has no
// business, so a copy to the wrong place shows.
void TstTFrmTSFilter::copyMenu_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("baseA");
    QTest::addColumn<QString>("baseB");
    const QString result = resultText(range(30, 39));
    QTest::newRow("copy to the clipboard") << "mnuCopyTo" << result << "old A"
                                           << "old B";
    QTest::newRow("copy to base A") << "mnuCopyToA"
                                    << "untouched" << result << "old B";
    QTest::newRow("copy to base B") << "mnuCopyToB"
                                    << "untouched"
                                    << "old A" << result;
    // An empty action name stands for closing the menu with Escape: all three places must keep
    // their starting values.
    QTest::newRow("menu closed without a choice") << ""
                                                  << "untouched"
                                                  << "old A"
                                                  << "old B";
}

void TstTFrmTSFilter::copyMenu()
{
    QFETCH(QString, action);
    QFETCH(QString, clipboard);
    QFETCH(QString, baseA);
    QFETCH(QString, baseB);
    const auto window = openWindow();
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    run(window.get(), {"click cgDecade 3", "press btnFilter", "paste edtFundusA old A",
                       "paste edtFundusB old B"});

    // Opens the menu here and does not use chooseFromCopyMenu(), because the item list and the
    // clipboard are checked while the menu is still open.
    run(window.get(), {QStringLiteral("press btnCopy")});
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("mnuCopy"));
    // Separators are written as "-" so that their place in the menu is compared along with the
    // captions and their order.
    QStringList items;
    for (const QAction *item : menu->actions())
        items << (item->isSeparator() ? QStringLiteral("-") : item->text());
    QCOMPARE(items,
             QStringList({"复制", "复制到大底A", "复制到大底B", "-", "复制方案", "粘贴方案"}));
    // Opening the menu copies nothing by itself.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
    if (action.isEmpty()) {
        QTest::keyClick(menu, Qt::Key_Escape);
    } else {
        clickMenuItem(menu, control<QAction>(window.get(), action));
    }
    // The menu has to be gone both after a choice and after Escape.
    QVERIFY(!menu->isVisible());
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    if (action == u"mnuCopyTo") {
        // The clipboard offers plain text and nothing else, where a copy made by a rich text
        // control could bring other formats along. The memo also shows its text selected after the
        // copy.
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->formats(), QStringList{"text/plain"});
        QVERIFY(
            control<Memo>(window.get(), QStringLiteral("edtResult"))->textCursor().hasSelection());
    }
    QCOMPARE(text(window.get(), QStringLiteral("edtFundusA")), baseA);
    QCOMPARE(text(window.get(), QStringLiteral("edtFundusB")), baseB);
}

// Each row gives a control and a way to open its list or menu; openPopup() acts on the second
// column. The tolerance list has three ways in, the copy button two, and the three text boxes are
// tried with the right mouse button.
void TstTFrmTSFilter::escapeClosesTheOpenListOrMenuAlone_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("how");
    QTest::newRow("容错 list, clicked") << "cbTolerance"
                                        << "click";
    QTest::newRow("容错 list, Alt+Down") << "cbTolerance"
                                         << "Alt+Down";
    QTest::newRow("容错 list, F4") << "cbTolerance"
                                   << "F4";
    QTest::newRow("复制 menu, clicked") << "btnCopy"
                                        << "click";
    QTest::newRow("复制 menu, Enter") << "btnCopy"
                                      << "Enter";
    QTest::newRow("上期五星's edit menu") << "edtPreHM"
                                          << "right-click";
    QTest::newRow("大底A's edit menu") << "edtFundusA"
                                       << "right-click";
    QTest::newRow("result's edit menu") << "edtResult"
                                        << "right-click";
}

// With a list or a menu open, Escape closes it and changes nothing else: not the value or the
// item highlighted in it, nor the clipboard, and the window stays. With nothing open, Escape
// does nothing in the window.
void TstTFrmTSFilter::escapeClosesTheOpenListOrMenuAlone()
{
    QFETCH(QString, control);
    QFETCH(QString, how);
    const auto window = openWindow();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    run(window.get(), {"click cgDecade 3", "type edtPreHM 12345", "paste edtFundusA 01 02",
                       "choose cbTolerance 1", "press btnFilter"});
    // Set after the steps, directly before the part under test, so a change seen at the end can
    // only come from the popup.
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    // The leading :: is needed because QFETCH declares a local string named control, which hides
    // the function template of that name.
    auto *target = ::control<QWidget>(window.get(), control);
    bringToFront(window.get(), target);
    // Taken after the control's tab was brought to the front, because the list of states includes
    // the current tab. An earlier snapshot would differ for a reason that has nothing to do with
    // Escape.
    const QStringList before = controlStates(window.get());

    // A QPointer, because a popup may be deleted when it closes. It then turns null, and the check
    // after Escape accepts both a deleted and a hidden popup.
    const QPointer<QWidget> popup = openPopup(target, how);
    QVERIFY(popup);
    // The keys go to the window and not to the popup, so Qt does the routing as it does for real
    // key presses. Down first moves the highlight, so Escape has an item that it could wrongly
    // take.
    QTest::keyClick(window->windowHandle(), Qt::Key_Down);
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QVERIFY(!popup || !popup->isVisible());
    QVERIFY(window->isVisible());
    QCOMPARE(controlStates(window.get()), before);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));

    // Now nothing is open, and the same key must neither close the window nor change a control.
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    QVERIFY(window->isVisible());
    QCOMPARE(controlStates(window.get()), before);
}

// Takes a result through both bases and back: copied to A and B, replaced by another run, then
// fetched again by the intersection of the two equal bases.
void TstTFrmTSFilter::copyToBasesThenCombine()
{
    const auto window = openWindow();
    run(window.get(), {"click cgDecade 3", "press btnFilter"});
    for (const char *item : {"mnuCopyToA", "mnuCopyToB"})
        chooseFromCopyMenu(window.get(), QString::fromLatin1(item));
    // The second click on tens 3 unticks it, so this run shows 50 to 59. The 30 to 39 compared
    // below can therefore come only from the bases. The operation is still the intersection, item
    // 0.
    run(window.get(),
        {"click cgDecade 3", "click cgDecade 5", "press btnFilter", "press btnFundusJoinAnd"});
    QCOMPARE(text(window.get(), QStringLiteral("edtResult")), resultText(range(30, 39)));
    QCOMPARE(text(window.get(), QStringLiteral("edtResultCount")), countLine(10));
    QCOMPARE(text(window.get(), QStringLiteral("edtFundusA")), resultText(range(30, 39)));
}

// Rows of settings and the complete text that the copy writes for them. The numbers are worked out
// afresh from the settings when the scheme is copied, so most rows never press the filter button.
// The same rows serve the round trip test.
void TstTFrmTSFilter::shareScheme_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("scheme");
    const auto scheme = sharedScheme;

    QTest::newRow("nothing active")
        << QStringList{}
        << scheme(QStringLiteral("没有起作用的条件，100 注全部保留\n"), range(0, 99));

    // Tens 1 and 2 kept, any 9 excluded: 19 and 29 fall to both.
    QTest::newRow("two overlapping conditions")
        << QStringList{"press btnFilter", "click cgDecade 1", "click cgDecade 2", "click cgDan 9",
                       "select rgDan 1"}
        << scheme(QStringLiteral("定位胆 十位：保留 1 2\n不定位胆 胆码：排除 9\n"),
                  range(10, 18) + range(20, 28));

    // A small tens digit leaves only big units digits when big-big and small-small go.
    QTest::newRow("pattern items by their captions")
        << QStringList{"click cgDecade 1", "click cgModalityADX 0", "click cgModalityADX 3",
                       "select rgModalityADX 1"}
        << scheme(QStringLiteral("定位胆 十位：保留 1\n定位形态 大小：排除 大大 小小\n"),
                  range(15, 19));

    // 1234 is read as 24: twice the sum ends in 2 or 4 for sums 1, 2, 6 and 7 under 10.
    QTest::newRow("summation entry as the run reads it")
        << QStringList{"type edtSummation 1234", "click cgDecade 0"}
        << scheme(QStringLiteral("定位胆 十位：保留 0\n总和差：保留 和 24\n"), {1, 2, 6, 7});

    // 6655 is read as 6: sum plus span is twice the larger digit, which ends in 6 for 3 and 8;
    // opposite codes add up to 0 for 00 and 05.
    QTest::newRow("difference entry as the run reads it, excluded")
        << QStringList{"type edtDifference 6655", "select rgSummationDifference 1",
                       "click cgDecade 0", "type edtOppositeSum 0", "select rgOppositeSum 1"}
        << scheme(QStringLiteral("定位胆 十位：保留 0\n总和差：排除 差 6\n对码和：排除 0\n"),
                  {1, 2, 4, 6, 7, 9});

    // Junk takes 13 14 23 24 and 11 (ab matches nothing); 123456 reads as 12345, which takes
    // sum tails 5 (14) and 1 (10) among the tens 1.
    QTest::newRow("junk and the previous draw")
        << QStringList{"click cgDecade 1", "paste edtJunkA 12/34", "paste edtJunkB 11,13,ab",
                       "type edtPreHM 123456"}
        << scheme(QStringLiteral("定位胆 十位：保留 1\n垃圾组合：排除 11 13 14 23 24\n"
                                 "上期五星：12345\n"),
                  {12, 15, 16, 17, 18, 19});

    // The tolerance line follows the conditions; tens 1 or units 1 is enough with it.
    QTest::newRow("a tolerance")
        << QStringList{"click cgDecade 1", "click cgEntries 1", "choose cbTolerance 1"}
        << scheme(QStringLiteral("定位胆 十位：保留 1\n定位胆 个位：保留 1\n容错：1 个条件\n"),
                  QList<int>{1} + range(10, 19) + QList<int>{21, 31, 41, 51, 61, 71, 81, 91});
    // The tolerance is written even when no condition can fail, so pasting the scheme sets it
    // again. The numbers are unaffected.
    QTest::newRow("a tolerance with nothing active")
        << QStringList{"choose cbTolerance 3"}
        << scheme(QStringLiteral("没有起作用的条件，100 注全部保留\n容错：3 个条件\n"),
                  range(0, 99));

    // All 100 numbers in two digits. Crossing the ten digits with themselves gives each of them
    // once, so the junk line lists them all and no number is left to bet on.
    QStringList everyNumber;
    for (int n = 0; n < 100; ++n)
        everyNumber << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    QTest::newRow("a long junk memo written out whole")
        << QStringList{"paste edtJunkA 0123456789/0123456789"}
        << scheme(QStringLiteral("垃圾组合：排除 ") + everyNumber.join(u' ') + u'\n', {});
}

// Copying must read the window without changing it. The states are taken before and after the
// copy, and the clipboard is compared with the whole expected text.
void TstTFrmTSFilter::shareScheme()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, scheme);
    const auto window = openWindow();
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    run(window.get(), steps);
    // Comes after the steps, so an entry such as 1234 is recorded as typed. The scheme then says
    // 24 while the edit still has to show 1234.
    const QStringList before = controlStates(window.get());

    chooseFromCopyMenu(window.get(), QStringLiteral("mnuCopyScheme"));
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->formats(), QStringList{"text/plain"});
    QCOMPARE(QGuiApplication::clipboard()->text(), scheme);
    // Nothing is written back: not the cleaned entries, not the result panel.
    QCOMPARE(controlStates(window.get()), before);
}

// The previous draw that ends a run: the same box as for "缩水", and nothing copied.
void TstTFrmTSFilter::shareSchemeError()
{
    const auto window = openWindow();
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    // The draw of four digits comes after a good run, so the panel holds 30 to 39 with their
    // count. The entry 1234 would be rewritten to 24 by a filter run, so it would also show a
    // write-back.
    run(window.get(),
        {"click cgDecade 3", "press btnFilter", "type edtSummation 1234", "type edtPreHM 1234"});
    const QStringList before = controlStates(window.get());
    QString message;
    // Looks for the box until it opens: the pointer's way onto the menu item runs the event
    // loop before the click that opens it.
    QTimer closer;
    // Stops at the first box and records it before accepting it. If no box opened, the message
    // would stay empty and the comparison below would fail.
    connect(&closer, &QTimer::timeout, this, [&message, &closer] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            message = QStringLiteral("%1|%2|%3|%4")
                          .arg(box->objectName(), box->windowTitle(), box->text())
                          .arg(static_cast<int>(box->icon()));
            closer.stop();
            box->accept();
        }
    });
    closer.start(10);
    chooseFromCopyMenu(window.get(), QStringLiteral("mnuCopyScheme"));
    closer.stop();
    QCOMPARE(message, QStringLiteral("msgError|Belvor二星选号工具[免费版]|'' is not a valid "
                                     "integer value|%1")
                          .arg(static_cast<int>(QMessageBox::Critical)));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
    QCOMPARE(controlStates(window.get()), before);
}

// The window as a pasted scheme leaves it: set as it was before, then the conditions the scheme
// names set by hand and "缩水" pressed in a fresh window; the bases kept.
void TstTFrmTSFilter::pasteScheme_data()
{
    // The columns are the clipboard text, the steps that set the same conditions by hand, the box
    // expected (empty for none) and the status text.
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("setByHand");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("status");
    // The place %1 takes the number of survivors, and each row gives its own count. The text is
    // shown only when the numbers in the scheme are those the window computes.
    const QString agrees = QStringLiteral("已粘贴方案：缩出 %1 注，与方案相符");
    const QString differs = QStringLiteral("已粘贴方案：缩出的号码与方案不符");
    // Builds the warning for a scheme whose numbers do not match: first the count from the filter,
    // then the count listed in the text, in the name, caption, text and icon form of
    // chooseClosingBoxes().
    const auto differsBox = [](int given, int listed) {
        return QStringLiteral("msgScheme|Belvor二星选号工具[免费版]|条件已按方案设好，但缩水得 "
                              "%1 注，方案文字列出 %2 注，号码对不上：方案可能被改过，或没有复制"
                              "完整。|%3")
            .arg(given)
            .arg(listed)
            .arg(static_cast<int>(QMessageBox::Warning));
    };

    // Tens 1 and 2 kept, any 9 excluded.
    const QString tensAndBanker = QStringLiteral("定位胆 十位：保留 1 2\n不定位胆 胆码：排除 9\n");
    const QStringList tensAndBankerByHand{"click cgDecade 1", "click cgDecade 2", "click cgDan 9",
                                          "select rgDan 1"};
    // Tens 1 and 2 give twenty numbers, and excluding every number with a 9 takes 19 and 29:
    // eighteen are left.
    const QList<int> tensAndBankerNumbers = range(10, 18) + range(20, 28);
    // Text before the heading and after the count line is passed over, including a time that
    // contains two-digit numbers. They must not be read as part of the list.
    QTest::newRow("a scheme between chat lines")
        << QStringLiteral("张三 2026/12/17 12:01:05\n") +
               sharedScheme(tensAndBanker, tensAndBankerNumbers) +
               QStringLiteral("李四 2026/12/17 12:02:11\n好，今晚试试\n")
        << tensAndBankerByHand << QString() << agrees.arg(18);

    // The junk list comes back into the second junk memo, joined by commas. Tens 1 without 11, 13
    // and 14 leaves 10, 12 and 15 to 19, and the draw takes 10 for its sum tail 1: six numbers,
    // with "1617" read as 16 and 17.
    QTest::newRow("CR LF, outer and full-width blanks, half-width colons, lost line breaks")
        << QStringLiteral(
               "\r\n  后二缩水方案  \r\n\r\n定位胆　十位:保留 1\r\n 垃圾组合：排除　11 13 "
               "14 23 24 \r\n\r\n上期五星 : 12345\r\n12 15 1617 18 19本次投注:后二 6注"
               "\r\n")
        << QStringList{"click cgDecade 1", "paste edtJunkB 11,13,14,23,24", "type edtPreHM 12345"}
        << QString() << agrees.arg(6);

    // Units 5-9 under tens 1 leave sums 6 to 10, whose doubles end in 2 and 4 for 15 and 16.
    QTest::newRow("pattern items by their captions, the summation entry")
        << sharedScheme(QStringLiteral("定位胆 十位：保留 1\n定位形态 大小：排除 大大 小小\n"
                                       "总和差：保留 和 24\n"),
                        {15, 16})
        << QStringList{"click cgDecade 1", "click cgModalityADX 0", "click cgModalityADX 3",
                       "select rgModalityADX 1", "type edtSummation 24"}
        << QString() << agrees.arg(2);

    // Excluding 6 as the difference takes 03 and 08, and excluding opposite sum 0 takes 00 and 05;
    // six of the ten numbers with tens 0 remain.
    QTest::newRow("the difference and opposite-code entries, excluded")
        << sharedScheme(QStringLiteral("定位胆 十位：保留 0\n总和差：排除 差 6\n对码和：排除 0\n"),
                        {1, 2, 4, 6, 7, 9})
        << QStringList{"click cgDecade 0", "type edtDifference 6", "select rgSummationDifference 1",
                       "type edtOppositeSum 0", "select rgOppositeSum 1"}
        << QString() << agrees.arg(6);

    // An entry with text and no digit matches no value: excluded, every number stays.
    QTest::newRow("an entry that holds no digit")
        << sharedScheme(QStringLiteral("对码差：排除 无\n"), range(0, 99))
        << QStringList{"type edtOppositeDiff 无", "select rgOppositeDiff 1"} << QString()
        << agrees.arg(100);

    // The number of conditions is read even with a half-width colon and no blanks around it.
    // Nineteen numbers pass: ten with tens 1 and ten with units 1, less the shared 11.
    QTest::newRow("a tolerance, blanks lost")
        << sharedScheme(QStringLiteral("定位胆 十位：保留 1\n定位胆 个位：保留 1\n容错:1个条件\n"),
                        QList<int>{1} + range(10, 19) + QList<int>{21, 31, 41, 51, 61, 71, 81, 91})
        << QStringList{"click cgDecade 1", "click cgEntries 1", "choose cbTolerance 1"} << QString()
        << agrees.arg(19);

    // The text breaks off in the middle of 22. Ten numbers stand in the first line and 21 in the
    // second, and the single 2 is not counted, so 11 are listed against 18 computed. The
    // conditions are set all the same.
    QTest::newRow("a cut-off number list")
        << QStringLiteral("后二缩水方案\n") + tensAndBanker +
               QStringLiteral("10 11 12 13 14 15 16 17 18 20\n21 2")
        << tensAndBankerByHand << differsBox(18, 11) << differs;

    // Only one number is changed, so both counts are 18. The warning still has to come, which
    // shows that the numbers themselves are compared and not how many there are.
    QString edited = sharedScheme(tensAndBanker, tensAndBankerNumbers);
    edited.replace(QStringLiteral("27 28"), QStringLiteral("27 29"));
    QTest::newRow("an edited number")
        << edited << tensAndBankerByHand << differsBox(18, 18) << differs;
}

// Before the paste the window holds conditions on most tabs, the previous draw and the bases.
const QStringList setBeforePaste{
    "click cgModalityAJO 1",  "click cgSumJO 0",      "click cgSpan 4",
    "select rgSpan 1",        "type edtSummation 2",  "type edtOppositeSum 3",
    "paste edtJunkA 12/34",   "paste edtJunkB 56,78", "type edtPreHM 99999",
    "paste edtFundusA 12 34", "paste edtFundusB 56",  "select rgFundusJoinAnd 2",
    "choose cbTolerance 2",   "press btnFilter"};
// The same three base settings as in setBeforePaste, kept apart because a paste leaves them in
// place: the window used for comparison has to start with them. If one list is changed the other
// must follow.
const QStringList basesBeforePaste{"paste edtFundusA 12 34", "paste edtFundusB 56",
                                   "select rgFundusJoinAnd 2"};

// Compares two windows: one set by hand and filtered, one holding other settings over which the
// scheme is pasted. Equal states mean that the paste cleared what the scheme does not name and ran
// the filter.
void TstTFrmTSFilter::pasteScheme()
{
    QFETCH(QString, clipboard);
    QFETCH(QStringList, setByHand);
    QFETCH(QString, box);
    QFETCH(QString, status);
    const auto reference = openWindow();
    run(reference.get(), basesBeforePaste + setByHand + QStringList{"press btnFilter"});
    // The states are copied into strings, so they outlive the first window, which is closed before
    // the second one opens.
    QStringList expected = controlStates(reference.get());
    reference->close();

    const auto window = openWindow();
    run(window.get(), setBeforePaste);
    // Remembered before the paste. The window set by hand may have another tab in front, so its
    // entry for the tab is replaced by this one before the comparison.
    const int tab = control<QTabWidget>(window.get(), QStringLiteral("pcFilter"))->currentIndex();
    QGuiApplication::clipboard()->setText(clipboard);
    // The list of boxes is compared whole: an empty column demands that no box opens, any other
    // text demands that single box.
    QCOMPARE(chooseClosingBoxes(window.get(), QStringLiteral("mnuPasteScheme")),
             box.isEmpty() ? QStringList() : QStringList{box});
    // The tab in front stays where it was. Bringing tabs to front reorders the pages' children,
    // so the states are compared in name order.
    expected.last() = QString::number(tab);
    // The last entry, the current tab, is replaced before sorting; afterwards it would no longer
    // stand at the end.
    expected.sort();
    QStringList states = controlStates(window.get());
    states.sort();
    QCOMPARE(states, expected);
    QCOMPARE(statusText(window.get()), status);
    // The pane keeps the width of the text the window opened with.
    const auto *pane = control<QLabel>(window.get(), QStringLiteral("RzStatusPane1"));
    // A label whose hint is wider than itself would cut its text off, so the status message has to
    // fit the space the pane already has.
    QVERIFY2(pane->sizeHint().width() <= pane->width(), qPrintable(status));
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
}

// Texts that cannot be taken over, each with the message expected. One bad line rejects the whole
// scheme, even when the lines before it are good.
void TstTFrmTSFilter::pasteSchemeRejected_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("message");
    const auto atLine = [](int line, const QString &text, const QString &what) {
        return QStringLiteral("方案第 %1 行读不进来，条件都没有改动。\n“%2”：%3")
            .arg(QString::number(line), text, what);
    };
    const QString noHeading =
        QStringLiteral("剪贴板里没有方案：找不到标题“后二缩水方案”那一行。条件都没有改动。");
    // Conditions, numbers and a count line that would all be readable, but without the heading
    // nothing is taken.
    QTest::newRow("no heading at all")
        << QStringLiteral("定位胆 十位：保留 1\n10 11 12 13 14 15 16 17 18 19\n"
                          "本次投注：后二 10注\n")
        << noHeading;
    QTest::newRow("an empty clipboard") << QString() << noHeading;
    // A heading that only begins like the known one gets its own message and is not reported as
    // missing, so the user learns that the text is a scheme of another kind.
    QTest::newRow("another version's heading")
        << QStringLiteral("后二缩水方案（第二版）\n定位胆 十位：保留 1\n")
        << atLine(1, QStringLiteral("后二缩水方案（第二版）"),
                  QStringLiteral("这是另一版本的方案标题，这一版的标题是“后二缩水方案”"));
    // The line breaks here are CR LF, and the quoted line in the message must come out without the
    // CR.
    QTest::newRow("an unknown condition name")
        << QStringLiteral(
               "王五：\r\n后二缩水方案\r\n定位胆 十位：保留 1\r\n对码积：保留 3\r\n10\r\n")
        << atLine(4, QStringLiteral("对码积：保留 3"), QStringLiteral("没有叫“对码积”的条件"));
    QTest::newRow("a caption the condition does not have")
        << QStringLiteral("后二缩水方案\n定位胆 十位：保留 1\n定位形态 大小：排除 大大 中中\n")
        << atLine(3, QStringLiteral("定位形态 大小：排除 大大 中中"),
                  QStringLiteral("“定位形态 大小”没有“中中”这一项"));
    // Two digits add up to 18 at most, so 19 is not an item of the group although 18 in the same
    // line is.
    QTest::newRow("a sum past the last item")
        << QStringLiteral("后二缩水方案\n和值：保留 18 19\n")
        << atLine(2, QStringLiteral("和值：保留 18 19"), QStringLiteral("“和值”没有“19”这一项"));
    // The limits are those that maxLengths() checks for typing. A paste refuses the longer entry
    // and does not cut it, since a shortened condition would be a different one.
    QTest::newRow("an entry too long for its edit")
        << QStringLiteral("后二缩水方案\n定位胆 十位：保留 1\n对码差：保留 012345\n")
        << atLine(3, QStringLiteral("对码差：保留 012345"),
                  QStringLiteral("“对码差”最多填 5 个字，这里有 6 个"));
    QTest::newRow("a summation too long for its edit")
        << QStringLiteral("后二缩水方案\n总和差：保留 和 024680，差 2\n")
        << atLine(2, QStringLiteral("总和差：保留 和 024680，差 2"),
                  QStringLiteral("“总和差（和）”最多填 5 个字，这里有 6 个"));
    QTest::newRow("a sum-difference part of neither kind")
        << QStringLiteral("后二缩水方案\n总和差：保留 和 24，积 6\n")
        << atLine(2, QStringLiteral("总和差：保留 和 24，积 6"),
                  QStringLiteral("“总和差”的各项应写作“和 …”或“差 …”"));
    QTest::newRow("a condition line without its colon")
        << QStringLiteral("后二缩水方案\n定位胆 十位 保留 1\n")
        << atLine(2, QStringLiteral("定位胆 十位 保留 1"), QStringLiteral("不是条件，也不是号码"));
    QTest::newRow("a condition without keep or exclude")
        << QStringLiteral("后二缩水方案\n跨度：1 2\n")
        << atLine(2, QStringLiteral("跨度：1 2"), QStringLiteral("“跨度”后面应是“保留”或“排除”"));
    // The second mention is the one reported. Taking either of them would be a guess, because one
    // keeps and the other excludes.
    QTest::newRow("a condition named twice")
        << QStringLiteral("后二缩水方案\n定位胆 十位：保留 1\n定位胆 十位：排除 2\n")
        << atLine(3, QStringLiteral("定位胆 十位：排除 2"),
                  QStringLiteral("“定位胆 十位”写了不止一次"));
    // Junk has no keep/exclude switch in the scheme's sense: its line is accepted with 排除 only.
    QTest::newRow("junk kept instead of excluded")
        << QStringLiteral("后二缩水方案\n垃圾组合：保留 12\n")
        << atLine(2, QStringLiteral("垃圾组合：保留 12"),
                  QStringLiteral("“垃圾组合”应是“排除”加两位数的号码，或“排除 无”"));
    // One message serves the three tolerance rows: a value above 3, a second tolerance line, and a
    // number written as a word.
    const QString toleranceWhat = QStringLiteral("“容错”应是 0 到 3 个条件，且只写一次");
    QTest::newRow("a tolerance of 4")
        << QStringLiteral("后二缩水方案\n定位胆 十位：保留 1\n容错：4 个条件\n")
        << atLine(3, QStringLiteral("容错：4 个条件"), toleranceWhat);
    // The repeated value is the same as the first and is refused even so; the line reported is the
    // second one.
    QTest::newRow("a tolerance given twice")
        << QStringLiteral("后二缩水方案\n容错：1 个条件\n定位胆 十位：保留 1\n容错：1\n")
        << atLine(4, QStringLiteral("容错：1"), toleranceWhat);
    QTest::newRow("a tolerance in words")
        << QStringLiteral("后二缩水方案\n容错：两个条件\n")
        << atLine(2, QStringLiteral("容错：两个条件"), toleranceWhat);
    // A draw of four digits would end a filter run in the conversion error. Here it is caught
    // while the scheme is read, so the message can name the line and nothing is set.
    QTest::newRow("a previous draw of four digits")
        << QStringLiteral("后二缩水方案\n上期五星：1234\n")
        << atLine(2, QStringLiteral("上期五星：1234"), QStringLiteral("“上期五星”应是五位数字"));
}

// A scheme the window cannot read changes nothing, the status bar and the clipboard included.
void TstTFrmTSFilter::pasteSchemeRejected()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, message);
    const auto window = openWindow();
    // The window starts with settings in many places, so any of them being cleared or overwritten
    // before the scheme was rejected would show in the comparison.
    run(window.get(), setBeforePaste);
    const QStringList before = controlStates(window.get());
    const QString status = statusText(window.get());
    QGuiApplication::clipboard()->setText(clipboard);
    // Exactly one box, the warning with the row's message. A second box, such as an error from a
    // filter run, would make the list longer and fail.
    QCOMPARE(chooseClosingBoxes(window.get(), QStringLiteral("mnuPasteScheme")),
             QStringList{QStringLiteral("msgScheme|Belvor二星选号工具[免费版]|%1|%2")
                             .arg(message)
                             .arg(static_cast<int>(QMessageBox::Warning))});
    QCOMPARE(controlStates(window.get()), before);
    QCOMPARE(statusText(window.get()), status);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
}

// The setups of the copy test: their scheme pasted into a fresh window gives the same numbers
// and copies again as it came.
void TstTFrmTSFilter::pasteSchemeRoundTrip_data()
{
    // Shares the rows so that every scheme the copy test knows is also pasted back; a row added
    // there is covered here without further work.
    shareScheme_data();
}

// Copies a scheme from one window, pastes it into a new one and copies it again. The second text
// has to equal the first, so nothing is lost or reworded between writing and reading.
void TstTFrmTSFilter::pasteSchemeRoundTrip()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, scheme);
    {
        // The inner block ends the life of the source window before the new one opens. Only the
        // clipboard carries the scheme across.
        const auto source = openWindow();
        run(source.get(), steps);
        chooseFromCopyMenu(source.get(), QStringLiteral("mnuCopyScheme"));
    }
    QCOMPARE(QGuiApplication::clipboard()->text(), scheme);

    const auto fresh = openWindow();
    // No box may appear: a warning would mean that the new window computed other numbers than the
    // scheme lists.
    QCOMPARE(chooseClosingBoxes(fresh.get(), QStringLiteral("mnuPasteScheme")), QStringList());
    // Puts the memo and the count line together as the end of a scheme is written, so a single
    // comparison covers the numbers, their layout and the count.
    const QString numbers = text(fresh.get(), QStringLiteral("edtResult")) +
                            text(fresh.get(), QStringLiteral("edtResultCount")) + u'\n';
    QVERIFY2(scheme.endsWith(numbers), qPrintable(numbers));
    QVERIFY(statusText(fresh.get()).startsWith(QStringLiteral("已粘贴方案：缩出")));
    // Overwrites the scheme before copying again; otherwise the text of the first copy would still
    // be there and the last check would pass without any copy.
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    chooseFromCopyMenu(fresh.get(), QStringLiteral("mnuCopyScheme"));
    QCOMPARE(QGuiApplication::clipboard()->text(), scheme);
}

// Two base texts, the operation's item, and what the bases, the result and the count line hold
// afterwards. The expected texts fix the order of the numbers too, and it differs between the
// operations, so a change to the sorting shows here.
void TstTFrmTSFilter::combineBases_data()
{
    QTest::addColumn<QString>("baseA");
    QTest::addColumn<QString>("baseB");
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("baseAAfter");
    QTest::addColumn<QString>("baseBAfter");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("count");
    const QString before = resultText(range(0, 99));
    const QString all = countLine(100);
    QTest::newRow("intersection") << "55 11 33"
                                  << "33 90 20" << 0 << "55 11 33\n"
                                  << "33 90 20\n"
                                  << "33\n"
                                  << countLine(1);
    // The numbers of A come first in rising order, 11 33 55, followed by those only B has, in the
    // order in which they were typed: 90 20.
    QTest::newRow("union") << "55 11 33"
                           << "33 90 20" << 1 << "55 11 33\n"
                           << "33 90 20\n"
                           << "11 33 55 90 20\n"
                           << countLine(5);
    // Numbers found in exactly one base, so the shared 33 goes. Here both parts are in rising
    // order: 11 55 from A, then 20 90 from B.
    QTest::newRow("mutual exclusion") << "55 11 33"
                                      << "33 90 20" << 2 << "55 11 33\n"
                                      << "33 90 20\n"
                                      << "11 55 20 90\n"
                                      << countLine(4);
    QTest::newRow("A minus B") << "55 11 33"
                               << "33 90 20" << 3 << "55 11 33\n"
                               << "33 90 20\n"
                               << "11 55\n"
                               << countLine(2);
    // B keeps its typed order, 90 before 20, where the row for A minus B has 11 before 55 in
    // rising order.
    QTest::newRow("B minus A") << "55 11 33"
                               << "33 90 20" << 4 << "55 11 33\n"
                               << "33 90 20\n"
                               << "90 20\n"
                               << countLine(2);
    // Everything but digits is dropped and the digits are paired anew across blanks and line
    // breaks: "5 11 1 2" becomes 51112, read as 51 and 11, and the last 2 has no partner. Neither
    // is in B, so the result is a lone line break and the count 0.
    QTest::newRow("typed text normalised") << "5 11\n1\n2,x"
                                           << "12" << 0 << "51 11\n"
                                           << "12\n"
                                           << "\n"
                                           << countLine(0);
    // With one base empty the operation does nothing at all: the result of the filter run stays,
    // and B is not even rewritten with its closing line break.
    QTest::newRow("empty base A changes nothing") << ""
                                                  << "12 34" << 0 << ""
                                                  << "12 34" << before << all;
    QTest::newRow("empty base B changes nothing") << "1 2"
                                                  << "" << 1 << "1 2"
                                                  << "" << before << all;
}

void TstTFrmTSFilter::combineBases()
{
    QFETCH(QString, baseA);
    QFETCH(QString, baseB);
    QFETCH(int, operation);
    QFETCH(QString, baseAAfter);
    QFETCH(QString, baseBAfter);
    QFETCH(QString, result);
    QFETCH(QString, count);
    const auto window = openWindow();
    // The filter runs first so that the panel holds all 100 numbers. Rows in which the operation
    // must do nothing can then tell an untouched panel from an emptied one.
    run(window.get(),
        {QStringLiteral("press btnFilter"), QStringLiteral("paste edtFundusA ") + baseA,
         QStringLiteral("paste edtFundusB ") + baseB,
         QStringLiteral("select rgFundusJoinAnd %1").arg(operation),
         QStringLiteral("press btnFundusJoinAnd")});
    QCOMPARE(text(window.get(), QStringLiteral("edtFundusA")), baseAAfter);
    QCOMPARE(text(window.get(), QStringLiteral("edtFundusB")), baseBAfter);
    QCOMPARE(text(window.get(), QStringLiteral("edtResult")), result);
    QCOMPARE(text(window.get(), QStringLiteral("edtResultCount")), count);
}

// The count line's tooltip, which a screen reader reads as its description too.
QString countExplanation(QWidget *window)
{
    auto *count = control<QLineEdit>(window, QStringLiteral("edtResultCount"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(count);
    const QString description = accessible->text(QAccessible::Description);
    // A mismatch is returned as a text of its own and not checked here, so it fails the caller's
    // comparison and the failure output shows the wrong description.
    if (description != count->toolTip())
        return QStringLiteral("description \"%1\" is not the tooltip").arg(description);
    return count->toolTip();
}

// Steps and the explanation the count line should then give: for each active condition how many
// numbers it rejects by itself and how many would come back if it alone were switched off, then
// how many pass them all.
void TstTFrmTSFilter::countLineExplains_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("explanation");
    QTest::newRow("nothing set") << QStringList{"press btnFilter"}
                                 << QStringLiteral("没有起作用的条件，100 注全部保留");
    // Pairs and span 0 are the same ten numbers: neither alone holds any number back.
    QTest::newRow("overlapping conditions")
        << QStringList{"click cgModalityBType 0", "click cgSpan 0", "click cgDecade 1",
                       "press btnFilter"}
        << QStringLiteral("100 注中各条件单独去掉的注数：\n"
                          "定位胆 十位：去掉 90 注，只取消它多出 9 注\n"
                          "不定位形态 类型：去掉 90 注，只取消它多出 0 注\n"
                          "跨度：去掉 90 注，只取消它多出 0 注\n"
                          "通过全部条件：1 注");
    // 1234 is cleaned to 24: sums 1, 2, 6, 7, 11, 12, 16, 17 stay (40 numbers). 12345 takes
    // sum tails 5 and 1 (20 numbers), ten of them sums 5 and 15, which the entry takes too;
    // of the junk, 00 has sum 0, and only 11 is junk's alone.
    QTest::newRow("entries, junk and the previous draw")
        << QStringList{"type edtSummation 1234", "paste edtJunkB 00,11", "type edtPreHM 12345",
                       "press btnFilter"}
        << QStringLiteral("100 注中各条件单独去掉的注数：\n"
                          "总和差：去掉 60 注，只取消它多出 49 注\n"
                          "垃圾组合：去掉 2 注，只取消它多出 1 注\n"
                          "上期五星：去掉 20 注，只取消它多出 10 注\n"
                          "通过全部条件：29 注");
    // With tolerance 1 a number that only one banker rejects comes back: 18 of them. Turning a
    // banker off then brings back the 81 numbers that fail both.
    QTest::newRow("a tolerance lets numbers back")
        << QStringList{"click cgDecade 1", "click cgEntries 1", "choose cbTolerance 1",
                       "press btnFilter"}
        << QStringLiteral("100 注中各条件单独去掉的注数：\n"
                          "定位胆 十位：去掉 90 注，只取消它多出 81 注\n"
                          "定位胆 个位：去掉 90 注，只取消它多出 81 注\n"
                          "容错 1 个条件：放回 18 注\n"
                          "通过全部条件：1 注");
    // After a base operation the explanation describes the bases in place of the conditions. The
    // 11 typed twice counts once, so A has three numbers; without the shared 33 each base gives
    // two, four together.
    QTest::newRow("a base operation")
        << QStringList{"press btnFilter", "paste edtFundusA 55 11 33 11",
                       "paste edtFundusB 33 90 20", "select rgFundusJoinAnd 2",
                       "press btnFundusJoinAnd"}
        << QStringLiteral("大底A：3 个不同号码\n大底B：3 个不同号码\nAB互斥：4 注");
    QTest::newRow("the whole clear empties it")
        << QStringList{"click cgDecade 1", "press btnFilter", "press btnClear"} << QString();
    // A tab's clear leaves the result on show, so the explanation that belongs to that result
    // stays with it.
    QTest::newRow("a tab's clear leaves it") << QStringList{"press btnFilter", "press btnDanClear"}
                                             << QStringLiteral("没有起作用的条件，100 注全部保留");
}

void TstTFrmTSFilter::countLineExplains()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, explanation);
    const auto window = openWindow();
    // Before any run there is no result to explain, and both the tooltip and the description must
    // be empty.
    QCOMPARE(countExplanation(window.get()), QString());
    run(window.get(), steps);
    QCOMPARE(countExplanation(window.get()), explanation);
}

// A run that ends in the conversion error shows no result, so the last one keeps its
// explanation, as it keeps its count.
void TstTFrmTSFilter::countLineExplanationOutlivesError()
{
    const auto window = openWindow();
    // After the good run one more condition is ticked and a short draw entered. An explanation
    // worked out from the new settings would differ from the old one, so equality later proves
    // that it was left alone.
    run(window.get(), {QStringLiteral("click cgDecade 3"), QStringLiteral("press btnFilter"),
                       QStringLiteral("click cgEntries 3"), QStringLiteral("type edtPreHM 1234")});
    const QString before = countExplanation(window.get());
    // Checks that the explanation is the one of the first run; two empty strings would otherwise
    // compare equal at the end.
    QVERIFY(before.contains(QStringLiteral("定位胆 十位：去掉 90 注")));
    // Records that the error box really opened. Without it the test would pass if the second run
    // had simply done nothing.
    bool boxShown = false;
    QTimer::singleShot(0, this, [&boxShown] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            boxShown = true;
            box->accept();
        }
    });
    run(window.get(), {QStringLiteral("press btnFilter")});
    QVERIFY(boxShown);
    QCOMPARE(countExplanation(window.get()), before);
    QCOMPARE(text(window.get(), QStringLiteral("edtResultCount")), countLine(10));
}

// The keys that work anywhere in the window: changing tabs, Enter on the focused button, and F5
// for the filter.
void TstTFrmTSFilter::windowKeys()
{
    const auto window = openWindow();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *tabs = control<QTabWidget>(window.get(), QStringLiteral("pcFilter"));
    auto *result = control<QWidget>(window.get(), QStringLiteral("edtResult"));
    // The focus starts outside the tab widget, so the keys have to work for the window as a whole
    // and not only within the tabs.
    result->setFocus();

    // Each entry gives a key and the tab expected after it, starting from tab 0 and building on
    // the entry before. The last two go over the ends: back from 0 to 9, and forward from 9 to 0.
    const struct
    {
        QKeyCombination key;
        int tab;
    } steps[] = {
        {Qt::CTRL | Qt::Key_Tab, 1},    {Qt::CTRL | Qt::Key_PageDown, 2},
        {Qt::CTRL | Qt::Key_PageUp, 1}, {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, 0},
        {Qt::CTRL | Qt::Key_PageUp, 9}, {Qt::CTRL | Qt::Key_Tab, 0},
    };
    for (const auto &step : steps) {
        // The focused widget is asked for again at each step, because changing the tab may move
        // the focus.
        QTest::keyClick(QApplication::focusWidget(), step.key.key(), step.key.keyboardModifiers());
        QCOMPARE(tabs->currentIndex(), step.tab);
    }

    // Enter and keypad Enter press the focused button; on the copy button they open its menu
    // with the first item highlighted.
    auto *filter = control<QPushButton>(window.get(), QStringLiteral("btnFilter"));
    filter->setFocus();
    QTest::keyClick(filter, Qt::Key_Return);
    QCOMPARE(text(window.get(), QStringLiteral("edtResultCount")), countLine(100));
    auto *clear = control<QPushButton>(window.get(), QStringLiteral("btnClear"));
    clear->setFocus();
    // The keypad's Enter is a different key code and carries the keypad modifier, so it needs a
    // check beside Return. The count line is empty afterwards, not 0, because a clear removes the
    // result.
    QTest::keyClick(clear, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(text(window.get(), QStringLiteral("edtResultCount")), QString());
    auto *copy = control<QPushButton>(window.get(), QStringLiteral("btnCopy"));
    copy->setFocus();
    QTest::keyClick(copy, Qt::Key_Return);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    // With the first item highlighted a second Enter would choose it at once.
    QCOMPARE(menu->activeAction(), menu->actions().constFirst());
    menu->close();

    // F5 runs the filter from the result panel too, and the button's tooltip names it.
    result->setFocus();
    QTest::keyClick(result, Qt::Key_F5);
    QCOMPARE(text(window.get(), QStringLiteral("edtResultCount")), countLine(100));
    QVERIFY(control<QPushButton>(window.get(), QStringLiteral("btnFilter"))
                ->toolTip()
                .contains(QStringLiteral("F5")));
}

// Ctrl+Enter runs the filter from anywhere except in a memo that can be edited, where it makes a
// new line. The read-only result memo counts as a place that filters.
void TstTFrmTSFilter::ctrlEnter_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<bool>("filters"); // else the control keeps the key: a new line
    QTest::newRow("check group") << "cgDecade" << false << true;
    QTest::newRow("edit") << "edtPreHM" << false << true;
    QTest::newRow("edit, keypad") << "edtSummation" << true << true;
    QTest::newRow("result memo") << "edtResult" << false << true;
    QTest::newRow("button") << "btnClear" << false << true;
    QTest::newRow("memo") << "edtJunkA" << false << false;
    QTest::newRow("memo, keypad") << "edtFundusB" << true << false;
}

void TstTFrmTSFilter::ctrlEnter()
{
    QFETCH(QString, control);
    QFETCH(bool, keypad);
    QFETCH(bool, filters);
    const auto window = openWindow();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The column is named control, so the function template has to be called with :: in front.
    auto *target = ::control<QWidget>(window.get(), control);
    bringToFront(window.get(), target);
    // Null for controls that are not memos. Together with the read-only check it picks out the
    // boxes that take text, for which the expectation is different.
    auto *memo = qobject_cast<Memo *>(target);
    if (memo && !memo->isReadOnly())
        typeText(memo, QStringLiteral("12"));
    target->setFocus();
    // The keypad rows use the other key code and add its modifier to Ctrl, as a real key press
    // from there would.
    QTest::keyClick(target, keypad ? Qt::Key_Enter : Qt::Key_Return,
                    Qt::ControlModifier | (keypad ? Qt::KeypadModifier : Qt::NoModifier));

    // Where the memo keeps the key no run may take place, so the count line is still as empty as
    // in a new window.
    QCOMPARE(text(window.get(), QStringLiteral("edtResultCount")),
             filters ? countLine(100) : QString());
    if (memo && !memo->isReadOnly())
        QCOMPARE(memo->toPlainText(), QStringLiteral("12\n"));
}

// The tab strip is 20 pixels high and every page has the full 561 x 401 pixels, in the button
// face.
void TstTFrmTSFilter::tabGeometry()
{
    const auto window = openWindow();
    auto *tabs = control<QTabWidget>(window.get(), QStringLiteral("pcFilter"));
    // 565 x 425 for the whole: less the strip of 20 and the page of 401 there are 4 pixels left in
    // height, and 4 in width as well, for the frame around the page.
    QCOMPARE(tabs->size(), QSize(565, 425));
    QCOMPARE(tabs->tabBar()->height(), 20);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        // The page is made current before it is measured, because the stack inside a QTabWidget
        // gives its size to the page it shows.
        tabs->setCurrentIndex(tab);
        QCOMPARE(tabs->widget(tab)->size(), QSize(561, 401));
        // Filled in the button face, as the window is.
        QVERIFY(tabs->widget(tab)->autoFillBackground());
        QCOMPARE(tabs->widget(tab)->palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::Button));
    }
}

// Focus shows: a control with the focus is drawn differently from the same control without it.
void TstTFrmTSFilter::focusMarks_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("tab strip") << "pcFilter";
    QTest::newRow("check group") << "cgDecade";
    QTest::newRow("keep/exclude switch") << "rgDecade";
    QTest::newRow("button") << "btnDanClear";
    QTest::newRow("menu button") << "btnCopy";
}

// Takes a picture of the control without and with the focus and asks only that they differ, so the
// check does not depend on how a style draws its mark.
void TstTFrmTSFilter::focusMarks()
{
    QFETCH(QString, control);
    const auto window = openWindow();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QWidget *target = ::control<QWidget>(window.get(), control);
    // It is the tab bar inside the tab widget that takes the focus and draws the mark, so the
    // pictures are taken of the bar.
    if (auto *tabs = qobject_cast<QTabWidget *>(target))
        target = tabs->tabBar();
    ::control<QWidget>(window.get(), QStringLiteral("edtPreHM"))->setFocus();
    // The focus was put on another edit first. A control that already had it would give two equal
    // pictures.
    const QImage without = target->grab().toImage();
    // Given as a focus by mouse, so a style that marks only focus reached by keyboard would not
    // pass.
    target->setFocus(Qt::MouseFocusReason);
    QVERIFY(target->hasFocus());
    const QImage with = target->grab().toImage();
    QVERIFY(with != without);
}

// Item -1 asks for the tooltip of the control itself, any other number for that item of a group.
// The last column is a fragment the text must contain, so the wording around it can change freely.
void TstTFrmTSFilter::toolTipsExplain_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("item"); // -1: the control's own tooltip
    QTest::addColumn<QString>("words");
    QTest::newRow("假对") << "cgModalityBType" << 1 << "对应码";
    QTest::newRow("假连") << "cgModalityBType" << 3 << "跨度 6";
    QTest::newRow("杂号") << "cgModalityBType" << 4 << "其余";
    QTest::newRow("positional item") << "cgModalityAJO" << 1 << "十位偶数，个位奇数";
    QTest::newRow("unordered item") << "cgModalityBDZX" << 1 << "一位大数、一位小数";
    QTest::newRow("大中小") << "cgModalityBDZX" << -1 << "中 3 4 5 6";
    QTest::newRow("分类一") << "cgSumGroupA" << -1 << "分类一";
    QTest::newRow("三分区") << "cgSumGroupC" << -1 << "不重叠";
    QTest::newRow("对应码 group") << "cgSpanOpposite" << -1 << "0 与 5";
    QTest::newRow("对应码 item") << "cgSumResidueOpposite" << 2 << "2 和 7";
    QTest::newRow("合尾") << "cgSumResidue" << -1 << "个位数";
    QTest::newRow("总和差（和）") << "edtSummation" << -1 << "不重复的偶数字";
    QTest::newRow("对码和") << "edtOppositeSum" << -1 << "0–8";
    QTest::newRow("junk compounds") << "edtJunkA" << -1 << "123/45";
    QTest::newRow("junk lists") << "edtJunkB" << -1 << "12,34,56";
    QTest::newRow("previous draw") << "edtPreHM" << -1 << "五位";
    QTest::newRow("base operation") << "rgFundusJoinAnd" << 2 << "只在其中一组";
    QTest::newRow("keep") << "rgSpan" << 0 << "只留下";
}

// The jargon is explained where it stands, and assistive technology reads the same text as the
// description; the captions stay as they are.
void TstTFrmTSFilter::toolTipsExplain()
{
    QFETCH(QString, control);
    QFETCH(int, item);
    QFETCH(QString, words);
    const auto window = openWindow();
    QWidget *target = ::control<QWidget>(window.get(), control);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(target);
    QVERIFY(accessible);
    QString tip;
    // From here on, accessible stands for whatever the tip belongs to: the control itself, or the
    // child that represents the item.
    if (item < 0) {
        tip = target->toolTip();
    } else {
        auto *group = qobject_cast<ItemGroup *>(target);
        QVERIFY(group);
        tip = group->itemToolTip(item);
        // Relies on the accessible children being in the order of the items. The comparison of the
        // names below proves it for this item, so that the description is not read from a
        // neighbour.
        accessible = accessible->child(item);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), group->itemText(item));
    }
    // On failure the full tooltip is printed, which shows what stands there in place of the
    // expected words.
    QVERIFY2(tip.contains(words), qPrintable(tip));
    QCOMPARE(accessible->text(QAccessible::Description), tip);
}

void TstTFrmTSFilter::resultPanelRefusesInputMethod_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("result memo") << "edtResult";
    QTest::newRow("count line") << "edtResultCount";
}

// An input method asks the focus whether it takes text before it sends any. The result panel
// says no, and text sent anyway does not land in it: only the system writes the result.
void TstTFrmTSFilter::resultPanelRefusesInputMethod()
{
    QFETCH(QString, control);
    const auto window = openWindow();
    // Fills the panel first, so that the check at the end covers text being replaced as well as
    // text being added.
    run(window.get(), {QStringLiteral("press btnFilter")});
    QWidget *box = ::control<QWidget>(window.get(), control);
    const QString before = text(window.get(), control);

    // Asks the control the question an input method asks. An answer that holds no value counts as
    // no, too.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(box, &query);
    QVERIFY(!query.value(Qt::ImEnabled).toBool());
    // Sends finished text straight to the control, past the question above, as an input method
    // that ignored the answer would.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("中文"));
    QCoreApplication::sendEvent(box, &commit);
    QCOMPARE(text(window.get(), control), before);
}

void TstTFrmTSFilter::editMenusInChinese_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("edit") << "edtPreHM";
    QTest::newRow("memo") << "edtJunkA";
}

void TstTFrmTSFilter::editMenusInChinese()
{
    QFETCH(QString, control);
    const auto window = openWindow();
    auto *box = ::control<QWidget>(window.get(), control);
    bringToFront(window.get(), box);
    // The memo is a scroll area, whose text is shown by its viewport; that is the widget that gets
    // the context menu event when the mouse is over the text. An edit gets it directly.
    QWidget *target = box;
    if (auto *memo = qobject_cast<QPlainTextEdit *>(box))
        target = memo->viewport();

    const QPoint at = target->rect().center();
    // The event needs the point in the target's own coordinates and on the screen; the second is
    // where the menu opens. sendEvent() delivers it at once, so the popup can be looked up on the
    // following line.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    // Captions without mnemonic and shortcut: "复制(&C)" followed by a tab and Ctrl+C is reduced to
    // 复制. Separators are left out, so only the wording and the order are compared.
    QStringList captions;
    for (const QAction *action : menu->actions()) {
        // Without the mnemonic, "(&U)" in Chinese, and the shortcut after the tab.
        if (!action->isSeparator())
            captions << action->text().remove(
                QRegularExpression(QStringLiteral("\\(&.\\)|&|\\t.*$")));
    }
    // Closed before the comparison, because a failing QCOMPARE returns at once and would leave the
    // popup open.
    menu->close();

    // Qt's Chinese says 撤消 for undo, as Chinese Windows' own edit menus do.
    QCOMPARE(captions,
             (QStringList{QStringLiteral("撤消"), QStringLiteral("重做"), QStringLiteral("剪切"),
                          QStringLiteral("复制"), QStringLiteral("粘贴"), QStringLiteral("删除"),
                          QStringLiteral("全选")}));
}

// Goes through the window by keyboard after a single click: ticking with the arrows and Space, on
// to the switch and the next group with Tab, then filtering and copying to a base.
void TstTFrmTSFilter::keyboard()
{
    const auto window = openWindow();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *tens = control<CheckGroup>(window.get(), QStringLiteral("cgDecade"));
    // The click ticks the 3 and gives it the focus, which is where the arrow keys start from.
    clickItem(tens, 3);
    QCOMPARE(focusedItem(), QStringLiteral("cgDecade 3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(focusedItem(), QStringLiteral("cgDecade 4"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // Down goes from 4 to 9, a step of five, so the ten digits stand in two rows of five.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(focusedItem(), QStringLiteral("cgDecade 9"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(checkedItems(window.get(), QStringLiteral("cgDecade")), (QList<int>{3, 4, 9}));

    // Tab leaves the items for the group's switch, where the arrows choose.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto *keep = control<RadioGroup>(window.get(), QStringLiteral("rgDecade"));
    QCOMPARE(focusedItem(), QStringLiteral("rgDecade 0"));
    // In a switch the arrow selects at once, without Space, unlike in the check group above, where
    // it only moves the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(keep->selectedIndex(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(keep->selectedIndex(), 0);
    // One Tab leaves the whole switch and lands on the first item of the units group; the groups
    // are single stops in the tab order.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusedItem(), QStringLiteral("cgEntries 0"));

    auto *filter = control<QPushButton>(window.get(), QStringLiteral("btnFilter"));
    filter->setFocus();
    QTest::keyClick(filter, Qt::Key_Space);
    // Tens 3, 4 and 9 give ten numbers each.
    QCOMPARE(text(window.get(), QStringLiteral("edtResultCount")), countLine(30));

    auto *copy = control<QPushButton>(window.get(), QStringLiteral("btnCopy"));
    copy->setFocus();
    QTest::keyClick(copy, Qt::Key_Space);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    // The first Down reaches 复制 and the second 复制到大底A, so nothing may be highlighted yet when
    // Space opens the menu. Opened with Enter, it starts on the first item.
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    // The same thirty numbers in the memo's own layout, with 90 to 99 following directly on 49 as
    // the third line.
    QCOMPARE(text(window.get(), QStringLiteral("edtFundusA")),
             resultText(range(30, 49) + range(90, 99)));
}

// Every caption has room for its text at the window's font, on every tab.
void TstTFrmTSFilter::nothingClipped()
{
    const auto window = openWindow();
    auto *tabs = control<QTabWidget>(window.get(), QStringLiteral("pcFilter"));
    for (int tab = 0; tab < tabs->count(); ++tab) {
        // Each tab is clicked, which also shows its page once so that it has its layout when the
        // controls are measured below. tabRect() is in the bar's coordinates, as the click
        // expects.
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                          tabs->tabBar()->tabRect(tab).center());
        QCOMPARE(tabs->currentIndex(), tab);
        QVERIFY(tabs->tabBar()->tabRect(tab).right() < tabs->width());
    }
    // A full result shows ten lines of ten numbers, none of them wrapped.
    run(window.get(), {QStringLiteral("press btnFilter")});
    auto *result = control<Memo>(window.get(), QStringLiteral("edtResult"));
    // Goes through all paragraphs, the empty last one included. A paragraph laid out in two lines
    // would mean that ten numbers do not fit the width of the memo.
    for (QTextBlock block = result->document()->firstBlock(); block.isValid(); block = block.next())
        QCOMPARE(block.layout()->lineCount(), 1);
    QVERIFY(result->document()->lineCount() == 11);

    QList<QWidget *> captioned;
    // Collects what shows text of its own: buttons, labels, edits and item groups, on all tabs and
    // not only on the page in front.
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QLabel *>(w) ||
            qobject_cast<QLineEdit *>(w) || qobject_cast<ItemGroup *>(w))
            captioned << w;
    }
    for (QWidget *w : captioned) {
        // The tab bar's own buttons are left out, since their size is up to Qt;
        // tabStripShowsEveryTab() deals with them.
        if (w->parentWidget() == nullptr || qobject_cast<QTabBar *>(w->parentWidget()))
            continue;
        // Name, class and caption of the control, which goes into the failure message, as one loop
        // covers them all and the line alone would not say which one is too small.
        const QString what =
            w->objectName() + u'/' + w->metaObject()->className() + u'/' +
            (qobject_cast<QAbstractButton *>(w) ? qobject_cast<QAbstractButton *>(w)->text()
                                                : QString());
        // A push button's size hint holds a style's preferred minimum width; what matters is
        // that its caption fits.
        const QSize needed =
            qobject_cast<QPushButton *>(w)
                ? QSize(w->fontMetrics().horizontalAdvance(qobject_cast<QPushButton *>(w)->text()) +
                            12,
                        w->fontMetrics().height() + 4)
                : w->minimumSizeHint();
        QVERIFY2(w->width() >= needed.width(), qPrintable(what));
        QVERIFY2(w->height() >= needed.height(),
                 qPrintable(what + QStringLiteral(" %1<%2").arg(w->height()).arg(needed.height())));
        // A control may be large enough and still reach beyond its parent, which would cut it off.
        // The geometry is in the parent's coordinates, hence the comparison with the parent's
        // rect.
        QVERIFY2(w->parentWidget()->rect().contains(w->geometry()), qPrintable(what));
    }
}

// Ten tabs side by side, none scrolled off and every caption whole: the strip has no scroll
// arrows. The suite runs this at scales 1.25, 1.5 and 2 as well.
void TstTFrmTSFilter::tabStripShowsEveryTab()
{
    const auto window = openWindow();
    auto *tabs = control<QTabWidget>(window.get(), QStringLiteral("pcFilter"));
    QTabBar *bar = tabs->tabBar();
    QCOMPARE(tabs->count(), 10);
    // The scroll arrows are tool buttons that a QTabBar owns whether they are needed or not, so
    // they are checked for being hidden, not for being absent.
    for (const QToolButton *arrow : bar->findChildren<QToolButton *>())
        QVERIFY2(!arrow->isVisible(), qPrintable(arrow->objectName()));
    for (int tab = 0; tab < tabs->count(); ++tab) {
        const QRect rect = bar->tabRect(tab);
        // A tab scrolled out to the left would have a negative left edge, and one cut off on the
        // right would reach the width of the bar.
        QVERIFY2(rect.left() >= 0 && rect.right() < bar->width(), qPrintable(tabs->tabText(tab)));
        // Room for the caption and more than 4 pixels beside it; a tab squeezed below that would
        // have its text shortened.
        QVERIFY2(rect.width() > bar->fontMetrics().horizontalAdvance(tabs->tabText(tab)) + 4,
                 qPrintable(tabs->tabText(tab)));
    }
    // The bar itself could be wider than the tab widget, so the last tab is compared with the
    // width of the widget as well.
    QVERIFY(bar->tabRect(tabs->count() - 1).right() < tabs->width());
}

// Supplies main() with a QApplication and runs the class. The moc file has to be included
// afterwards because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstTFrmTSFilter)
#include "tst_tfrmtsfilter.moc"
