// SPDX-License-Identifier: MIT
#include "ui/history/trendwindow.h"

#include "engine/trend.h"
#include "ui/history/historyviews.h"
#include "ui/history/trenddelegate.h"
#include "ui/history/trendmodel.h"
#include "ui/text/codepage.h"
#include "ui/window/windowtables.h"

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
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Wide enough for an issue such as "第2026347期"; a longer name is elided, and its tooltip
// holds it whole.
constexpr int nameWidth = 130;
constexpr int digitsWidth = 50;
constexpr int lastTwoWidth = 40;
// The sum's nineteen items still fit beside the draw on a 1024-pixel screen.
constexpr int itemWidth = 36;

} // namespace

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
            QString::fromUtf8(tables::conditionNames[static_cast<std::size_t>(group)]));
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
    connect(m_groups, &QComboBox::currentIndexChanged, this, &TrendWindow::chartChosenGroup);
    connect(m_copy, &QPushButton::clicked, this, &TrendWindow::copyCells);
    connect(copyAction, &QAction::triggered, this, &TrendWindow::copyCells);
}

void TrendWindow::showDraws(const QString &memo, engine::DrawOrder order)
{
    m_order = order;
    engine::DrawList draws = engine::readDraws(toCodePage(memo, engine::TextBox::Memo));
    const auto group = static_cast<engine::Group>(m_groups->currentIndex());
    engine::GroupTrend trend = engine::groupTrend(draws, order, group);
    m_model->setTrend(std::move(draws), std::move(trend));
    showChart();
    if (m_model->drawRowCount() > 0) {
        // The newest draw and the figures under it are what a player looks at first.
        m_table->scrollToBottom();
        // The keyboard starts on the newest draw; nothing is selected, so "复制" takes it all.
        m_table->selectionModel()->setCurrentIndex(
            m_model->index(m_model->drawRowCount() - 1, TrendModel::FirstItemColumn),
            QItemSelectionModel::NoUpdate);
        // The arrow keys walk the chart at once.
        m_table->setFocus();
    }
    show();
    raise();
    activateWindow();
}

void TrendWindow::chartChosenGroup()
{
    // The same draws stay in view under the other group's items, to compare them.
    const int scrolled = m_table->verticalScrollBar()->value();
    const QModelIndex current = m_table->currentIndex();
    const auto group = static_cast<engine::Group>(m_groups->currentIndex());
    m_model->setTrend(engine::groupTrend(m_model->draws(), m_order, group));
    showChart();
    if (current.isValid()) {
        m_table->selectionModel()->setCurrentIndex(
            m_model->index(current.row(), std::min(current.column(), m_model->columnCount() - 1)),
            QItemSelectionModel::NoUpdate);
    }
    m_table->verticalScrollBar()->setValue(scrolled);
}

void TrendWindow::showChart()
{
    const engine::GroupTrend &trend = m_model->trend();
    const bool any = trend.rowCount() > 0;
    m_pages->setCurrentWidget(any ? static_cast<QWidget *>(m_table) : m_empty);
    if (any) {
        QHeaderView *header = m_table->horizontalHeader();
        header->resizeSection(TrendModel::NameColumn, nameWidth);
        header->resizeSection(TrendModel::DigitsColumn, digitsWidth);
        header->resizeSection(TrendModel::LastTwoColumn, lastTwoWidth);
        // An item's column is as wide as its figures: a chance such as "3.2×10⁻⁸" is wider
        // than any absence. Only the rows under the draws are measured, never the draws.
        const QFontMetrics metrics(m_table->font());
        for (int column = TrendModel::FirstItemColumn; column < m_model->columnCount(); ++column) {
            int width = itemWidth;
            for (int figure = 0; figure < TrendModel::FigureCount; ++figure) {
                const QModelIndex index = m_model->index(
                    m_model->figureRow(static_cast<TrendModel::Figure>(figure)), column);
                width = std::max(width, metrics.horizontalAdvance(index.data().toString()) + 10);
            }
            header->resizeSection(column, width);
        }
    }
    if (!any) {
        m_test->clear();
    } else if (!trend.itemsSplitNumbers()) {
        m_test->setText(QStringLiteral("卡方检验不适用：本组一个号码可落在两项（如 34 既算 3 又算 "
                                       "4），各项次数之和不等于期数。"));
    } else if (const std::optional<engine::ChiSquare> &test = trend.chiSquare()) {
        // A p below 0.05 turns up by chance in one group of twenty, so among thirteen groups it
        // says little; far below that, pasted draws are more likely wrong than the draw unfair.
        const double p = test->pValue;
        m_test->setText(
            QStringLiteral("卡方检验：χ² = %1，自由度 %2，p %3（%4）")
                .arg(QString::number(test->statistic, 'f', 1))
                .arg(test->degreesOfFreedom)
                .arg(p < 0.001 ? QStringLiteral("< 0.001")
                               : QStringLiteral("= ") + QString::number(p, 'g', 2))
                .arg(p >= 0.05
                         ? QStringLiteral("与随机相符：各项次数的起伏在纯随机开奖的正常范围内")
                     : p >= 0.001
                         ? QStringLiteral("随机开奖时少见，但十三组都看时偶有一组这样也属平常")
                         : QStringLiteral("纯随机开奖几乎不会这样，请看开奖号码是否贴错或重复")));
    } else {
        m_test->setText(QStringLiteral("卡方检验：期数太少，有的项理论次数不到 5 次，不做检验。"));
    }
}

void TrendWindow::copyCells()
{
    QModelIndexList cells = m_table->selectionModel()->selectedIndexes();
    QApplication::clipboard()->setText(m_model->copiedText(cells));
}
