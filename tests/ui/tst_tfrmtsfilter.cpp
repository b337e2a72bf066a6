// SPDX-License-Identifier: MIT
// The window as a person uses it: clicks and typing on controls found by their object names.
#include "ui/app/startup.h"
#include "ui/controls/checkgroup.h"
#include "ui/controls/memo.h"
#include "ui/controls/radiogroup.h"
#include "ui/history/checkpage.h"
#include "ui/history/historytext.h"
#include "ui/window/tfrmtsfilter.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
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
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace {

template <typename T> T *control(QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

std::unique_ptr<TFrmTSFilter> openWindow()
{
    std::unique_ptr<TFrmTSFilter> window = startUp();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qFatal("window not exposed");
    return window;
}

// Brings the tab that holds `widget` to the front by clicking its tab, as a user would.
void bringToFront(QWidget *window, QWidget *widget)
{
    auto *tabs = control<QTabWidget>(window, QStringLiteral("pcFilter"));
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        const int index = tabs->indexOf(w);
        if (index >= 0) {
            if (tabs->currentIndex() != index)
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                                  tabs->tabBar()->tabRect(index).center());
            return;
        }
    }
}

// Clicks item `index` of a check or radio group where it is drawn.
void clickItem(ItemGroup *group, int index)
{
    if (index < 0 || index >= group->count())
        qFatal("no item %d in %s", index, qPrintable(group->objectName()));
    QTest::mouseClick(group, Qt::LeftButton, {}, group->itemRect(index).center());
}

// Names what has the focus: "<group> <item>" inside a check or radio group, else the control.
QString focusedItem()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return {};
    if (const auto *group = qobject_cast<ItemGroup *>(focus))
        return QStringLiteral("%1 %2").arg(group->objectName()).arg(group->currentIndex());
    return focus->objectName();
}

void typeText(QWidget *target, const QString &text)
{
    target->setFocus();
    for (const QChar ch : text) {
        // keyClicks cannot carry non-ASCII text; a key event with only its text can.
        if (ch.unicode() < 0x80)
            QTest::keyClick(target, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// Runs steps such as "click cgDecade 3", "select rgSum 1", "type edtPreHM 12345",
// "paste edtJunkB 12,34" (the whole memo text at once), "choose cbTolerance 2" and
// "press btnFilter".
void run(QWidget *window, const QStringList &steps)
{
    for (const QString &step : steps) {
        const QStringList words = step.split(u' ');
        const QString &verb = words.at(0);
        const QString &name = words.at(1);
        const QString rest = words.mid(2).join(u' ');
        if (verb == u"click") {
            auto *group = control<CheckGroup>(window, name);
            bringToFront(window, group);
            clickItem(group, rest.toInt());
        } else if (verb == u"select") {
            auto *group = control<RadioGroup>(window, name);
            bringToFront(window, group);
            clickItem(group, rest.toInt());
        } else if (verb == u"type") {
            auto *target = control<QWidget>(window, name);
            bringToFront(window, target);
            typeText(target, rest);
        } else if (verb == u"paste") {
            auto *memo = control<Memo>(window, name);
            bringToFront(window, memo);
            memo->setPlainText(rest);
        } else if (verb == u"choose") {
            // A closed list steps through its values with the arrow keys.
            auto *list = control<QComboBox>(window, name);
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Home);
            for (int i = 0; i < rest.toInt(); ++i)
                QTest::keyClick(list, Qt::Key_Down);
        } else if (verb == u"press") {
            auto *button = control<QPushButton>(window, name);
            bringToFront(window, button);
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            qFatal("unknown step %s", qPrintable(step));
        }
    }
}

// Clicks an item of an open menu as a hand does, the pointer moving onto it first: Qt 6.8's
// menus close on a press where the pointer has not moved since they opened, and trigger only the
// item they show as the one under the pointer. On a desktop (Wine) an enter or leave that the
// window system sends late can take that back, so the pointer moves on until the item holds.
void clickMenuItem(QMenu *menu, QAction *item)
{
    // A loaded machine under Wine can take longer than the default five seconds to show it.
    QVERIFY(QTest::qWaitForWindowExposed(menu, 20000));
    const QPoint target = menu->actionGeometry(item).center();
    const auto moveOnto = [&] {
        for (int step = 8; step >= 0; --step)
            QTest::mouseMove(menu->windowHandle(), target - QPoint(step, 0));
        return menu->activeAction() == item;
    };
    QTRY_VERIFY(moveOnto());
    QTest::mouseClick(menu, Qt::LeftButton, {}, target);
}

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
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            text += i % 10 == 0 ? u'\n' : u' ';
        text += QStringLiteral("%1").arg(numbers.at(i), 2, 10, QLatin1Char('0'));
    }
    return text + u'\n';
}

QString countLine(qsizetype count)
{
    return QStringLiteral("本次投注：后二 %1注").arg(count);
}

QString text(QWidget *window, const QString &name)
{
    QWidget *w = control<QWidget>(window, name);
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    return qobject_cast<QPlainTextEdit *>(w)->toPlainText();
}

// Opens the copy menu with the button and clicks one of its items.
void chooseFromCopyMenu(QWidget *window, const QString &actionName)
{
    run(window, {QStringLiteral("press btnCopy")});
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        qFatal("the copy menu did not open");
    clickMenuItem(menu, control<QAction>(window, actionName));
}

// Chooses an item of the copy menu and closes every message box it opens, each given back as
// "name|caption|text|icon". The boxes are looked for until they open: the pointer's way onto
// the menu item runs the event loop before the click that opens them.
QStringList chooseClosingBoxes(QWidget *window, const QString &actionName)
{
    QStringList boxes;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, window, [&boxes] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            boxes << QStringLiteral("%1|%2|%3|%4")
                         .arg(box->objectName(), box->windowTitle(), box->text())
                         .arg(static_cast<int>(box->icon()));
            box->accept();
        }
    });
    closer.start(10);
    chooseFromCopyMenu(window, actionName);
    QCoreApplication::processEvents();
    closer.stop();
    return boxes;
}

// A scheme as "复制方案" writes it: the heading, the lines of the conditions, then the numbers
// as the result panel shows them.
QString sharedScheme(const QString &conditions, const QList<int> &numbers)
{
    return QStringLiteral("后二缩水方案\n") + conditions + resultText(numbers) +
           countLine(numbers.size()) + u'\n';
}

QString statusText(QWidget *window)
{
    return control<QLabel>(window, QStringLiteral("RzStatusPane1"))->text();
}

// Everything a person can change or read in the controls: check states, switch selections,
// texts, the tolerance, the count line's explanation and the tab in front, one line each.
QStringList controlStates(QWidget *window)
{
    QStringList states;
    for (const CheckGroup *group : window->findChildren<CheckGroup *>()) {
        QString checked;
        for (bool state : group->checkedStates())
            checked += state ? u'x' : u'.';
        states << group->objectName() + u' ' + checked;
    }
    for (const RadioGroup *group : window->findChildren<RadioGroup *>())
        states << group->objectName() + u' ' + QString::number(group->selectedIndex());
    for (const QLineEdit *edit : window->findChildren<QLineEdit *>())
        states << edit->objectName() + u' ' + edit->text() + u' ' + edit->toolTip();
    for (const QPlainTextEdit *memo : window->findChildren<QPlainTextEdit *>())
        states << memo->objectName() + u' ' + memo->toPlainText();
    for (const QComboBox *list : window->findChildren<QComboBox *>())
        states << list->objectName() + u' ' + list->currentText();
    states << QString::number(
        control<QTabWidget>(window, QStringLiteral("pcFilter"))->currentIndex());
    return states;
}

// Brings the check's page to the front by its tab; its controls exist from then on.
void showCheckTab(QWidget *window)
{
    bringToFront(window, control<QWidget>(window, QStringLiteral("tsCheck")));
}

// The controls' states without the check's report, which is the one thing a check writes.
QStringList statesBesideReport(QWidget *window)
{
    QStringList states = controlStates(window);
    states.removeIf([](const QString &line) { return line.startsWith(u"edtCheckReport "); });
    return states;
}

