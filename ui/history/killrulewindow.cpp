// SPDX-License-Identifier: MIT
#include "ui/history/killrulewindow.h"

#include "engine/groupitems.h"
#include "engine/killtrack.h"
#include "ui/history/historytext.h"
#include "ui/history/historyviews.h"
#include "ui/history/historyworkers.h"
#include "ui/history/killrulechart.h"
#include "ui/history/killrulemodel.h"
#include "ui/history/titledtable.h"
#include "ui/platform/threadpriority.h"
#include "ui/tables/windowtables.h"
#include "ui/text/codepage.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <optional>

namespace {

// Up to this many characters (some 3,000 draws) the memo is read and scored at once, in a few
// milliseconds; a longer one on the worker, before its simulation, so that the window keeps
// answering.
constexpr qsizetype scoreAtOnceLimit = 64 * 1024;
// Up to this many draws a rule's record is worked out at once when it is selected; over a longer
// history (some 20 ms for 100,000 draws) on a worker, so that the window keeps answering.
constexpr int recordAtOnceLimit = 50'000;
// A luck figure this low says the record is more than picking the best of 52 gives.
constexpr double luckThreshold = 0.05;

// Set, `stop` cuts the scoring short: the scores are then stopped() and hold no record.
ScoredDraws scoreDraws(const QString &memo, engine::DrawOrder order,
                       const std::atomic<bool> *stop = nullptr)
{
    ScoredDraws scored;
    scored.draws = engine::readDraws(toCodePage(memo, engine::TextBox::Memo));
    scored.scores = engine::scoreKillRules(scored.draws, order, stop);
    return scored;
}

// A time as a player reads an estimate: "8 秒", "3 分 20 秒", "1 小时 5 分".
QString durationText(double seconds)
{
    const auto whole = static_cast<long long>(std::ceil(std::max(1.0, seconds)));
    if (whole < 60)
        return QStringLiteral("%1 秒").arg(whole);
    if (whole < 3600)
        return QStringLiteral("%1 分 %2 秒").arg(whole / 60).arg(whole % 60);
    return QStringLiteral("%1 小时 %2 分").arg(whole / 3600).arg(whole % 3600 / 60);
}

QString groupName(engine::Group group)
{
    return QString::fromUtf8(tables::conditionNames[static_cast<std::size_t>(group)]);
}

QLabel *addLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

/// The work of one showDraws: a long memo's records, then the luck of their best; done counts
/// the histories simulated so far.
struct KillRuleWindow::Job : HistoryJob
{
    std::atomic<bool> simulating{false};  ///< past the records, which cannot be cut short
    std::optional<engine::KillLuck> luck; ///< written by the worker before it finishes
    int histories = engine::KillLuckOptions{}.histories;
};

KillRuleWindow::KillRuleWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmKillRules"));
    setWindowTitle(QStringLiteral("杀号规律"));
    setAccessibleName(QStringLiteral("杀号规律"));
    m_workers = new HistoryWorkers(this);
    createUi();
    createConnections();
    // Fits a 1024 x 768 screen with its task bar.
    resize(980, 680);
}

KillRuleWindow::~KillRuleWindow()
{
    stopEveryJob();
}

void KillRuleWindow::createUi()
{
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("lblKillMessage"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);

    auto *content = new QWidget(this);
    m_summary = addLabel(content, QStringLiteral("lblKillSummary"));
    m_best = addLabel(content, QStringLiteral("lblKillBest"));
    m_luck = addLabel(content, QStringLiteral("lblKillLuck"));
    m_progress = new QProgressBar(content);
    m_progress->setObjectName(QStringLiteral("pbKillLuck"));
    m_progress->setAccessibleName(QStringLiteral("模拟进度"));
    m_progress->setTextVisible(true);
    m_stop = new QPushButton(QStringLiteral("停止"), content);
    m_stop->setObjectName(QStringLiteral("btnKillStop"));
    m_stop->setToolTip(QStringLiteral("停止模拟：规律表照旧，挑选的运气不再计算"));
    m_stop->setAutoDefault(false);
    auto *progressRow = new QHBoxLayout;
    progressRow->addWidget(m_progress, 1);
    progressRow->addWidget(m_stop);

    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_summary);
    layout->addWidget(m_best);
    layout->addWidget(m_luck);
    layout->addLayout(progressRow);
    layout->addWidget(createRecords(), 1);
    auto *independent = new QLabel(
        QStringLiteral("每期开奖互不相关：一条规律过去杀得准，不等于下一期也杀得准。"), content);
    independent->setObjectName(QStringLiteral("lblKillIndependent"));
    independent->setWordWrap(true);
    layout->addWidget(independent);

    m_pages = new QStackedWidget(this);
    m_pages->addWidget(m_message);
    m_pages->addWidget(content);
    auto *top = new QVBoxLayout(this);
    top->addWidget(m_pages);
}

