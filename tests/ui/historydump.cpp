// SPDX-License-Identifier: MIT
// Prints what the check page, the trend chart and the kill rules give a player for two fixed
// histories of draws, so that two builds' outputs can be compared after a change to the history
// pages' code: the report of "验证" under a fixed scheme, for every check group what "复制" on the
// trend chart puts on the clipboard, with the chart's chi-square line, and what "复制" puts there
// from the kill rules' table and the best rule's record, with the lines above and under them. The
// histories come from a fixed-seed generator of its own, so every run and every build sees the same
// draws; everything is done with clicks, keys and pastes on the window as a player would do it. Two
// builds' outputs are equal when nothing the history pages give moved:
//   cmake --build build/ci --target historydump
//   export QT_QPA_PLATFORM=offscreen:configfile=tests/ui/screens/1280x800.json
//   build/ci/tests/ui/historydump OUTPUT_DIR
// writes into OUTPUT_DIR: memo-<n>.txt, report-<n>.txt, chart-<n>-<gg>-<group>.txt,
// trend-<n>-labels.txt, killrules-<n>.txt, killrecord-<n>.txt and killrules-<n>-labels.txt, for
// n = 40 and 9000.
#include "ui/app/startup.h"
#include "ui/controls/itemgroup.h"
#include "ui/controls/reportview.h"
#include "ui/history/killrulewindow.h"
#include "ui/history/trendwindow.h"
#include "ui/window/tfrmtsfilter.h"
#include "windowsteps.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

[[noreturn]] void fail(const QString &what)
{
    std::fprintf(stderr, "historydump: %s\n", qPrintable(what));
    std::exit(1);
}

// A 64-bit linear congruential generator (Knuth's MMIX constants), its high bits used: the same
// draws on every platform and with every standard library.
class Lcg
{
public:
    explicit Lcg(std::uint64_t seed)
        : m_state(seed)
    {}
    /// Returns a value 0 .. bound - 1.
    int below(int bound)
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((m_state >> 33) % static_cast<std::uint64_t>(bound));
    }

private:
    std::uint64_t m_state;
};

// A results page's history of `count` draws as players paste it: issue numbers with the five
// digits spaced, run together or after a caption, now and then a date line or a blank line
// between the days, and one line that reads more than one way (a draw with its sum tail and
// span after it). Listed newest first or newest last.
QString historyMemo(int count, std::uint64_t seed, bool newestFirst)
{
    Lcg random(seed);
    QStringList lines;
    for (int k = 1; k <= count; ++k) {
        QStringList digits;
        for (int i = 0; i < 5; ++i)
            digits << QString::number(random.below(10));
        const QString issue = QStringLiteral("2026%1").arg(k, 4, 10, QLatin1Char('0'));
        QString line;
        switch (random.below(4)) {
        case 0:
            line = issue + QStringLiteral("期 ") + digits.join(u' ');
            break;
        case 1:
            line = issue + u' ' + digits.join(QString());
            break;
        case 2:
            line = QStringLiteral("第%1期 开奖号码：%2").arg(issue, digits.join(u','));
            break;
        default:
            line = QStringLiteral("2026-%1-%2 第%3期 %4")
                       .arg(1 + (k / 120) / 28 % 12, 2, 10, QLatin1Char('0'))
                       .arg(1 + (k / 120) % 28, 2, 10, QLatin1Char('0'))
                       .arg(issue, digits.join(u' '));
            break;
        }
        lines << line;
        if (k % 120 == 0)
            lines << QString() << QStringLiteral("2026-%1 开奖结果").arg(k / 120);
        if (k == count / 2)
            lines << QStringLiteral("%1期 1 2 0 3 0 6 3").arg(issue);
    }
    if (newestFirst)
        std::reverse(lines.begin(), lines.end());
    return lines.join(u'\n') + u'\n';
}

// Clicks item `index` of a check or radio group where it is drawn.
void clickItem(QWidget *window, const QString &groupName, int index)
{
    auto *group = control<ItemGroup>(window, groupName);
    bringToFront(window, group);
    if (index < 0 || index >= group->count())
        fail(QStringLiteral("no item %1 in %2").arg(index).arg(groupName));
    QTest::mouseClick(group, Qt::LeftButton, {}, group->itemRect(index).center());
}

void typeInto(QWidget *window, const QString &name, const QString &text)
{
    auto *edit = control<QLineEdit>(window, name);
    bringToFront(window, edit);
    edit->setFocus();
    QTest::keyClicks(edit, text);
    if (edit->text() != text)
        fail(name + QStringLiteral(" holds ") + edit->text());
}

