// SPDX-License-Identifier: MIT
#include "ui/history/trendmodel.h"

#include "ui/history/historytext.h"
#include "ui/history/historyviews.h"
#include "ui/tables/windowtables.h"
#include "ui/text/codepage.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include <array>
#include <cmath>

namespace {

// Serves a table view from one chart, which setChart() swaps in whole together with the captions
// and group word derived from it. A request to data() is split by row: rows below the draw count
// go to drawData(), the rest become a figure and go to figureData(). Both then split by column,
// the fixed columns first and the group's items after them. The row count, the figure offset and
// the cell lookups all read the same chart, so they stay in step only while it changes inside a
// model reset.
const std::array<const char *, TrendModel::FigureCount> figureNames{
    "出现次数", "理论次数", "当前遗漏", "当前遗漏概率", "最长遗漏", "最长遗漏概率",
};

// Indexed by the Figure enum like the names above: an entry moved in one place must move in all
// three, or a row shows another figure's words.
const std::array<const char *, TrendModel::FigureCount> figureExplanations{
    "每一项在这些期中出现的次数",
    "纯随机开奖时每一项平均出现的次数：它占 100 个号码的比例乘期数",
    "每一项最近一次出现之后又开了几期，一次都没出现时是全部期数",
    "纯随机开奖时，一项连续当前遗漏这么多期不出现的机会",
    "每一项在这些期中最长连续几期没有出现",
    "纯随机开奖时，这么多期中一项最长遗漏至少这么长的机会；期数越多，长遗漏越平常",
};

QString figureName(TrendModel::Figure figure)
{
    return QString::fromUtf8(figureNames[static_cast<std::size_t>(figure)]);
}

// The group's own word, the row label of its check group: "十位" of "定位胆 十位", "和值".
QString groupWord(engine::Group group)
{
    const QString name = QString::fromUtf8(tables::conditionNames[static_cast<std::size_t>(group)]);
    // A name without a space is its own last section and comes back whole.
    return name.section(u' ', -1);
}

const QColor absenceColour(0x80, 0x80, 0x80);
const QColor figureBackground(0xea, 0xf0, 0xf8);

} // namespace

TrendModel::TrendModel(QObject *parent)
    : QAbstractTableModel(parent)
{}

void TrendModel::setChart(engine::TrendChart chart)
{
    // Views drop their indexes and sizes at the reset, which is needed because another group
    // changes the number of columns and other draws the number of rows.
    beginResetModel();
    m_chart = std::move(chart);
    // Read from m_chart, not from the parameter, which has just been moved from.
    m_captions = tables::itemCaptions(m_chart.trend.group());
    m_groupWord = groupWord(m_chart.trend.group());
    endResetModel();
}

QString TrendModel::figureText(const engine::ItemTrend &figures, Figure figure)
{
    switch (figure) {
    case Appearances:
        return QString::number(figures.appearances);
    case Expected:
        return QString::number(figures.expected, 'f', 1);
    case CurrentAbsence:
        return QString::number(figures.currentAbsence);
    case CurrentAbsenceChance:
        return probabilityText(figures.currentAbsenceChance);
    case LongestAbsence:
        return QString::number(figures.longestAbsence);
    case LongestAbsenceChance:
        return probabilityText(figures.longestAbsenceChance);
    // FigureCount is a count, not a figure; it is listed so that the switch covers the whole enum,
    // and it yields an empty text.
    case FigureCount:
        break;
    }
    return {};
}

int TrendModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, hence 0 under a valid parent. Without draws the figure rows go
    // too; with 100 draws there are 106 rows.
    if (parent.isValid() || m_chart.trend.rowCount() == 0)
        return 0;
    return m_chart.trend.rowCount() + FigureCount;
}

int TrendModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : FirstItemColumn + m_chart.trend.itemCount();
}

QString TrendModel::itemName(int item) const
{
    // value() gives an empty caption for an item out of range instead of failing.
    return m_groupWord + u' ' + m_captions.value(item);
}

