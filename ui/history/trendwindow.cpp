// SPDX-License-Identifier: MIT
#include "ui/history/trendwindow.h"

#include "engine/trend.h"
#include "ui/history/historytext.h"
#include "ui/history/historyviews.h"
#include "ui/history/trenddelegate.h"
#include "ui/history/trendmodel.h"
#include "ui/tables/windowtables.h"
#include "ui/text/codepage.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

// Up to this many characters (some 3,000 draws) a memo is read and charted at once, in a few
// milliseconds; a longer one on a worker, so that the window keeps answering.
constexpr qsizetype chartAtOnceLimit = 64 * 1024;

// Wide enough for an issue such as "第2026347期"; a longer name is elided, and its tooltip
// holds it whole.
constexpr int nameWidth = 130;
constexpr int digitsWidth = 50;
constexpr int lastTwoWidth = 40;
// The sum's nineteen items still fit beside the draw on a 1024-pixel screen.
constexpr int itemWidth = 36;

// An item's column is as wide as its figures: a chance such as "3.2×10⁻⁸" is wider than any
// absence. Only the figures under the draws are measured, never the draws; no columns without
// draws.
std::vector<int> itemWidths(const engine::GroupTrend &trend, const QFontMetrics &metrics)
{
    std::vector<int> widths;
    if (trend.rowCount() == 0)
        return widths;
    for (int item = 0; item < trend.itemCount(); ++item) {
        int width = itemWidth;
        for (int figure = 0; figure < TrendModel::FigureCount; ++figure) {
            const QString text =
                TrendModel::figureText(trend.item(item), static_cast<TrendModel::Figure>(figure));
            width = std::max(width, metrics.horizontalAdvance(text) + 10);
        }
        widths.push_back(width);
    }
    return widths;
}

} // namespace

/// A long memo's draws, read on a worker, and their chart for one group.
struct TrendWindow::Reading
{
    std::shared_ptr<const engine::DrawList> draws;
    engine::GroupTrend trend;
};

TrendWindow::TrendWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmTrend"));
    setWindowTitle(QStringLiteral("走势图"));
    setAccessibleName(QStringLiteral("走势图"));
    createUi();
    createConnections();
    // Fits a 1024 x 768 screen with its task bar, and the sum's nineteen items show whole.
    resize(980, 660);
}

TrendWindow::~TrendWindow()
{
    for (QThread *worker : findChildren<QThread *>(Qt::FindDirectChildrenOnly))
        worker->wait();
}

void TrendWindow::createUi()
{
    auto *groupLabel = new QLabel(QStringLiteral("检查组"), this);
    groupLabel->setObjectName(QStringLiteral("lblTrendGroup"));
    m_groups = new QComboBox(this);
    m_groups->setObjectName(QStringLiteral("cbTrendGroup"));
    m_groups->setAccessibleName(QStringLiteral("检查组"));
    m_groups->setToolTip(QStringLiteral("选择要画走势图的检查组"));
    for (int group = 0; group < engine::groupCount; ++group)
        m_groups->addItem(
            QString::fromUtf8(tables::conditionNames[static_cast<std::size_t>(group)]),
            QVariant::fromValue(static_cast<engine::Group>(group)));
    m_groups->setMaxVisibleItems(engine::groupCount);
    groupLabel->setBuddy(m_groups);
    m_copy = addCopyButton(
        this, QStringLiteral("btnTrendCopy"),
        QStringLiteral("把选中的格子（没有选中时是整张表）以制表符分隔复制，可粘贴到电子表格"));

    auto *top = new QHBoxLayout;
    top->addWidget(groupLabel);
    top->addWidget(m_groups);
    top->addStretch();
    top->addWidget(m_copy);

    m_model = new TrendModel(this);
    m_table = addHistoryTable(this, QStringLiteral("tvTrend"), QStringLiteral("走势图"), m_model);
    m_table->setItemDelegate(new TrendDelegate(m_table));
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->horizontalHeader()->setDefaultSectionSize(itemWidth);
    m_table->horizontalHeader()->setMinimumSectionSize(itemWidth);

    m_empty =
        new QLabel(QStringLiteral("没有可画走势图的开奖号码：请在“验证”页粘贴开奖号码"), this);
    m_empty->setObjectName(QStringLiteral("lblTrendEmpty"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);

    m_pages = new QStackedWidget(this);
    m_pages->addWidget(m_empty);
    m_pages->addWidget(m_table);

    m_test = new QLabel(this);
    m_test->setObjectName(QStringLiteral("lblTrendTest"));
    m_test->setWordWrap(true);
    m_test->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *independent = new QLabel(
        QStringLiteral("每期开奖互不相关：遗漏再久，下一期出现的机会也不会变大。"), this);
    independent->setObjectName(QStringLiteral("lblTrendIndependent"));
    independent->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_pages, 1);
    layout->addWidget(m_test);
    layout->addWidget(independent);
}

