// SPDX-License-Identifier: MIT
// The kill rules' window (杀号规律) as a person uses it: opened from the check tab on the pasted
// draws, its table of the 52 rules read off the screen against the engine and sorted by its
// headers, the luck of the best rule, a rule's record and chart, copying, "用于下期" on the tabs,
// and the luck's simulation stopped or cut short by closing the window.
#include "engine/filterrun.h"
#include "engine/killrules.h"
#include "engine/killtrack.h"
#include "engine/resulttext.h"
#include "historywindows.h"
#include "killrulefigures.h"
#include "ui/app/startup.h"
#include "ui/controls/checkgroup.h"
#include "ui/controls/radiogroup.h"
#include "ui/history/historytext.h"
#include "ui/history/killrulechart.h"
#include "ui/history/killrulewindow.h"
#include "ui/tables/windowtables.h"
#include "ui/text/codepage.h"
#include "ui/window/tfrmtsfilter.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>

Q_DECLARE_METATYPE(engine::DrawOrder)

namespace {

// `count` draws of random digits, newest first, the same on every run.
QString randomDraws(int count, unsigned seed)
{
    std::mt19937 random(seed);
    QString memo;
    for (int draw = 0; draw < count; ++draw) {
        memo += QStringLiteral("第%1期 ").arg(count - draw);
        for (int digit = 0; digit < 5; ++digit)
            memo += QChar(static_cast<char16_t>(u'0' + random() % 10));
        memo += u'\n';
    }
    return memo;
}

// `count` draws, newest first, whose tens digit never repeats the one before, at random
// otherwise: "定位胆 十位 杀上期" hits every draw.
QString tensNeverRepeat(int count)
{
    std::mt19937 random(7);
    QStringList oldestFirst;
    int tens = 0;
    for (int time = 0; time < count; ++time) {
        tens = (tens + 1 + static_cast<int>(random() % 9)) % 10;
        oldestFirst << QStringLiteral("000%1%2").arg(tens).arg(random() % 10);
    }
    std::reverse(oldestFirst.begin(), oldestFirst.end());
    return oldestFirst.join(u'\n');
}

engine::KillScores engineScores(const QString &memo,
                                engine::DrawOrder order = engine::DrawOrder::NewestFirst)
{
    return engine::scoreKillRules(engine::readDraws(toCodePage(memo, engine::TextBox::Memo)),
                                  order);
}

// A rule's figures as the table shows them, column by column after its name.
QStringList figureTexts(const engine::KillRecord &record)
{
    return {QString::number(record.scored),
            QString::number(record.hits),
            QString::number(100 * record.hitRate, 'f', 1) + u'%',
            QString::number(record.averageKept, 'f', 1),
            QString::number(record.expectedHits, 'f', 1),
            QString::number(record.z, 'f', 2),
            probabilityText(record.chance)};
}

std::unique_ptr<KillRuleWindow> killRules(const QString &memo,
                                          engine::DrawOrder order = engine::DrawOrder::NewestFirst)
{
    return openedOn<KillRuleWindow>(memo, order);
}

QTableView *rulesTable(QWidget *window)
{
    return control<QTableView>(window, "tvKillRules");
}

QTableView *recordTable(QWidget *window)
{
    return control<QTableView>(window, "tvKillRecord");
}

QString cell(QTableView *table, int row, int column)
{
    return table->model()->index(row, column).data().toString();
}

QString labelText(QWidget *window, const char *name)
{
    return control<QLabel>(window, name)->text();
}

// The rule of each row, read off its name.
QList<int> rulesShown(QWidget *window)
{
    QList<int> rules;
    QTableView *table = rulesTable(window);
    for (int row = 0; row < table->model()->rowCount(); ++row)
        rules << killRuleNamed(cell(table, row, 0));
    return rules;
}

void clickRow(QTableView *table, int row)
{
    const QModelIndex index = table->model()->index(row, 0);
    table->scrollTo(index);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(index).center());
}

// Selects a rule with the mouse, as a player picks it out of the table.
void selectRule(QWidget *window, int rule)
{
    const int row = static_cast<int>(rulesShown(window).indexOf(rule));
    QVERIFY(row >= 0);
    clickRow(rulesTable(window), row);
}