QVariant TrendModel::data(const QModelIndex &index, int role) const
{
    // Turns away invalid indexes and those of another model or outside the table, so the lookups
    // below can use row and column unchecked.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    // A screen reader reads the tooltip's sentence as the cell's description.
    if (role == Qt::AccessibleDescriptionRole)
        role = Qt::ToolTipRole;
    const int row = index.row();
    if (row < drawRowCount())
        return drawData(row, index.column(), role);
    // With 100 draws, row 100 becomes figure 0, Appearances, and row 105 becomes figure 5,
    // LongestAbsenceChance.
    return figureData(static_cast<Figure>(row - drawRowCount()), index.column(), role);
}

QVariant TrendModel::drawData(int row, int column, int role) const
{
    const engine::Draw &draw =
        m_chart.draws->draws[static_cast<std::size_t>(m_chart.trend.drawAt(row))];
    if (column < FirstItemColumn) {
        QString text;
        if (column == NameColumn)
            text = drawName(draw);
        else if (column == DigitsColumn)
            text = fromCodePage(draw.text());
        else
            text = QStringLiteral("%1").arg(draw.number(), 2, 10, QLatin1Char('0'));
        switch (role) {
        case Qt::DisplayRole:
            return text;
        case Qt::AccessibleTextRole:
            // The name speaks for itself; the digits are read out after their column header, so
            // that a listener can tell the two columns apart.
            return column == NameColumn
                       ? text
                       : headerData(column, Qt::Horizontal).toString() + u' ' + text;
        case Qt::ToolTipRole:
            // One pass over the pattern: a name may hold "%2" itself.
            return column == NameColumn
                       ? QStringLiteral("%1：从最早一期数起第 %2 期，在开奖号码的第 %3 行")
                             .arg(text, QString::number(row + 1), QString::number(draw.line))
                       : QVariant();
        case Qt::TextAlignmentRole:
            return column == NameColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                        : QVariant(Qt::AlignCenter);
        default:
            return {};
        }
    }
    const int item = column - FirstItemColumn;
    const bool marked = m_chart.trend.marked(row, item);
    const int absence = m_chart.trend.absence(row, item);
    switch (role) {
    case Qt::DisplayRole:
        return marked ? m_captions.value(item) : QString::number(absence);
    case MarkedRole:
        return marked;
    case Qt::AccessibleTextRole:
        return marked ? itemName(item) + QStringLiteral("：中")
                      : itemName(item) + QStringLiteral("：遗漏 %1").arg(absence);
    case Qt::ToolTipRole:
        // The number is filled in first: it holds digits only, so it cannot bring in a placeholder
        // that the next arg() would replace.
        return marked ? QStringLiteral("本期后二 %1 落在“%2”")
                            .arg(draw.number(), 2, 10, QLatin1Char('0'))
                            .arg(itemName(item))
                      : QStringLiteral("“%1”已连续 %2 期没有出现（含本期）")
                            .arg(itemName(item))
                            .arg(absence);
    case Qt::TextAlignmentRole:
        return QVariant(Qt::AlignCenter);
    case Qt::ForegroundRole:
        // An empty variant leaves the colour to the view; TrendDelegate paints marked cells in
        // white itself.
        return marked ? QVariant() : QVariant(QBrush(absenceColour));
    default:
        return {};
    }
}

