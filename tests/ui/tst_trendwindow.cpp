// SPDX-License-Identifier: MIT
// The trend chart window as a person uses it: draws pasted on the check page charted group by
// group, read off the screen, copied, walked with the keyboard and read by a screen reader.
#include "engine/filterrun.h"
#include "historywindows.h"
#include "ui/app/startup.h"
#include "ui/controls/radiogroup.h"
#include "ui/history/trendmodel.h"
#include "ui/history/trendwindow.h"
#include "ui/tables/windowtables.h"
#include "ui/window/tfrmtsfilter.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <memory>
#include <random>

namespace {

std::unique_ptr<TrendWindow> chart(const QString &memo,
                                   engine::DrawOrder order = engine::DrawOrder::NewestFirst)
{
    return openedOn<TrendWindow>(memo, order);
}

QTableView *table(QWidget *window)
{
    return control<QTableView>(window, "tvTrend");
}

QString cell(QWidget *window, int row, int column, int role = Qt::DisplayRole)
{
    const QAbstractItemModel *model = table(window)->model();
    return model->data(model->index(row, column), role).toString();
}

// One row of the chart as text: the marked items' captions in brackets, the others' absences.
QString rowText(QWidget *window, int row)
{
    const QAbstractItemModel *model = table(window)->model();
    QStringList cells;
    for (int column = TrendModel::FirstItemColumn; column < model->columnCount(); ++column) {
        const QModelIndex index = model->index(row, column);
        const QString text = index.data().toString();
        cells << (index.data(TrendModel::MarkedRole).toBool() ? u'[' + text + u']' : text);
    }
    return cells.join(u' ');
}

// The figures' row `figure` over the items, blank-separated.
QString figureText(QWidget *window, TrendModel::Figure figure)
{
    const QAbstractItemModel *model = table(window)->model();
    const int row = model->rowCount() - TrendModel::FigureCount + figure;
    QStringList cells;
    for (int column = TrendModel::FirstItemColumn; column < model->columnCount(); ++column)
        cells << model->index(row, column).data().toString();
    return cells.join(u' ');
}

void chooseGroup(QWidget *window, int group)
{
    auto *groups = control<QComboBox>(window, "cbTrendGroup");
    groups->setFocus();
    while (groups->currentIndex() < group)
        QTest::keyClick(groups, Qt::Key_Down);
    while (groups->currentIndex() > group)
        QTest::keyClick(groups, Qt::Key_Up);
}

// `count` draws named by issue, newest first, from a fixed seed: some 14 characters a line, so
// that 5,000 of them are a long memo, read on a worker.
QString issues(int count, unsigned seed)
{
    std::mt19937 random(seed);
    QString memo;
    for (int issue = count; issue > 0; --issue)
        memo += QStringLiteral("第%1期 %2\n").arg(issue).arg(random() % 100000, 5, 10, QChar(u'0'));
    return memo;
}

// Waits until the window's workers have ended and what they handed over has been taken in.
bool settled(QWidget *window)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const QList<QThread *> threads = window->findChildren<QThread *>();
        if (threads.isEmpty())
            return true;
        if (clock.elapsed() > 120000)
            return false;
        QTest::qWait(10);
    }
}

// The whole chart as "复制" puts it on the clipboard, nothing selected.
QString copiedChart(QWidget *window)
{
    table(window)->clearSelection();
    QApplication::clipboard()->clear();
    QTest::mouseClick(control<QPushButton>(window, "btnTrendCopy"), Qt::LeftButton);
    return QApplication::clipboard()->text();
}

} // namespace

class TestTrendWindow : public QObject
{
    Q_OBJECT

private slots:
    void chartOfPastedDraws_data();
    void chartOfPastedDraws();
    void figuresUnderTheDraws_data();
    void figuresUnderTheDraws();
    void selectorChartsEveryGroup_data();
    void selectorChartsEveryGroup();
    void chiSquareLine_data();
    void chiSquareLine();
    void bothOrders_data();
    void bothOrders();
    void withoutDraws_data();
    void withoutDraws();
    void showingAgainRefreshes();
    void escapeCloses_data();
    void escapeCloses();
    void escapeClosesTheOpenGroupListFirst_data();
    void escapeClosesTheOpenGroupListFirst();
    void copying_data();
    void copying();
    void keyboardMovesTheCurrentCell_data();
    void keyboardMovesTheCurrentCell();
    void screenReaderReadsATable();
    void newestDrawInViewOnOpening();
    void switchingGroupKeepsThePlace();
    void fitsSmallScreen();
    void checkTabButtonOpensTheChart();
    void longMemoChartedAsPasted();
    void askedAgainWhileItReads_data();
    void askedAgainWhileItReads();
};

