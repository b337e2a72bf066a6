// SPDX-License-Identifier: MIT
#include "ui/history/checkpage.h"

#include "ui/controls/memo.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/reportview.h"
#include "ui/controls/tooltipbackground.h"
#include "ui/history/checkreport.h"
#include "ui/history/killrulewindow.h"
#include "ui/history/memoreader.h"
#include "ui/history/planwindow.h"
#include "ui/history/trendwindow.h"
#include "ui/pages/pagecontrols.h"
#include "ui/pages/pagegeometry.h"
#include "ui/tables/windowtables.h"

#include <QFuture>
#include <QLabel>
#include <QPromise>
#include <QPushButton>
#include <QThread>

#include <utility>

using pagegeometry::contentLeft;
using pagegeometry::contentWidth;
using pagegeometry::groupGap;
using pagegeometry::stripTop;

namespace {

// Up to this many characters (some 3,000 draws) a memo's text is taken at once and a check runs
// at once; a longer memo's text is taken a slice at a time, and it is read and checked on a
// worker thread, with the button disabled, so that the window keeps answering.
constexpr qsizetype checkAtOnceLimit = 64 * 1024;

} // namespace

CheckPage::CheckPage(SchemeSource scheme, QWidget *tabPredecessor, QWidget *parent)
    : QFrame(parent)
    , m_scheme(std::move(scheme))
    , m_tabPredecessor(tabPredecessor)
{
    setObjectName(QStringLiteral("pnlCheck"));
}

CheckPage::~CheckPage()
{
    if (m_memoReader)
        m_memoReader->stop();
    m_checkMemo.reset();
    // A check cannot be cut short inside the engine; the wait is for the step under way. A
    // worker that "全清" dropped may still be finishing beside the running one.
    const QList<QThread *> workers = findChildren<QThread *>(Qt::FindDirectChildrenOnly);
    for (QThread *worker : workers)
        worker->requestInterruption();
    for (QThread *worker : workers)
        worker->wait();
}

void CheckPage::build()
{
    if (m_built)
        return;
    m_built = true;
    // The draws and their order on the left, the report on the right as tall as the page
    // allows, so that its summary reads without scrolling.
    constexpr int drawsWidth = 200;
    constexpr int reportLeft = contentLeft + drawsWidth + groupGap;
    constexpr int reportBottom = stripTop - 7;
    QLabel *drawsLabel =
        pagecontrols::label(this, QStringLiteral("lblCheckDraws"), QStringLiteral("开奖号码"),
                            QRect(contentLeft, 8, drawsWidth, 18));
    m_draws = pagecontrols::memo(this, QStringLiteral("edtCheckDraws"), QStringLiteral("开奖号码"));
    m_draws->setGeometry(contentLeft, 26, drawsWidth, 250);
    m_draws->setToolTip(tables::checkDrawsToolTip());
    drawsLabel->setBuddy(m_draws);

    m_order = new RadioGroup(tables::checkOrderCaptions(), 2, this);
    m_order->setObjectName(QStringLiteral("rgCheckOrder"));
    m_order->setAccessibleName(QStringLiteral("开奖号码顺序"));
    m_order->setGeometry(contentLeft, 282, drawsWidth, m_order->naturalHeight());
    m_check = pagecontrols::button(this, QStringLiteral("btnCheck"), QStringLiteral("验证"),
                                   QRect(contentLeft, reportBottom - 25, 80, 25));
    m_check->setToolTip(tables::checkButtonToolTip());
    // The chart of the same draws, in the free room right of "验证".
    m_trend = pagecontrols::button(this, QStringLiteral("btnCheckTrend"), QStringLiteral("走势图"),
                                   QRect(contentLeft + 80 + groupGap, reportBottom - 25, 80, 25));
    m_trend->setAccessibleName(QStringLiteral("走势图"));
    m_trend->setToolTip(tables::checkTrendToolTip());

    // A long history gives a report of a line per draw, hundreds of thousands of them: a view
    // that lays out only the lines in sight takes it whole, at once, and scrolls.
    m_report = new ReportView(this);
    m_report->setObjectName(QStringLiteral("edtCheckReport"));
    m_report->setAccessibleName(QStringLiteral("验证报告"));
    useTooltipBackground(m_report);
    m_report->setGeometry(reportLeft, 8, contentLeft + contentWidth - reportLeft, reportBottom - 8);

    // The command strip at the foot of the page, as on the other tabs.
    QFrame *strip = pagecontrols::commandStrip(this, QStringLiteral("Check"));
    m_clear = pagecontrols::button(strip, QStringLiteral("btnCheckClear"), QStringLiteral("全清"),
                                   QRect(10, 10, 75, 25));
    // Where the other tabs have their "全选": the row under "验证" and "走势图" has no room left.
    m_killRules = pagecontrols::button(strip, QStringLiteral("btnCheckKillRules"),
                                       QStringLiteral("杀号规律"), QRect(95, 10, 75, 25));
    m_killRules->setToolTip(tables::checkKillRulesToolTip());
    // Beside it, in the free room of the strip.
    m_plan = pagecontrols::button(strip, QStringLiteral("btnCheckPlan"), QStringLiteral("倍投计划"),
                                  QRect(180, 10, 75, 25));
    m_plan->setToolTip(tables::checkPlanToolTip());

    // The page's controls take their turn in the Tab cycle after the base tab's, as they would
    // had they been made at start-up with the others.
    QWidget *previous = m_tabPredecessor;
    for (QWidget *next : std::initializer_list<QWidget *>{m_draws, m_order, m_check, m_trend,
                                                          m_report, m_clear, m_killRules, m_plan}) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    }
    connect(m_check, &QPushButton::clicked, this, &CheckPage::runCheck);
    connect(m_trend, &QPushButton::clicked, this, &CheckPage::showTrend);
    connect(m_clear, &QPushButton::clicked, this, &CheckPage::clearPage);
    connect(m_killRules, &QPushButton::clicked, this, &CheckPage::showKillRules);
    connect(m_plan, &QPushButton::clicked, this, &CheckPage::showPlan);
    // Laid out and shown with the page that is coming to the front.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->show();
}