// The table of rules on the left, the selected rule's record on the right, its chart under
// both, "用于下期" at the foot.
QWidget *KillRuleWindow::createRecords()
{
    auto *records = new QSplitter(Qt::Vertical, this);
    records->setChildrenCollapsible(false);
    auto *tables = new QSplitter(Qt::Horizontal, records);
    tables->setChildrenCollapsible(false);

    m_rules = new KillRuleModel(this);
    m_rulesPane =
        new TitledTable(QStringLiteral("52 条规律（点列名排序）"),
                        {QString(), QStringLiteral("tvKillRules"), QStringLiteral("杀号规律"),
                         QStringLiteral("btnKillRulesCopy"),
                         QStringLiteral("把整张规律表以制表符分隔复制，可粘贴到电子表格")},
                        m_rules, TitledTable::Copies::Whole, tables);
    m_rulesTable = m_rulesPane->view();
    m_rulesTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_rulesTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_rulesTable->setSortingEnabled(true);
    m_rulesTable->sortByColumn(KillRuleModel::ZColumn, Qt::DescendingOrder);
    const int rulesWidth = fitColumns(
        m_rulesTable,
        {QStringLiteral("不定位形态 大中小 杀最热30"), QStringLiteral("100000"),
         QStringLiteral("100000"), QStringLiteral("100.0%"), QStringLiteral("100.0"),
         QStringLiteral("100000.0"), QStringLiteral("-10.00"), QStringLiteral("不到 3.2×10⁻³¹")});
    m_rulesTable->horizontalHeader()->setStretchLastSection(true);

    m_record = new KillRecordModel(this);
    m_recordPane = new TitledTable(
        QString(),
        {QStringLiteral("lblKillRecord"), QStringLiteral("tvKillRecord"),
         QStringLiteral("逐期记录"), QStringLiteral("btnKillRecordCopy"),
         QStringLiteral(
             "把选中的格子（没有选中时是整张逐期记录）以制表符分隔复制，可粘贴到电子表格")},
        m_record, TitledTable::Copies::Selection, tables);
    m_recordTitle = m_recordPane->title();
    m_recordTitle->setWordWrap(true);
    m_recordTitle->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_recordTable = m_recordPane->view();
    m_recordTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const int recordWidth =
        fitColumns(m_recordTable,
                   {QStringLiteral("第2026347期"), QStringLiteral("00"),
                    QStringLiteral("大大、小小"), QStringLiteral("100"), QStringLiteral("不中")});
    // Room for both tables' columns, the rest to the rules.
    tables->setSizes({rulesWidth, recordWidth});
    tables->setStretchFactor(0, 1);

    auto *chartPane = new QWidget(records);
    auto *chartTitle = new QLabel(
        QStringLiteral("累计命中：逐期命中减期望命中，红线长期在灰带之外才说明这条规律不只是运气"),
        chartPane);
    chartTitle->setWordWrap(true);
    m_copyChart =
        addCopyButton(chartPane, QStringLiteral("btnKillChartCopy"),
                      QStringLiteral("把图上每一期的数值以制表符分隔复制，可粘贴到电子表格"));
    m_chart = new KillRuleChart(chartPane);
    m_next = addLabel(chartPane, QStringLiteral("lblKillNext"));
    m_apply = new QPushButton(QStringLiteral("用于下期"), chartPane);
    m_apply->setObjectName(QStringLiteral("btnKillApply"));
    m_apply->setToolTip(QStringLiteral("在这条规律的检查组只勾选它为下一期杀的项、选“排除”，"
                                       "其余设置不变，然后缩水"));
    m_apply->setAutoDefault(false);
    auto *chartLayout = new QVBoxLayout(chartPane);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->addLayout(titleRow(chartTitle, m_copyChart));
    chartLayout->addWidget(m_chart, 1);
    auto *applyRow = new QHBoxLayout;
    applyRow->addWidget(m_next, 1);
    applyRow->addWidget(m_apply);
    chartLayout->addLayout(applyRow);
    records->setStretchFactor(0, 3);
    records->setStretchFactor(1, 2);
    return records;
}

