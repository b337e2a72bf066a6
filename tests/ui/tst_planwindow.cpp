// SPDX-License-Identifier: MIT
// The staking plan's window (倍投计划) as a person uses it: its inputs typed with the keys and
// checked as they are typed, the plan table of each 方式 worked by hand, the sentence of a plan
// that cannot be staked, the honest lines, the plan played over a memo of draws worked by hand,
// copying, the keyboard, and the work on a long memo stopped by closing the window.
#include "engine/bustchance.h"
#include "engine/filterrun.h"
#include "engine/resulttext.h"
#include "engine/schemecheck.h"
#include "engine/stakingplay.h"
#include "historywindows.h"
#include "ui/history/historytext.h"
#include "ui/history/planchart.h"
#include "ui/history/planwindow.h"
#include "ui/text/codepage.h"
#include "ui/window/tfrmtsfilter.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QThread>

#include <memory>
#include <random>

namespace {

// Tens digit 0 kept: 00 to 09, ten numbers a draw.
engine::FilterInputs tensDigitZero()
{
    engine::FilterInputs scheme;
    scheme.group(engine::Group::Decade).checked = {true};
    return scheme;
}

// Seven draws newest first, worked by hand under tensDigitZero: 99 and 01 (a hit), 45, 22, 11,
// 05 (a hit), 77.
const QString sevenDraws = QStringLiteral("第7期 12377\n第6期 12305\n第5期 11111\n第4期 22222\n"
                                          "第3期 12345\n第2期 00001\n第1期 99999\n");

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

PlanScheme schemeOf(const engine::FilterInputs &inputs)
{
    PlanScheme scheme;
    scheme.inputs = inputs;
    const engine::FilterResult run = engine::runFilter(inputs);
    if (run.error)
        scheme.error = run.error;
    else
        scheme.kept = static_cast<int>(run.survivors.size());
    return scheme;
}

// A plan window on screen for the scheme and the draws, its work done.
std::unique_ptr<PlanWindow> openPlan(const engine::FilterInputs &inputs = tensDigitZero(),
                                     const QString &memo = QString(),
                                     engine::DrawOrder order = engine::DrawOrder::NewestFirst)
{
    auto window = std::make_unique<PlanWindow>();
    window->showScheme(schemeOf(inputs), memo, order);
    if (!QTest::qWaitForWindowExposed(window.get()))
        qFatal("window not exposed");
    QElapsedTimer clock;
    clock.start();
    while (window->isWorking() && clock.elapsed() < 60'000)
        QTest::qWait(5);
    return window;
}

QLineEdit *edit(QWidget *window, const QString &name)
{
    return control<QLineEdit>(window, name);
}

// Types `text` over what the input holds, as a person selects it all and types.
void typeInto(QWidget *window, const QString &name, const QString &text)
{
    QLineEdit *field = edit(window, name);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
    QCOMPARE(field->text(), text);
}

// Runs steps "type <input> <text>" and "choose <radio button>".
void setUp(PlanWindow *window, const QStringList &steps)
{
    for (const QString &step : steps) {
        const QString verb = step.section(u' ', 0, 0);
        const QString name = step.section(u' ', 1, 1);
        if (verb == u"type") {
            typeInto(window, name, step.section(u' ', 2));
        } else if (verb == u"choose") {
            QTest::mouseClick(control<QRadioButton>(window, name), Qt::LeftButton);
        } else {
            qFatal("unknown step %s", qPrintable(step));
        }
    }
    QTRY_VERIFY_WITH_TIMEOUT(!window->isWorking(), 60'000);
}

QTableView *planTable(QWidget *window)
{
    return control<QTableView>(window, "tvPlan");
}

QTableView *recordTable(QWidget *window)
{
    return control<QTableView>(window, "tvPlayRecord");
}

QString labelText(QWidget *window, const char *name)
{
    return control<QLabel>(window, name)->text();
}

QString rowText(QTableView *table, int row)
{
    QStringList cells;
    for (int column = 0; column < table->model()->columnCount(); ++column)
        cells << table->model()->index(row, column).data().toString();
    return cells.join(u' ');
}

QStringList rowsText(QTableView *table)
{
    QStringList rows;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        rows << rowText(table, row);
    return rows;
}

} // namespace

class TestPlanWindow : public QObject
{
    Q_OBJECT

private slots:
    void checkTabButtonOpensTheWindow();
    void followsTheTabs();
    void longMemoFromTheTab();
    void defaults();
    void planOfEachMode_data();
    void planOfEachMode();
    void refusedInput_data();
    void refusedInput();
    void planThatEndsEarly_data();
    void planThatEndsEarly();
    void honestLines_data();
    void honestLines();
    void playOnTheDraws_data();
    void playOnTheDraws();
    void playWithoutDraws_data();
    void playWithoutDraws();
    void copying_data();
    void copying();
    void keyboard();
    void longMemoOnAWorker();
    void fitsSmallScreen();
};

// The check tab's "倍投计划" pressed with the mouse, as a player would: the plan of the numbers
// the scheme keeps, played on the memo's draws, in one window that a second press refreshes and
// raises.
void TestPlanWindow::checkTabButtonOpensTheWindow()
{
    std::unique_ptr<TFrmTSFilter> main = openWindow();
    QVERIFY(!main->findChild<QPushButton *>(QStringLiteral("btnCheckPlan")));
    QVERIFY(bringCheckTabToFront(main.get()));
    // Nothing of the window is made before its first press.
    QVERIFY(main->findChildren<PlanWindow *>().isEmpty());

    auto *button = control<QPushButton>(main.get(), "btnCheckPlan");
    QCOMPARE(button->text(), QStringLiteral("倍投计划"));
    QVERIFY(button->isVisible());
    QVERIFY(!button->toolTip().isEmpty());
    // In the page's strip beside "杀号规律", the same size, and next in the Tab cycle.
    auto *killRules = control<QPushButton>(main.get(), "btnCheckKillRules");
    QCOMPARE(button->parentWidget(), killRules->parentWidget());
    QCOMPARE(button->size(), killRules->size());
    QCOMPARE(button->y(), killRules->y());
    QVERIFY(button->x() > killRules->geometry().right());
    QVERIFY(button->geometry().right() < button->parentWidget()->width());
    QCOMPARE(killRules->nextInFocusChain(), button);

    control<QPlainTextEdit>(main.get(), "edtCheckDraws")->setPlainText(sevenDraws);
    QTest::mouseClick(button, Qt::LeftButton);
    const QList<PlanWindow *> opened = main->findChildren<PlanWindow *>();
    QCOMPARE(opened.size(), 1);
    PlanWindow *plan = opened.front();
    QVERIFY(QTest::qWaitForWindowExposed(plan));
    QVERIFY(plan->isWindow());
    QCOMPARE(plan->windowTitle(), QStringLiteral("倍投计划"));
    QTRY_VERIFY(!plan->isWorking());
    // No condition: every number kept, which no plan can stake: every draw busts without a bet.
    QCOMPARE(edit(plan, "edtPlanKept")->text(), QStringLiteral("100"));
    QCOMPARE(labelText(plan, "lblPlanNone"),
             QStringLiteral("注数 100 每倍投入 200 元，中奖只得 100 元：中了也亏。"));
    QCOMPARE(rowText(recordTable(plan), 0), QStringLiteral("第1期 99 100 1   爆 0"));

    // Closed, pressed again: the same window, on screen again.
    QTest::keyClick(plan, Qt::Key_Escape);
    QVERIFY(!plan->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(main->findChildren<PlanWindow *>(), opened);
    QVERIFY(plan->isVisible());
    QTRY_VERIFY(!plan->isWorking());
    QCOMPARE(recordTable(plan)->model()->rowCount(), 7);
}

// Pressed again after the tabs changed, the window takes the scheme and the draws as they stand:
// 注数 follows the count line, whatever was typed, and the play the memo and its order.
void TestPlanWindow::followsTheTabs()
{
    std::unique_ptr<TFrmTSFilter> main = openWindow();
    run(main.get(), {QStringLiteral("click cgDecade 0")});
    QVERIFY(bringCheckTabToFront(main.get()));
    control<QPlainTextEdit>(main.get(), "edtCheckDraws")->setPlainText(sevenDraws);
    auto *button = control<QPushButton>(main.get(), "btnCheckPlan");
    QTest::mouseClick(button, Qt::LeftButton);
    auto *plan = main->findChild<PlanWindow *>();
    QVERIFY(plan);
    QTRY_VERIFY(!plan->isWorking());
    QCOMPARE(edit(plan, "edtPlanKept")->text(), QStringLiteral("10"));
    QCOMPARE(rowText(recordTable(plan), 1), QStringLiteral("第2期 01 10 2 1 20 中 60"));

    // Tens 0 and 1 kept; the count line says 20, and so does 注数, over what was typed.
    typeInto(plan, QStringLiteral("edtPlanKept"), QStringLiteral("33"));
    run(main.get(), {QStringLiteral("click cgDecade 1"), QStringLiteral("press btnFilter")});
    QCOMPARE(control<QLineEdit>(main.get(), "edtResultCount")->text(),
             fromCodePage(engine::countLine(20)));
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(!plan->isWorking());
    QCOMPARE(edit(plan, "edtPlanKept")->text(), QStringLiteral("20"));
    QCOMPARE(planTable(plan)->model()->index(0, 2).data().toString(), QStringLiteral("40"));
    // 11 is kept now: the fifth draw is a hit, on step 3, which takes two 倍 to make 10 % on 80
    // 元 staked before it.
    QCOMPARE(rowText(recordTable(plan), 4), QStringLiteral("第5期 11 20 3 2 80 中 60"));

    // The same memo read newest last: 77 is the oldest draw now.
    auto *order = control<RadioGroup>(main.get(), "rgCheckOrder");
    QTest::mouseClick(order, Qt::LeftButton, {}, order->itemRect(1).center());
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(!plan->isWorking());
    QCOMPARE(recordTable(plan)->model()->index(0, 0).data().toString(), QStringLiteral("第7期"));

    // A previous draw that does not convert: 注数 stays, the play says why it cannot be shown.
    run(main.get(), {QStringLiteral("type edtPreHM 1234")});
    QVERIFY(bringCheckTabToFront(main.get()));
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(!plan->isWorking());
    QCOMPARE(edit(plan, "edtPlanKept")->text(), QStringLiteral("20"));
    QVERIFY(labelText(plan, "lblPlayMessage").startsWith(QStringLiteral("上期五星无法转换")));
    QVERIFY(planTable(plan)->isVisible());
}

// A long memo's text is taken a slice at a time while the window says it reads the draws; "全清"
// meanwhile leaves it with none.
void TestPlanWindow::longMemoFromTheTab()
{
    std::unique_ptr<TFrmTSFilter> main = openWindow();
    QVERIFY(bringCheckTabToFront(main.get()));
    auto *memo = control<QPlainTextEdit>(main.get(), "edtCheckDraws");
    const QString draws = randomDraws(6000, 9);
    memo->setPlainText(draws);
    auto *button = control<QPushButton>(main.get(), "btnCheckPlan");
    QTest::mouseClick(button, Qt::LeftButton);
    auto *plan = main->findChild<PlanWindow *>();
    QVERIFY(plan->isVisible());
    QCOMPARE(labelText(plan, "lblPlayMessage"), QStringLiteral("正在读取开奖号码……"));
    QTRY_VERIFY_WITH_TIMEOUT(recordTable(plan)->model()->rowCount() == 6000, 60'000);
    QTRY_VERIFY_WITH_TIMEOUT(!plan->isWorking(), 60'000);

    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(main.get(), "btnCheckClear"), Qt::LeftButton);
    QTRY_VERIFY(!plan->isWorking());
    QVERIFY(labelText(plan, "lblPlayMessage").startsWith(QStringLiteral("“验证”页没有开奖号码")));
    QCOMPARE(recordTable(plan)->model()->rowCount(), 0);
}

// Every input with its default; 注数 is what the scheme keeps.
void TestPlanWindow::defaults()
{
    const auto window = openPlan();
    const QStringList expected{
        QStringLiteral("edtPlanKept 10"),       QStringLiteral("edtPlanUnitStake 2"),
        QStringLiteral("edtPlanUnitPrize 100"), QStringLiteral("edtPlanSteps 10"),
        QStringLiteral("edtPlanStart 1"),       QStringLiteral("edtPlanCap 100000"),
        QStringLiteral("edtPlanProfitRate 10"), QStringLiteral("edtPlanFixedProfit 0"),
        QStringLiteral("edtPlanDoubling 2")};
    QStringList shown;
    for (const QString &line : expected) {
        const QString name = line.section(u' ', 0, 0);
        shown << name + u' ' + edit(window.get(), name)->text();
    }
    QCOMPARE(shown, expected);
    QVERIFY(control<QRadioButton>(window.get(), "rbPlanProfitRate")->isChecked());
    // Only the 方式 chosen takes its figure.
    QVERIFY(edit(window.get(), "edtPlanProfitRate")->isEnabled());
    QVERIFY(!edit(window.get(), "edtPlanFixedProfit")->isEnabled());
    QVERIFY(!edit(window.get(), "edtPlanDoubling")->isEnabled());
    QCOMPARE(planTable(window.get())->model()->rowCount(), 10);
    QVERIFY(planTable(window.get())->isVisible());
    QVERIFY(!control<QLabel>(window.get(), "lblPlanMessage")->isVisible());

    // Nothing kept by the scheme: 注数 says so, and nothing is tabled.
    engine::FilterInputs nothing;
    nothing.group(engine::Group::Span).checked = {true};
    nothing.group(engine::Group::Sum).checked = {false, true};
    const auto empty = openPlan(nothing);
    QCOMPARE(edit(empty.get(), "edtPlanKept")->text(), QStringLiteral("0"));
    QCOMPARE(labelText(empty.get(), "lblPlanMessage"),
             QStringLiteral("注数须为 1 到 100 之间的整数，现在是“0”。"));
}

void TestPlanWindow::planOfEachMode_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("rows"); // the first rows, column by column

    // 30 numbers at 2 元 stake 60 a 倍; a hit pays 100 a 倍. Step 2 needs m × (100 × 100 −
    // 110 × 60) ≥ 110 × 60, m = 2; step 3 m × 3400 ≥ 110 × 180, m = 6.
    QTest::newRow("利润率 10%") << QStringList{QStringLiteral("type edtPlanKept 30")}
                                << QStringList{
                                       QStringLiteral("1 1 60 60 100 40 66.66% 1 0.3"),
                                       QStringLiteral("2 2 120 180 200 20 11.11% 0.7 0.21"),
                                       QStringLiteral("3 6 360 540 600 60 11.11% 0.49 0.15")};
    // 10 numbers stake 20 a 倍 and leave 80 a 倍: one 倍 covers 10 元 over 20, 40 and 60 元
    // staked; at 80 it takes two.
    QTest::newRow("固定利润 10 元")
        << QStringList{QStringLiteral("choose rbPlanFixedProfit"),
                       QStringLiteral("type edtPlanFixedProfit 10")}
        << QStringList{QStringLiteral("1 1 20 20 100 80 400.00% 1 0.1"),
                       QStringLiteral("2 1 20 40 100 60 150.00% 0.9 0.09"),
                       QStringLiteral("3 1 20 60 100 40 66.66% 0.81 0.081"),
                       QStringLiteral("4 1 20 80 100 20 25.00% 0.73 0.073"),
                       QStringLiteral("5 2 40 120 200 80 66.66% 0.66 0.066")};
    QTest::newRow("翻倍 ×3") << QStringList{QStringLiteral("choose rbPlanDoubling"),
                                            QStringLiteral("type edtPlanDoubling 3")}
                             << QStringList{
                                    QStringLiteral("1 1 20 20 100 80 400.00% 1 0.1"),
                                    QStringLiteral("2 3 60 80 300 220 275.00% 0.9 0.09"),
                                    QStringLiteral("3 9 180 260 900 640 246.15% 0.81 0.081"),
                                    QStringLiteral("4 27 540 800 2700 1900 237.50% 0.73 0.073")};
    // 50 numbers at 5 倍 stake 500 and win 500 a step: only the first hit breaks even.
    QTest::newRow("固定倍数 5, money to the 厘")
        << QStringList{QStringLiteral("choose rbPlanFixedMultiplier"),
                       QStringLiteral("type edtPlanKept 50"), QStringLiteral("type edtPlanStart 5"),
                       QStringLiteral("type edtPlanUnitStake 0.001"),
                       QStringLiteral("type edtPlanUnitPrize 0.1")}
        << QStringList{QStringLiteral("1 5 0.25 0.25 0.5 0.25 100.00% 1 0.5"),
                       QStringLiteral("2 5 0.25 0.5 0.5 0 0.00% 0.5 0.25"),
                       QStringLiteral("3 5 0.25 0.75 0.5 -0.25 -33.34% 0.25 0.13")};
}

void TestPlanWindow::planOfEachMode()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, rows);
    const auto window = openPlan();
    setUp(window.get(), steps);
    QVERIFY(planTable(window.get())->isVisible());
    QCOMPARE(rowsText(planTable(window.get())).mid(0, rows.size()), rows);
}

void TestPlanWindow::refusedInput_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("message");