// A small history, newest first: two hits and two misses for tens digit 3, a line with an issue
// number only, a blank line.
const QStringList historyLines{QStringLiteral("2026-12-16 第2026346期 1 2 3 3 5"),
                               QStringLiteral("2026-12-15 第2026345期 67890"),
                               QString(),
                               QStringLiteral("第346期"),
                               QStringLiteral("346 12345"),
                               QStringLiteral("54331")};

// The report for tens digit 3 kept over that history; `lastLine` is the line of "54331".
QString tensReport(int lastLine)
{
    return QStringList{
        QStringLiteral("验证 4 期：中 2 期，错 2 期，命中率 50.0%"),
        QStringLiteral("平均每期 10.0 注"),
        QStringLiteral("随机选同样多的号码：平均中 0.4 期"),
        // 1 - 0.9^4 - 4 × 0.1 × 0.9^3 = 0.0523
        QStringLiteral("随机中 2 期或更多的概率：0.052"),
        QStringLiteral("（方案若是看着这些开奖号码定的，这个概率偏向方案）"),
        QStringLiteral("错的期中：1 个条件去掉 2 期，2 个 0 期，3 个以上 0 期"),
        QStringLiteral("容错 1 个条件可多中 2 期，容错 2 个可多中 2 期"),
        QStringLiteral("最长连错 2 期；最近连中 1 期"),
        QStringLiteral("跳过 1 行：有文字但没有五位开奖号码"),
        QString(),
        QStringLiteral("各条件：去掉中奖号 | 只因它错 | 去掉的号码"),
        QStringLiteral("定位胆 十位：2 期 50.0% | 2 期 | 90.0%"),
        QStringLiteral("（前后两个比例相近的条件只是减少注数，并不挑号）"),
        QString(),
        QStringLiteral("逐期（新号在前）：名称  五位  后二  注数  结果"),
        QStringLiteral("2026-12-16 第2026346期  12335  35  10注  中"),
        QStringLiteral("2026-12-15 第2026345期  67890  90  10注  错：定位胆 十位"),
        QStringLiteral("346  12345  45  10注  错：定位胆 十位"),
        QStringLiteral("第%1行  54331  31  10注  中").arg(lastLine),
    }
        .join(u'\n');
}

} // namespace

class TstTFrmTSFilter : public QObject
{
    Q_OBJECT

private slots:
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
    void checkScheme_data();
    void checkScheme();
    void checkSchemeError();
    void checkTabClear_data();
    void checkTabClear();
    void checkTabKeyboard();
    void probabilityShown_data();
    void probabilityShown();
    void longCheckOnWorker_data();
    void longCheckOnWorker();
    void windowGoneDuringLongCheck_data();
    void windowGoneDuringLongCheck();
    void checkTrendButton_data();
    void checkTrendButton();
};

void TstTFrmTSFilter::startState()
{
    const auto window = openWindow();
    QCOMPARE(window->objectName(), QStringLiteral("FrmTSFilter"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Varnok二星缩水工具（后二直选号码过滤）"));
    QCOMPARE(QGuiApplication::applicationDisplayName(),
             QStringLiteral("Belvor二星选号工具[免费版]"));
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
    QCOMPARE(groups.size(), 13 + 22);
    for (const CheckGroup *group : groups)
        QCOMPARE(group->checkedStates(), QList<bool>(group->count(), false));
    const QList<RadioGroup *> switches = window->findChildren<RadioGroup *>();
    QCOMPARE(switches.size(), 13 + 3 + 1);
    for (const RadioGroup *keepSwitch : switches)
        QCOMPARE(keepSwitch->selectedIndex(), 0);
    QCOMPARE(control<RadioGroup>(window.get(), QStringLiteral("rgFundusJoinAnd"))->itemText(0),
             QStringLiteral("AB交集"));
    for (const QLineEdit *edit : window->findChildren<QLineEdit *>())
        QCOMPARE(edit->text(), QString());
    for (const Memo *memo : window->findChildren<Memo *>())
        QCOMPARE(memo->toPlainText(), QString());
}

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

void TstTFrmTSFilter::filterWithNothingSet()
{
    const auto window = openWindow();
    run(window.get(), {QStringLiteral("press btnFilter")});
    const QString result = text(window.get(), QStringLiteral("edtResult"));
    QCOMPARE(result, resultText(range(0, 99)));
    QCOMPARE(result.count(u'\n'), 10);
    QCOMPARE(text(window.get(), QStringLiteral("edtResultCount")),
             QStringLiteral("本次投注：后二 100注"));
}

void TstTFrmTSFilter::conditions_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("survivors");
    QTest::newRow("tens 3 kept") << QStringList{"click cgDecade 3"} << range(30, 39);
    QTest::newRow("tens 3 and units 5")
        << QStringList{"click cgDecade 3", "click cgEntries 5"} << QList<int>{35};
    QTest::newRow("tens 3 and sum 8 on another tab")
        << QStringList{"click cgDecade 3", "click cgSum 8"} << QList<int>{35};
    QTest::newRow("units 1 excluded and span 0")
        << QStringList{"click cgEntries 1", "select rgEntries 1", "click cgSpan 0"}
        << QList<int>{0, 22, 33, 44, 55, 66, 77, 88, 99};
    QTest::newRow("floating 3 and typed opposite difference 0")
        << QStringList{"click cgDan 3", "type edtOppositeDiff 0"} << QList<int>{33, 38, 83};
    QTest::newRow("tens 3 and a junk list")
        << QStringList{"click cgDecade 3", "paste edtJunkB 35,37"}
        << QList<int>{30, 31, 32, 33, 34, 36, 38, 39};
    QTest::newRow("pattern odd-odd and sum tail 0")
        << QStringList{"click cgModalityAJO 3", "click cgSumResidue 0"}
        << QList<int>{19, 37, 55, 73, 91};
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

void TstTFrmTSFilter::conditions()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, survivors);
    const auto window = openWindow();
    run(window.get(), steps + QStringList{QStringLiteral("press btnFilter")});
    QCOMPARE(text(window.get(), QStringLiteral("edtResult")), resultText(survivors));
    QCOMPARE(text(window.get(), QStringLiteral("edtResultCount")), countLine(survivors.size()));
}

void TstTFrmTSFilter::sumDifferenceRewrite_data()
{
    QTest::addColumn<QString>("summation");
    QTest::addColumn<QString>("difference");
    QTest::addColumn<QString>("summationAfter");
    QTest::addColumn<QString>("differenceAfter");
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
    QTest::newRow("difference cleaned when summation empty") << ""
                                                             << "6655"
                                                             << ""
                                                             << "6";
    QTest::newRow("Chinese character dropped") << "2中4"
                                               << ""
                                               << "24"
                                               << "";
}

void TstTFrmTSFilter::sumDifferenceRewrite()
{
    QFETCH(QString, summation);
    QFETCH(QString, difference);
    QFETCH(QString, summationAfter);
    QFETCH(QString, differenceAfter);
    const auto window = openWindow();
    QStringList steps;
    if (!summation.isEmpty())
        steps << QStringLiteral("type edtSummation ") + summation;
    if (!difference.isEmpty())
        steps << QStringLiteral("type edtDifference ") + difference;
    run(window.get(), steps + QStringList{QStringLiteral("press btnFilter")});
    QCOMPARE(text(window.get(), QStringLiteral("edtSummation")), summationAfter);
    QCOMPARE(text(window.get(), QStringLiteral("edtDifference")), differenceAfter);
}

void TstTFrmTSFilter::previousDrawError()
{
    const auto window = openWindow();
    run(window.get(), {QStringLiteral("click cgDecade 3"), QStringLiteral("press btnFilter"),
                       QStringLiteral("type edtPreHM 1234")});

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
    run(window.get(), {QStringLiteral("press btnFilter")});

    QCOMPARE(caption, QStringLiteral("Belvor二星选号工具[免费版]"));
    QCOMPARE(message, QStringLiteral("'' is not a valid integer value"));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(buttonText, QStringLiteral("确定"));
    // Wide enough for the whole caption beside the title bar's icon and button.
    const int captionWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar"))
                                 .horizontalAdvance(QStringLiteral("Belvor二星选号工具[免费版]"));
    QVERIFY2(width >= captionWidth + 100, qPrintable(QString::number(width)));
    QCOMPARE(text(window.get(), QStringLiteral("edtResult")), resultText(range(30, 39)));
    QCOMPARE(text(window.get(), QStringLiteral("edtResultCount")), countLine(10));

    // The window stays usable: with a full draw the next run goes through.
    run(window.get(), {QStringLiteral("type edtPreHM 5"), QStringLiteral("press btnFilter")});
    QCOMPARE(text(window.get(), QStringLiteral("edtResultCount")), countLine(8));
}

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