void KillRuleWindow::createConnections()
{
    connect(addCopyKey(m_chart), &QAction::triggered, this, &KillRuleWindow::copyChart);
    closeOnEscape(this);
    connect(m_copyChart, &QPushButton::clicked, this, &KillRuleWindow::copyChart);
    connect(m_stop, &QPushButton::clicked, this, &KillRuleWindow::stopSimulation);
    connect(m_apply, &QPushButton::clicked, this, &KillRuleWindow::applySelectedRule);
    connect(m_rulesTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid())
                    showRule(m_rules->ruleAt(current.row()));
            });
    connect(m_workers, &HistoryWorkers::progressDue, this, &KillRuleWindow::showProgress);
}

void KillRuleWindow::showDraws(const QString &memo, engine::DrawOrder order)
{
    scoreMemo(memo, order);
    show();
    raise();
    activateWindow();
}

void KillRuleWindow::showReading()
{
    endJob();
    showReadingMessage();
    show();
    raise();
    activateWindow();
}

void KillRuleWindow::scoreMemo(const QString &memo, engine::DrawOrder order)
{
    endJob();
    if (memo.size() <= scoreAtOnceLimit) {
        auto scored = std::make_shared<const ScoredDraws>(scoreDraws(memo, order));
        showScores(scored);
        startJob(std::move(scored), QString(), order);
    } else {
        showReadingMessage();
        startJob(nullptr, memo, order);
    }
}

void KillRuleWindow::showReadingMessage()
{
    m_scored.reset();
    m_rules->setScores(nullptr);
    showRecord(nullptr);
    m_message->setText(QStringLiteral("正在读取开奖号码，为每条规律逐期评分……"));
    m_pages->setCurrentWidget(m_message);
}

// The worker reads and scores a long memo first and hands the records over; then it works out
// the luck of the best record on every core. Dropped while it scores, it stops within a stretch
// of draws and hands nothing over. The window's controls are touched on its own thread only.
void KillRuleWindow::startJob(std::shared_ptr<const ScoredDraws> scored, const QString &memo,
                              engine::DrawOrder order)
{
    if (scored && scored->scores.best() < 0)
        return;
    auto job = std::make_shared<Job>();
    // With the records in hand the worker only simulates, which closing waits for.
    job->simulating = scored != nullptr;
    m_simulating.start();
    m_workers->start(
        job,
        [this, job, scored, memo, order] {
            std::shared_ptr<const ScoredDraws> ready = scored;
            if (!ready) {
                ready = std::make_shared<const ScoredDraws>(scoreDraws(memo, order, &job->stop));
                if (ready->scores.stopped())
                    return;
                QMetaObject::invokeMethod(
                    this,
                    [this, job, ready] {
                        if (job == m_workers->current())
                            showScores(ready);
                    },
                    Qt::QueuedConnection);
            }
            const int best = ready->scores.best();
            job->simulating = true;
            if (best < 0 || job->stop)
                return;
            engine::KillLuckOptions options;
            options.histories = job->histories;
            options.stop = &job->stop;
            options.progress = [&done = job->done](int histories) {
                done = histories;
            };
            options.threadStarted = giveWayToTheWindow;
            // A simulation that cannot go on (its threads out of memory) leaves the luck not worked
            // out, as a stopped one does.
            try {
                job->luck = engine::simulateKillLuck(ready->scores.drawCount(),
                                                     ready->scores.record(best).z, options);
            } catch (const std::exception &) {
                job->luck.reset();
            }
        },
        [this, job] { showLuck(job->luck); });
    showProgress();
}