    QTest::newRow("注数 0") << QStringList{QStringLiteral("type edtPlanKept 0")}
                            << QStringLiteral("注数须为 1 到 100 之间的整数，现在是“0”。");
    QTest::newRow("注数 101") << QStringList{QStringLiteral("type edtPlanKept 101")}
                              << QStringLiteral("注数须为 1 到 100 之间的整数，现在是“101”。");
    QTest::newRow("单注金额 with four decimals")
        << QStringList{QStringLiteral("type edtPlanUnitStake 2.0005")}
        << QStringLiteral("单注金额须为 0.001 到 10000 元之间的金额，最多三位小数，现在是"
                          "“2.0005”。");
    QTest::newRow("单注金额 0") << QStringList{QStringLiteral("type edtPlanUnitStake 0")}
                                << QStringLiteral("单注金额须为 0.001 到 10000 元之间的金额，最多"
                                                  "三位小数，现在是“0”。");
    QTest::newRow("单注奖金 empty") << QStringList{QStringLiteral("type edtPlanUnitPrize ")}
                                    << QStringLiteral("单注奖金须为 0.001 到 10000000 元之间的金"
                                                      "额，最多三位小数，现在是空的。");
    QTest::newRow("期数 letters") << QStringList{QStringLiteral("type edtPlanSteps ten")}
                                  << QStringLiteral("期数须为 1 到 100 之间的整数，现在是“ten”。");
    QTest::newRow("起始倍数 1.5") << QStringList{QStringLiteral("type edtPlanStart 1.5")}
                                  << QStringLiteral(
                                         "起始倍数须为 1 到 1000000 之间的整数，现在是“1.5”。");
    QTest::newRow("倍数上限 past 10^8")
        << QStringList{QStringLiteral("type edtPlanCap 100000001")}
        << QStringLiteral("倍数上限须为 1 到 100000000 之间的整数，现在是“100000001”。");
    QTest::newRow("利润率 1001")
        << QStringList{QStringLiteral("type edtPlanProfitRate 1001")}
        << QStringLiteral("利润率须为 0 到 1000 之间的整数（百分数），现在是“1001”。");
    QTest::newRow("固定利润 a sign")
        << QStringList{QStringLiteral("choose rbPlanFixedProfit"),
                       QStringLiteral("type edtPlanFixedProfit -5")}
        << QStringLiteral("固定利润须为 0 到 10000000 元之间的金额，最多三位小数，现在是“-5”。");
    QTest::newRow("翻倍 11") << QStringList{QStringLiteral("choose rbPlanDoubling"),
                                            QStringLiteral("type edtPlanDoubling 11")}
                             << QStringLiteral("翻倍倍率须为 2 到 10 之间的整数，现在是“11”。");
    QTest::newRow("a long text cut short")
        << QStringList{QStringLiteral("type edtPlanSteps 12345678901234567890")}
        << QStringLiteral("期数须为 1 到 100 之间的整数，现在是“1234567890123456…”。");
    // Two wrong: the first in the order of the inputs is said.
    QTest::newRow("期数 and 注数 both wrong")
        << QStringList{QStringLiteral("type edtPlanSteps 0"), QStringLiteral("type edtPlanKept 0")}
        << QStringLiteral("注数须为 1 到 100 之间的整数，现在是“0”。");
    // A 方式 not chosen does not look at its figure; chosen, it does.
    QTest::newRow("翻倍 wrong while 利润率 is chosen")
        << QStringList{QStringLiteral("choose rbPlanDoubling"),
                       QStringLiteral("type edtPlanDoubling 1"),
                       QStringLiteral("choose rbPlanProfitRate")}
        << QString();
}