void TstTFrmTSFilter::previousDrawTakesLongPaste()
{
    const auto window = openWindow();
    auto *edit = control<QLineEdit>(window.get(), QStringLiteral("edtPreHM"));
    const QString digits = QString(40000, u'7');
    QApplication::clipboard()->setText(digits);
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
    const QString line(Memo::wordWrapLimit + 1000, u'7');
    QApplication::clipboard()->setText(line);
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(memo->toPlainText(), line);
    QCOMPARE(memo->wordWrapMode(), QTextOption::WrapAnywhere);
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Delete);
    QCOMPARE(memo->toPlainText(), QString());
    QCOMPARE(memo->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void TstTFrmTSFilter::quickSelect_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("valueGroup");
    QTest::addColumn<QList<int>>("checked");
    QTest::newRow("sum A then B") << QStringList{"click cgSumGroupA 0", "click cgSumGroupA 1"}
                                  << "cgSum" << range(0, 11);
    QTest::newRow("sum A then B, A unticked")
        << QStringList{"click cgSumGroupA 0", "click cgSumGroupA 1", "click cgSumGroupA 0"}
        << "cgSum" << range(8, 11);
    QTest::newRow("sum odd") << QStringList{"click cgSumJO 0"} << "cgSum"
                             << QList<int>{1, 3, 5, 7, 9, 11, 13, 15, 17};
    QTest::newRow("sum outside B (6 - 12)")
        << QStringList{"click cgSumGroupB 2"} << "cgSum" << range(0, 5) + range(13, 18);
    QTest::newRow("sum all, then remainder 1 ticked and unticked")
        << QStringList{"press btnSumAll", "click cgSumRoute 1", "click cgSumRoute 1"} << "cgSum"
        << QList<int>{0, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18};
    QTest::newRow("sum tail odd") << QStringList{"click cgSumResidueJO 0"} << "cgSumResidue"
                                  << QList<int>{1, 3, 5, 7, 9};
    QTest::newRow("sum tail big, then three-way big ticked and unticked")
        << QStringList{"click cgSumResidueDX 0", "click cgSumResidueDZX 0",
                       "click cgSumResidueDZX 0"}
        << "cgSumResidue" << QList<int>{5, 6};
    QTest::newRow("sum tail hand tick undone by its class")
        << QStringList{"click cgSumResidue 3", "click cgSumResidueZH 0", "click cgSumResidueZH 0"}
        << "cgSumResidue" << QList<int>{};
    QTest::newRow("span opposite code 0")
        << QStringList{"click cgSpanOpposite 0"} << "cgSpan" << QList<int>{0, 5};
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

void TstTFrmTSFilter::clearEventOrder_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("clearButton");
    QTest::addColumn<QStringList>("events");

    QStringList sumEvents;
    for (const int v : {1, 3, 5, 7, 9, 11, 13, 14, 15, 16, 17, 18})
        sumEvents << QStringLiteral("cgSum %1 off").arg(v);
    sumEvents << "cgSumJO 0 off"
              << "cgSumGroupD 3 off";
    QTest::newRow("sum: values first, then the quick-select items")
        << QStringList{"click cgSumGroupD 3", "click cgSumJO 0"} << "btnSumClear" << sumEvents;
    QTest::newRow("sum tail: groups in their order")
        << QStringList{"click cgSumResidueOpposite 1", "click cgSumResidueRoute 0"}
        << "btnSumResidueClear"
        << QStringList{"cgSumResidue 0 off",        "cgSumResidue 1 off", "cgSumResidue 3 off",
                       "cgSumResidue 6 off",        "cgSumResidue 9 off", "cgSumResidueRoute 0 off",
                       "cgSumResidueOpposite 1 off"};
    QTest::newRow("banker: tens, units and floating by index")
        << QStringList{"click cgDan 0", "click cgDecade 1", "click cgEntries 0"} << "btnDanClear"
        << QStringList{"cgEntries 0 off", "cgDan 0 off", "cgDecade 1 off"};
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
    for (CheckGroup *group : window->findChildren<CheckGroup *>()) {
        connect(group, &CheckGroup::itemStateChanged, this, [&seen, group](int index, bool on) {
            seen << QStringLiteral("%1 %2 %3")
                        .arg(group->objectName())
                        .arg(index)
                        .arg(on ? "on" : "off");
        });
    }
    run(window.get(), {QStringLiteral("press ") + clearButton});
    QCOMPARE(seen, events);
}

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
    QTest::newRow("sum tab after select-all with exclude")
        << QStringList{"select rgSum 1", "press btnSumAll", "click cgSumJO 1"} << "btnSumClear"
        << QStringList{};
    QTest::newRow("junk tab empties both memos")
        << QStringList{"paste edtJunkA 12/34", "paste edtJunkB 56,78"} << "btnJunkClear"
        << QStringList{"edtJunkA=", "edtJunkB="};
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
        const QString name = kept.section(u'=', 0, 0);
        QCOMPARE(text(window.get(), name), kept.section(u'=', 1));
    }
}

void TstTFrmTSFilter::wholeClear()
{
    const auto window = openWindow();
    run(window.get(), {"click cgDecade 3", "select rgEntries 1", "click cgModalityARoute 8",
                       "click cgModalityBType 4", "click cgSumJO 0", "select rgSum 1",
                       "click cgSumResidueGroupB 1", "press btnSpanAll", "type edtDifference 8",
                       "type edtOppositeSum 3", "paste edtJunkA 1/2", "type edtPreHM 99999",
                       "paste edtFundusA 12 34", "paste edtFundusB 34 56",
                       "select rgFundusJoinAnd 2", "press btnFilter"});
    QVERIFY(!text(window.get(), QStringLiteral("edtResult")).isEmpty());

    run(window.get(), {QStringLiteral("press btnClear")});
    for (const CheckGroup *group : window->findChildren<CheckGroup *>())
        QCOMPARE(group->checkedStates(), QList<bool>(group->count(), false));
    for (const RadioGroup *keepSwitch : window->findChildren<RadioGroup *>())
        QCOMPARE(keepSwitch->selectedIndex(),
                 keepSwitch->objectName() == u"rgFundusJoinAnd" ? 2 : 0);
    for (const QString name : {"edtSummation", "edtDifference", "edtOppositeSum", "edtOppositeDiff",
                               "edtJunkA", "edtJunkB", "edtResult", "edtResultCount"})
        QCOMPARE(text(window.get(), name), QString());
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
    result->setFocus();
    QTest::keyClick(result, Qt::Key_Tab);
    QCOMPARE(focusedItem(), QStringLiteral("cbTolerance"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(tolerance->currentText(), QStringLiteral("2 个条件"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusedItem(), QStringLiteral("edtResultCount"));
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
    const int line = result->fontMetrics().height();
    QCOMPARE(result->geometry(), QRect(4, 24, 221, 339 - line));
    QVERIFY(tolerance->geometry().top() >= result->geometry().bottom());
    QVERIFY(tolerance->geometry().bottom() < 366);
    run(window.get(), {QStringLiteral("choose cbTolerance 0"), QStringLiteral("press btnFilter")});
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

void TstTFrmTSFilter::toleranceClears()
{
    QFETCH(QString, clearButton);
    QFETCH(QString, after);
    const auto window = openWindow();
    run(window.get(), {"click cgDecade 1", "choose cbTolerance 3", "press btnFilter"});
    run(window.get(), {QStringLiteral("press ") + clearButton});
    QCOMPARE(control<QComboBox>(window.get(), QStringLiteral("cbTolerance"))->currentText(), after);
}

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

    run(window.get(), {QStringLiteral("press btnCopy")});
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("mnuCopy"));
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
    QVERIFY(!menu->isVisible());
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    if (action == u"mnuCopyTo") {
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->formats(), QStringList{"text/plain"});
        QVERIFY(
            control<Memo>(window.get(), QStringLiteral("edtResult"))->textCursor().hasSelection());
    }
    QCOMPARE(text(window.get(), QStringLiteral("edtFundusA")), baseA);
    QCOMPARE(text(window.get(), QStringLiteral("edtFundusB")), baseB);
}

void TstTFrmTSFilter::copyToBasesThenCombine()
{
    const auto window = openWindow();
    run(window.get(), {"click cgDecade 3", "press btnFilter"});
    for (const char *item : {"mnuCopyToA", "mnuCopyToB"})
        chooseFromCopyMenu(window.get(), QString::fromLatin1(item));
    run(window.get(),
        {"click cgDecade 3", "click cgDecade 5", "press btnFilter", "press btnFundusJoinAnd"});
    QCOMPARE(text(window.get(), QStringLiteral("edtResult")), resultText(range(30, 39)));
    QCOMPARE(text(window.get(), QStringLiteral("edtResultCount")), countLine(10));
    QCOMPARE(text(window.get(), QStringLiteral("edtFundusA")), resultText(range(30, 39)));
}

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
    QTest::newRow("a tolerance with nothing active")
        << QStringList{"choose cbTolerance 3"}
        << scheme(QStringLiteral("没有起作用的条件，100 注全部保留\n容错：3 个条件\n"),
                  range(0, 99));

    QStringList everyNumber;
    for (int n = 0; n < 100; ++n)
        everyNumber << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    QTest::newRow("a long junk memo written out whole")
        << QStringList{"paste edtJunkA 0123456789/0123456789"}
        << scheme(QStringLiteral("垃圾组合：排除 ") + everyNumber.join(u' ') + u'\n', {});
}