void KillRuleWindow::showScores(std::shared_ptr<const ScoredDraws> scored)
{
    m_scored = std::move(scored);
    const engine::KillScores &scores = m_scored->scores;
    m_rules->setScores(m_scored);
    const int best = scores.best();
    if (best < 0) {
        m_message->setText(QStringLiteral("开奖号码不到两期，没法给杀号规律评分：请在“验证”页"
                                          "粘贴至少两期开奖号码"));
        m_pages->setCurrentWidget(m_message);
        showRecord(nullptr);
        return;
    }
    m_pages->setCurrentIndex(1);
    const engine::KillRecord &record = scores.record(best);
    m_summary->setText(QStringLiteral("共 %1 期开奖。每条规律只用前面的开奖为后一期杀号，"
                                      "从第 2 期评到第 %1 期，共 %2 期。")
                           .arg(scores.drawCount())
                           .arg(record.scored));
    // One pass over the pattern: the chances are texts.
    m_best->setText(
        QStringLiteral("z 最高的规律是“%1”：%2 期中 %3 期，随机平均中 %4 期，z = %5。"
                       "单看这一条，随机至少中这么多期的概率是 %6；可它是从 52 条里挑出的"
                       "最好一条，算上挑选，这个概率的上限是它的 52 倍：%7（最大为 1）。")
            .arg(killRuleName(best), QString::number(record.scored), QString::number(record.hits),
                 QString::number(record.expectedHits, 'f', 1), QString::number(record.z, 'f', 2),
                 probabilityText(record.chance),
                 probabilityText(engine::chanceOfBestOf(record.chance, engine::killRuleCount))));
    m_luck->setText(QStringLiteral("挑选的运气：正在模拟 %1 段同样多期的纯随机开奖，看 52 条里"
                                   "最好的一条 z 能有多高……")
                        .arg(engine::KillLuckOptions{}.histories));
    m_progress->setVisible(true);
    m_stop->setVisible(true);
    m_stop->setEnabled(true);
    m_simulating.start();
    showProgress();

    // The best rule is selected, at the top unless the player sorted otherwise, and the keyboard
    // starts on it.
    const QModelIndex chosen = m_rules->index(m_rules->rowOf(best), KillRuleModel::NameColumn);
    const bool moved = m_rulesTable->currentIndex() != chosen;
    m_rulesTable->selectionModel()->setCurrentIndex(chosen, QItemSelectionModel::ClearAndSelect |
                                                                QItemSelectionModel::Rows);
    if (!moved)
        showRule(best);
    m_rulesTable->scrollTo(chosen);
    m_rulesTable->setFocus();
}

// A short history's record is worked out at once; a long one's on a worker, the record and the
// chart left empty meanwhile, and only the last rule selected is shown when its record comes.
void KillRuleWindow::showRule(int rule)
{
    if (!m_scored || m_scored->scores.best() < 0)
        return;
    m_selected = rule;
    if (m_scored->scores.drawCount() <= recordAtOnceLimit) {
        showRecord(std::make_shared<RuleRecord>(ruleRecord(m_scored->scores, rule)));
        return;
    }
    showRecord(nullptr);
    m_recordTitle->setText(QStringLiteral("“%1”逐期记录：正在计算……").arg(killRuleName(rule)));
    auto record = std::make_shared<RuleRecord>();
    QThread *worker = QThread::create(
        [record, scored = m_scored, rule] { *record = ruleRecord(scored->scores, rule); });
    worker->setParent(this);
    connect(worker, &QThread::finished, this, [this, worker, record, scored = m_scored] {
        if (scored == m_scored && record->rule == m_selected)
            showRecord(record);
        worker->deleteLater();
    });
    worker->start();
}

void KillRuleWindow::showRecord(std::shared_ptr<const RuleRecord> record)
{
    m_shown = std::move(record);
    m_apply->setEnabled(m_shown != nullptr);
    if (!m_shown) {
        m_record->setRecord(nullptr, nullptr);
        m_chart->setTrack(nullptr, {});
        m_recordTitle->clear();
        m_next->clear();
        return;
    }
    const int rule = m_shown->rule;
    m_record->setRecord(m_scored, m_shown);
    m_recordTitle->setText(QStringLiteral("“%1”逐期记录").arg(killRuleName(rule)));
    m_recordTable->scrollToBottom();
    m_chart->setTrack(std::shared_ptr<const engine::KillTrack>(m_shown, &m_shown->track),
                      [record = m_record](int point) { return record->drawNameAt(point); });
    const engine::Group group = engine::killRule(rule).group;
    m_next->setText(QStringLiteral("下一期：在“%1”勾选 %2，选“排除”，留下 %3 注")
                        .arg(groupName(group), killedItemsText(group, m_shown->next))
                        .arg(engine::keptByKilling(group, m_shown->next).count()));
}