// A refused input says what is wrong, and nothing worked out from the inputs shows; put right,
// the plan is back.
void TestPlanWindow::refusedInput()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, message);
    const auto window = openPlan(tensDigitZero(), sevenDraws);
    QVERIFY(recordTable(window.get())->isVisible());
    setUp(window.get(), steps);
    auto *line = control<QLabel>(window.get(), "lblPlanMessage");
    if (message.isEmpty()) {
        QVERIFY(!line->isVisible());
        QVERIFY(planTable(window.get())->isVisible());
        return;
    }
    QVERIFY(line->isVisible());
    QCOMPARE(line->text(), message);
    QCOMPARE(planTable(window.get())->model()->rowCount(), 0);
    QVERIFY(!planTable(window.get())->isVisible());
    QVERIFY(!recordTable(window.get())->isVisible());
    QCOMPARE(recordTable(window.get())->model()->rowCount(), 0);
    QVERIFY(!control<QLabel>(window.get(), "lblPlanBust")->isVisible());

    const std::pair<const char *, const char *> defaults[] = {
        {"edtPlanKept", "10"},       {"edtPlanUnitStake", "2"},   {"edtPlanUnitPrize", "100"},
        {"edtPlanSteps", "10"},      {"edtPlanStart", "1"},       {"edtPlanCap", "100000"},
        {"edtPlanProfitRate", "10"}, {"edtPlanFixedProfit", "0"}, {"edtPlanDoubling", "2"}};
    for (const auto &[name, text] : defaults) {
        if (edit(window.get(), QString::fromLatin1(name))->isEnabled())
            typeInto(window.get(), QString::fromLatin1(name), QString::fromLatin1(text));
    }
    QTRY_VERIFY(!window->isWorking());
    QVERIFY(!line->isVisible());
    QCOMPARE(planTable(window.get())->model()->rowCount(), 10);
    QVERIFY(recordTable(window.get())->isVisible());
}