void TstTFrmTSFilter::shareScheme()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, scheme);
    const auto window = openWindow();
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    run(window.get(), steps);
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
    run(window.get(),
        {"click cgDecade 3", "press btnFilter", "type edtSummation 1234", "type edtPreHM 1234"});
    const QStringList before = controlStates(window.get());
    QString message;
    // Looks for the box until it opens: the pointer's way onto the menu item runs the event
    // loop before the click that opens it.
    QTimer closer;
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
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("setByHand");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("status");
    const QString agrees = QStringLiteral("已粘贴方案：缩出 %1 注，与方案相符");
    const QString differs = QStringLiteral("已粘贴方案：缩出的号码与方案不符");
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
    const QList<int> tensAndBankerNumbers = range(10, 18) + range(20, 28);
    QTest::newRow("a scheme between chat lines")
        << QStringLiteral("张三 2026/12/17 12:01:05\n") +
               sharedScheme(tensAndBanker, tensAndBankerNumbers) +
               QStringLiteral("李四 2026/12/17 12:02:11\n好，今晚试试\n")
        << tensAndBankerByHand << QString() << agrees.arg(18);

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

    QTest::newRow("a tolerance, blanks lost")
        << sharedScheme(QStringLiteral("定位胆 十位：保留 1\n定位胆 个位：保留 1\n容错:1个条件\n"),
                        QList<int>{1} + range(10, 19) + QList<int>{21, 31, 41, 51, 61, 71, 81, 91})
        << QStringList{"click cgDecade 1", "click cgEntries 1", "choose cbTolerance 1"} << QString()
        << agrees.arg(19);

    QTest::newRow("a cut-off number list")
        << QStringLiteral("后二缩水方案\n") + tensAndBanker +
               QStringLiteral("10 11 12 13 14 15 16 17 18 20\n21 2")
        << tensAndBankerByHand << differsBox(18, 11) << differs;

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
const QStringList basesBeforePaste{"paste edtFundusA 12 34", "paste edtFundusB 56",
                                   "select rgFundusJoinAnd 2"};

void TstTFrmTSFilter::pasteScheme()
{
    QFETCH(QString, clipboard);
    QFETCH(QStringList, setByHand);
    QFETCH(QString, box);
    QFETCH(QString, status);
    const auto reference = openWindow();
    run(reference.get(), basesBeforePaste + setByHand + QStringList{"press btnFilter"});
    QStringList expected = controlStates(reference.get());
    reference->close();

    const auto window = openWindow();
    run(window.get(), setBeforePaste);
    const int tab = control<QTabWidget>(window.get(), QStringLiteral("pcFilter"))->currentIndex();
    QGuiApplication::clipboard()->setText(clipboard);
    QCOMPARE(chooseClosingBoxes(window.get(), QStringLiteral("mnuPasteScheme")),
             box.isEmpty() ? QStringList() : QStringList{box});
    // The tab in front stays where it was. Bringing tabs to front reorders the pages' children,
    // so the states are compared in name order.
    expected.last() = QString::number(tab);
    expected.sort();
    QStringList states = controlStates(window.get());
    states.sort();
    QCOMPARE(states, expected);
    QCOMPARE(statusText(window.get()), status);
    // The pane keeps the width of the text the window opened with.
    const auto *pane = control<QLabel>(window.get(), QStringLiteral("RzStatusPane1"));
    QVERIFY2(pane->sizeHint().width() <= pane->width(), qPrintable(status));
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
}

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
    QTest::newRow("no heading at all")
        << QStringLiteral("定位胆 十位：保留 1\n10 11 12 13 14 15 16 17 18 19\n"
                          "本次投注：后二 10注\n")
        << noHeading;
    QTest::newRow("an empty clipboard") << QString() << noHeading;
    QTest::newRow("another version's heading")
        << QStringLiteral("后二缩水方案（第二版）\n定位胆 十位：保留 1\n")
        << atLine(1, QStringLiteral("后二缩水方案（第二版）"),
                  QStringLiteral("这是另一版本的方案标题，这一版的标题是“后二缩水方案”"));
    QTest::newRow("an unknown condition name")
        << QStringLiteral(
               "王五：\r\n后二缩水方案\r\n定位胆 十位：保留 1\r\n对码积：保留 3\r\n10\r\n")
        << atLine(4, QStringLiteral("对码积：保留 3"), QStringLiteral("没有叫“对码积”的条件"));
    QTest::newRow("a caption the condition does not have")
        << QStringLiteral("后二缩水方案\n定位胆 十位：保留 1\n定位形态 大小：排除 大大 中中\n")
        << atLine(3, QStringLiteral("定位形态 大小：排除 大大 中中"),
                  QStringLiteral("“定位形态 大小”没有“中中”这一项"));
    QTest::newRow("a sum past the last item")
        << QStringLiteral("后二缩水方案\n和值：保留 18 19\n")
        << atLine(2, QStringLiteral("和值：保留 18 19"), QStringLiteral("“和值”没有“19”这一项"));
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
    QTest::newRow("a condition named twice")
        << QStringLiteral("后二缩水方案\n定位胆 十位：保留 1\n定位胆 十位：排除 2\n")
        << atLine(3, QStringLiteral("定位胆 十位：排除 2"),
                  QStringLiteral("“定位胆 十位”写了不止一次"));
    QTest::newRow("junk kept instead of excluded")
        << QStringLiteral("后二缩水方案\n垃圾组合：保留 12\n")
        << atLine(2, QStringLiteral("垃圾组合：保留 12"),
                  QStringLiteral("“垃圾组合”应是“排除”加两位数的号码，或“排除 无”"));
    const QString toleranceWhat = QStringLiteral("“容错”应是 0 到 3 个条件，且只写一次");
    QTest::newRow("a tolerance of 4")
        << QStringLiteral("后二缩水方案\n定位胆 十位：保留 1\n容错：4 个条件\n")
        << atLine(3, QStringLiteral("容错：4 个条件"), toleranceWhat);
    QTest::newRow("a tolerance given twice")
        << QStringLiteral("后二缩水方案\n容错：1 个条件\n定位胆 十位：保留 1\n容错：1\n")
        << atLine(4, QStringLiteral("容错：1"), toleranceWhat);
    QTest::newRow("a tolerance in words")
        << QStringLiteral("后二缩水方案\n容错：两个条件\n")
        << atLine(2, QStringLiteral("容错：两个条件"), toleranceWhat);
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
    run(window.get(), setBeforePaste);
    const QStringList before = controlStates(window.get());
    const QString status = statusText(window.get());
    QGuiApplication::clipboard()->setText(clipboard);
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
    shareScheme_data();
}

