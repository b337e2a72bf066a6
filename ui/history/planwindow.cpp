// SPDX-License-Identifier: MIT
#include "ui/history/planwindow.h"

#include "engine/bustchance.h"
#include "engine/stakingplay.h"
#include "ui/history/historyviews.h"
#include "ui/history/historyworkers.h"
#include "ui/history/planchart.h"
#include "ui/history/planmodel.h"
#include "ui/history/plantext.h"
#include "ui/history/titledtable.h"
#include "ui/text/moneytext.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QProgressBar>
#include <QRadioButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

using engine::PlanField;
using engine::StakingMode;

namespace {

// Up to this many characters (some 3,000 draws) the memo is read and checked at once, in a few
// milliseconds; a longer one on a worker, so that the window keeps answering. The play and the
// chance of its busts, which take up to a second on a long history or a plan of many steps,
// always go to a worker.
constexpr qsizetype checkAtOnceLimit = 64 * 1024;

// The longest text an input takes: every figure it asks for fits in far less.
constexpr int fieldLength = 20;

/// One 方式 as a radio button, with the input of its own figure.
struct ModeRow
{
    StakingMode mode;
    const char *caption;
    const char *objectName;
    std::optional<PlanField> field;
    const char *toolTip;
};

const std::array<ModeRow, 4> modeRows{{
    {StakingMode::ProfitRate, "利润率(&L)", "rbPlanProfitRate", PlanField::ProfitRate,
     "每期取最小的倍数，使中了之后的利润至少是累计投入的这个百分比"},
    {StakingMode::FixedProfit, "固定利润(&G)", "rbPlanFixedProfit", PlanField::FixedProfit,
     "每期取最小的倍数，使中了之后至少赚这么多元"},
    {StakingMode::Doubling, "翻倍(&F)", "rbPlanDoubling", PlanField::DoublingFactor,
     "每期的倍数是上一期的几倍"},
    {StakingMode::FixedMultiplier, "固定倍数(&D)", "rbPlanFixedMultiplier", std::nullopt,
     "每期都投起始倍数"},
}};

// The common inputs, three to a row; the 方式's own figures follow their radio buttons.
constexpr int commonFields = 6;
constexpr int fieldsPerRow = 3;

// Progress, in stages: the draws read, checked, the plan played, its busts' chance worked out.
enum Stage { Reading, Checking, Playing, WorkingOutChance, StageCount };

QString stageText(int stage)
{
    switch (stage) {
    case Reading:
        return QStringLiteral("正在读取开奖号码……");
    case Checking:
        return QStringLiteral("正在逐期验证方案……");
    case Playing:
        return QStringLiteral("正在逐期演示计划……");
    default:
        return QStringLiteral("正在计算随机开奖时会爆几轮……");
    }
}

QLabel *addLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The value typed into an input, or one out of every range when the text is not a figure: the
// range check then names the input, with what was typed.
std::int64_t typedValue(const QLineEdit *edit, PlanFieldKind kind)
{
    const std::optional<std::int64_t> value =
        kind == PlanFieldKind::Money ? moneyFromText(edit->text()) : wholeFromText(edit->text());
    return value.value_or(-1);
}

int narrowed(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

} // namespace

/// A play and the chance of its busts, worked out on a worker.
struct PlanWindow::PlayJob : HistoryJob
{
    std::optional<engine::BustChance> chance; ///< written by the worker before it finishes
};

PlanWindow::PlanWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmPlan"));
    setWindowTitle(QStringLiteral("倍投计划"));
    setAccessibleName(QStringLiteral("倍投计划"));
    m_checking = new HistoryWorkers(this);
    m_playing = new HistoryWorkers(this);
    createUi();
    createConnections();
    // Fits a 1024 x 768 screen with its task bar.
    resize(980, 680);
}

PlanWindow::~PlanWindow()
{
    // The workers hand their figures to this window: they end before any of it goes.
    for (HistoryWorkers *workers : {m_checking, m_playing}) {
        workers->stopAll();
        workers->waitFor([](const HistoryJob &) { return true; });
    }
}