void TestPlanWindow::planThatEndsEarly_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("sentence");

    QTest::newRow("a hit loses") << QStringList{QStringLiteral("type edtPlanKept 60")} << 0
                                 << QStringLiteral(
                                        "注数 60 每倍投入 120 元，中奖只得 100 元：中了也亏。");
    QTest::newRow("a hit only pays back")
        << QStringList{QStringLiteral("type edtPlanKept 50")} << 0
        << QStringLiteral("注数 50 每倍投入 100 元，中奖也只得 100 元：中了只够回本，赚不到钱。");
    // 92 元 a 倍 against 100: 8.7 %, short of 10 %.
    QTest::newRow("the rate out of reach")
        << QStringList{QStringLiteral("type edtPlanKept 46")} << 0
        << QStringLiteral("注数 46 每倍投入 92 元，中奖得 100 元：每倍的利润不到投入的 10%，投多少"
                          "倍都达不到这个利润率。");
    QTest::newRow("固定利润 at a loss")
        << QStringList{QStringLiteral("choose rbPlanFixedProfit"),
                       QStringLiteral("type edtPlanKept 51")}
        << 0 << QStringLiteral("注数 51 每倍投入 102 元，中奖只得 100 元：中了也亏。");
    // Steps 1 to 4 take 1, 2, 6 and 18 倍 (30 numbers); step 5 would take 53.
    QTest::newRow("the cap stops it")
        << QStringList{QStringLiteral("type edtPlanKept 30"), QStringLiteral("type edtPlanCap 20")}
        << 4 << QStringLiteral("第 5 期要投 53 倍，超过倍数上限 20 倍：计划只排到第 4 期。");
    QTest::newRow("the cap below the start")
        << QStringList{QStringLiteral("type edtPlanStart 5"), QStringLiteral("type edtPlanCap 4")}
        << 0 << QStringLiteral("第 1 期要投 5 倍，超过倍数上限 4 倍：排不出计划。");
    // 100 numbers at 10,000 元 a 注 and a million 倍: 10^12 元 a step.
    QTest::newRow("the outlay stops it")
        << QStringList{QStringLiteral("choose rbPlanFixedMultiplier"),
                       QStringLiteral("type edtPlanKept 100"),
                       QStringLiteral("type edtPlanUnitStake 10000"),
                       QStringLiteral("type edtPlanUnitPrize 10000000"),
                       QStringLiteral("type edtPlanCap 1000000"),
                       QStringLiteral("type edtPlanStart 1000000")}
        << 1
        << QStringLiteral("第 2 期累计投入将达 2000000000000 元，超过一万亿元（10¹² 元）的上限："
                          "计划只排到第 1 期。");
}