void clickHeader(QTableView *table, int column)
{
    QHeaderView *header = table->horizontalHeader();
    QTest::mouseClick(
        header->viewport(), Qt::LeftButton, {},
        QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
               header->height() / 2));
}

QString tableLines(QTableView *table)
{
    QStringList lines;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->model()->columnCount(); ++column)
            cells << cell(table, row, column);
        lines << cells.join(u' ');
    }
    return lines.join(u'\n');
}

// Answers the question box that "用于下期" asks, with the button of `answer`, once it shows;
// keeps its text.
class QuestionAnswerer : public QObject
{
public:
    explicit QuestionAnswerer(const QString &answer)
        : m_answer(answer)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            m_question = box->text();
            m_title = box->windowTitle();
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == m_answer)
                    QTest::mouseClick(button, Qt::LeftButton);
            }
        });
        m_timer.start(10);
    }
    QString question() const { return m_question; }
    QString title() const { return m_title; }

private:
    QString m_answer;
    QString m_question;
    QString m_title;
    QTimer m_timer;
};

} // namespace

class TestKillRuleWindow : public QObject
{
    Q_OBJECT

private slots:
    void checkTabButtonOpensTheWindow();
    void tableHoldsTheEngineFigures_data();
    void tableHoldsTheEngineFigures();
    void sortingByEachColumn_data();
    void sortingByEachColumn();
    void luckOfTheBest_data();
    void luckOfTheBest();
    void fewerThanTwoDraws_data();
    void fewerThanTwoDraws();
    void ruleRecordAndChart_data();
    void ruleRecordAndChart();
    void copying_data();
    void copying();
    void applyingToTheNextDraw_data();
    void applyingToTheNextDraw();
    void stoppingTheSimulation();
    void closingWhileItRuns();
    void goneWhileALongMemoIsScored_data();
    void goneWhileALongMemoIsScored();
    void fitsSmallScreen();
};

// The check tab's "杀号规律" pressed with the mouse, as a player would: the rules scored on the
// memo's draws in the order the switch gives, in one window that a second press refreshes and
// raises.
void TestKillRuleWindow::checkTabButtonOpensTheWindow()
{
    std::unique_ptr<TFrmTSFilter> main = openWindow();
    QVERIFY(!main->findChild<QPushButton *>(QStringLiteral("btnCheckKillRules")));
    QVERIFY(bringCheckTabToFront(main.get()));
    // Nothing of the window is made before its first press.
    QVERIFY(main->findChildren<KillRuleWindow *>().isEmpty());

    auto *memo = control<QPlainTextEdit>(main.get(), "edtCheckDraws");
    memo->setPlainText(threeDraws);
    auto *button = control<QPushButton>(main.get(), "btnCheckKillRules");
    QCOMPARE(button->text(), QStringLiteral("杀号规律"));
    QVERIFY(button->isVisible());
    QVERIFY(!button->toolTip().isEmpty());
    // In the page's strip beside "全清", the same size.
    auto *clear = control<QPushButton>(main.get(), "btnCheckClear");
    QCOMPARE(button->parentWidget(), clear->parentWidget());
    QCOMPARE(button->size(), clear->size());
    QCOMPARE(button->y(), clear->y());
    QVERIFY(button->x() > clear->geometry().right());
    QTest::mouseClick(button, Qt::LeftButton);
    const QList<KillRuleWindow *> opened = main->findChildren<KillRuleWindow *>();
    QCOMPARE(opened.size(), 1);
    KillRuleWindow *kill = opened.front();
    QVERIFY(QTest::qWaitForWindowExposed(kill));
    QVERIFY(kill->isWindow());
    QCOMPARE(kill->windowTitle(), QStringLiteral("杀号规律"));
    QCOMPARE(rulesTable(kill)->model()->rowCount(), engine::killRuleCount);
    // The record of the best rule, over the draws 00 and 45 after 35.
    QCOMPARE(cell(recordTable(kill), 1, 1), QStringLiteral("45"));

    // The same memo read the other way round: 45 is now the oldest draw, 35 the newest.
    auto *order = control<RadioGroup>(main.get(), "rgCheckOrder");
    QTest::mouseClick(order, Qt::LeftButton, {}, order->itemRect(1).center());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(main->findChildren<KillRuleWindow *>(), opened);
    QCOMPARE(cell(recordTable(kill), 1, 1), QStringLiteral("35"));

    // Closed, the memo changed: the same window comes back with the new draws.
    QTest::keyClick(kill, Qt::Key_Escape);
    QVERIFY(!kill->isVisible());
    memo->setPlainText(QStringLiteral("12399\n55555\n12345\n54321\n"));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(main->findChildren<KillRuleWindow *>(), opened);
    QVERIFY(kill->isVisible());
    QCOMPARE(recordTable(kill)->model()->rowCount(), 3);

    memo->clear();
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(control<QLabel>(kill, "lblKillMessage")->isVisible());
    QVERIFY(!rulesTable(kill)->isVisible());
}