void TestTrendWindow::chartOfPastedDraws_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("lastTwo");
    QTest::addColumn<QString>("items");

    // Oldest first: 35 marks 3; 00 marks 0; 45 marks 4, each absence counted up to and with
    // its own row.
    QTest::newRow("oldest, a line without a name")
        << 0 << QStringLiteral("第3行") << QStringLiteral("98735") << QStringLiteral("35")
        << QStringLiteral("1 1 1 [3] 1 1 1 1 1 1");
    QTest::newRow("middle") << 1 << QStringLiteral("第2期") << QStringLiteral("00000")
                            << QStringLiteral("00") << QStringLiteral("[0] 2 2 1 2 2 2 2 2 2");
    QTest::newRow("newest") << 2 << QStringLiteral("第3期") << QStringLiteral("12345")
                            << QStringLiteral("45") << QStringLiteral("1 3 3 2 [4] 3 3 3 3 3");
}

void TestTrendWindow::chartOfPastedDraws()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, digits);
    QFETCH(QString, lastTwo);
    QFETCH(QString, items);
    const auto window = chart(threeDraws);
    QCOMPARE(window->windowTitle(), QStringLiteral("走势图"));
    QCOMPARE(control<QComboBox>(window.get(), "cbTrendGroup")->currentText(),
             QStringLiteral("定位胆 十位"));
    QCOMPARE(cell(window.get(), row, TrendModel::NameColumn), name);
    QCOMPARE(cell(window.get(), row, TrendModel::DigitsColumn), digits);
    QCOMPARE(cell(window.get(), row, TrendModel::LastTwoColumn), lastTwo);
    QCOMPARE(rowText(window.get(), row), items);
}

void TestTrendWindow::figuresUnderTheDraws_data()
{
    QTest::addColumn<int>("figure");
    QTest::addColumn<QString>("items");

    // Items 0 to 9 of 十位 over 35, 00, 45; each holds a tenth of the numbers.
    QTest::newRow("出现次数") << int(TrendModel::Appearances)
                              << QStringLiteral("1 0 0 1 1 0 0 0 0 0");
    QTest::newRow("理论次数: 3 × 0.1")
        << int(TrendModel::Expected) << QStringLiteral("0.3 0.3 0.3 0.3 0.3 0.3 0.3 0.3 0.3 0.3");
    QTest::newRow("当前遗漏") << int(TrendModel::CurrentAbsence)
                              << QStringLiteral("1 3 3 2 0 3 3 3 3 3");
    // 0.9^1, 0.9^3 = 0.729, 0.9^2 = 0.81, 0.9^0.
    QTest::newRow("当前遗漏概率") << int(TrendModel::CurrentAbsenceChance)
                                  << QStringLiteral(
                                         "0.9 0.73 0.73 0.81 1 0.73 0.73 0.73 0.73 0.73");
    QTest::newRow("最长遗漏") << int(TrendModel::LongestAbsence)
                              << QStringLiteral("1 3 3 2 2 3 3 3 3 3");
    // At least one absence in three draws: 1 − 0.1³ = 0.999; two in a row: 0.9² + 0.1 × 0.9²
    // = 0.891; all three: 0.729.
    QTest::newRow("最长遗漏概率") << int(TrendModel::LongestAbsenceChance)
                                  << QStringLiteral(
                                         "1 0.73 0.73 0.89 0.89 0.73 0.73 0.73 0.73 0.73");
}

void TestTrendWindow::figuresUnderTheDraws()
{
    QFETCH(int, figure);
    QFETCH(QString, items);
    const auto window = chart(threeDraws);
    const QAbstractItemModel *model = table(window.get())->model();
    QCOMPARE(model->rowCount(), 3 + TrendModel::FigureCount);
    const int row = 3 + figure;
    static const char *const names[] = {"出现次数",     "理论次数", "当前遗漏",
                                        "当前遗漏概率", "最长遗漏", "最长遗漏概率"};
    QCOMPARE(cell(window.get(), row, TrendModel::NameColumn), QString::fromUtf8(names[figure]));
    QCOMPARE(figureText(window.get(), static_cast<TrendModel::Figure>(figure)), items);
    QVERIFY(!cell(window.get(), row, TrendModel::FirstItemColumn, Qt::ToolTipRole).isEmpty());
    QVERIFY(!cell(window.get(), row, TrendModel::NameColumn, Qt::ToolTipRole).isEmpty());
}