void TrendWindow::createConnections()
{
    QAction *copyAction = addCopyKey(m_table);
    closeOnEscape(this);
    connect(m_groups, &QComboBox::currentIndexChanged, this, &TrendWindow::showGroup);
    connect(m_copy, &QPushButton::clicked, this, &TrendWindow::copyCells);
    connect(copyAction, &QAction::triggered, this, &TrendWindow::copyCells);
}

void TrendWindow::showDraws(const QString &memo, engine::DrawOrder order)
{
    m_reader = nullptr;
    if (memo.size() > chartAtOnceLimit) {
        m_shownWhenAsked = isVisible();
        startReading(memo, nullptr, order);
        return;
    }
    m_draws = std::make_shared<const engine::DrawList>(
        engine::readDraws(toCodePage(memo, engine::TextBox::Memo)));
    m_order = order;
    showChart();
    showNewest();
}

// The worker reads the memo, unless its draws are given, and charts them for the group chosen
// as it starts; the window's controls are touched on its own thread only. A group chosen
// meanwhile is charted from the same draws on a worker again.
void TrendWindow::startReading(const QString &memo, std::shared_ptr<const engine::DrawList> draws,
                               engine::DrawOrder order)
{
    const engine::Group group = chosenGroup();
    auto reading = std::make_shared<Reading>();
    QThread *worker = QThread::create([reading, memo, draws, order, group] {
        reading->draws = draws ? draws
                               : std::make_shared<const engine::DrawList>(
                                     engine::readDraws(toCodePage(memo, engine::TextBox::Memo)));
        reading->trend = engine::groupTrend(*reading->draws, order, group);
    });
    worker->setParent(this);
    connect(worker, &QThread::finished, this, [this, worker, reading, order, group] {
        worker->deleteLater();
        if (worker != m_reader)
            return;
        m_reader = nullptr;
        if (m_shownWhenAsked && !isVisible())
            return;
        if (group != chosenGroup()) {
            startReading(QString(), reading->draws, order);
            return;
        }
        m_draws = reading->draws;
        m_order = order;
        showTrend(std::move(reading->trend));
        showNewest();
    });
    m_reader = worker;
    worker->start();
}

// The newest draw and the figures under it are what a player looks at first.
void TrendWindow::showNewest()
{
    if (m_drawRows > 0) {
        m_table->scrollToBottom();
        // The keyboard starts on the newest draw; nothing is selected, so "复制" takes it all.
        m_table->selectionModel()->setCurrentIndex(
            m_model->index(m_drawRows - 1, TrendModel::FirstItemColumn),
            QItemSelectionModel::NoUpdate);
        // The arrow keys walk the chart at once.
        m_table->setFocus();
    }
    show();
    raise();
    activateWindow();
}

void TrendWindow::showGroup()
{
    // The same draws stay in view under the other group's items, to compare them.
    const int scrolled = m_table->verticalScrollBar()->value();
    const QModelIndex current = m_table->currentIndex();
    showChart();
    if (current.isValid()) {
        m_table->selectionModel()->setCurrentIndex(
            m_model->index(current.row(), std::min(current.column(), m_columns - 1)),
            QItemSelectionModel::NoUpdate);
    }
    m_table->verticalScrollBar()->setValue(scrolled);
}

engine::Group TrendWindow::chosenGroup() const
{
    return m_groups->currentData().value<engine::Group>();
}

// Charts the draws for the chosen group.
void TrendWindow::showChart()
{
    showTrend(engine::groupTrend(*m_draws, m_order, chosenGroup()));
}

// The columns' widths and the test's line come from the chart as it is made; then the model
// takes it.
void TrendWindow::showTrend(engine::GroupTrend trend)
{
    engine::TrendChart chart{m_draws, std::move(trend)};
    m_drawRows = chart.trend.rowCount();
    m_columns = TrendModel::FirstItemColumn + chart.trend.itemCount();
    const std::vector<int> widths = itemWidths(chart.trend, QFontMetrics(m_table->font()));
    const QString test = chiSquareText(chart.trend);
    m_model->setChart(std::move(chart));
    const bool any = m_drawRows > 0;
    m_pages->setCurrentWidget(any ? static_cast<QWidget *>(m_table) : m_empty);
    if (any) {
        QHeaderView *header = m_table->horizontalHeader();
        header->resizeSection(TrendModel::NameColumn, nameWidth);
        header->resizeSection(TrendModel::DigitsColumn, digitsWidth);
        header->resizeSection(TrendModel::LastTwoColumn, lastTwoWidth);
        for (std::size_t item = 0; item < widths.size(); ++item)
            header->resizeSection(TrendModel::FirstItemColumn + static_cast<int>(item),
                                  widths[item]);
    }
    if (test.isEmpty())
        m_test->clear();
    else
        m_test->setText(test);
}

void TrendWindow::copyCells()
{
    QModelIndexList cells = m_table->selectionModel()->selectedIndexes();
    QApplication::clipboard()->setText(m_model->copiedText(cells));
}