void TestKillRuleWindow::tableHoldsTheEngineFigures_data()
{
    QTest::addColumn<QString>("memo");
    QTest::addColumn<engine::DrawOrder>("order");

    QTest::newRow("300 random draws, newest first")
        << randomDraws(300, 2026) << engine::DrawOrder::NewestFirst;
    QTest::newRow("the same, read newest last")
        << randomDraws(300, 2026) << engine::DrawOrder::NewestLast;
    QTest::newRow("the tens digit never repeats")
        << tensNeverRepeat(120) << engine::DrawOrder::NewestFirst;
}

// Every row is a rule's record as the engine scores it, best z first, rules of equal z in rule
// order, and the best one is selected.
void TestKillRuleWindow::tableHoldsTheEngineFigures()
{
    QFETCH(QString, memo);
    QFETCH(engine::DrawOrder, order);
    const engine::KillScores scores = engineScores(memo, order);
    const auto window = killRules(memo, order);
    QTableView *table = rulesTable(window.get());
    QCOMPARE(table->model()->rowCount(), engine::killRuleCount);
    QCOMPARE(table->model()->columnCount(), 8);
    QStringList headers;
    for (int column = 0; column < 8; ++column)
        headers << table->model()->headerData(column, Qt::Horizontal).toString();
    QCOMPARE(headers.join(u' '),
             QStringLiteral("规律 期数 命中 命中率 平均注数 期望命中 z 随机至少如此"));

    QList<int> byZ(engine::killRuleCount);
    std::iota(byZ.begin(), byZ.end(), 0);
    std::stable_sort(byZ.begin(), byZ.end(),
                     [&scores](int a, int b) { return scores.record(a).z > scores.record(b).z; });
    QCOMPARE(rulesShown(window.get()), byZ);
    QCOMPARE(byZ.front(), scores.best());
    for (int row = 0; row < engine::killRuleCount; ++row) {
        QStringList shown;
        for (int column = 1; column < 8; ++column)
            shown << cell(table, row, column);
        QCOMPARE(shown, figureTexts(scores.record(byZ.at(row))));
    }
    QCOMPARE(table->currentIndex().row(), 0);
    QVERIFY(table->selectionModel()->isRowSelected(0, {}));
    QCOMPARE(labelText(window.get(), "lblKillRecord"),
             QStringLiteral("“%1”逐期记录").arg(killRuleTitle(scores.best())));
}

void TestKillRuleWindow::sortingByEachColumn_data()
{
    QTest::addColumn<int>("column");
    const char *const names[] = {"规律",     "期数",     "命中", "命中率",
                                 "平均注数", "期望命中", "z",    "随机至少如此"};
    for (int column = 0; column < 8; ++column)
        QTest::addRow("%s", names[column]) << column;
}