void TestTrendWindow::selectorChartsEveryGroup_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("newest");

    // The newest draw, 45, in every group: t = 4, u = 5.
    const QStringList newest{
        QStringLiteral("1 3 3 2 [4] 3 3 3 3 3"),
        // Units 5, 0, 5.
        QStringLiteral("1 3 3 3 3 [5] 3 3 3 3"),
        // 35, 00, 45: 5 marked twice, 3 last seen in the oldest.
        QStringLiteral("1 3 3 2 [4] [5] 3 3 3 3"),
        // 35 → 3·0 + 2 = "02", 00 → "00", 45 → 3·1 + 2 = "12".
        QStringLiteral("1 3 2 3 3 [12] 3 3 3"),
        // 35 奇奇, 00 偶偶, 45 偶奇.
        QStringLiteral("1 [偶奇] 3 2"),
        // 35 小大, 00 小小, 45 小大 (5 is big).
        QStringLiteral("3 3 [小大] 1"),
        // 35 质质, 00 合合, 45 合质.
        QStringLiteral("2 3 [合质] 1"),
        // 35 → "02", 00 → "00", 45 → "12".
        QStringLiteral("3 2 [12] 1 3 3"),
        // 35 中中, 00 小小, 45 中中.
        QStringLiteral("3 3 3 [中中] 3 1"),
        // 35 杂号, 00 对子, 45 连号.
        QStringLiteral("1 3 [连号] 3 2"),
        // Sums 8, 0, 9.
        QStringLiteral("1 3 3 3 3 3 3 3 2 [9] 3 3 3 3 3 3 3 3 3"),
        // Sum tails 8, 0, 9.
        QStringLiteral("1 3 3 3 3 3 3 3 2 [9]"),
        // Spans 2, 0, 1.
        QStringLiteral("1 [1] 2 3 3 3 3 3 3 3"),
    };
    for (int group = 0; group < engine::groupCount; ++group) {
        QTest::addRow("%s", tables::conditionNames[static_cast<std::size_t>(group)])
            << group << newest.at(group);
    }
}

void TestTrendWindow::selectorChartsEveryGroup()
{
    QFETCH(int, group);
    QFETCH(QString, newest);
    const auto window = chart(threeDraws);
    chooseGroup(window.get(), group);
    auto *groups = control<QComboBox>(window.get(), "cbTrendGroup");
    QCOMPARE(groups->currentIndex(), group);
    QCOMPARE(groups->count(), engine::groupCount);
    QCOMPARE(groups->currentText(),
             QString::fromUtf8(tables::conditionNames[static_cast<std::size_t>(group)]));
    const QStringList captions = tables::itemCaptions(static_cast<engine::Group>(group));
    const QAbstractItemModel *model = table(window.get())->model();
    QCOMPARE(model->columnCount(), TrendModel::FirstItemColumn + captions.size());
    for (int item = 0; item < captions.size(); ++item) {
        QCOMPARE(model->headerData(TrendModel::FirstItemColumn + item, Qt::Horizontal).toString(),
                 captions.at(item));
    }
    QCOMPARE(rowText(window.get(), 2), newest);
}