void PlanWindow::createUi()
{
    // Made in the order the keyboard walks them: the inputs, the plan, the play.
    QWidget *inputs = createInputs();
    auto *content = new QSplitter(Qt::Vertical, this);
    content->setChildrenCollapsible(false);
    content->addWidget(createPlan());
    content->addWidget(createPlay());
    content->setStretchFactor(0, 1);
    content->setStretchFactor(1, 1);
    content->setSizes({330, 290});

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("lblPlanMessage"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_pages = new QStackedWidget(this);
    m_pages->addWidget(m_message);
    m_pages->addWidget(content);
    auto *top = new QVBoxLayout(this);
    top->addWidget(inputs);
    top->addWidget(m_pages, 1);
}

// The inputs three to a row, each with its label before it and its unit after it; then the
// 方式, each radio button followed by the input of its figure.
QWidget *PlanWindow::createInputs()
{
    auto *box = new QGroupBox(QStringLiteral("计划"), this);
    box->setObjectName(QStringLiteral("gbPlanInputs"));
    auto *grid = new QGridLayout(box);
    auto addEdit = [box](const PlanFieldRow &row) {
        auto *edit = new QLineEdit(QString::fromUtf8(row.defaultText), box);
        edit->setObjectName(QString::fromUtf8(row.objectName));
        edit->setAccessibleName(QString::fromUtf8(row.name));
        edit->setToolTip(QString::fromUtf8(row.toolTip));
        edit->setMaxLength(fieldLength);
        edit->setMaximumWidth(
            edit->fontMetrics().horizontalAdvance(QStringLiteral("10000000.000")) + 16);
        return edit;
    };
    for (int i = 0; i < commonFields; ++i) {
        const PlanFieldRow &row = planFieldRows[static_cast<std::size_t>(i)];
        auto *label = new QLabel(QString::fromUtf8(row.caption), box);
        QLineEdit *edit = addEdit(row);
        label->setBuddy(edit);
        const int column = i % fieldsPerRow * 3;
        grid->addWidget(label, i / fieldsPerRow, column);
        grid->addWidget(edit, i / fieldsPerRow, column + 1);
        grid->addWidget(new QLabel(QString::fromUtf8(row.unit), box), i / fieldsPerRow, column + 2);
    }

    auto *modes = new QHBoxLayout;
    modes->addWidget(new QLabel(QStringLiteral("方式："), box));
    m_modes = new QButtonGroup(this);
    for (const ModeRow &mode : modeRows) {
        auto *button = new QRadioButton(QString::fromUtf8(mode.caption), box);
        button->setObjectName(QString::fromUtf8(mode.objectName));
        button->setToolTip(QString::fromUtf8(mode.toolTip));
        m_modes->addButton(button, static_cast<int>(mode.mode));
        modes->addWidget(button);
        if (mode.field) {
            const PlanFieldRow &row = planFieldRow(*mode.field);
            modes->addWidget(addEdit(row));
            modes->addWidget(new QLabel(QString::fromUtf8(row.unit), box));
        }
        modes->addSpacing(12);
    }
    m_modes->button(static_cast<int>(StakingMode::ProfitRate))->setChecked(true);
    modes->addStretch(1);
    grid->addLayout(modes, commonFields / fieldsPerRow, 0, 1, fieldsPerRow * 3);
    grid->setColumnStretch(fieldsPerRow * 3, 1);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding), 0, fieldsPerRow * 3);
    return box;
}

// The table step by step with the line on how it ended and the honest lines under it; where no
// step can be staked, a sentence instead.
QWidget *PlanWindow::createPlan()
{
    m_planPages = new QStackedWidget(this);
    auto *tablePage = new QWidget(m_planPages);
    m_steps = new PlanStepModel(this);
    m_planTable =
        new TitledTable(QStringLiteral("计划表（每一行：这一期中了会怎样）"),
                        {QString(), QStringLiteral("tvPlan"), QStringLiteral("倍投计划表"),
                         QStringLiteral("btnPlanCopy"),
                         QStringLiteral("把整张计划表以制表符分隔复制，可粘贴到电子表格")},
                        m_steps, TitledTable::Copies::Whole, tablePage);
    m_planTable->view()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fitColumns(m_planTable->view(),
               {QStringLiteral("100"), QStringLiteral("100000000"), QStringLiteral("1000000.000"),
                QStringLiteral("1000000.000"), QStringLiteral("1000000.000"),
                QStringLiteral("-1000000.000"), QStringLiteral("-100.00%"),
                QStringLiteral("不到 3.2×10⁻³¹"), QStringLiteral("不到 3.2×10⁻³¹")});
    m_planTable->view()->horizontalHeader()->setStretchLastSection(true);
    m_end = addLabel(tablePage, QStringLiteral("lblPlanEnd"));
    m_bust = addLabel(tablePage, QStringLiteral("lblPlanBust"));
    m_hit = addLabel(tablePage, QStringLiteral("lblPlanHit"));
    m_expected = addLabel(tablePage, QStringLiteral("lblPlanExpected"));
    m_payback = addLabel(tablePage, QStringLiteral("lblPlanPayback"));
    m_spread = addLabel(tablePage, QStringLiteral("lblPlanSpread"));
    auto *layout = new QVBoxLayout(tablePage);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_planTable, 1);
    for (QLabel *line : {m_end, m_bust, m_hit, m_expected, m_payback, m_spread})
        layout->addWidget(line);

    m_planMessage = addLabel(m_planPages, QStringLiteral("lblPlanNone"));
    m_planMessage->setAlignment(Qt::AlignCenter);
    m_planPages->addWidget(tablePage);
    m_planPages->addWidget(m_planMessage);
    return m_planPages;
}