// A header pressed sorts by its column one way, pressed again the other way; rules of equal
// figures stay in rule order, and the selected rule stays selected.
void TestKillRuleWindow::sortingByEachColumn()
{
    QFETCH(int, column);
    const QString memo = randomDraws(200, 11);
    const engine::KillScores scores = engineScores(memo);
    const auto window = killRules(memo);
    QTableView *table = rulesTable(window.get());
    selectRule(window.get(), 17);
    for (int press = 0; press < 2; ++press) {
        clickHeader(table, column);
        const Qt::SortOrder order = table->horizontalHeader()->sortIndicatorOrder();
        QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), column);
        QList<int> expected(engine::killRuleCount);
        std::iota(expected.begin(), expected.end(), 0);
        std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
            const double x = killRuleFigure(scores, a, column);
            const double y = killRuleFigure(scores, b, column);
            return order == Qt::AscendingOrder ? x < y : x > y;
        });
        QCOMPARE(rulesShown(window.get()), expected);
        QCOMPARE(rulesShown(window.get()).at(table->currentIndex().row()), 17);
        QCOMPARE(labelText(window.get(), "lblKillRecord"),
                 QStringLiteral("“%1”逐期记录").arg(killRuleTitle(17)));
    }
    // Pressed again, the window keeps the player's order and selects the best rule.
    const QList<int> sorted = rulesShown(window.get());
    window->showDraws(memo, engine::DrawOrder::NewestFirst);
    QCOMPARE(rulesShown(window.get()), sorted);
    QCOMPARE(rulesShown(window.get()).at(table->currentIndex().row()), scores.best());
}

void TestKillRuleWindow::luckOfTheBest_data()
{
    QTest::addColumn<QString>("memo");
    QTest::addColumn<bool>("beyondLuck");

    QTest::newRow("200 random draws: picking the best gives it") << randomDraws(200, 5) << false;
    QTest::newRow("the tens digit never repeats: more than luck") << tensNeverRepeat(200) << true;
}