void TestTrendWindow::chiSquareLine_data()
{
    QTest::addColumn<QString>("memo");
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("line");

    // Sixty draws, each tens digit six times: the counts are exactly what chance expects.
    QString even;
    for (int draw = 0; draw < 60; ++draw)
        even += QStringLiteral("000%1%2\n").arg(draw % 10).arg(draw / 10);
    QTest::newRow("十位, counts as expected")
        << even << int(engine::Group::Decade)
        << QStringLiteral("卡方检验：χ² = 0.0，自由度 9，p = 1（与随机"
                          "相符：各项次数的起伏在纯随机开奖的正常范"
                          "围内）");
    // Every draw on tens digit 0: χ² = 54·(60 − 6)²/6 ... = (54² + 9·6²)/6 = 540.
    QString lopsided;
    for (int draw = 0; draw < 60; ++draw)
        lopsided += QStringLiteral("0000%1\n").arg(draw % 10);
    QTest::newRow("十位, every draw on 0")
        << lopsided << int(engine::Group::Decade)
        << QStringLiteral("卡方检验：χ² = 540.0，自由度 9，p < 0.001（纯随机开奖几乎不会这样，请"
                          "看开奖号码是否贴错或重复）");
    // Tens digits 0 to 9 fifteen, one, six (six times), five and three times: the deviations
    // from 6 are 9, −5, 0 ..., −1, −3, so χ² = (81 + 25 + 1 + 9) / 6 = 19.3.
    QString skewed;
    const int counts[] = {15, 1, 6, 6, 6, 6, 6, 6, 5, 3};
    for (int digit = 0; digit < 10; ++digit) {
        for (int draw = 0; draw < counts[digit]; ++draw)
            skewed += QStringLiteral("000%1%2\n").arg(digit).arg(draw % 10);
    }
    QTest::newRow("十位, somewhat lopsided")
        << skewed << int(engine::Group::Decade)
        << QStringLiteral("卡方检验：χ² = 19.3，自由度 9，p = %1（随机开奖时少见，但十三组都看时偶"
                          "有一组这样也属平常）")
               .arg(QString::number(engine::chiSquareUpperTail(116.0 / 6, 9), 'g', 2));
    QTest::newRow("十位, three draws") << threeDraws << int(engine::Group::Decade)
                                       << QStringLiteral("卡方检验：期数太少，有的项理论次数不"
                                                         "到 5 次，不做检验。");
    // Sixty draws are too few for the sum, whose item 0 holds one number in a hundred.
    QTest::newRow("和值, sixty draws") << even << int(engine::Group::Sum)
                                       << QStringLiteral("卡方检验：期数太少，有的项理论次数不"
                                                         "到 5 次，不做检验。");
    QTest::newRow("胆码, items overlap")
        << even << int(engine::Group::Dan)
        << QStringLiteral("卡方检验不适用：本组一个号码可落在两项（如 34 既算 3 又算 4），各项次"
                          "数之和不等于期数。");
}

void TestTrendWindow::chiSquareLine()
{
    QFETCH(QString, memo);
    QFETCH(int, group);
    QFETCH(QString, line);
    const auto window = chart(memo);
    chooseGroup(window.get(), group);
    auto *label = control<QLabel>(window.get(), "lblTrendTest");
    QCOMPARE(label->text(), line);
    QVERIFY(label->isVisible());
    QCOMPARE(control<QLabel>(window.get(), "lblTrendIndependent")->text(),
             QStringLiteral("每期开奖互不相关：遗漏再久，下一期出现的机会也不会变大。"));
}

void TestTrendWindow::bothOrders_data()
{
    QTest::addColumn<QString>("memo");
    QTest::addColumn<int>("order");

    QTest::newRow("新号在上") << threeDraws << int(engine::DrawOrder::NewestFirst);
    QTest::newRow("新号在下") << QStringLiteral("9 8 7 3 5\n第2期 00000\n第3期 12345\n")
                              << int(engine::DrawOrder::NewestLast);
}

void TestTrendWindow::bothOrders()
{
    QFETCH(QString, memo);
    QFETCH(int, order);
    const auto window = chart(memo, static_cast<engine::DrawOrder>(order));
    QCOMPARE(cell(window.get(), 0, TrendModel::LastTwoColumn), QStringLiteral("35"));
    QCOMPARE(cell(window.get(), 1, TrendModel::LastTwoColumn), QStringLiteral("00"));
    QCOMPARE(cell(window.get(), 2, TrendModel::LastTwoColumn), QStringLiteral("45"));
    QCOMPARE(cell(window.get(), 2, TrendModel::NameColumn), QStringLiteral("第3期"));
    QCOMPARE(rowText(window.get(), 2), QStringLiteral("1 3 3 2 [4] 3 3 3 3 3"));
    QCOMPARE(figureText(window.get(), TrendModel::CurrentAbsence),
             QStringLiteral("1 3 3 2 0 3 3 3 3 3"));
}

void TestTrendWindow::withoutDraws_data()
{
    QTest::addColumn<QString>("memo");

    QTest::newRow("empty memo") << QString();
    QTest::newRow("text but no five digits") << QStringLiteral("第1期 1234\n开奖结果\n");
}