// Puts the text on the clipboard and pastes it with Ctrl+V, as from a results page.
void pasteInto(QWidget *window, const QString &name, const QString &text)
{
    auto *memo = control<QPlainTextEdit>(window, name);
    bringToFront(window, memo);
    memo->setFocus();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    if (memo->toPlainText() != text)
        fail(name + QStringLiteral(" did not take the paste"));
}

// A closed list steps through its values with the arrow keys.
void chooseInList(QComboBox *list, int index)
{
    list->setFocus();
    while (list->currentIndex() < index)
        QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex() > index)
        QTest::keyClick(list, Qt::Key_Up);
    if (list->currentIndex() != index)
        fail(list->objectName() + QStringLiteral(" did not reach %1").arg(index));
}

void press(QWidget *window, const QString &name)
{
    auto *button = control<QPushButton>(window, name);
    bringToFront(window, button);
    QTest::mouseClick(button, Qt::LeftButton);
}

void write(const QString &dir, const QString &file, const QString &text)
{
    QFile out(QDir(dir).filePath(file));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text.toUtf8()) < 0)
        fail(QStringLiteral("cannot write ") + out.fileName());
}

// The check groups as the trend chart's list holds them, for file names.
const char *const groupKeys[] = {
    "Decade",      "Entries",        "Dan",          "ModalityARoute", "ModalityAJO", "ModalityADX",
    "ModalityAZH", "ModalityBRoute", "ModalityBDZX", "ModalityBType",  "Sum",         "SumResidue",
    "Span",
};
constexpr int groupKeyCount = int(sizeof groupKeys / sizeof *groupKeys);

struct History
{
    int count;
    std::uint64_t seed;
    bool newestFirst;
    QString previousDraw; ///< typed into "上期五星"; empty leaves it empty
};