// The best rule's own chance, the bound 52 times it, and the simulated luck of picking the best
// with the sentence that says what it means: each the engine's.
void TestKillRuleWindow::luckOfTheBest()
{
    QFETCH(QString, memo);
    QFETCH(bool, beyondLuck);
    const engine::KillScores scores = engineScores(memo);
    const int best = scores.best();
    const engine::KillRecord &record = scores.record(best);
    const std::optional<engine::KillLuck> luck =
        engine::simulateKillLuck(scores.drawCount(), record.z, {});
    QVERIFY(luck);
    QCOMPARE(luck->value() <= 0.05, beyondLuck);

    const auto window = killRules(memo);
    auto *progress = control<QProgressBar>(window.get(), "pbKillLuck");
    // A short history's figure may be ready while the window is first shown: the bar stands
    // while it is worked out, and only then.
    QCOMPARE(progress->isVisible(), window->isWorking());
    QCOMPARE(progress->maximum(), 999);
    QCOMPARE(labelText(window.get(), "lblKillSummary"),
             QStringLiteral("共 %1 期开奖。每条规律只用前面的开奖为后一期杀号，从第 2 期评到第 %1 "
                            "期，共 %2 期。")
                 .arg(scores.drawCount())
                 .arg(scores.drawCount() - 1));
    QCOMPARE(labelText(window.get(), "lblKillBest"),
             QStringLiteral("z 最高的规律是“%1”：%2 期中 %3 期，随机平均中 %4 期，z = %5。单看这一"
                            "条，随机至少中这么多期的概率是 %6；可它是从 52 条里挑出的最好一条，"
                            "算上挑选，这个概率的上限是它的 52 倍：%7（最大为 1）。")
                 .arg(killRuleTitle(best), QString::number(record.scored),
                      QString::number(record.hits), QString::number(record.expectedHits, 'f', 1),
                      QString::number(record.z, 'f', 2), probabilityText(record.chance),
                      probabilityText(engine::chanceOfBestOf(record.chance, 52))));

    QTRY_VERIFY_WITH_TIMEOUT(!window->isWorking(), 120'000);
    QVERIFY(!progress->isVisible());
    const QString figure = QString::number(luck->value(), 'f', 3);
    const QString sentence =
        beyondLuck
            ? QStringLiteral("在 52 条规律里挑最好的一条，纯靠运气只有 %1 的机会达到这个成绩：这条"
                             "规律的战绩超出了挑选带来的运气。")
            : QStringLiteral("在 52 条规律里挑最好的一条，纯靠运气也有 %1 的机会达到这个成绩：这样"
                             "的战绩光靠挑选就常能得到，不说明它比随便杀号更准。");
    QCOMPARE(
        labelText(window.get(), "lblKillLuck"),
        QStringLiteral("挑选的运气：999 段同样多期的纯随机开奖中，有 %1 段的 52 条里最好一条 z "
                       "也有 %2 或更高，(1 + %1) / 1000 = %3。\n")
                .arg(luck->atLeastAsHigh)
                .arg(QString::number(record.z, 'f', 2))
                .arg(figure) +
            sentence.arg(figure));
    if (beyondLuck)
        QCOMPARE(killRuleTitle(best), QStringLiteral("定位胆 十位 杀上期"));
}

void TestKillRuleWindow::fewerThanTwoDraws_data()
{
    QTest::addColumn<QString>("memo");

    QTest::newRow("empty memo") << QString();
    QTest::newRow("text but no five digits") << QStringLiteral("第1期 1234\n开奖结果\n");
    QTest::newRow("one draw") << QStringLiteral("第1期 12345\n");
}

void TestKillRuleWindow::fewerThanTwoDraws()
{
    QFETCH(QString, memo);
    const auto window = killRules(memo);
    auto *message = control<QLabel>(window.get(), "lblKillMessage");
    QVERIFY(message->isVisible());
    QCOMPARE(message->text(), QStringLiteral("开奖号码不到两期，没法给杀号规律评分：请在“验证”页"
                                             "粘贴至少两期开奖号码"));
    QVERIFY(!rulesTable(window.get())->isVisible());
    QCOMPARE(rulesTable(window.get())->model()->rowCount(), 0);
    QCOMPARE(recordTable(window.get())->model()->rowCount(), 0);
    QVERIFY(!window->isWorking());
    // Pasted afterwards, the draws come in on the next press.
    window->showDraws(threeDraws, engine::DrawOrder::NewestFirst);
    QVERIFY(rulesTable(window.get())->isVisible());
    QCOMPARE(rulesTable(window.get())->model()->rowCount(), engine::killRuleCount);
}

void TestKillRuleWindow::ruleRecordAndChart_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<QStringList>("record");
    QTest::addColumn<QString>("next");

    // After 35: 杀上期 kills the tens 3 for 00, then 0 for 45; 4 for the next draw.
    QTest::newRow("定位胆 十位 杀上期")
        << 0 << QStringList{QStringLiteral("第2期 00 3 90 中"), QStringLiteral("第3期 45 0 90 中")}
        << QStringLiteral("下一期：在“定位胆 十位”勾选 4，选“排除”，留下 90 注");
    // Never seen counts from the first draw, ties go to the first item: 0 for 00, a miss; then
    // 1, absent since the first draw.
    QTest::newRow("定位胆 十位 杀最冷")
        << 1
        << QStringList{QStringLiteral("第2期 00 0 90 不中"), QStringLiteral("第3期 45 1 90 中")}
        << QStringLiteral("下一期：在“定位胆 十位”勾选 1，选“排除”，留下 90 注");
    // The floating banker kills both digits of the draw before: 3 and 5 leave 8 × 8.
    QTest::newRow("不定位胆 胆码 杀上期")
        << 8
        << QStringList{QStringLiteral("第2期 00 3、5 64 中"), QStringLiteral("第3期 45 0 81 中")}
        << QStringLiteral("下一期：在“不定位胆 胆码”勾选 4、5，选“排除”，留下 64 注");
}