// The play: its figures, the draws one by one on the left, the balance as a chart on the right;
// a line instead while there is nothing to show.
QWidget *PlanWindow::createPlay()
{
    auto *pane = new QWidget(this);
    auto *title = new QLabel(
        QStringLiteral("在“验证”页的开奖号码上演示：每期按方案当期留下的注数，照上面的计划投注"),
        pane);
    title->setWordWrap(true);
    m_progress = new QProgressBar(pane);
    m_progress->setObjectName(QStringLiteral("pbPlanPlay"));
    m_progress->setAccessibleName(QStringLiteral("演示进度"));
    m_progress->setRange(0, StageCount);
    m_progress->setTextVisible(true);
    m_progress->setVisible(false);

    m_playPages = new QStackedWidget(pane);
    m_playMessage = addLabel(m_playPages, QStringLiteral("lblPlayMessage"));
    m_playMessage->setAlignment(Qt::AlignCenter);
    m_playContent = new QWidget(m_playPages);
    m_figures = addLabel(m_playContent, QStringLiteral("lblPlayFigures"));
    m_busts = addLabel(m_playContent, QStringLiteral("lblPlayBusts"));
    auto *views = new QSplitter(Qt::Horizontal, m_playContent);
    views->setChildrenCollapsible(false);
    m_record = new PlayRecordModel(this);
    m_recordTable = new TitledTable(
        QStringLiteral("逐期演示"),
        {QString(), QStringLiteral("tvPlayRecord"), QStringLiteral("逐期演示"),
         QStringLiteral("btnPlayCopy"),
         QStringLiteral(
             "把选中的格子（没有选中时是整张逐期演示）以制表符分隔复制，可粘贴到电子表格")},
        m_record, TitledTable::Copies::Selection, views);
    m_recordTable->view()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const int recordWidth = fitColumns(m_recordTable->view(),
                                       {QStringLiteral("第2026347期"), QStringLiteral("00"),
                                        QStringLiteral("100"), QStringLiteral("100"),
                                        QStringLiteral("100000000"), QStringLiteral("1000000.000"),
                                        QStringLiteral("不中"), QStringLiteral("-10000000.000")});
    m_chart = new PlanChart(views);
    views->addWidget(m_recordTable);
    views->addWidget(m_chart);
    views->setSizes({recordWidth, std::max(200, 960 - recordWidth)});
    views->setStretchFactor(1, 1);
    auto *contentLayout = new QVBoxLayout(m_playContent);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addWidget(m_figures);
    contentLayout->addWidget(m_busts);
    contentLayout->addWidget(views, 1);
    m_playPages->addWidget(m_playMessage);
    m_playPages->addWidget(m_playContent);

    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title);
    layout->addWidget(m_progress);
    layout->addWidget(m_playPages, 1);
    return pane;
}

void PlanWindow::createConnections()
{
    for (const PlanFieldRow &row : planFieldRows) {
        connect(field(row.field), &QLineEdit::textChanged, this, [this] {
            if (!m_settingUp)
                refresh();
        });
    }
    connect(m_modes, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            refresh();
    });
    connect(m_checking, &HistoryWorkers::progressDue, this, &PlanWindow::showProgress);
    connect(m_playing, &HistoryWorkers::progressDue, this, &PlanWindow::showProgress);
    closeOnEscape(this);
}

QLineEdit *PlanWindow::field(PlanField which) const
{
    return findChild<QLineEdit *>(QString::fromUtf8(planFieldRow(which).objectName));
}

bool PlanWindow::isWorking() const
{
    return m_reading || m_checking->isWorking() || m_playing->isWorking();
}

void PlanWindow::showScheme(const PlanScheme &scheme, const QString &memo, engine::DrawOrder order)
{
    takeScheme(scheme);
    playMemo(memo, order);
    show();
    raise();
    activateWindow();
}