// A plan that cannot be staked says why in one sentence, with both figures, and has no table;
// one that ends early shows the steps before and says where it stopped.
void TestPlanWindow::planThatEndsEarly()
{
    QFETCH(QStringList, steps);
    QFETCH(int, rows);
    QFETCH(QString, sentence);
    const auto window = openPlan(tensDigitZero(), sevenDraws);
    setUp(window.get(), steps);
    QCOMPARE(planTable(window.get())->model()->rowCount(), rows);
    QVERIFY(!control<QLabel>(window.get(), "lblPlanMessage")->isVisible());
    if (rows == 0) {
        QCOMPARE(labelText(window.get(), "lblPlanNone"), sentence);
        QVERIFY(control<QLabel>(window.get(), "lblPlanNone")->isVisible());
        QVERIFY(!planTable(window.get())->isVisible());
        QVERIFY(!control<QLabel>(window.get(), "lblPlanBust")->isVisible());
    } else {
        QCOMPARE(labelText(window.get(), "lblPlanEnd"), sentence);
        QVERIFY(control<QLabel>(window.get(), "lblPlanEnd")->isVisible());
        QVERIFY(planTable(window.get())->isVisible());
    }
    // The draws keep 10 numbers each, which every one of these plans can stake.
    QVERIFY(recordTable(window.get())->isVisible());
}