void TstTFrmTSFilter::pasteSchemeRoundTrip()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, scheme);
    {
        const auto source = openWindow();
        run(source.get(), steps);
        chooseFromCopyMenu(source.get(), QStringLiteral("mnuCopyScheme"));
    }
    QCOMPARE(QGuiApplication::clipboard()->text(), scheme);

    const auto fresh = openWindow();
    QCOMPARE(chooseClosingBoxes(fresh.get(), QStringLiteral("mnuPasteScheme")), QStringList());
    const QString numbers = text(fresh.get(), QStringLiteral("edtResult")) +
                            text(fresh.get(), QStringLiteral("edtResultCount")) + u'\n';
    QVERIFY2(scheme.endsWith(numbers), qPrintable(numbers));
    QVERIFY(statusText(fresh.get()).startsWith(QStringLiteral("已粘贴方案：缩出")));
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    chooseFromCopyMenu(fresh.get(), QStringLiteral("mnuCopyScheme"));
    QCOMPARE(QGuiApplication::clipboard()->text(), scheme);
}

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
    QTest::newRow("union") << "55 11 33"
                           << "33 90 20" << 1 << "55 11 33\n"
                           << "33 90 20\n"
                           << "11 33 55 90 20\n"
                           << countLine(5);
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
    QTest::newRow("B minus A") << "55 11 33"
                               << "33 90 20" << 4 << "55 11 33\n"
                               << "33 90 20\n"
                               << "90 20\n"
                               << countLine(2);
    QTest::newRow("typed text normalised") << "5 11\n1\n2,x"
                                           << "12" << 0 << "51 11\n"
                                           << "12\n"
                                           << "\n"
                                           << countLine(0);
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
    if (description != count->toolTip())
        return QStringLiteral("description \"%1\" is not the tooltip").arg(description);
    return count->toolTip();
}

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
    QTest::newRow("a base operation")
        << QStringList{"press btnFilter", "paste edtFundusA 55 11 33 11",
                       "paste edtFundusB 33 90 20", "select rgFundusJoinAnd 2",
                       "press btnFundusJoinAnd"}
        << QStringLiteral("大底A：3 个不同号码\n大底B：3 个不同号码\nAB互斥：4 注");
    QTest::newRow("the whole clear empties it")
        << QStringList{"click cgDecade 1", "press btnFilter", "press btnClear"} << QString();
    QTest::newRow("a tab's clear leaves it") << QStringList{"press btnFilter", "press btnDanClear"}
                                             << QStringLiteral("没有起作用的条件，100 注全部保留");
}

void TstTFrmTSFilter::countLineExplains()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, explanation);
    const auto window = openWindow();
    QCOMPARE(countExplanation(window.get()), QString());
    run(window.get(), steps);
    QCOMPARE(countExplanation(window.get()), explanation);
}