void TestTrendWindow::withoutDraws()
{
    QFETCH(QString, memo);
    const auto window = chart(memo);
    auto *empty = control<QLabel>(window.get(), "lblTrendEmpty");
    QVERIFY(empty->isVisible());
    QVERIFY(!table(window.get())->isVisible());
    QCOMPARE(empty->text(), QStringLiteral("没有可画走势图的开奖号码：请在“验证”页粘贴开奖号码"));
    QCOMPARE(table(window.get())->model()->rowCount(), 0);
    QVERIFY(control<QLabel>(window.get(), "lblTrendTest")->text().isEmpty());
}

void TestTrendWindow::showingAgainRefreshes()
{
    const auto window = chart(QString());
    QVERIFY(control<QLabel>(window.get(), "lblTrendEmpty")->isVisible());
    chooseGroup(window.get(), int(engine::Group::Span));
    window->showDraws(threeDraws, engine::DrawOrder::NewestFirst);
    QVERIFY(table(window.get())->isVisible());
    QCOMPARE(table(window.get())->model()->rowCount(), 3 + TrendModel::FigureCount);
    // The chosen group stays chosen.
    QCOMPARE(rowText(window.get(), 2), QStringLiteral("1 [1] 2 3 3 3 3 3 3 3"));
    window->showDraws(QStringLiteral("12399"), engine::DrawOrder::NewestFirst);
    QCOMPARE(table(window.get())->model()->rowCount(), 1 + TrendModel::FigureCount);
    QCOMPARE(rowText(window.get(), 0), QStringLiteral("[0] 1 1 1 1 1 1 1 1 1"));
    window->showDraws(QString(), engine::DrawOrder::NewestFirst);
    QVERIFY(control<QLabel>(window.get(), "lblTrendEmpty")->isVisible());
    QVERIFY(!table(window.get())->isVisible());
}

void TestTrendWindow::escapeCloses_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("on the chart") << "tvTrend";
    QTest::newRow("on the closed group list") << "cbTrendGroup";
    QTest::newRow("on 复制") << "btnTrendCopy";
}

void TestTrendWindow::escapeCloses()
{
    QFETCH(QString, focus);
    const auto window = chart(threeDraws);
    control<QWidget>(window.get(), focus)->setFocus();
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
}

void TestTrendWindow::escapeClosesTheOpenGroupListFirst_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("list opened with a click") << "click";
    QTest::newRow("list opened with Alt+Down") << "Alt+Down";
    QTest::newRow("list opened with F4") << "F4";
}

// With the group list open, Escape closes the list alone: the window stays, charting the group
// it charted, not the one highlighted in the list. The next Escape closes the window.
void TestTrendWindow::escapeClosesTheOpenGroupListFirst()
{
    QFETCH(QString, how);
    const auto window = chart(threeDraws);
    chooseGroup(window.get(), int(engine::Group::Entries));
    auto *groups = control<QComboBox>(window.get(), "cbTrendGroup");
    QVERIFY(openPopup(groups, how));
    QVERIFY(groups->view()->isVisible());
    QTest::keyClick(window->windowHandle(), Qt::Key_Down);
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QVERIFY(!groups->view()->isVisible());
    QVERIFY(window->isVisible());
    QCOMPARE(groups->currentIndex(), int(engine::Group::Entries));
    QCOMPARE(rowText(window.get(), 2), QStringLiteral("1 3 3 3 3 [5] 3 3 3 3"));

    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
}

void TestTrendWindow::copying_data()
{
    QTest::addColumn<QList<QPoint>>("cells"); // (column, row), selected one by one with Ctrl
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QString>("text");

    QTest::newRow("one marked cell, Ctrl+C")
        << QList<QPoint>{{TrendModel::FirstItemColumn + 4, 2}} << true << QStringLiteral("4\n4\n");
    QTest::newRow("name and last two of the newest, gap left empty, button")
        << QList<QPoint>{{TrendModel::NameColumn, 2}, {TrendModel::LastTwoColumn, 2}} << false
        << QStringLiteral("名称\t五位\t后二\n第3期\t\t45\n");
    QTest::newRow("absences down a column, Ctrl+C")
        << QList<QPoint>{{TrendModel::FirstItemColumn + 9, 0},
                         {TrendModel::FirstItemColumn + 9, 1},
                         {TrendModel::FirstItemColumn + 9, 2}}
        << true << QStringLiteral("9\n1\n2\n3\n");
    QTest::newRow("a chance under the draws, button")
        << QList<QPoint>{{TrendModel::NameColumn, 3 + TrendModel::LongestAbsenceChance},
                         {TrendModel::FirstItemColumn + 3, 3 + TrendModel::LongestAbsenceChance}}
        << false << QStringLiteral("名称\t五位\t后二\t0\t1\t2\t3\n最长遗漏概率\t\t\t\t\t\t0.89\n");
}

