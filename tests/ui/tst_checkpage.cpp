// SPDX-License-Identifier: MIT
// The check page as a person uses it: a scheme set on the window's tabs, past draws pasted and
// checked, the report read, the page cleared, walked with the keyboard, "走势图" pressed.
#include "ui/history/checkpage.h"
#include "ui/history/historytext.h"
#include "ui/history/killrulewindow.h"
#include "ui/history/trendmodel.h"
#include "ui/history/trendwindow.h"
#include "windowsteps.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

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

// The draws the chart window shows, its rows down, by their five digits; none when it says it
// has none to chart.
QStringList chartedDraws(QWidget *chart)
{
    if (control<QLabel>(chart, QStringLiteral("lblTrendEmpty"))->isVisible())
        return {};
    const QAbstractItemModel *model =
        control<QTableView>(chart, QStringLiteral("tvTrend"))->model();
    QStringList draws;
    for (int row = 0; row < model->rowCount() - TrendModel::FigureCount; ++row)
        draws << model->index(row, TrendModel::DigitsColumn).data().toString();
    return draws;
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

// A memo of `pairs` hits and as many misses for tens digit 3, newest first, some 26 characters a
// line: long enough that its text is taken over several turns of the event loop.
QString longHistory(int pairs)
{
    QString draws;
    for (int i = 0; i < pairs; ++i)
        draws += QStringLiteral("2026-12-16 第%1期 3 3 3 3 5\n2026-12-15 第%2期 6 7 8 9 0\n")
                     .arg(2 * pairs - 2 * i)
                     .arg(2 * pairs - 1 - 2 * i);
    return draws;
}

// The window's next turns, a few of the memo's slices taken in each: of a long memo, not all.
void takeSomeTurns()
{
    for (int turn = 0; turn < 2; ++turn)
        QCoreApplication::processEvents();
}

bool threadsEnded(QObject *owner)
{
    const QList<QThread *> threads = owner->findChildren<QThread *>();
    return std::none_of(threads.begin(), threads.end(),
                        [](const QThread *thread) { return thread->isRunning(); });
}

} // namespace

class TstCheckPage : public QObject
{
    Q_OBJECT

private slots:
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
    void longMemoEditedWhileItIsTaken_data();
    void longMemoEditedWhileItIsTaken();
    void clearedWhileTheMemoIsTaken();
    void historyWindowClosedWhileTheMemoIsTaken_data();
    void historyWindowClosedWhileTheMemoIsTaken();
};

void TstCheckPage::checkScheme_data()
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

void TstCheckPage::checkScheme()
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
void TstCheckPage::checkSchemeError()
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

void TstCheckPage::checkTabClear_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("emptiesTab");
    QTest::newRow("the tab's 全清") << "btnCheckClear" << true;
    QTest::newRow("the whole 全清 leaves the tab") << "btnClear" << false;
}

void TstCheckPage::checkTabClear()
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
void TstCheckPage::checkTabKeyboard()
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
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << focusedItem();
    }
    QCOMPARE(visited, (QStringList{"edtCheckDraws", "rgCheckOrder 0", "btnCheck", "btnCheckTrend",
                                   "edtCheckReport", "btnCheckClear", "btnCheckKillRules",
                                   "btnCheckPlan", afterPages}));
    for (const QString name :
         {"edtCheckDraws", "rgCheckOrder", "btnCheck", "btnCheckTrend", "edtCheckReport",
          "btnCheckClear", "btnCheckKillRules", "btnCheckPlan", "lblCheckDraws"}) {
        const QWidget *w = control<QWidget>(window.get(), name);
        QVERIFY2(!QAccessible::queryAccessibleInterface(const_cast<QWidget *>(w))
                      ->text(QAccessible::Name)
                      .isEmpty(),
                 qPrintable(name));
    }
}

void TstCheckPage::probabilityShown_data()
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
void TstCheckPage::probabilityShown()
{
    QFETCH(double, mantissa);
    QFETCH(int, exponent10);
    QFETCH(bool, upperBound);
    QFETCH(QString, shown);
    QCOMPARE(probabilityText(engine::Probability{mantissa, exponent10, upperBound}), shown);
}

void TstCheckPage::longCheckOnWorker_data()
{
    QTest::addColumn<QString>("previousDraw");
    QTest::addColumn<bool>("clearMeanwhile");
    QTest::newRow("the report arrives") << QString() << false;
    QTest::newRow("the tab's 全清 drops the running check") << QString() << true;
    QTest::newRow("the conversion error arrives") << QStringLiteral("1234") << false;
}

// A memo longer than a glance is checked on a worker: the button is disabled until the report
// is in, and the window's controls stay as they were.
void TstCheckPage::longCheckOnWorker()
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