// A run that ends in the conversion error shows no result, so the last one keeps its
// explanation, as it keeps its count.
void TstTFrmTSFilter::countLineExplanationOutlivesError()
{
    const auto window = openWindow();
    run(window.get(), {QStringLiteral("click cgDecade 3"), QStringLiteral("press btnFilter"),
                       QStringLiteral("click cgEntries 3"), QStringLiteral("type edtPreHM 1234")});
    const QString before = countExplanation(window.get());
    QVERIFY(before.contains(QStringLiteral("定位胆 十位：去掉 90 注")));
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

void TstTFrmTSFilter::windowKeys()
{
    const auto window = openWindow();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *tabs = control<QTabWidget>(window.get(), QStringLiteral("pcFilter"));
    auto *result = control<QWidget>(window.get(), QStringLiteral("edtResult"));
    result->setFocus();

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
    QTest::keyClick(clear, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(text(window.get(), QStringLiteral("edtResultCount")), QString());
    auto *copy = control<QPushButton>(window.get(), QStringLiteral("btnCopy"));
    copy->setFocus();
    QTest::keyClick(copy, Qt::Key_Return);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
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
    auto *target = ::control<QWidget>(window.get(), control);
    bringToFront(window.get(), target);
    auto *memo = qobject_cast<Memo *>(target);
    if (memo && !memo->isReadOnly())
        typeText(memo, QStringLiteral("12"));
    target->setFocus();
    QTest::keyClick(target, keypad ? Qt::Key_Enter : Qt::Key_Return,
                    Qt::ControlModifier | (keypad ? Qt::KeypadModifier : Qt::NoModifier));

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
    QCOMPARE(tabs->size(), QSize(565, 425));
    QCOMPARE(tabs->tabBar()->height(), 20);
    for (int tab = 0; tab < tabs->count(); ++tab) {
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

void TstTFrmTSFilter::focusMarks()
{
    QFETCH(QString, control);
    const auto window = openWindow();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QWidget *target = ::control<QWidget>(window.get(), control);
    if (auto *tabs = qobject_cast<QTabWidget *>(target))
        target = tabs->tabBar();
    ::control<QWidget>(window.get(), QStringLiteral("edtPreHM"))->setFocus();
    const QImage without = target->grab().toImage();
    target->setFocus(Qt::MouseFocusReason);
    QVERIFY(target->hasFocus());
    const QImage with = target->grab().toImage();
    QVERIFY(with != without);
}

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
    if (item < 0) {
        tip = target->toolTip();
    } else {
        auto *group = qobject_cast<ItemGroup *>(target);
        QVERIFY(group);
        tip = group->itemToolTip(item);
        accessible = accessible->child(item);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), group->itemText(item));
    }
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
    run(window.get(), {QStringLiteral("press btnFilter")});
    QWidget *box = ::control<QWidget>(window.get(), control);
    const QString before = text(window.get(), control);

    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(box, &query);
    QVERIFY(!query.value(Qt::ImEnabled).toBool());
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
    QWidget *target = box;
    if (auto *memo = qobject_cast<QPlainTextEdit *>(box))
        target = memo->viewport();

    const QPoint at = target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList captions;
    for (const QAction *action : menu->actions()) {
        // Without the mnemonic, "(&U)" in Chinese, and the shortcut after the tab.
        if (!action->isSeparator())
            captions << action->text().remove(
                QRegularExpression(QStringLiteral("\\(&.\\)|&|\\t.*$")));
    }
    menu->close();

    // Qt's Chinese says 撤消 for undo, as Chinese Windows' own edit menus do.
    QCOMPARE(captions,
             (QStringList{QStringLiteral("撤消"), QStringLiteral("重做"), QStringLiteral("剪切"),
                          QStringLiteral("复制"), QStringLiteral("粘贴"), QStringLiteral("删除"),
                          QStringLiteral("全选")}));
}

void TstTFrmTSFilter::keyboard()
{
    const auto window = openWindow();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *tens = control<CheckGroup>(window.get(), QStringLiteral("cgDecade"));
    clickItem(tens, 3);
    QCOMPARE(focusedItem(), QStringLiteral("cgDecade 3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(focusedItem(), QStringLiteral("cgDecade 4"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(focusedItem(), QStringLiteral("cgDecade 9"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(checkedItems(window.get(), QStringLiteral("cgDecade")), (QList<int>{3, 4, 9}));

    // Tab leaves the items for the group's switch, where the arrows choose.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto *keep = control<RadioGroup>(window.get(), QStringLiteral("rgDecade"));
    QCOMPARE(focusedItem(), QStringLiteral("rgDecade 0"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(keep->selectedIndex(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(keep->selectedIndex(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusedItem(), QStringLiteral("cgEntries 0"));

    auto *filter = control<QPushButton>(window.get(), QStringLiteral("btnFilter"));
    filter->setFocus();
    QTest::keyClick(filter, Qt::Key_Space);
    QCOMPARE(text(window.get(), QStringLiteral("edtResultCount")), countLine(30));

    auto *copy = control<QPushButton>(window.get(), QStringLiteral("btnCopy"));
    copy->setFocus();
    QTest::keyClick(copy, Qt::Key_Space);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    QCOMPARE(text(window.get(), QStringLiteral("edtFundusA")),
             resultText(range(30, 49) + range(90, 99)));
}

// Every caption has room for its text at the window's font, on every tab.
void TstTFrmTSFilter::nothingClipped()
{
    const auto window = openWindow();
    auto *tabs = control<QTabWidget>(window.get(), QStringLiteral("pcFilter"));
    for (int tab = 0; tab < tabs->count(); ++tab) {
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                          tabs->tabBar()->tabRect(tab).center());
        QCOMPARE(tabs->currentIndex(), tab);
        QVERIFY(tabs->tabBar()->tabRect(tab).right() < tabs->width());
    }
    // A full result shows ten lines of ten numbers, none of them wrapped.
    run(window.get(), {QStringLiteral("press btnFilter")});
    auto *result = control<Memo>(window.get(), QStringLiteral("edtResult"));
    for (QTextBlock block = result->document()->firstBlock(); block.isValid(); block = block.next())
        QCOMPARE(block.layout()->lineCount(), 1);
    QVERIFY(result->document()->lineCount() == 11);

    QList<QWidget *> captioned;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QLabel *>(w) ||
            qobject_cast<QLineEdit *>(w) || qobject_cast<ItemGroup *>(w))
            captioned << w;
    }
    for (QWidget *w : captioned) {
        if (w->parentWidget() == nullptr || qobject_cast<QTabBar *>(w->parentWidget()))
            continue;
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
    for (const QToolButton *arrow : bar->findChildren<QToolButton *>())
        QVERIFY2(!arrow->isVisible(), qPrintable(arrow->objectName()));
    for (int tab = 0; tab < tabs->count(); ++tab) {
        const QRect rect = bar->tabRect(tab);
        QVERIFY2(rect.left() >= 0 && rect.right() < bar->width(), qPrintable(tabs->tabText(tab)));
        QVERIFY2(rect.width() > bar->fontMetrics().horizontalAdvance(tabs->tabText(tab)) + 4,
                 qPrintable(tabs->tabText(tab)));
    }
    QVERIFY(bar->tabRect(tabs->count() - 1).right() < tabs->width());
}

void TstTFrmTSFilter::checkScheme_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("draws");
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("report"); // empty: only the controls are compared

    QStringList oldestFirst = historyLines;
    std::reverse(oldestFirst.begin(), oldestFirst.end());
    QTest::newRow("tens digit 3, newest first")
        << QStringList{"click cgDecade 3"} << historyLines.join(u'\n') << 0 << tensReport(6);
    QTest::newRow("tens digit 3, newest last")
        << QStringList{"click cgDecade 3"} << oldestFirst.join(u'\n') << 1 << tensReport(1);
    // "缩水" would rewrite the sum-difference entry; the check reads it the same way and leaves
    // it as typed, and leaves the result panel as it was.
    QTest::newRow("entries and result panel untouched")
        << QStringList{"click cgDecade 3", "press btnFilter", "type edtSummation 1234"}
        << historyLines.join(u'\n') << 0 << QString();
    QTest::newRow("one draw, a hit, its name holding placeholders")
        << QStringList{"click cgDecade 3"} << QStringLiteral("第%2期 %1 12335") << 0
        << QStringList{QStringLiteral("验证 1 期：中 1 期，错 0 期，命中率 100.0%"),
                       QStringLiteral("平均每期 10.0 注"),
                       QStringLiteral("随机选同样多的号码：平均中 0.1 期"),
                       QStringLiteral("随机中 1 期或更多的概率：0.1"),
                       QStringLiteral("（方案若是看着这些开奖号码定的，这个概率偏向方案）"),
                       QStringLiteral("最长连错 0 期；最近连中 1 期"),
                       QString(),
                       QStringLiteral("各条件：去掉中奖号 | 只因它错 | 去掉的号码"),
                       QStringLiteral("定位胆 十位：0 期 0.0% | 0 期 | 90.0%"),
                       QStringLiteral("（前后两个比例相近的条件只是减少注数，并不挑号）"),
                       QString(),
                       QStringLiteral("逐期（新号在前）：名称  五位  后二  注数  结果"),
                       QStringLiteral("第%2期 %1  12335  35  10注  中")}
               .join(u'\n');
    // Tolerance 1 over tens 3 and units 5 (19 numbers): 45 and 31 fail one banker and hit,
    // 90 fails both, one beyond the tolerance.
    QTest::newRow("tolerance 1")
        << QStringList{"click cgDecade 3", "click cgEntries 5", "choose cbTolerance 1"}
        << historyLines.join(u'\n') << 0
        << QStringList{
               QStringLiteral("容错 1 个条件：不满足的条件不超过 1 个也算中"),
               QStringLiteral("验证 4 期：中 3 期，错 1 期，命中率 75.0%"),
               QStringLiteral("平均每期 19.0 注"),
               QStringLiteral("随机选同样多的号码：平均中 0.8 期"),
               // 4 × 0.19³ × 0.81 + 0.19⁴ = 0.0235
               QStringLiteral("随机中 3 期或更多的概率：0.024"),
               QStringLiteral("（方案若是看着这些开奖号码定的，这个概率偏向方案）"),
               QStringLiteral("错的期中：2 个条件去掉 1 期，3 个 0 期，4 个以上 0 期"),
               QStringLiteral("容错 2 个条件可多中 1 期，容错 3 个可多中 1 期"),
               QStringLiteral("最长连错 1 期；最近连中 1 期"),
               QStringLiteral("跳过 1 行：有文字但没有五位开奖号码"),
               QString(),
               QStringLiteral("各条件：去掉中奖号 | 只因它错 | 去掉的号码"),
               QStringLiteral("定位胆 十位：1 期 25.0% | 0 期 | 90.0%"),
               QStringLiteral("定位胆 个位：1 期 25.0% | 0 期 | 90.0%"),
               QStringLiteral("（前后两个比例相近的条件只是减少注数，并不挑号）"),
               QString(),
               QStringLiteral("逐期（新号在前）：名称  五位  后二  注数  结果"),
               QStringLiteral("2026-12-16 第2026346期  12335  35  19注  中"),
               QStringLiteral("2026-12-15 第2026345期  67890  90  19注  错：定位胆 十位、定位胆 个位"),
               QStringLiteral("346  12345  45  19注  中（容错：定位胆 十位）"),
               QStringLiteral("第6行  54331  31  19注  中（容错：定位胆 个位）"),
           }
               .join(u'\n');
    // Tolerance 2 with a floating banker 7 added: 36 numbers fail at most two of the three.
    // Only a tolerance of 3 is left to advise.
    QTest::newRow("tolerance 2, one step left")
        << QStringList{"click cgDecade 3", "click cgEntries 5", "click cgDan 7",
                       "choose cbTolerance 2"}
        << historyLines.join(u'\n') << 0
        << QStringList{
               QStringLiteral("容错 2 个条件：不满足的条件不超过 2 个也算中"),
               QStringLiteral("验证 4 期：中 3 期，错 1 期，命中率 75.0%"),
               QStringLiteral("平均每期 36.0 注"),
               QStringLiteral("随机选同样多的号码：平均中 1.4 期"),
               // 4 × 0.36³ × 0.64 + 0.36⁴ = 0.136
               QStringLiteral("随机中 3 期或更多的概率：0.14"),
               QStringLiteral("（方案若是看着这些开奖号码定的，这个概率偏向方案）"),
               QStringLiteral("错的期中：3 个条件去掉 1 期，4 个 0 期，5 个以上 0 期"),
               QStringLiteral("容错 3 个条件可多中 1 期"),
               QStringLiteral("最长连错 1 期；最近连中 1 期"),
               QStringLiteral("跳过 1 行：有文字但没有五位开奖号码"),
               QString(),
               QStringLiteral("各条件：去掉中奖号 | 只因它错 | 去掉的号码"),
               QStringLiteral("定位胆 十位：1 期 25.0% | 0 期 | 90.0%"),
               QStringLiteral("定位胆 个位：1 期 25.0% | 0 期 | 90.0%"),
               QStringLiteral("不定位胆 胆码：1 期 25.0% | 0 期 | 81.0%"),
               QStringLiteral("（前后两个比例相近的条件只是减少注数，并不挑号）"),
               QString(),
               QStringLiteral("逐期（新号在前）：名称  五位  后二  注数  结果"),
               QStringLiteral("2026-12-16 第2026346期  12335  35  36注  中（容错：不定位胆 胆码）"),
               QStringLiteral("2026-12-15 第2026345期  67890  90  36注  "
                              "错：定位胆 十位、定位胆 个位、不定位胆 胆码"),
               QStringLiteral("346  12345  45  36注  中（容错：定位胆 十位、不定位胆 胆码）"),
               QStringLiteral("第6行  54331  31  36注  中（容错：定位胆 个位、不定位胆 胆码）"),
           }
               .join(u'\n');
    QTest::newRow("no draw in the memo")
        << QStringList{"click cgDecade 3"} << QStringLiteral("2026-12-16\n第346期\n\n100期 11") << 0
        << QStringLiteral("没有可验证的开奖号码\n跳过 3 行：有文字但没有五位开奖号码");
    // A draw followed by its sum tail and span, all spaced, could be 12030, 20306 or 03063.
    const QString ambiguous =
        QStringLiteral("第 %1 行有不止一种读法，没有计入：请删去五位号码旁的和值、跨度等数字");
    QTest::newRow("ambiguous lines named apart from the skipped ones")
        << QStringList{"click cgDecade 3"}
        << QStringLiteral("2026-12-16\n1 2 0 3 0 6 3\n\n100期 11\n　\n1 1 2 3 4 5") << 0
        << QStringLiteral("没有可验证的开奖号码\n跳过 2 行：有文字但没有五位开奖号码\n") +
               ambiguous.arg(QStringLiteral("2、6"));
    QTest::newRow("twelve ambiguous lines: the first ten named")
        << QStringList{"click cgDecade 3"}
        << QStringList(12, QStringLiteral("1 2 3 4 5 6")).join(u'\n') << 0
        << QStringLiteral("没有可验证的开奖号码\n") +
               ambiguous.arg(QStringLiteral("1、2、3、4、5、6、7、8、9、10 等 12"));
    QStringList withAmbiguous = historyLines;
    withAmbiguous.insert(2, QStringLiteral("第2026344期 1 2 0 3 0 6 3"));
    QStringList ambiguousReport = tensReport(7).split(u'\n');
    ambiguousReport.insert(
        ambiguousReport.indexOf(QStringLiteral("跳过 1 行：有文字但没有五位开奖号码")) + 1,
        ambiguous.arg(3));
    QTest::newRow("an ambiguous line among draws is left out of the check")
        << QStringList{"click cgDecade 3"} << withAmbiguous.join(u'\n') << 0
        << ambiguousReport.join(u'\n');
}

void TstTFrmTSFilter::checkScheme()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, draws);
    QFETCH(int, order);
    QFETCH(QString, report);
    const auto window = openWindow();
    run(window.get(), steps);
    showCheckTab(window.get());
    run(window.get(), {QStringLiteral("paste edtCheckDraws ") + draws,
                       QStringLiteral("select rgCheckOrder %1").arg(order)});
    const QStringList before = statesBesideReport(window.get());

    run(window.get(), {QStringLiteral("press btnCheck")});
    const QString got = text(window.get(), QStringLiteral("edtCheckReport"));
    if (report.isEmpty())
        QVERIFY(got.startsWith(QStringLiteral("验证 4 期")));
    else
        QCOMPARE(got, report);
    QCOMPARE(statesBesideReport(window.get()), before);
}

// The previous draw that ends a run: the same box as for "缩水", and the report as it was.
void TstTFrmTSFilter::checkSchemeError()
{
    const auto window = openWindow();
    run(window.get(), {"click cgDecade 3"});
    showCheckTab(window.get());
    run(window.get(), {QStringLiteral("paste edtCheckDraws ") + historyLines.join(u'\n'),
                       QStringLiteral("press btnCheck"), QStringLiteral("type edtPreHM 1234")});
    showCheckTab(window.get());
    const QStringList before = controlStates(window.get());
    QCOMPARE(text(window.get(), QStringLiteral("edtCheckReport")), tensReport(6));
    QString message;
    QTimer closer;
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
    run(window.get(), {QStringLiteral("press btnCheck")});
    closer.stop();
    QCOMPARE(message, QStringLiteral("msgError|Belvor二星选号工具[免费版]|'' is not a valid "
                                     "integer value|%1")
                          .arg(static_cast<int>(QMessageBox::Critical)));
    QCOMPARE(controlStates(window.get()), before);
}

void TstTFrmTSFilter::checkTabClear_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("emptiesTab");
    QTest::newRow("the tab's 全清") << "btnCheckClear" << true;
    QTest::newRow("the whole 全清 leaves the tab") << "btnClear" << false;
}

void TstTFrmTSFilter::checkTabClear()
{
    QFETCH(QString, button);
    QFETCH(bool, emptiesTab);
    const auto window = openWindow();
    run(window.get(),
        {"click cgDecade 3", "type edtPreHM 99999", "paste edtFundusA 12 34", "press btnFilter"});
    showCheckTab(window.get());
    run(window.get(), {QStringLiteral("paste edtCheckDraws ") + historyLines.join(u'\n'),
                       QStringLiteral("select rgCheckOrder 1"), QStringLiteral("press btnCheck")});
    const QString draws = text(window.get(), QStringLiteral("edtCheckDraws"));
    const QString report = text(window.get(), QStringLiteral("edtCheckReport"));
    QVERIFY(!report.isEmpty());
    QStringList before = controlStates(window.get());

    run(window.get(), {QStringLiteral("press ") + button});
    QCOMPARE(text(window.get(), QStringLiteral("edtCheckDraws")), emptiesTab ? QString() : draws);
    QCOMPARE(text(window.get(), QStringLiteral("edtCheckReport")), emptiesTab ? QString() : report);
    // The order stays as the player set it.
    QCOMPARE(control<RadioGroup>(window.get(), QStringLiteral("rgCheckOrder"))->selectedIndex(), 1);
    if (emptiesTab) {
        // Nothing else changes.
        for (QString &line : before) {
            if (line.startsWith(u"edtCheckDraws ") || line.startsWith(u"edtCheckReport "))
                line = line.section(u' ', 0, 0) + u' ';
        }
        QCOMPARE(controlStates(window.get()), before);
    }
}

// The page's controls in the Tab cycle, in reading order, and on to the result panel as from
// the other pages.
void TstTFrmTSFilter::checkTabKeyboard()
{
    const auto window = openWindow();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *fundusClear = control<QPushButton>(window.get(), QStringLiteral("btnFundusBClear"));
    bringToFront(window.get(), fundusClear);
    fundusClear->setFocus(Qt::TabFocusReason);
    QTest::keyClick(fundusClear, Qt::Key_Tab);
    const QString afterPages = focusedItem();

    showCheckTab(window.get());
    control<QWidget>(window.get(), QStringLiteral("edtCheckDraws"))->setFocus(Qt::TabFocusReason);
    QStringList visited{focusedItem()};
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << focusedItem();
    }
    QCOMPARE(visited, (QStringList{"edtCheckDraws", "rgCheckOrder 0", "btnCheck", "btnCheckTrend",
                                   "edtCheckReport", "btnCheckClear", afterPages}));
    for (const QString name : {"edtCheckDraws", "rgCheckOrder", "btnCheck", "btnCheckTrend",
                               "edtCheckReport", "btnCheckClear", "lblCheckDraws"}) {
        const QWidget *w = control<QWidget>(window.get(), name);
        QVERIFY2(!QAccessible::queryAccessibleInterface(const_cast<QWidget *>(w))
                      ->text(QAccessible::Name)
                      .isEmpty(),
                 qPrintable(name));
    }
}

void TstTFrmTSFilter::probabilityShown_data()
{
    QTest::addColumn<double>("mantissa");
    QTest::addColumn<int>("exponent10");
    QTest::addColumn<bool>("upperBound");
    QTest::addColumn<QString>("shown");
    QTest::newRow("none") << 0.0 << 0 << false << "0";
    QTest::newRow("certain") << 1.0 << 0 << false << "1";
    QTest::newRow("a half") << 5.0 << -1 << false << "0.5";
    QTest::newRow("two figures") << 5.23 << -2 << false << "0.052";
    QTest::newRow("one in a thousand still decimal") << 1.24 << -3 << false << "0.0012";
    QTest::newRow("below, in powers of ten") << 3.24 << -8 << false << "3.2×10⁻⁸";
    QTest::newRow("rounding into the next power") << 9.96 << -5 << false << "1.0×10⁻⁴";
    QTest::newRow("far below a double") << 4.5 << -400 << false << "4.5×10⁻⁴⁰⁰";
    QTest::newRow("a bound, too far out to work out closer")
        << 2.0 << -31 << true << "不到 2.0×10⁻³¹";
}

// The chance figure as a player reads it.
void TstTFrmTSFilter::probabilityShown()
{
    QFETCH(double, mantissa);
    QFETCH(int, exponent10);
    QFETCH(bool, upperBound);
    QFETCH(QString, shown);
    QCOMPARE(probabilityText(engine::Probability{mantissa, exponent10, upperBound}), shown);
}

void TstTFrmTSFilter::longCheckOnWorker_data()
{
    QTest::addColumn<QString>("previousDraw");
    QTest::addColumn<bool>("clearMeanwhile");
    QTest::newRow("the report arrives") << QString() << false;
    QTest::newRow("the tab's 全清 drops the running check") << QString() << true;
    QTest::newRow("the conversion error arrives") << QStringLiteral("1234") << false;
}

// A memo longer than a glance is checked on a worker: the button is disabled until the report
// is in, its memo filled a piece at a time, and the window's controls stay as they were.
void TstTFrmTSFilter::longCheckOnWorker()
{
    QFETCH(QString, previousDraw);
    QFETCH(bool, clearMeanwhile);
    const auto window = openWindow();
    run(window.get(), {"click cgDecade 3"});
    if (!previousDraw.isEmpty())
        run(window.get(), {QStringLiteral("type edtPreHM ") + previousDraw});
    showCheckTab(window.get());
    QString draws;
    for (int i = 0; i < 6000; ++i)
        draws += QStringLiteral("2026-12-16 第%1期 3 3 3 3 5\n2026-12-15 第%2期 6 7 8 9 0\n")
                     .arg(20000 - 2 * i)
                     .arg(19999 - 2 * i);
    QVERIFY(draws.size() > 64 * 1024);
    run(window.get(), {QStringLiteral("paste edtCheckDraws ") + draws});
    const QStringList before = statesBesideReport(window.get());
    auto *button = control<QPushButton>(window.get(), QStringLiteral("btnCheck"));

    QString message;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&message] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            message = box->text();
            box->accept();
        }
    });
    closer.start(10);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!button->isEnabled());
    if (clearMeanwhile) {
        run(window.get(), {QStringLiteral("press btnCheckClear")});
        QVERIFY(button->isEnabled());
        QTest::qWait(300);
        QCOMPARE(text(window.get(), QStringLiteral("edtCheckReport")), QString());
        QCOMPARE(text(window.get(), QStringLiteral("edtCheckDraws")), QString());
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled(), 120000);
    const QString report = text(window.get(), QStringLiteral("edtCheckReport"));
    if (!previousDraw.isEmpty()) {
        QCOMPARE(message, QStringLiteral("'' is not a valid integer value"));
        QCOMPARE(report, QString());
    } else {
        QCOMPARE(message, QString());
        QCOMPARE(report.section(u'\n', 0, 1),
                 QStringLiteral(
                     "验证 12000 期：中 6000 期，错 6000 期，命中率 50.0%\n平均每期 10.0 注"));
        // Every piece is in: the summary, the conditions and one line per draw.
        QCOMPARE(report.count(u'\n') + 1, 14 + 12000);
        QCOMPARE(report.section(u'\n', -1),
                 QStringLiteral("2026-12-15 第8001期  67890  90  10注  错：定位胆 十位"));
    }
    QCOMPARE(statesBesideReport(window.get()), before);
}