void TestTrendWindow::copying()
{
    QFETCH(QList<QPoint>, cells);
    QFETCH(bool, byKey);
    QFETCH(QString, text);
    const auto window = chart(threeDraws);
    QTableView *view = table(window.get());
    view->clearSelection();
    for (const QPoint &at : std::as_const(cells)) {
        const QRect rect = view->visualRect(view->model()->index(at.y(), at.x()));
        QVERIFY(!rect.isEmpty());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, rect.center());
    }
    QApplication::clipboard()->clear();
    if (byKey)
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    else
        QTest::mouseClick(control<QPushButton>(window.get(), "btnTrendCopy"), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), text);
}

void TestTrendWindow::keyboardMovesTheCurrentCell_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QPoint>("to"); // (column, row)

    QTest::newRow("up to the middle draw")
        << int(Qt::Key_Up) << QPoint(TrendModel::FirstItemColumn, 1);
    QTest::newRow("down into the figures")
        << int(Qt::Key_Down) << QPoint(TrendModel::FirstItemColumn, 3);
    QTest::newRow("left to the last two digits")
        << int(Qt::Key_Left) << QPoint(TrendModel::LastTwoColumn, 2);
    QTest::newRow("right to the next item")
        << int(Qt::Key_Right) << QPoint(TrendModel::FirstItemColumn + 1, 2);
}

void TestTrendWindow::keyboardMovesTheCurrentCell()
{
    const auto window = chart(threeDraws);
    QTableView *view = table(window.get());
    // The window opens with the keyboard on the newest draw's first item.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QVERIFY(view->hasFocus());
    QCOMPARE(view->currentIndex(), view->model()->index(2, TrendModel::FirstItemColumn));
    QFETCH(int, key);
    QFETCH(QPoint, to);
    QTest::keyClick(view, static_cast<Qt::Key>(key));
    QCOMPARE(view->currentIndex(), view->model()->index(to.y(), to.x()));
}

void TestTrendWindow::screenReaderReadsATable()
{
    const auto window = chart(threeDraws);
    QTableView *view = table(window.get());
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(view);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Table);
    QAccessibleTableInterface *tableInterface = accessible->tableInterface();
    QVERIFY(tableInterface);
    QCOMPARE(tableInterface->rowCount(), 3 + TrendModel::FigureCount);
    QCOMPARE(tableInterface->columnCount(), TrendModel::FirstItemColumn + 10);

    const auto textAt = [tableInterface](int row, int column) {
        QAccessibleInterface *cell = tableInterface->cellAt(row, column);
        return cell ? cell->text(QAccessible::Name) : QStringLiteral("(no cell)");
    };
    QCOMPARE(textAt(2, TrendModel::FirstItemColumn + 4), QStringLiteral("十位 4：中"));
    QCOMPARE(textAt(2, TrendModel::FirstItemColumn + 3), QStringLiteral("十位 3：遗漏 2"));
    QCOMPARE(textAt(2, TrendModel::NameColumn), QStringLiteral("第3期"));
    QCOMPARE(textAt(2, TrendModel::LastTwoColumn), QStringLiteral("后二 45"));
    QCOMPARE(textAt(3 + TrendModel::CurrentAbsence, TrendModel::FirstItemColumn + 3),
             QStringLiteral("十位 3 当前遗漏 2"));

    QAccessibleInterface *marked = tableInterface->cellAt(2, TrendModel::FirstItemColumn + 4);
    QAccessibleTableCellInterface *markedCell = marked->tableCellInterface();
    QVERIFY(markedCell);
    const QList<QAccessibleInterface *> headers = markedCell->columnHeaderCells();
    // Qt 6.4 makes the header cells anew for each call and leaves them to nobody. Asking for
    // their id puts them in the accessibility cache, which deletes them at exit, as it does the
    // ones a newer Qt keeps there already; a screen reader's bridge does the same.
    for (QAccessibleInterface *header : headers)
        QAccessible::uniqueId(header);
    QCOMPARE(headers.size(), 1);
    QCOMPARE(headers.front()->text(QAccessible::Name), QStringLiteral("十位 4"));
    QCOMPARE(marked->text(QAccessible::Description), QStringLiteral("本期后二 45 落在“十位 4”"));
}