void PlanWindow::showReading(const PlanScheme &scheme)
{
    takeScheme(scheme);
    m_checked.reset();
    m_played.reset();
    m_playedWith.reset();
    m_playing->drop();
    m_reading = true;
    showPlayMessage(stageText(Reading));
    refresh();
    show();
    raise();
    activateWindow();
}

// 注数 follows what the scheme keeps now, whatever was typed before; a scheme that does not run
// leaves it as it was.
void PlanWindow::takeScheme(const PlanScheme &scheme)
{
    m_scheme = scheme;
    if (scheme.kept) {
        m_settingUp = true;
        field(PlanField::Kept)->setText(QString::number(*scheme.kept));
        m_settingUp = false;
    }
}

// A memo read afresh drops the draws checked before, and every play of them.
void PlanWindow::playMemo(const QString &memo, engine::DrawOrder order)
{
    m_reading = false;
    m_checking->drop();
    m_playing->drop();
    m_checked.reset();
    m_played.reset();
    m_playedWith.reset();
    if (m_scheme && m_scheme->error) {
        showPlayMessage(conversionErrorText(*m_scheme->error));
    } else if (m_scheme && memo.size() <= checkAtOnceLimit) {
        showChecked(
            std::make_shared<const CheckedDraws>(checkDraws(m_scheme->inputs, memo, order)));
    } else if (m_scheme) {
        showPlayMessage(stageText(Reading));
        auto job = std::make_shared<HistoryJob>();
        auto checked = std::make_shared<std::shared_ptr<const CheckedDraws>>();
        m_checking->start(
            job,
            [job, checked, scheme = m_scheme->inputs, memo, order] {
                if (job->stop)
                    return;
                // The stages as the player reads them; the check itself says nothing between.
                job->done = Checking;
                *checked = std::make_shared<const CheckedDraws>(checkDraws(scheme, memo, order));
            },
            [this, checked] {
                if (*checked)
                    showChecked(*checked);
            });
        showProgress();
    }
    refresh();
}

// Reads the inputs as typed; the first out of range, in the order the engine checks them, is
// said in a line that takes the place of everything worked out from them.
void PlanWindow::refresh()
{
    engine::PlanInputs inputs;
    for (const PlanFieldRow &row : planFieldRows) {
        const std::int64_t value = typedValue(field(row.field), row.kind);
        switch (row.field) {
        case PlanField::Kept:
            inputs.kept = narrowed(value);
            break;
        case PlanField::UnitStake:
            inputs.unitStake = value;
            break;
        case PlanField::UnitPrize:
            inputs.unitPrize = value;
            break;
        case PlanField::Steps:
            inputs.steps = narrowed(value);
            break;
        case PlanField::StartMultiplier:
            inputs.startMultiplier = value;
            break;
        case PlanField::MultiplierCap:
            inputs.multiplierCap = value;
            break;
        case PlanField::ProfitRate:
            inputs.profitRate = narrowed(value);
            break;
        case PlanField::FixedProfit:
            inputs.fixedProfit = value;
            break;
        case PlanField::DoublingFactor:
            inputs.doublingFactor = narrowed(value);
            break;
        }
    }
    inputs.mode = static_cast<StakingMode>(m_modes->checkedId());
    for (const ModeRow &mode : modeRows) {
        if (mode.field)
            field(*mode.field)->setEnabled(mode.mode == inputs.mode);
    }
    if (const std::optional<engine::PlanInputError> error = engine::checkPlanInputs(inputs)) {
        // Nothing worked out from other inputs stays behind, the play neither: put right, the
        // inputs are played afresh.
        m_inputs.reset();
        m_playing->drop();
        m_playedWith.reset();
        m_played.reset();
        m_record->setPlay(nullptr);
        m_chart->setPlay(nullptr, {}, {});
        m_steps->setPlan({});
        m_message->setText(planInputErrorText(*error, field(error->field)->text()));
        m_pages->setCurrentWidget(m_message);
        showProgress();
        return;
    }
    m_inputs = inputs;
    m_pages->setCurrentIndex(1);
    showPlan(inputs);
    play();
}

void PlanWindow::showPlan(const engine::PlanInputs &inputs)
{
    engine::StakingPlan plan = engine::planStakes(inputs);
    const QString end = planEndText(plan, inputs);
    if (plan.steps().empty()) {
        m_steps->setPlan({});
        m_planMessage->setText(end);
        m_planPages->setCurrentWidget(m_planMessage);
        return;
    }
    const HonestLines lines = honestLines(plan, inputs);
    m_end->setText(end);
    m_end->setVisible(!end.isEmpty());
    m_bust->setText(lines.bust);
    m_hit->setText(lines.hit);
    m_expected->setText(lines.expected);
    m_payback->setText(lines.payback);
    m_spread->setText(lines.spread);
    m_steps->setPlan(std::move(plan));
    m_planPages->setCurrentIndex(0);
}