void TstTFrmTSFilter::windowGoneDuringLongCheck_data()
{
    QTest::addColumn<bool>("closeFirst");
    QTest::addColumn<bool>("reportGoingIn");
    QTest::newRow("destroyed while the check runs") << false << false;
    QTest::newRow("closed, then destroyed, while the check runs") << true << false;
    QTest::newRow("destroyed while the report goes in") << false << true;
}

// The worker of a long check belongs to the check's page: the window may go at any moment of the
// check, and its destruction waits for the worker instead of leaving it to run on; Qt itself
// ends the program if a running thread is destroyed.
void TstTFrmTSFilter::windowGoneDuringLongCheck()
{
    QFETCH(bool, closeFirst);
    QFETCH(bool, reportGoingIn);
    auto window = openWindow();
    run(window.get(), {"click cgDecade 3"});
    showCheckTab(window.get());
    QString draws;
    for (int i = 0; i < 20000; ++i)
        draws += QStringLiteral("2026-12-16 第%1期 3 3 3 3 5\n").arg(40000 - i);
    QVERIFY(draws.size() > 64 * 1024);
    run(window.get(), {QStringLiteral("paste edtCheckDraws ") + draws});
    auto *button = control<QPushButton>(window.get(), QStringLiteral("btnCheck"));
    auto *report = control<QPlainTextEdit>(window.get(), QStringLiteral("edtCheckReport"));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!button->isEnabled());
    const QList<QThread *> workers = window->findChildren<QThread *>();
    QCOMPARE(workers.size(), 1);
    const QPointer<QThread> worker = workers.first();
    if (reportGoingIn) {
        // One turn of the event loop at a time, so that the window goes between two pieces.
        QElapsedTimer clock;
        clock.start();
        while (report->document()->isEmpty() && clock.elapsed() < 120000)
            QCoreApplication::processEvents();
        QVERIFY(!report->document()->isEmpty());
        QVERIFY(!button->isEnabled());
    }
    if (closeFirst)
        QVERIFY(window->close());
    window.reset();
    QVERIFY(worker.isNull());
    // Nothing queued for the page is left to arrive after it.
    QTest::qWait(100);
}