// Selecting a rule shows its record draw by draw and its chart: the running hits less what
// chance gives, and chance's band, each the engine's.
void TestKillRuleWindow::ruleRecordAndChart()
{
    QFETCH(int, rule);
    QFETCH(QStringList, record);
    QFETCH(QString, next);
    const auto window = killRules(threeDraws);
    selectRule(window.get(), rule);
    QCOMPARE(labelText(window.get(), "lblKillRecord"),
             QStringLiteral("“%1”逐期记录").arg(killRuleTitle(rule)));
    QCOMPARE(tableLines(recordTable(window.get())), record.join(u'\n'));
    QCOMPARE(labelText(window.get(), "lblKillNext"), next);

    const engine::KillScores scores = engineScores(threeDraws);
    const engine::KillTrack track = engine::killTrack(scores.verdicts(rule));
    auto *chart = control<KillRuleChart>(window.get(), "chKillRule");
    QCOMPARE(chart->track().excess, track.excess);
    QCOMPARE(chart->track().spread, track.spread);
    QVERIFY(chart->isVisible());
    QVERIFY(!chart->accessibleDescription().isEmpty());
    // The running total is painted, in red.
    const QImage picture = chart->grab().toImage();
    bool red = false;
    for (int y = 0; y < picture.height() && !red; ++y) {
        for (int x = 0; x < picture.width() && !red; ++x) {
            const QColor colour = picture.pixelColor(x, y);
            red = colour.red() > 150 && colour.green() < 100 && colour.blue() < 100;
        }
    }
    QVERIFY(red);

    // The keyboard walks the rules too.
    QTableView *table = rulesTable(window.get());
    table->setFocus();
    const int row = table->currentIndex().row();
    QTest::keyClick(table, row == 0 ? Qt::Key_Down : Qt::Key_Up);
    const int other = rulesShown(window.get()).at(table->currentIndex().row());
    QVERIFY(other != rule);
    QCOMPARE(labelText(window.get(), "lblKillRecord"),
             QStringLiteral("“%1”逐期记录").arg(killRuleTitle(other)));
}

void TestKillRuleWindow::copying_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("lines");

    const QString rulesHead =
        QStringLiteral("规律\t期数\t命中\t命中率\t平均注数\t期望命中\tz\t随机至少如此\n");
    QTest::newRow("the rules, button") << "rules" << false << rulesHead << 53;
    QTest::newRow("the rules, Ctrl+C") << "rules" << true << rulesHead << 53;
    // 定位胆 十位 杀最冷 over 00 and 45.
    const QString record = QStringLiteral("名称\t后二\t杀\t注数\t结果\n"
                                          "第2期\t00\t0\t90\t不中\n"
                                          "第3期\t45\t1\t90\t中\n");
    QTest::newRow("the whole record, button") << "record" << false << record << 3;
    QTest::newRow("one cell of the record, Ctrl+C")
        << "record cell" << true << QStringLiteral("结果\n不中\n") << 2;
    // 0 − 0.9, then 1 − 0.9 more; chance strays by √0.09 and √0.18.
    const QString chart = QStringLiteral("名称\t命中减期望\t−2 个标准差\t+2 个标准差\n"
                                         "第2期\t-0.90\t-0.60\t0.60\n"
                                         "第3期\t-0.80\t-0.85\t0.85\n");
    QTest::newRow("the chart, button") << "chart" << false << chart << 3;
    QTest::newRow("the chart, Ctrl+C") << "chart" << true << chart << 3;
}

void TestKillRuleWindow::copying()
{
    QFETCH(QString, what);
    QFETCH(bool, byKey);
    QFETCH(QString, start);
    QFETCH(int, lines);
    const auto window = killRules(threeDraws);
    selectRule(window.get(), 1);
    QWidget *target = rulesTable(window.get());
    const char *button = "btnKillRulesCopy";
    if (what.startsWith(u"record")) {
        target = recordTable(window.get());
        button = "btnKillRecordCopy";
        QTableView *view = recordTable(window.get());
        view->clearSelection();
        if (what == u"record cell")
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              view->visualRect(view->model()->index(0, 4)).center());
    } else if (what == u"chart") {
        target = control<KillRuleChart>(window.get(), "chKillRule");
        button = "btnKillChartCopy";
    }
    QApplication::clipboard()->clear();
    if (byKey) {
        target->setFocus();
        QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
    } else {
        QTest::mouseClick(control<QPushButton>(window.get(), button), Qt::LeftButton);
    }
    const QString text = QApplication::clipboard()->text();
    QVERIFY2(text.startsWith(start), qPrintable(text.left(300)));
    QCOMPARE(text.count(u'\n'), lines);
}

void TestKillRuleWindow::applyingToTheNextDraw_data()
{
    QTest::addColumn<QList<int>>("ticked"); // items of cgDecade ticked before
    QTest::addColumn<bool>("excluding");    // rgDecade on "排除" before
    QTest::addColumn<QString>("answer");    // the question's button pressed, none when not asked
    QTest::addColumn<bool>("applied");

    QTest::newRow("a free group") << QList<int>{} << false << QString() << true;
    QTest::newRow("an item ticked, 是") << QList<int>{7} << false << QStringLiteral("是") << true;
    QTest::newRow("an item ticked, 否") << QList<int>{7} << false << QStringLiteral("否") << false;
    QTest::newRow("on 排除 only, 是") << QList<int>{} << true << QStringLiteral("是") << true;
    QTest::newRow("on 排除 only, 否") << QList<int>{} << true << QStringLiteral("否") << false;
}