void TstCheckPage::windowGoneDuringLongCheck_data()
{
    QTest::addColumn<bool>("closeFirst");
    QTest::newRow("destroyed while the check runs") << false;
    QTest::newRow("closed, then destroyed, while the check runs") << true;
}

// The worker of a long check belongs to the check's page: the window may go at any moment of the
// check, and its destruction waits for the worker instead of leaving it to run on; Qt itself
// ends the program if a running thread is destroyed.
void TstCheckPage::windowGoneDuringLongCheck()
{
    QFETCH(bool, closeFirst);
    auto window = openWindow();
    run(window.get(), {"click cgDecade 3"});
    showCheckTab(window.get());
    QString draws;
    for (int i = 0; i < 20000; ++i)
        draws += QStringLiteral("2026-12-16 第%1期 3 3 3 3 5\n").arg(40000 - i);
    QVERIFY(draws.size() > 64 * 1024);
    run(window.get(), {QStringLiteral("paste edtCheckDraws ") + draws});
    auto *button = control<QPushButton>(window.get(), QStringLiteral("btnCheck"));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!button->isEnabled());
    const QList<QThread *> workers = window->findChildren<QThread *>();
    QCOMPARE(workers.size(), 1);
    const QPointer<QThread> worker = workers.first();
    if (closeFirst)
        QVERIFY(window->close());
    window.reset();
    QVERIFY(worker.isNull());
    // Nothing queued for the page is left to arrive after it.
    QTest::qWait(100);
}

void TstCheckPage::checkTrendButton_data()
{
    QTest::addColumn<QString>("draws");
    QTest::addColumn<int>("orderItem");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QStringList>("charted"); // the draws' five digits, the chart's rows down
    const QString draws = historyLines.join(u'\n');
    const QStringList oldestFirst{QStringLiteral("54331"), QStringLiteral("12345"),
                                  QStringLiteral("67890"), QStringLiteral("12335")};
    QStringList newestFirst = oldestFirst;
    std::reverse(newestFirst.begin(), newestFirst.end());
    QTest::newRow("newest first, clicked") << draws << 0 << false << oldestFirst;
    QTest::newRow("newest last, clicked") << draws << 1 << false << newestFirst;
    QTest::newRow("newest last, by Space") << draws << 1 << true << newestFirst;
    QTest::newRow("no draws yet") << QString() << 0 << false << QStringList();
}

// "走势图" shows the chart of the draws as they stand, in the order the switch gives them, in a
// window of its own; it checks nothing and writes no report.
void TstCheckPage::checkTrendButton()
{
    QFETCH(QString, draws);
    QFETCH(int, orderItem);
    QFETCH(bool, byKey);
    QFETCH(QStringList, charted);
    const auto window = openWindow();
    showCheckTab(window.get());
    auto *page = control<CheckPage>(window.get(), QStringLiteral("pnlCheck"));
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
    const QList<TrendWindow *> charts = page->findChildren<TrendWindow *>();
    QCOMPARE(charts.size(), 1);
    QVERIFY(charts.front()->isVisible());
    QCOMPARE(chartedDraws(charts.front()), charted);
    QCOMPARE(text(window.get(), QStringLiteral("edtCheckDraws")), draws);
    QCOMPARE(text(window.get(), QStringLiteral("edtCheckReport")), QString());
}

void TstCheckPage::longMemoEditedWhileItIsTaken_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("report"); // its first line, or all of it
    QTest::newRow("a draw typed on top") << "top"
                                         << "验证 40001 期：中 20001 期，错 20000 期，命中率 50.0%";
    QTest::newRow("a draw typed at the foot")
        << "foot"
        << "验证 40001 期：中 20001 期，错 20000 期，命中率 50.0%";
    QTest::newRow("the memo replaced by a short paste") << "replace" << tensReport(6);
}

// "验证" on a long memo takes its text over several turns of the window; an edit meanwhile,
// wherever it falls, gives the check of the memo as edited, never of a text part before and
// part after the edit: the same report as the edited memo checked afresh.
void TstCheckPage::longMemoEditedWhileItIsTaken()
{
    QFETCH(QString, edit);
    QFETCH(QString, report);
    const auto window = openWindow();
    run(window.get(), {"click cgDecade 3"});
    showCheckTab(window.get());
    run(window.get(), {QStringLiteral("paste edtCheckDraws ") + longHistory(20000)});
    auto *memo = control<QPlainTextEdit>(window.get(), QStringLiteral("edtCheckDraws"));
    auto *button = control<QPushButton>(window.get(), QStringLiteral("btnCheck"));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!button->isEnabled());
    takeSomeTurns();
    memo->setFocus();
    if (edit == u"top") {
        QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
        typeText(memo, QStringLiteral("54331"));
        QTest::keyClick(memo, Qt::Key_Return);
    } else if (edit == u"foot") {
        QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
        typeText(memo, QStringLiteral("54331"));
    } else {
        QApplication::clipboard()->setText(historyLines.join(u'\n'));
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    }
    QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled(), 120000);
    const QString got = text(window.get(), QStringLiteral("edtCheckReport"));
    if (report.contains(u'\n'))
        QCOMPARE(got, report);
    else
        QCOMPARE(got.section(u'\n', 0, 0), report);

    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled(), 120000);
    QCOMPARE(text(window.get(), QStringLiteral("edtCheckReport")), got);
}