void TestPlanWindow::honestLines_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("bust");
    QTest::addColumn<QString>("hit");
    QTest::addColumn<QString>("payback");

    const QString spread;
    // 0.7^10 = 0.0282; a bust loses all ten steps' stakes.
    QTest::newRow("利润率 10%, 30 numbers")
        << QStringList{QStringLiteral("type edtPlanKept 30")}
        << QStringLiteral("连续 10 期都不中（爆）的机会是 0.028，那时共亏 1061520 元。")
        << QStringLiteral("10 期内至少中一次的机会是 0.97。")
        << QStringLiteral("返奖率：单注奖金 100 元 ÷（100 × 单注金额 2 元）= 50.0%，每投入 1 元"
                          "平均拿回 0.50 元；怎么倍投都是这个比例，每个计划都一样。");
    // 0.99^100 = 0.366; 100 steps of one 倍 at 1.5 元.
    QTest::newRow("固定倍数, one number, 100 steps, a fair prize")
        << QStringList{QStringLiteral("choose rbPlanFixedMultiplier"),
                       QStringLiteral("type edtPlanKept 1"),
                       QStringLiteral("type edtPlanSteps 100"),
                       QStringLiteral("type edtPlanUnitStake 1.5"),
                       QStringLiteral("type edtPlanUnitPrize 150")}
        << QStringLiteral("连续 100 期都不中（爆）的机会是 0.37，那时共亏 150 元。")
        << QStringLiteral("100 期内至少中一次的机会是 0.63。")
        << QStringLiteral("返奖率：单注奖金 150 元 ÷（100 × 单注金额 1.5 元）= 100.0%，每投入 1 "
                          "元平均拿回 1.00 元；怎么倍投都是这个比例，每个计划都一样。");
}

// The honest lines: what a bust costs and its chance, the chance of a hit, what a player can
// expect, which is the payback share less one times the stake he can expect, and that share.
void TestPlanWindow::honestLines()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, bust);
    QFETCH(QString, hit);
    QFETCH(QString, payback);
    const auto window = openPlan();
    setUp(window.get(), steps);
    QCOMPARE(labelText(window.get(), "lblPlanBust"), bust);
    QCOMPARE(labelText(window.get(), "lblPlanHit"), hit);
    QCOMPARE(labelText(window.get(), "lblPlanPayback"), payback);
    QCOMPARE(labelText(window.get(), "lblPlanSpread"),
             QStringLiteral("不中就加倍，只改变输赢怎么分布：多数时候赢一点，偶尔一次爆掉亏一大笔；"
                            "返奖率改变不了，投得越多，按返奖率亏得也越多。"));
    const QRegularExpression expected(
        QStringLiteral("^平均每轮计划的结果是 (-?[0-9.]+) 元，平均每轮投入 ([0-9.]+) 元：这是期望"
                       "值，不是哪一轮的实际输赢。$"));
    const QRegularExpressionMatch match =
        expected.match(labelText(window.get(), "lblPlanExpected"));
    QVERIFY(match.hasMatch());
    const QString share = payback.section(u'=', 1).section(u'%', 0, 0).trimmed();
    const double result = match.captured(1).toDouble();
    const double stake = match.captured(2).toDouble();
    QVERIFY(stake > 0);
    QVERIFY(qAbs(result - (share.toDouble() / 100 - 1) * stake) <= 0.01);
}

void TestPlanWindow::playOnTheDraws_data()
{
    QTest::addColumn<QString>("memo");
    QTest::addColumn<engine::DrawOrder>("order");

    QTest::newRow("newest first") << sevenDraws << engine::DrawOrder::NewestFirst;
    QStringList lines = sevenDraws.split(u'\n', Qt::SkipEmptyParts);
    std::reverse(lines.begin(), lines.end());
    QTest::newRow("newest last, blank lines between")
        << lines.join(QStringLiteral("\n\n")) << engine::DrawOrder::NewestLast;
}