// "用于下期" puts the selected rule's kill set for the next draw on its group alone and runs
// "缩水"; a group in use is replaced only when the player says yes.
void TestKillRuleWindow::applyingToTheNextDraw()
{
    QFETCH(QList<int>, ticked);
    QFETCH(bool, excluding);
    QFETCH(QString, answer);
    QFETCH(bool, applied);
    std::unique_ptr<TFrmTSFilter> main = openWindow();
    auto *decade = control<CheckGroup>(main.get(), "cgDecade");
    auto *decadeSwitch = control<RadioGroup>(main.get(), "rgDecade");
    auto *entries = control<CheckGroup>(main.get(), "cgEntries");
    // Another group in use: units digit 1 kept.
    QTest::mouseClick(entries, Qt::LeftButton, {}, entries->itemRect(1).center());
    for (int item : ticked)
        QTest::mouseClick(decade, Qt::LeftButton, {}, decade->itemRect(item).center());
    if (excluding)
        QTest::mouseClick(decadeSwitch, Qt::LeftButton, {}, decadeSwitch->itemRect(1).center());
    QVERIFY(bringCheckTabToFront(main.get()));
    control<QPlainTextEdit>(main.get(), "edtCheckDraws")->setPlainText(threeDraws);
    QTest::mouseClick(control<QPushButton>(main.get(), "btnCheckKillRules"), Qt::LeftButton);
    auto *kill = main->findChild<KillRuleWindow *>();
    QVERIFY(kill);
    QVERIFY(QTest::qWaitForWindowExposed(kill));
    selectRule(kill, 0); // 定位胆 十位 杀上期: 4 for the next draw

    auto *result = control<QPlainTextEdit>(main.get(), "edtResult");
    QuestionAnswerer answerer(answer);
    QTest::mouseClick(control<QPushButton>(kill, "btnKillApply"), Qt::LeftButton);
    if (answer.isEmpty()) {
        QVERIFY(answerer.question().isEmpty());
    } else {
        QCOMPARE(answerer.question(), tables::killRuleReplaceQuestion(engine::Group::Decade));
        QVERIFY(answerer.question().contains(QStringLiteral("定位胆 十位")));
    }
    for (int item = 0; item < entries->count(); ++item)
        QCOMPARE(entries->isChecked(item), item == 1);
    if (!applied) {
        for (int item = 0; item < decade->count(); ++item)
            QCOMPARE(decade->isChecked(item), ticked.contains(item));
        QCOMPARE(decadeSwitch->isSelected(1), excluding);
        QVERIFY(result->toPlainText().isEmpty());
        return;
    }
    for (int item = 0; item < decade->count(); ++item)
        QCOMPARE(decade->isChecked(item), item == 4);
    QVERIFY(decadeSwitch->isSelected(1));
    // 缩水 ran: units 1, tens anything but 4.
    const std::vector<int> kept{1, 11, 21, 31, 51, 61, 71, 81, 91};
    QCOMPARE(result->toPlainText(), fromCodePage(engine::resultText(kept)));
    QCOMPARE(control<QLineEdit>(main.get(), "edtResultCount")->text(),
             fromCodePage(engine::countLine(9)));
}