void PlanWindow::showChecked(std::shared_ptr<const CheckedDraws> checked)
{
    m_checked = std::move(checked);
    play();
}

// The play depends on every input but 注数, each draw bringing its own: a change to 注数
// alone plays nothing again.
void PlanWindow::play()
{
    if (!m_inputs || !m_checked)
        return;
    engine::PlanInputs inputs = *m_inputs;
    inputs.kept = 1;
    if (m_playedWith == inputs)
        return;
    if (m_checked->check.error()) {
        showPlayMessage(conversionErrorText(*m_checked->check.error()));
        return;
    }
    if (m_checked->check.checked() == 0) {
        showPlayMessage(m_checked->draws.draws.empty()
                            ? QStringLiteral("“验证”页没有开奖号码：在那里粘贴开奖号码，再按"
                                             "“倍投计划”，就能看到这个计划在过去各期会怎样。")
                            : QStringLiteral("开奖号码只有一期，上期五星要用它前面的一期，"
                                             "没有可以演示的一期。"));
        return;
    }
    m_playedWith = inputs;
    startPlay(inputs);
}

// The play is handed over as soon as it is worked out; then the chance of its busts, which may
// take a second on a long history. Until the new play comes, the one shown stands greyed.
void PlanWindow::startPlay(const engine::PlanInputs &inputs)
{
    auto job = std::make_shared<PlayJob>();
    job->done = Playing;
    m_playContent->setEnabled(false);
    m_playing->start(
        job,
        [this, job, checked = m_checked, inputs] {
            auto played = std::make_shared<PlayedPlan>();
            played->checked = checked;
            played->play = engine::playPlan(checked->check.verdicts(), inputs);
            // The chart's series too, which over a long history takes longer than a frame.
            auto series = std::make_shared<BalanceSeries>(balanceSeries(played->play));
            if (job->stop)
                return;
            QMetaObject::invokeMethod(
                this,
                [this, job, played, series] {
                    if (job == m_playing->current())
                        showPlay(played, std::move(*series));
                },
                Qt::QueuedConnection);
            job->done = WorkingOutChance;
            job->chance = engine::chanceOfAtLeastAsManyBusts(played->play);
        },
        [this, job] {
            if (job->chance)
                showBustChance(*job->chance);
            showProgress();
        });
    showProgress();
}

void PlanWindow::showPlay(std::shared_ptr<const PlayedPlan> played, BalanceSeries series)
{
    m_played = std::move(played);
    m_record->setPlay(m_played);
    m_chart->setPlay(m_played, std::move(series),
                     [record = m_record](int point) { return record->drawNameAt(point); });
    m_figures->setText(playFiguresText(m_played->play));
    m_busts->setText(bustChanceText(m_played->play, nullptr));
    m_recordTable->view()->scrollToBottom();
    m_playContent->setEnabled(true);
    m_playPages->setCurrentWidget(m_playContent);
}

void PlanWindow::showBustChance(const engine::BustChance &chance)
{
    if (m_played)
        m_busts->setText(bustChanceText(m_played->play, &chance));
}

void PlanWindow::showPlayMessage(const QString &text)
{
    m_record->setPlay(nullptr);
    m_chart->setPlay(nullptr, {}, {});
    m_played.reset();
    m_playMessage->setText(text);
    m_playContent->setEnabled(true);
    m_playPages->setCurrentWidget(m_playMessage);
}

void PlanWindow::showProgress()
{
    const std::shared_ptr<HistoryJob> &job =
        m_checking->isWorking() ? m_checking->current() : m_playing->current();
    m_progress->setVisible(job != nullptr);
    if (!job)
        return;
    const int stage = job->done;
    m_progress->setValue(stage);
    m_progress->setFormat(stageText(stage));
}

// Closing stops the work: a window out of sight keeps no core busy. A worker in the middle of
// reading, checking or playing ends with that step and hands nothing over. Opened again, the
// window starts afresh on the scheme and the draws as they stand then.
void PlanWindow::closeEvent(QCloseEvent *event)
{
    m_reading = false;
    m_checking->stopAll();
    m_playing->stopAll();
    m_checked.reset();
    m_playedWith.reset();
    showProgress();
    QWidget::closeEvent(event);
}

void PlanWindow::copyPlan()
{
    m_planTable->copy();
}

void PlanWindow::copyRecord()
{
    m_recordTable->copy();
}