void TstTFrmTSFilter::checkTrendButton_data()
{
    QTest::addColumn<QString>("draws");
    QTest::addColumn<int>("orderItem");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<engine::DrawOrder>("order");
    const QString draws = historyLines.join(u'\n');
    QTest::newRow("newest first, clicked") << draws << 0 << false << engine::DrawOrder::NewestFirst;
    QTest::newRow("newest last, clicked") << draws << 1 << false << engine::DrawOrder::NewestLast;
    QTest::newRow("newest last, by Space") << draws << 1 << true << engine::DrawOrder::NewestLast;
    QTest::newRow("no draws yet") << QString() << 0 << false << engine::DrawOrder::NewestFirst;
}

// "走势图" hands the draws as they stand, and the order the switch gives them, to whatever draws
// the chart; it checks nothing and writes no report.
void TstTFrmTSFilter::checkTrendButton()
{
    QFETCH(QString, draws);
    QFETCH(int, orderItem);
    QFETCH(bool, byKey);
    QFETCH(engine::DrawOrder, order);
    const auto window = openWindow();
    showCheckTab(window.get());
    auto *page = control<CheckPage>(window.get(), QStringLiteral("pnlCheck"));
    QStringList memos;
    QList<engine::DrawOrder> orders;
    connect(page, &CheckPage::trendRequested, this,
            [&](const QString &memo, engine::DrawOrder given) {
                memos << memo;
                orders << given;
            });
    run(window.get(), {QStringLiteral("paste edtCheckDraws ") + draws,
                       QStringLiteral("select rgCheckOrder %1").arg(orderItem)});
    auto *button = control<QPushButton>(window.get(), QStringLiteral("btnCheckTrend"));
    QCOMPARE(button->text(), QStringLiteral("走势图"));
    if (byKey) {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
    } else {
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QCOMPARE(memos, QStringList{draws});
    QCOMPARE(orders, QList<engine::DrawOrder>{order});
    QCOMPARE(text(window.get(), QStringLiteral("edtCheckDraws")), draws);
    QCOMPARE(text(window.get(), QStringLiteral("edtCheckReport")), QString());
}

QTEST_MAIN(TstTFrmTSFilter)
#include "tst_tfrmtsfilter.moc"