// The scheme as "缩水" reads it, checked against the pasted draws in one engine call; nothing is
// written back but the report, not even the cleaned sum-difference entries.
void CheckPage::runCheck()
{
    const engine::FilterInputs inputs = m_scheme();
    const engine::DrawOrder order = drawOrder();
    if (isMemoShort()) {
        showCheckOutcome(checkAndReport(inputs, m_draws->toPlainText(), order));
        return;
    }
    m_checkMemo = std::make_unique<QPromise<QString>>();
    m_checkMemo->start();
    startWorker(inputs, m_checkMemo->future(), order);
    takeMemo();
}

engine::DrawOrder CheckPage::drawOrder() const
{
    return m_order->isSelected(1) ? engine::DrawOrder::NewestLast : engine::DrawOrder::NewestFirst;
}

// One chart window for the whole session: a second press redraws it with the draws as they
// stand now, checked or not, and brings it to the front.
void CheckPage::showTrend()
{
    if (isMemoShort()) {
        chartDraws(m_draws->toPlainText(), drawOrder());
        return;
    }
    m_trendPressed = Pressed{drawOrder(), m_trendWindow && m_trendWindow->isVisible()};
    takeMemo();
}

void CheckPage::chartDraws(const QString &memo, engine::DrawOrder order)
{
    if (!m_trendWindow)
        m_trendWindow = new TrendWindow(this);
    m_trendWindow->showDraws(memo, order);
}

// One kill rules' window for the whole session, made on the first press: a second press scores
// the draws as they stand now and brings it to the front.
void CheckPage::showKillRules()
{
    if (!m_killRuleWindow) {
        m_killRuleWindow = new KillRuleWindow(this);
        connect(m_killRuleWindow, &KillRuleWindow::ruleChosen, this, &CheckPage::killRuleChosen);
    }
    if (isMemoShort()) {
        m_killRuleWindow->showDraws(m_draws->toPlainText(), drawOrder());
        return;
    }
    // The window says at once that it reads the draws, as it does while its worker reads them.
    m_killPressed = Pressed{drawOrder(), true};
    m_killRuleWindow->showReading();
    takeMemo();
}

// One staking plan's window for the whole session, made on the first press: a second press takes
// the scheme and the draws as they stand now and brings it to the front. The count is the count
// line's, of the same run as "缩水".
void CheckPage::showPlan()
{
    const engine::FilterInputs inputs = m_scheme();
    const engine::FilterResult run = engine::runFilter(inputs);
    PlanScheme scheme{inputs, std::nullopt, run.error};
    if (!run.error)
        scheme.kept = static_cast<int>(run.survivors.size());
    if (!m_planWindow)
        m_planWindow = new PlanWindow(this);
    if (isMemoShort()) {
        m_planWindow->showScheme(scheme, m_draws->toPlainText(), drawOrder());
        return;
    }
    m_planPressed = Pressed{drawOrder(), true};
    m_planWindow->showReading(scheme);
    takeMemo();
}