void TestTrendWindow::newestDrawInViewOnOpening()
{
    QString memo;
    // Newest on top: 第5000期 first.
    for (int draw = 0; draw < 5000; ++draw)
        memo +=
            QStringLiteral("第%1期 123%2\n").arg(5000 - draw).arg(draw % 100, 2, 10, QChar(u'0'));
    const auto window = chart(memo);
    QTableView *view = table(window.get());
    QCOMPARE(view->model()->rowCount(), 5000 + TrendModel::FigureCount);
    QApplication::processEvents();
    const QRect viewport = view->viewport()->rect();
    const QRect newest = view->visualRect(view->model()->index(4999, TrendModel::NameColumn));
    const QRect last = view->visualRect(
        view->model()->index(5000 + TrendModel::FigureCount - 1, TrendModel::NameColumn));
    QVERIFY(viewport.contains(newest));
    QVERIFY(viewport.contains(last));
    QCOMPARE(view->model()->index(4999, TrendModel::NameColumn).data().toString(),
             QStringLiteral("第5000期"));
}

// A player who went back to an old draw compares it under another group: the draw stays where
// it was, and so does the keyboard's cell.
void TestTrendWindow::switchingGroupKeepsThePlace()
{
    QString memo;
    for (int draw = 0; draw < 2000; ++draw)
        memo += QStringLiteral("123%1\n").arg(draw % 100, 2, 10, QChar(u'0'));
    const auto window = chart(memo);
    QTableView *view = table(window.get());
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Right);
    QCOMPARE(view->currentIndex(), view->model()->index(1, 1));
    chooseGroup(window.get(), int(engine::Group::Sum));
    QCOMPARE(view->currentIndex(), view->model()->index(1, 1));
    QApplication::processEvents();
    QVERIFY(view->viewport()->rect().contains(
        view->visualRect(view->model()->index(0, TrendModel::NameColumn))));
}

void TestTrendWindow::fitsSmallScreen()
{
    const auto window = chart(threeDraws);
    QVERIFY(window->frameGeometry().width() <= 1024);
    QVERIFY(window->frameGeometry().height() <= 768 - 40);
    chooseGroup(window.get(), int(engine::Group::Sum));
    QTableView *view = table(window.get());
    // The sum's nineteen items show whole without scrolling sideways.
    QVERIFY(!view->horizontalScrollBar()->isVisible());
}

// The check tab's "走势图" pressed with the mouse, as a player would: the chart of the memo's
// draws in the order the switch gives, in one window that a second press redraws and raises.
void TestTrendWindow::checkTabButtonOpensTheChart()
{
    std::unique_ptr<TFrmTSFilter> main = openWindow();
    QVERIFY(bringCheckTabToFront(main.get()));
    QVERIFY(main->findChildren<TrendWindow *>().isEmpty());

    auto *memo = control<QPlainTextEdit>(main.get(), "edtCheckDraws");
    memo->setPlainText(threeDraws);
    auto *button = control<QPushButton>(main.get(), "btnCheckTrend");
    QCOMPARE(button->text(), QStringLiteral("走势图"));
    QTest::mouseClick(button, Qt::LeftButton);
    const QList<TrendWindow *> opened = main->findChildren<TrendWindow *>();
    QCOMPARE(opened.size(), 1);
    TrendWindow *trend = opened.front();
    QVERIFY(QTest::qWaitForWindowExposed(trend));
    QVERIFY(trend->isWindow());
    QCOMPARE(table(trend)->model()->rowCount(), 3 + TrendModel::FigureCount);
    QCOMPARE(rowText(trend, 2), QStringLiteral("1 3 3 2 [4] 3 3 3 3 3"));

    // The same memo read the other way round: 45 is now the oldest draw.
    auto *order = control<RadioGroup>(main.get(), "rgCheckOrder");
    QTest::mouseClick(order, Qt::LeftButton, {}, order->itemRect(1).center());
    QVERIFY(order->isSelected(1));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(cell(trend, 0, TrendModel::LastTwoColumn), QStringLiteral("45"));

    // A changed memo, the window closed meanwhile: the same window comes back with the new draws.
    trend->close();
    memo->setPlainText(QStringLiteral("12399\n55555\n"));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(main->findChildren<TrendWindow *>(), opened);
    QVERIFY(trend->isVisible());
    QCOMPARE(table(trend)->model()->rowCount(), 2 + TrendModel::FigureCount);
    QCOMPARE(cell(trend, 1, TrendModel::LastTwoColumn), QStringLiteral("55"));

    memo->clear();
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(control<QLabel>(trend, "lblTrendEmpty")->isVisible());
}