// 翻倍 over three steps, 1, 2 and 4 倍 of 20 元, on the seven draws, worked by hand: a miss and a
// hit (+140), three misses and a bust (0), a hit (+80), a miss with the plan left on step 2.
void TestPlanWindow::playOnTheDraws()
{
    QFETCH(QString, memo);
    QFETCH(engine::DrawOrder, order);
    const auto window = openPlan(tensDigitZero(), memo, order);
    setUp(window.get(),
          {QStringLiteral("choose rbPlanDoubling"), QStringLiteral("type edtPlanSteps 3")});
    QCOMPARE(rowsText(recordTable(window.get())),
             QStringList({QStringLiteral("第1期 99 10 1 1 20 不中 -20"),
                          QStringLiteral("第2期 01 10 2 2 40 中 140"),
                          QStringLiteral("第3期 45 10 1 1 20 不中 120"),
                          QStringLiteral("第4期 22 10 2 2 40 不中 80"),
                          QStringLiteral("第5期 11 10 3 4 80 爆 0"),
                          QStringLiteral("第6期 05 10 1 1 20 中 80"),
                          QStringLiteral("第7期 77 10 1 1 20 不中 60")}));
    QCOMPARE(labelText(window.get(), "lblPlayFigures"),
             QStringLiteral("共演示 7 期：赢 2 轮，爆 1 轮。最后一轮还没结束，停在第 2 期，已投入 "
                            "20 元。\n净结果 60 元，余额最低到过 -20 元，一轮最多投入 140 元，最长"
                            "连续不中 3 期。"));
    // Against chance: the engine's figure over the same draws.
    engine::PlanInputs inputs;
    inputs.mode = engine::StakingMode::Doubling;
    inputs.steps = 3;
    const engine::SchemeCheck check = engine::checkScheme(
        tensDigitZero(), engine::readDraws(toCodePage(memo, engine::TextBox::Memo)), order);
    const engine::PlanPlay play = engine::playPlan(check.verdicts(), inputs);
    QCOMPARE(play.net(), 60'000);
    const engine::BustChance chance = engine::chanceOfAtLeastAsManyBusts(play);
    QVERIFY(!chance.approximate);
    QCOMPARE(labelText(window.get(), "lblPlayBusts"),
             QStringLiteral("每期注数相同的随机开奖平均会爆 %1 轮，至少爆 1 轮的机会是 %2。")
                 .arg(QString::number(chance.expected, 'f', 1), probabilityText(chance.chance)));

    auto *chart = control<PlanChart>(window.get(), "chPlanBalance");
    QCOMPARE(chart->series().balances, std::vector<double>({-20, 140, 120, 80, 0, 80, 60}));
    QCOMPARE(chart->series().busts, std::vector<int>{4});
    QVERIFY(!chart->accessibleDescription().isEmpty());
    // The balance is painted in blue, the bust in red.
    const QImage picture = chart->grab().toImage();
    bool blue = false;
    bool red = false;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            blue = blue || (colour.blue() > 140 && colour.red() < 80 && colour.green() < 120);
            red = red || (colour.red() > 180 && colour.green() < 90 && colour.blue() < 90);
        }
    }
    QVERIFY(blue);
    QVERIFY(red);

    // 注数 is the plan table's alone: the play, staked at each draw's own, stays.
    typeInto(window.get(), QStringLiteral("edtPlanKept"), QStringLiteral("55"));
    QVERIFY(!window->isWorking());
    QCOMPARE(rowText(recordTable(window.get()), 6), QStringLiteral("第7期 77 10 1 1 20 不中 60"));
    // Any other input plays it again: at 3 元 a 注 the stakes are 30, 60, 120.
    typeInto(window.get(), QStringLiteral("edtPlanUnitStake"), QStringLiteral("3"));
    QTRY_VERIFY(!window->isWorking());
    QCOMPARE(rowText(recordTable(window.get()), 1), QStringLiteral("第2期 01 10 2 2 60 中 110"));
}

void TestPlanWindow::playWithoutDraws_data()
{
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("previousDraw");
    QTest::addColumn<QString>("message");

    QTest::newRow("no draws") << QString() << QString()
                              << QStringLiteral("“验证”页没有开奖号码：在那里粘贴开奖号码，再按"
                                                "“倍投计划”，就能看到这个计划在过去各期会怎样。");
    QTest::newRow("text but no five digits")
        << QStringLiteral("开奖结果\n第1期 1234\n") << QString()
        << QStringLiteral("“验证”页没有开奖号码：在那里粘贴开奖号码，再按“倍投计划”，就能看到这个"
                          "计划在过去各期会怎样。");
    QTest::newRow("one draw, the previous draw moving")
        << QStringLiteral("第1期 12345\n") << QStringLiteral("54321")
        << QStringLiteral("开奖号码只有一期，上期五星要用它前面的一期，没有可以演示的一期。");
    QTest::newRow("the previous draw does not convert")
        << sevenDraws << QStringLiteral("-1234")
        << QStringLiteral("上期五星无法转换：'-' is not a valid integer value。方案没法在开奖号码上"
                          "逐期验证，也就没法演示。");
}

// Without draws to play on, a line says why; the plan table stands.
void TestPlanWindow::playWithoutDraws()
{
    QFETCH(QString, memo);
    QFETCH(QString, previousDraw);
    QFETCH(QString, message);
    engine::FilterInputs scheme = tensDigitZero();
    scheme.preHM = toCodePage(previousDraw, engine::TextBox::Line);
    const auto window = openPlan(scheme, memo);
    QVERIFY(control<QLabel>(window.get(), "lblPlayMessage")->isVisible());
    QCOMPARE(labelText(window.get(), "lblPlayMessage"), message);
    QVERIFY(!recordTable(window.get())->isVisible());
    QCOMPARE(recordTable(window.get())->model()->rowCount(), 0);
    QVERIFY(planTable(window.get())->isVisible());
}