// "停止" ends the simulation: the table stays, the luck is not worked out, and no figure from
// part of the histories is shown. Before it, the bar says how long the figure will take.
void TestKillRuleWindow::stoppingTheSimulation()
{
    const QString memo = randomDraws(20000, 3);
    const auto window = killRules(memo);
    auto *progress = control<QProgressBar>(window.get(), "pbKillLuck");
    QVERIFY(window->isWorking());
    QTRY_VERIFY_WITH_TIMEOUT(progress->text().contains(QStringLiteral("还需约")), 60'000);
    QVERIFY(progress->text().startsWith(QStringLiteral("已模拟 ")));
    auto *stop = control<QPushButton>(window.get(), "btnKillStop");
    QVERIFY(stop->isVisible());
    QTest::mouseClick(stop, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isWorking(), 10'000);
    QCOMPARE(
        labelText(window.get(), "lblKillLuck"),
        QStringLiteral("挑选的运气：模拟已停止，未算出。再按“验证”页的“杀号规律”可重新计算。"));
    QVERIFY(!progress->isVisible());
    QVERIFY(!stop->isVisible());
    QCOMPARE(rulesTable(window.get())->model()->rowCount(), engine::killRuleCount);
    QCOMPARE(recordTable(window.get())->model()->rowCount(), 19999);
}

// Closing the window while it simulates stops the work and waits for it: no thread of the
// window runs on; opened again, it works afresh.
void TestKillRuleWindow::closingWhileItRuns()
{
    const QString memo = randomDraws(5000, 4);
    const auto window = killRules(memo);
    QVERIFY(window->isWorking());
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    QVERIFY(!window->isWorking());
    for (const QThread *thread : window->findChildren<QThread *>())
        QVERIFY(thread->isFinished());
    QVERIFY(labelText(window.get(), "lblKillLuck").contains(QStringLiteral("未算出")));

    window->showDraws(memo, engine::DrawOrder::NewestFirst);
    QVERIFY(window->isVisible());
    QVERIFY(window->isWorking());
    // Made and destroyed while it simulates: the window waits for its worker.
    auto other = std::make_unique<KillRuleWindow>();
    other->showDraws(memo, engine::DrawOrder::NewestFirst);
    QVERIFY(other->isWorking());
    other.reset();
}

void TestKillRuleWindow::goneWhileALongMemoIsScored_data()
{
    QTest::addColumn<bool>("destroyed");
    QTest::newRow("closed") << false;
    QTest::newRow("destroyed") << true;
}

// Closed while a long memo's draws are read and scored, the window hands nothing over when the
// worker ends: no table of that memo, the window still closed; opened again, it scores afresh.
// Destroyed, it waits for the worker: none outlives it.
void TestKillRuleWindow::goneWhileALongMemoIsScored()
{
    QFETCH(bool, destroyed);
    const QString memo = randomDraws(100000, 5);
    auto window = std::make_unique<KillRuleWindow>();
    window->showDraws(memo, engine::DrawOrder::NewestFirst);
    QVERIFY(window->isWorking());
    QCOMPARE(labelText(window.get(), "lblKillMessage"),
             QStringLiteral("正在读取开奖号码，为每条规律逐期评分……"));
    const QList<QThread *> threads = window->findChildren<QThread *>();
    QCOMPARE(threads.size(), 1);
    const QPointer<QThread> worker = threads.front();
    if (destroyed) {
        window.reset();
        QVERIFY(worker.isNull());
        QTest::qWait(100);
        return;
    }
    QVERIFY(window->close());
    QVERIFY(!window->isWorking());
    QTRY_VERIFY_WITH_TIMEOUT(worker.isNull(), 120000);
    QTest::qWait(100);
    QVERIFY(!window->isVisible());
    QCOMPARE(rulesTable(window.get())->model()->rowCount(), 0);

    window->showDraws(memo, engine::DrawOrder::NewestFirst);
    QTRY_VERIFY_WITH_TIMEOUT(rulesTable(window.get())->model()->rowCount() == engine::killRuleCount,
                             120000);
    const engine::KillScores scores = engineScores(memo);
    QCOMPARE(cell(rulesTable(window.get()), 0, 0), killRuleTitle(scores.best()));
    QVERIFY(window->close());
}

void TestKillRuleWindow::fitsSmallScreen()
{
    const auto window = killRules(randomDraws(100, 1));
    QVERIFY(window->frameGeometry().width() <= 1024);
    QVERIFY(window->frameGeometry().height() <= 768 - 40);
    // Every column of the rules shows whole.
    QTableView *table = rulesTable(window.get());
    QHeaderView *header = table->horizontalHeader();
    QVERIFY(header->sectionViewportPosition(7) + header->sectionSize(7) <=
            table->viewport()->width());
}

QTEST_MAIN(TestKillRuleWindow)
#include "tst_killrulewindow.moc"