QVariant TrendModel::figureData(Figure figure, int column, int role) const
{
    if (column < FirstItemColumn) {
        // Only the name column carries text in a figure row; the two digit columns stay blank but
        // keep the background.
        const QString text = column == NameColumn ? figureName(figure) : QString();
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return text;
        case Qt::ToolTipRole:
            return column == NameColumn
                       ? QString::fromUtf8(figureExplanations[static_cast<std::size_t>(figure)])
                       : QString();
        case Qt::BackgroundRole:
            return QBrush(figureBackground);
        case Qt::TextAlignmentRole:
            return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return {};
        }
    }
    const int item = column - FirstItemColumn;
    const engine::ItemTrend &figures = m_chart.trend.item(item);
    const int draws = drawRowCount();
    const QString name = itemName(item);
    switch (role) {
    case Qt::DisplayRole:
        return figureText(figures, figure);
    case Qt::AccessibleTextRole:
        return name + u' ' + figureName(figure) + u' ' + figureText(figures, figure);
    case Qt::ToolTipRole:
        switch (figure) {
        case Appearances:
            return QStringLiteral("“%1”在这 %2 期中出现了 %3 次")
                .arg(name)
                .arg(draws)
                .arg(figures.appearances);
        case Expected:
            return QStringLiteral("“%1”占 100 个号码中的 %2 个，纯随机开奖时 %3 期平均出现 %4 次")
                .arg(name)
                .arg(std::lround(figures.share * 100))
                .arg(draws)
                .arg(QString::number(figures.expected, 'f', 1));
        case CurrentAbsence:
            // With no appearance there is no last one to count from, so the sentence speaks of all
            // the draws instead.
            return figures.appearances == 0
                       ? QStringLiteral("“%1”在这 %2 期中从未出现").arg(name).arg(draws)
                       : QStringLiteral("“%1”最近一次出现之后，又开了 %2 期")
                             .arg(name)
                             .arg(figures.currentAbsence);
        case CurrentAbsenceChance:
            return QStringLiteral("纯随机开奖时，“%1”连续 %2 期不出现的机会是 %3")
                .arg(name)
                .arg(figures.currentAbsence)
                .arg(probabilityText(figures.currentAbsenceChance));
        case LongestAbsence:
            return QStringLiteral("“%1”在这 %2 期中最长连续 %3 期没有出现")
                .arg(name)
                .arg(draws)
                .arg(figures.longestAbsence);
        case LongestAbsenceChance:
            return QStringLiteral("纯随机开奖时，%1 期中“%2”最长遗漏达到 %3 期或更长的机会是 %4")
                .arg(draws)
                .arg(name)
                .arg(figures.longestAbsence)
                .arg(probabilityText(figures.longestAbsenceChance));
        case FigureCount:
            break;
        }
        return {};
    case Qt::TextAlignmentRole:
        return QVariant(Qt::AlignCenter);
    case Qt::BackgroundRole:
        return QBrush(figureBackground);
    default:
        return {};
    }
}

QVariant TrendModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and sections outside the table fall to the base class, which numbers them
    // from 1 for display. Past this line the section is a real column, so the item worked out
    // below is in range.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case NameColumn:
        if (role == Qt::DisplayRole)
            return QStringLiteral("名称");
        if (role == Qt::ToolTipRole)
            return QStringLiteral("开奖号码前面的文字（期号、日期），没有时是它在开奖号码中的行");
        return {};
    case DigitsColumn:
        if (role == Qt::DisplayRole)
            return QStringLiteral("五位");
        if (role == Qt::ToolTipRole)
            return QStringLiteral("这一期开出的五位号码");
        return {};
    case LastTwoColumn:
        if (role == Qt::DisplayRole)
            return QStringLiteral("后二");
        if (role == Qt::ToolTipRole)
            return QStringLiteral("五位号码的最后两位，本工具只看这两位");
        return {};
    default:
        break;
    }
    // The three fixed columns have all returned above, so this is never negative.
    const int item = section - FirstItemColumn;
    if (role == Qt::DisplayRole)
        return m_captions.value(item);
    if (role == Qt::AccessibleTextRole)
        return itemName(item);
    if (role == Qt::ToolTipRole)
        return QStringLiteral(
                   "“%1”：占 100 个号码中的 %2 个。有色格是它出现的期，其余格是它已遗漏的期数")
            .arg(itemName(item))
            .arg(std::lround(m_chart.trend.item(item).share * 100));
    return {};
}

QString TrendModel::copiedText(const QModelIndexList &cells) const
{
    return cellsText(*this, cells);
}