// A long memo's text, taken from the check tab a slice at a time, is charted exactly as the memo
// reads whole: lines ended in every way a paste may end them, blanks that do not break, a line
// far longer than a slice, characters outside the first plane.
void TestTrendWindow::longMemoChartedAsPasted()
{
    std::unique_ptr<TFrmTSFilter> main = openWindow();
    QVERIFY(bringCheckTabToFront(main.get()));
    QString memo = issues(3000, 7);
    memo += QStringLiteral("第3001期\u00a012345\r\n第3002期 54321\u2028第3003期 11111\r");
    memo += QString(40000, u'7') + u'\n';
    memo += QStringLiteral("\U0001F600第3004期 98765\u2029第3005期 3 4 5 6 7\n");
    memo += issues(3000, 8);
    auto *edit = control<QPlainTextEdit>(main.get(), "edtCheckDraws");
    edit->setPlainText(memo);
    QTest::mouseClick(control<QPushButton>(main.get(), "btnCheckTrend"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!main->findChildren<TrendWindow *>().isEmpty() &&
                                 main->findChildren<TrendWindow *>().front()->isVisible(),
                             120000);
    TrendWindow *trend = main->findChildren<TrendWindow *>().front();
    QCOMPARE(table(trend)->model()->rowCount(), 6005 + TrendModel::FigureCount);

    TrendWindow whole;
    whole.showDraws(edit->toPlainText(), engine::DrawOrder::NewestFirst);
    QVERIFY(settled(&whole));
    QVERIFY(whole.isVisible());
    QCOMPARE(copiedChart(trend), copiedChart(&whole));
}

void TestTrendWindow::askedAgainWhileItReads_data()
{
    QTest::addColumn<QString>("then");
    QTest::newRow("a short memo after it") << "short";
    QTest::newRow("another long memo after it") << "long";
    QTest::newRow("a group chosen meanwhile") << "group";
    QTest::newRow("closed meanwhile") << "close";
}

// A long memo is read on a worker while the window shows what it showed; whatever the player
// does meanwhile, the window ends up with the chart of what was asked last, in the group chosen
// last, or stays closed: never the chart of an older memo or of another group.
void TestTrendWindow::askedAgainWhileItReads()
{
    QFETCH(QString, then);
    const auto window = chart(threeDraws);
    const QString first = issues(6000, 1);
    const QString second = issues(7000, 2);
    window->showDraws(first, engine::DrawOrder::NewestFirst);
    QString expected;
    if (then == u"short") {
        window->showDraws(QStringLiteral("12399"), engine::DrawOrder::NewestFirst);
        expected = copiedChart(chart(QStringLiteral("12399")).get());
    } else if (then == u"long") {
        window->showDraws(second, engine::DrawOrder::NewestFirst);
        const auto fresh = std::make_unique<TrendWindow>();
        fresh->showDraws(second, engine::DrawOrder::NewestFirst);
        QVERIFY(settled(fresh.get()));
        expected = copiedChart(fresh.get());
    } else if (then == u"group") {
        chooseGroup(window.get(), int(engine::Group::Span));
        const auto fresh = std::make_unique<TrendWindow>();
        fresh->showDraws(first, engine::DrawOrder::NewestFirst);
        QVERIFY(settled(fresh.get()));
        chooseGroup(fresh.get(), int(engine::Group::Span));
        expected = copiedChart(fresh.get());
    } else {
        expected = copiedChart(window.get());
        QVERIFY(window->close());
    }
    QVERIFY(settled(window.get()));
    QTest::qWait(50);
    QCOMPARE(window->isVisible(), then != u"close");
    QCOMPARE(copiedChart(window.get()), expected);
}

QTEST_MAIN(TestTrendWindow)
#include "tst_trendwindow.moc"