// One history through a fresh window: the scheme set on its tabs, the draws pasted and checked,
// then the trend chart of the same draws copied group by group.
void dumpHistory(const History &history, const QString &dir)
{
    const QString n = QString::number(history.count);
    const QString memo = historyMemo(history.count, history.seed, history.newestFirst);
    write(dir, QStringLiteral("memo-%1.txt").arg(n), memo);

    const std::unique_ptr<TFrmTSFilter> window = startUp();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        fail(QStringLiteral("window not exposed"));
    QWidget *w = window.get();

    // The scheme: tens digit 0-6 kept; 对子 and 假对 thrown out; 定位奇偶 奇奇 thrown out; span 0
    // and 9 thrown out; sum tail 0 thrown out; tolerance 1.
    for (int digit = 0; digit <= 6; ++digit)
        clickItem(w, QStringLiteral("cgDecade"), digit);
    clickItem(w, QStringLiteral("cgModalityBType"), 0);
    clickItem(w, QStringLiteral("cgModalityBType"), 1);
    clickItem(w, QStringLiteral("rgModalityBType"), 1);
    clickItem(w, QStringLiteral("cgModalityAJO"), 3);
    clickItem(w, QStringLiteral("rgModalityAJO"), 1);
    clickItem(w, QStringLiteral("cgSpan"), 0);
    clickItem(w, QStringLiteral("cgSpan"), 9);
    clickItem(w, QStringLiteral("rgSpan"), 1);
    clickItem(w, QStringLiteral("cgSumResidue"), 0);
    clickItem(w, QStringLiteral("rgSumResidue"), 1);
    if (!history.previousDraw.isEmpty())
        typeInto(w, QStringLiteral("edtPreHM"), history.previousDraw);
    chooseInList(control<QComboBox>(w, QStringLiteral("cbTolerance")), 1);

    bringToFront(w, control<QWidget>(w, QStringLiteral("tsCheck")));
    pasteInto(w, QStringLiteral("edtCheckDraws"), memo);
    clickItem(w, QStringLiteral("rgCheckOrder"), history.newestFirst ? 0 : 1);

    // A long memo is checked on a worker, the button disabled until its report is in.
    auto *check = control<QPushButton>(w, QStringLiteral("btnCheck"));
    press(w, QStringLiteral("btnCheck"));
    QElapsedTimer clock;
    clock.start();
    while (!check->isEnabled()) {
        if (clock.elapsed() > 600000)
            fail(QStringLiteral("the check did not end"));
        QTest::qWait(20);
    }
    const QString report = control<ReportView>(w, QStringLiteral("edtCheckReport"))->text();
    if (report.isEmpty())
        fail(QStringLiteral("no report"));
    write(dir, QStringLiteral("report-%1.txt").arg(n), report + u'\n');

    // A long memo's chart is read and drawn on a worker: its window shows once the chart is in.
    press(w, QStringLiteral("btnCheckTrend"));
    clock.restart();
    QList<TrendWindow *> opened = window->findChildren<TrendWindow *>();
    while ((opened.isEmpty() || !opened.front()->isVisible()) && clock.elapsed() < 600000) {
        QTest::qWait(20);
        opened = window->findChildren<TrendWindow *>();
    }
    if (opened.size() != 1)
        fail(QStringLiteral("%1 trend windows").arg(opened.size()));
    TrendWindow *trend = opened.front();
    if (!QTest::qWaitForWindowExposed(trend))
        fail(QStringLiteral("trend window not exposed"));
    auto *groups = control<QComboBox>(trend, QStringLiteral("cbTrendGroup"));
    if (groups->count() != groupKeyCount)
        fail(QStringLiteral("%1 check groups").arg(groups->count()));
    auto *table = control<QTableView>(trend, QStringLiteral("tvTrend"));
    auto *copy = control<QPushButton>(trend, QStringLiteral("btnTrendCopy"));
    QStringList labels;
    for (int group = 0; group < groups->count(); ++group) {
        chooseInList(groups, group);
        QApplication::processEvents();
        // Nothing selected: "复制" takes the whole chart.
        table->clearSelection();
        QApplication::clipboard()->clear();
        QTest::mouseClick(copy, Qt::LeftButton);
        const QString copied = QApplication::clipboard()->text();
        if (copied.isEmpty())
            fail(QStringLiteral("nothing copied for group %1").arg(group));
        write(dir,
              QStringLiteral("chart-%1-%2-%3.txt")
                  .arg(n)
                  .arg(group, 2, 10, QLatin1Char('0'))
                  .arg(QLatin1String(groupKeys[group])),
              copied);
        labels << QStringLiteral("%1 %2").arg(group).arg(groups->currentText())
               << control<QLabel>(trend, QStringLiteral("lblTrendTest"))->text()
               << control<QLabel>(trend, QStringLiteral("lblTrendIndependent"))->text();
    }
    write(dir, QStringLiteral("trend-%1-labels.txt").arg(n), labels.join(u'\n') + u'\n');
    trend->close();

    // The kill rules' table is in once its rows are; the luck of the best, which takes long, is
    // left out, and closing the window stops it.
    press(w, QStringLiteral("btnCheckKillRules"));
    auto *kill = control<KillRuleWindow>(w, QStringLiteral("frmKillRules"));
    const QAbstractItemModel *rules =
        control<QTableView>(kill, QStringLiteral("tvKillRules"))->model();
    const QAbstractItemModel *record =
        control<QTableView>(kill, QStringLiteral("tvKillRecord"))->model();
    clock.restart();
    while (rules->rowCount() == 0 || record->rowCount() == 0) {
        if (clock.elapsed() > 600000)
            fail(QStringLiteral("the kill rules' table did not come"));
        QTest::qWait(20);
    }
    const auto copied = [kill](const QString &button) {
        QApplication::clipboard()->clear();
        QTest::mouseClick(control<QPushButton>(kill, button), Qt::LeftButton);
        const QString text = QApplication::clipboard()->text();
        if (text.isEmpty())
            fail(QStringLiteral("nothing copied by ") + button);
        return text;
    };
    write(dir, QStringLiteral("killrules-%1.txt").arg(n),
          copied(QStringLiteral("btnKillRulesCopy")));
    write(dir, QStringLiteral("killrecord-%1.txt").arg(n),
          copied(QStringLiteral("btnKillRecordCopy")));
    QStringList killLabels;
    for (const QString name :
         {"lblKillSummary", "lblKillBest", "lblKillRecord", "lblKillNext", "lblKillIndependent"})
        killLabels << control<QLabel>(kill, name)->text();
    write(dir, QStringLiteral("killrules-%1-labels.txt").arg(n), killLabels.join(u'\n') + u'\n');
    kill->close();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2)
        fail(QStringLiteral("usage: historydump OUTPUT_DIR"));
    const QString dir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(dir))
        fail(QStringLiteral("cannot make ") + dir);
    // Forty draws newest first, each checked with the draw before it as the previous draw; then
    // 9,000 newest last, long enough to go to the worker, with the previous draw left empty.
    dumpHistory({40, 20260401, true, QStringLiteral("12345")}, dir);
    dumpHistory({9000, 20269000, false, QString()}, dir);
    return 0;
}