// As many characters as toPlainText() would give, counted without taking them.
bool CheckPage::isMemoShort() const
{
    return m_draws->document()->characterCount() - 1 <= checkAtOnceLimit;
}

void CheckPage::takeMemo()
{
    if (!m_memoReader) {
        m_memoReader = new MemoReader(m_draws, this);
        connect(m_memoReader, &MemoReader::taken, this, &CheckPage::memoTaken);
    }
    m_memoReader->start();
}

// A long memo's text is in, of the memo as it stands now: every command pressed while it was
// taken runs on it, with what it read at its press. A history window the player closed
// meanwhile stays closed.
void CheckPage::memoTaken(const QString &memo)
{
    if (const std::unique_ptr<QPromise<QString>> check = std::move(m_checkMemo)) {
        check->addResult(memo);
        check->finish();
    }
    if (const std::optional<Pressed> trend = std::exchange(m_trendPressed, std::nullopt)) {
        if (!trend->windowShown || m_trendWindow->isVisible())
            chartDraws(memo, trend->order);
    }
    if (const std::optional<Pressed> kill = std::exchange(m_killPressed, std::nullopt)) {
        if (m_killRuleWindow->isVisible())
            m_killRuleWindow->scoreMemo(memo, kill->order);
    }
    if (const std::optional<Pressed> plan = std::exchange(m_planPressed, std::nullopt)) {
        if (m_planWindow->isVisible())
            m_planWindow->playMemo(memo, plan->order);
    }
}

// The worker gets its own copy of the scheme, waits for the memo's text while the window's
// thread takes it, and hands its outcome back when it finishes; the page's controls are touched
// on the window's thread only.
void CheckPage::startWorker(const engine::FilterInputs &inputs, QFuture<QString> memo,
                            engine::DrawOrder order)
{
    auto outcome = std::make_shared<CheckOutcome>();
    QThread *worker = QThread::create([outcome, inputs, memo, order]() mutable {
        memo.waitForFinished();
        if (memo.resultCount() > 0 && !QThread::currentThread()->isInterruptionRequested())
            *outcome = checkAndReport(inputs, memo.result(), order);
    });
    worker->setParent(this);
    connect(worker, &QThread::finished, this, [this, worker, outcome] {
        if (worker == m_worker) {
            m_worker = nullptr;
            takeOutcome(std::move(*outcome));
        }
        worker->deleteLater();
    });
    m_worker = worker;
    m_check->setEnabled(false);
    worker->start();
}

void CheckPage::takeOutcome(CheckOutcome outcome)
{
    endCheck();
    showCheckOutcome(std::move(outcome));
}

// Stops waiting for a worker's check; what the worker gives later goes nowhere, and a worker
// still waiting for the memo's text is told that none is coming.
void CheckPage::endCheck()
{
    m_checkMemo.reset();
    if (m_worker) {
        m_worker->requestInterruption();
        m_worker = nullptr;
    }
    m_check->setEnabled(true);
}

void CheckPage::showCheckOutcome(CheckOutcome outcome)
{
    if (outcome.error) {
        emit conversionFailed(*outcome.error);
        return;
    }
    m_report->setReport(std::move(outcome.report));
}

// The page only: the window's whole clear leaves it alone, as it leaves the bases. A check still
// running is dropped with the report, and so is every command still waiting for the memo's
// text; the kill rules' and the staking plan's windows, which say
// they are reading the draws, take the memo as it is left, empty.
void CheckPage::clearPage()
{
    if (m_memoReader)
        m_memoReader->stop();
    m_trendPressed.reset();
    const std::optional<Pressed> kill = std::exchange(m_killPressed, std::nullopt);
    const std::optional<Pressed> plan = std::exchange(m_planPressed, std::nullopt);
    endCheck();
    m_draws->clear();
    m_report->clear();
    if (kill && m_killRuleWindow->isVisible())
        m_killRuleWindow->scoreMemo(QString(), kill->order);
    if (plan && m_planWindow->isVisible())
        m_planWindow->playMemo(QString(), plan->order);
}