void TestPlanWindow::copying_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("lines");

    const QString plan = QStringLiteral("期\t倍数\t本期投入\t累计投入\t中奖奖金\t中奖利润\t利润率\t"
                                        "到达此期的机会\t首中于此期的机会\n"
                                        "1\t1\t20\t20\t100\t80\t400.00%\t1\t0.1\n"
                                        "2\t2\t40\t60\t200\t140\t233.33%\t0.9\t0.09\n");
    QTest::newRow("the plan, button") << "plan" << false << plan << 4;
    QTest::newRow("the plan, Ctrl+C") << "plan" << true << plan << 4;
    // Selected or not, the plan goes whole.
    QTest::newRow("the plan with a cell selected, Ctrl+C") << "plan cell" << true << plan << 4;
    const QString record = QStringLiteral("名称\t开奖\t注数\t期\t倍数\t投入\t结果\t余额\n"
                                          "第1期\t99\t10\t1\t1\t20\t不中\t-20\n"
                                          "第2期\t01\t10\t2\t2\t40\t中\t140\n");
    QTest::newRow("the whole record, button") << "record" << false << record << 8;
    QTest::newRow("the whole record, Ctrl+C") << "record" << true << record << 8;
    QTest::newRow("one cell of the record, Ctrl+C")
        << "record cell" << true << QStringLiteral("结果\n爆\n") << 2;
}

void TestPlanWindow::copying()
{
    QFETCH(QString, what);
    QFETCH(bool, byKey);
    QFETCH(QString, start);
    QFETCH(int, lines);
    const auto window = openPlan(tensDigitZero(), sevenDraws);
    setUp(window.get(),
          {QStringLiteral("choose rbPlanDoubling"), QStringLiteral("type edtPlanSteps 3")});
    QTableView *view = planTable(window.get());
    const char *button = "btnPlanCopy";
    if (what.startsWith(u"record")) {
        view = recordTable(window.get());
        button = "btnPlayCopy";
    }
    view->clearSelection();
    if (what.endsWith(u"cell")) {
        const QModelIndex cell = view->model()->index(4, 6);
        view->scrollTo(cell);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    }
    QApplication::clipboard()->clear();
    if (byKey) {
        view->setFocus();
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    } else {
        QTest::mouseClick(control<QPushButton>(window.get(), button), Qt::LeftButton);
    }
    const QString text = QApplication::clipboard()->text();
    QVERIFY2(text.startsWith(start), qPrintable(text.left(300)));
    QCOMPARE(text.count(u'\n'), lines);
}

// The keyboard reaches every input in order, a label's mnemonic its input, and Escape closes the
// window.
void TestPlanWindow::keyboard()
{
    const auto window = openPlan(tensDigitZero(), sevenDraws);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    edit(window.get(), "edtPlanKept")->setFocus();
    QStringList walked{focusedItem()};
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << focusedItem();
    }
    QCOMPARE(walked,
             QStringList({"edtPlanKept", "edtPlanUnitStake", "edtPlanUnitPrize", "edtPlanSteps",
                          "edtPlanStart", "edtPlanCap", "rbPlanProfitRate", "edtPlanProfitRate"}));
    QTest::keyClick(window.get(), Qt::Key_J, Qt::AltModifier);
    QCOMPARE(focusedItem(), QStringLiteral("edtPlanUnitStake"));
    QTest::keyClick(window.get(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(control<QRadioButton>(window.get(), "rbPlanDoubling")->isChecked());
    QVERIFY(edit(window.get(), "edtPlanDoubling")->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
}

// A long memo is read, checked and played on workers while the window answers; closing the
// window stops them, and opened again it plays afresh.
void TestPlanWindow::longMemoOnAWorker()
{
    const QString memo = randomDraws(20000, 5);
    auto window = std::make_unique<PlanWindow>();
    window->showScheme(schemeOf(tensDigitZero()), memo, engine::DrawOrder::NewestFirst);
    QVERIFY(window->isWorking());
    QVERIFY(control<QLabel>(window.get(), "lblPlayMessage")->isVisible());
    // The plan table does not wait for the draws.
    QCOMPARE(planTable(window.get())->model()->rowCount(), 10);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isWorking(), 120'000);
    QCOMPARE(recordTable(window.get())->model()->rowCount(), 20000);
    QVERIFY(labelText(window.get(), "lblPlayBusts").contains(QStringLiteral("机会是")));

    window->showScheme(schemeOf(tensDigitZero()), memo, engine::DrawOrder::NewestFirst);
    QVERIFY(window->isWorking());
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    QVERIFY(!window->isWorking());
    // Made and destroyed while it works: the window waits for its workers.
    auto other = std::make_unique<PlanWindow>();
    other->showScheme(schemeOf(tensDigitZero()), memo, engine::DrawOrder::NewestFirst);
    QVERIFY(other->isWorking());
    other.reset();
    window.reset();
}

void TestPlanWindow::fitsSmallScreen()
{
    const auto window = openPlan(tensDigitZero(), randomDraws(100, 1));
    QVERIFY(window->frameGeometry().width() <= 1024);
    QVERIFY(window->frameGeometry().height() <= 768 - 40);
    QTableView *table = planTable(window.get());
    QHeaderView *header = table->horizontalHeader();
    const int last = table->model()->columnCount() - 1;
    QVERIFY(header->sectionViewportPosition(last) + header->sectionSize(last) <=
            table->viewport()->width());
    QCOMPARE(table->accessibleName(), QStringLiteral("倍投计划表"));
    QCOMPARE(recordTable(window.get())->accessibleName(), QStringLiteral("逐期演示"));
}

QTEST_MAIN(TestPlanWindow)
#include "tst_planwindow.moc"