// The tab's "全清" while a long memo's text is being taken for "验证", "走势图" and "杀号规律":
// nothing of the memo arrives anywhere; the kill rules' window, which said it was reading the
// draws, scores the memo as it was left, empty.
void TstCheckPage::clearedWhileTheMemoIsTaken()
{
    const auto window = openWindow();
    run(window.get(), {"click cgDecade 3"});
    showCheckTab(window.get());
    run(window.get(), {QStringLiteral("paste edtCheckDraws ") + longHistory(20000)});
    for (const QString name : {"btnCheck", "btnCheckTrend", "btnCheckKillRules"})
        QTest::mouseClick(control<QPushButton>(window.get(), name), Qt::LeftButton);
    auto *kill = control<KillRuleWindow>(window.get(), QStringLiteral("frmKillRules"));
    QVERIFY(kill->isVisible());
    takeSomeTurns();
    run(window.get(), {QStringLiteral("press btnCheckClear")});
    QVERIFY(control<QPushButton>(window.get(), QStringLiteral("btnCheck"))->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(threadsEnded(window.get()), 60000);
    QTest::qWait(100);
    QCOMPARE(text(window.get(), QStringLiteral("edtCheckDraws")), QString());
    QCOMPARE(text(window.get(), QStringLiteral("edtCheckReport")), QString());
    QVERIFY(window->findChildren<TrendWindow *>().isEmpty());
    QVERIFY(kill->isVisible());
    QVERIFY(!kill->isWorking());
    QCOMPARE(control<QLabel>(kill, QStringLiteral("lblKillMessage"))->text(),
             QStringLiteral("开奖号码不到两期，没法给杀号规律评分：请在“验证”页粘贴至少两期"
                            "开奖号码"));
    QVERIFY(control<QLabel>(kill, QStringLiteral("lblKillMessage"))->isVisible());
}

void TstCheckPage::historyWindowClosedWhileTheMemoIsTaken_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("rows"); // of the long memo
    QTest::newRow("走势图") << "btnCheckTrend"
                            << "tvTrend" << 40000 + TrendModel::FigureCount;
    QTest::newRow("杀号规律") << "btnCheckKillRules"
                              << "tvKillRules" << 52;
}

// A history window closed while the long memo it was asked for is being taken stays closed when
// the text is in; asked again, it opens on the memo's draws.
void TstCheckPage::historyWindowClosedWhileTheMemoIsTaken()
{
    QFETCH(QString, button);
    QFETCH(QString, table);
    QFETCH(int, rows);
    const auto window = openWindow();
    run(window.get(), {"click cgDecade 3"});
    showCheckTab(window.get());
    run(window.get(), {QStringLiteral("paste edtCheckDraws ") + historyLines.join(u'\n'),
                       QStringLiteral("press ") + button});
    QWidget *opened = control<QTableView>(window.get(), table)->window();
    QVERIFY(opened->isVisible());

    run(window.get(), {QStringLiteral("paste edtCheckDraws ") + longHistory(20000),
                       QStringLiteral("press ") + button});
    takeSomeTurns();
    QVERIFY(opened->close());
    // "验证" pressed after it waits for the same text; once its report is in, the text has long
    // been handed to every command that waited for it.
    auto *check = control<QPushButton>(window.get(), QStringLiteral("btnCheck"));
    QTest::mouseClick(check, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(check->isEnabled(), 120000);
    QTRY_VERIFY_WITH_TIMEOUT(threadsEnded(opened), 60000);
    QTest::qWait(100);
    QVERIFY(!opened->isVisible());

    run(window.get(), {QStringLiteral("press ") + button});
    const QAbstractItemModel *model = control<QTableView>(window.get(), table)->model();
    QTRY_VERIFY_WITH_TIMEOUT(opened->isVisible() && model->rowCount() == rows, 120000);
}

QTEST_MAIN(TstCheckPage)
#include "tst_checkpage.moc"