void KillRuleWindow::showProgress()
{
    const auto *job = static_cast<const Job *>(m_workers->current().get());
    if (!job || !m_scored)
        return;
    const int done = job->done;
    const int histories = job->histories;
    m_progress->setRange(0, histories);
    m_progress->setValue(done);
    const double seconds = static_cast<double>(m_simulating.elapsed()) / 1000;
    QString left = QStringLiteral("正在估计所需时间");
    // The rate settles after the first histories; until then no figure is better than a wrong one.
    if (done > 0 && seconds >= 0.3)
        left = QStringLiteral("还需约 ") + durationText(seconds * (histories - done) / done);
    m_progress->setFormat(QStringLiteral("已模拟 %1/%2 段，%3").arg(done).arg(histories).arg(left));
}

// Says what the luck figure means in a sentence a player reads at once, or that it was not
// worked out; never a figure from part of the histories.
void KillRuleWindow::showLuck(const std::optional<engine::KillLuck> &luck)
{
    m_progress->setVisible(false);
    m_stop->setVisible(false);
    if (!m_scored || m_scored->scores.best() < 0)
        return;
    if (!luck) {
        m_luck->setText(QStringLiteral("挑选的运气：模拟已停止，未算出。再按“验证”页的“杀号规律”"
                                       "可重新计算。"));
        return;
    }
    const double value = luck->value();
    const QString figure = QString::number(value, 'f', 3);
    const engine::KillRecord &record = m_scored->scores.record(m_scored->scores.best());
    const QString meaning =
        value <= luckThreshold
            ? QStringLiteral("在 52 条规律里挑最好的一条，纯靠运气只有 %1 的机会达到这个成绩："
                             "这条规律的战绩超出了挑选带来的运气。")
            : QStringLiteral("在 52 条规律里挑最好的一条，纯靠运气也有 %1 的机会达到这个成绩："
                             "这样的战绩光靠挑选就常能得到，不说明它比随便杀号更准。");
    m_luck->setText(QStringLiteral("挑选的运气：%1 段同样多期的纯随机开奖中，有 %2 段的 52 条里"
                                   "最好一条 z 也有 %3 或更高，(1 + %2) / %4 = %5。")
                        .arg(luck->histories)
                        .arg(luck->atLeastAsHigh)
                        .arg(QString::number(record.z, 'f', 2))
                        .arg(luck->histories + 1)
                        .arg(figure) +
                    u'\n' + meaning.arg(figure));
}

// Drops the work under way for the draws shown: it stops, and what it gives goes nowhere.
void KillRuleWindow::endJob()
{
    m_workers->drop();
}

void KillRuleWindow::stopEveryJob()
{
    m_workers->stopAll();
    m_workers->waitFor([](const HistoryJob &) { return true; });
    // The records' workers too, which run for a moment at most.
    for (QThread *worker : findChildren<QThread *>(Qt::FindDirectChildrenOnly))
        worker->wait();
}

bool KillRuleWindow::isWorking() const
{
    return m_workers->isWorking();
}

void KillRuleWindow::stopSimulation()
{
    if (!m_workers->isWorking())
        return;
    // The worker stops within a history's stretch of draws and says so by finishing.
    m_workers->current()->stop = true;
    m_stop->setEnabled(false);
}

// Closing stops the work: a window out of sight keeps no core busy. The simulation stops within
// a stretch of draws and is waited for; a long memo's worker, which may still be reading the
// memo, is left to end on its own: its scoring stops within a stretch of draws, and it hands
// nothing over. Opened again, the window starts afresh on the draws as they stand then.
void KillRuleWindow::closeEvent(QCloseEvent *event)
{
    const bool working = m_workers->isWorking();
    m_workers->stopAll();
    m_workers->waitFor(
        [](const HistoryJob &job) { return static_cast<const Job &>(job).simulating.load(); });
    if (working)
        showLuck(std::nullopt);
    QWidget::closeEvent(event);
}

int KillRuleWindow::selectedRule() const
{
    const QModelIndex current = m_rulesTable->currentIndex();
    if (!current.isValid() || m_rules->rowCount() == 0)
        return -1;
    return m_rules->ruleAt(current.row());
}

void KillRuleWindow::applySelectedRule()
{
    if (!m_shown || m_shown->rule != selectedRule())
        return;
    emit ruleChosen(engine::killRule(m_shown->rule).group, m_shown->next);
}

void KillRuleWindow::copyRules()
{
    m_rulesPane->copy();
}

void KillRuleWindow::copyRecord()
{
    m_recordPane->copy();
}

void KillRuleWindow::copyChart()
{
    QApplication::clipboard()->setText(m_chart->copiedText());
}
