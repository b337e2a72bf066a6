// SPDX-License-Identifier: MIT
#include "ui/history/killrulemodel.h"

#include "ui/history/columnheaders.h"
#include "ui/history/historytext.h"
#include "ui/tables/windowtables.h"

#include <QBrush>
#include <QColor>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

// Turns the engine's kill-rule scores into text, sort keys and colours for two Qt tables: one
// compares the rules, the other follows one rule draw by draw. KillRuleModel keeps a row-to-rule
// permutation in m_rules, and a cell is answered by mapping its row to a rule and reading that
// rule's record. setScores swaps the results in and then sorts again, so the last chosen order
// outlives new draws. ruleRecord prepares what KillRecordModel shows, and its verdicts point back
// into the draw list of the same ScoredDraws. Both models read their shared results without
// changing them, and report no rows until they have some.
const std::array<const char *, engine::killKindCount> kindNames{"杀上期", "杀最冷", "杀最热10",
                                                                "杀最热30"};
// "%1" stands for the group's name.
const std::array<const char *, engine::killKindCount> kindExplanations{
    "每期杀掉上一期后二落在的“%1”项",
    "每期杀掉“%1”中遗漏最久的一项（从没出现过的项从第一期算起）",
    "每期杀掉“%1”中最近 10 期出现最多的一项（不到 10 期时看全部）",
    "每期杀掉“%1”中最近 30 期出现最多的一项（不到 30 期时看全部）",
};

// Indexed by KillRuleModel::Column, as are the tips below, so the entries must keep the enum's
// order. A column added without an entry would leave a null pointer here and compile all the same.
const std::array<const char *, KillRuleModel::ColumnCount> ruleHeaders{
    "规律", "期数", "命中", "命中率", "平均注数", "期望命中", "z", "随机至少如此",
};
const std::array<const char *, KillRuleModel::ColumnCount> ruleHeaderTips{
    "检查组和杀法；点列名按这一列排序",
    "评分的期数：除最早一期外的每一期，都只用它之前的开奖决定杀哪些项",
    "杀号后留下的号码里有这一期后二的期数",
    "命中的期数占评分期数的比例",
    "杀号后平均每期留下几注（共 100 注）",
    "每期随机留下同样多的号码，平均能命中的期数：各期注数除以 100 再相加",
    "比随机多命中几个标准差：(命中 − 期望命中) ÷ 标准差。单独一条规律 2 以上少见，"
    "从 52 条里挑出最好的一条就平常得多",
    "每期随机留下同样多的号码，命中至少这么多期的概率，算法与验证报告相同",
};

const std::array<const char *, KillRecordModel::ColumnCount> recordHeaders{
    "名称", "后二", "杀", "注数", "结果",
};
const std::array<const char *, KillRecordModel::ColumnCount> recordHeaderTips{
    "开奖号码前面的文字（期号、日期），没有时是它在开奖号码中的行",
    "这一期五位号码的最后两位",
    "这条规律只用之前的开奖，为这一期杀掉的项",
    "杀号后留下的号码个数",
    "中：这一期的后二在留下的号码里；不中：被杀掉了",
};

const QColor hitColour(0x1b, 0x6e, 0x20);
const QColor missColour(0xb0, 0x20, 0x20);

// The group's numeric value is the index, so conditionNames must list its names in the order of
// engine::Group.
QString groupName(engine::Group group)
{
    return QString::fromUtf8(tables::conditionNames[static_cast<std::size_t>(group)]);
}

// Takes a fraction, not a percentage: 0.4567 gives "45.7%".
QString percent(double share)
{
    return QString::number(100 * share, 'f', 1) + u'%';
}

// The chance's order of magnitude, so that 3.2×10⁻⁸ sorts below 0.001 after it underflows.
double chanceKey(const engine::Probability &chance)
{
    // Zero has no logarithm; minus infinity puts it below every positive chance.
    if (chance.mantissa <= 0)
        return -std::numeric_limits<double>::infinity();
    // With mantissa 3.2 and exponent -8 the key is about -7.49, below the -3 of mantissa 1 and
    // exponent -3.
    return chance.exponent10 + std::log10(chance.mantissa);
}

} // namespace

RuleRecord ruleRecord(const engine::KillScores &scores, int rule)
{
    RuleRecord record;
    record.rule = rule;
    record.verdicts = scores.verdicts(rule);
    // Built from the verdicts stored just above, so the order of these two lines matters.
    record.track = engine::killTrack(record.verdicts);
    record.next = scores.nextKill(rule);
    return record;
}

QString killRuleName(int rule)
{
    const engine::KillRule which = engine::killRule(rule);
    return groupName(which.group) + u' ' +
           QString::fromUtf8(kindNames[static_cast<std::size_t>(which.kind)]);
}

QString killedItemsText(engine::Group group, std::uint32_t items)
{
    const QStringList captions = tables::itemCaptions(group);
    QStringList killed;
    for (int item = 0; item < captions.size(); ++item) {
        // For items = 40, binary 101000, bits 3 and 5 pass. A zero mask gives an empty text, and
        // bits beyond the last caption are ignored.
        if (items & (std::uint32_t{1} << item))
            killed << captions.at(item);
    }
    return killed.join(u'、');
}

KillRuleModel::KillRuleModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_rules(engine::killRuleCount)
{
    // Starts as rule order, and sort only ever replaces it with another permutation, so each rule
    // has exactly one row.
    std::iota(m_rules.begin(), m_rules.end(), 0);
}

void KillRuleModel::setScores(std::shared_ptr<const ScoredDraws> scored)
{
    beginResetModel();
    m_scored = std::move(scored);
    endResetModel();
    // Must follow the reset, because sort reads the new records. With no rows it returns early and
    // leaves m_rules as it was, still a full permutation.
    sort(m_sortColumn, m_sortOrder);
}

int KillRuleModel::rowOf(int rule) const
{
    const auto at = std::find(m_rules.begin(), m_rules.end(), rule);
    return at == m_rules.end() ? -1 : static_cast<int>(at - m_rules.begin());
}

int KillRuleModel::rowCount(const QModelIndex &parent) const
{
    // data and sortKey use m_scored without a null check; they rely on this zero row count to keep
    // valid indexes from existing.
    if (parent.isValid() || !m_scored || m_scored->scores.best() < 0)
        return 0;
    return engine::killRuleCount;
}

int KillRuleModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString KillRuleModel::text(const engine::KillRecord &record, int column) const
{
    switch (column) {
    case NameColumn:
        // data fills the name column from killRuleName and doesn't come here for it.
        return QString();
    case ScoredColumn:
        return QString::number(record.scored);
    case HitsColumn:
        return QString::number(record.hits);
    case HitRateColumn:
        return percent(record.hitRate);
    case AverageKeptColumn:
        return QString::number(record.averageKept, 'f', 1);
    case ExpectedColumn:
        return QString::number(record.expectedHits, 'f', 1);
    case ZColumn:
        return QString::number(record.z, 'f', 2);
    default:
        return probabilityText(record.chance);
    }
}

double KillRuleModel::sortKey(int rule, int column) const
{
    // Keys are the unrounded figures, so two rows that both show 1.23 can still be ordered by what
    // rounding hides.
    const engine::KillRecord &record = m_scored->scores.record(rule);
    switch (column) {
    case NameColumn:
        // The name column sorts by rule number, not alphabetically.
        return rule;
    case ScoredColumn:
        return double(record.scored);
    case HitsColumn:
        return double(record.hits);
    case HitRateColumn:
        return record.hitRate;
    case AverageKeptColumn:
        return record.averageKept;
    case ExpectedColumn:
        return record.expectedHits;
    case ZColumn:
        return record.z;
    default:
        return chanceKey(record.chance);
    }
}

QVariant KillRuleModel::data(const QModelIndex &index, int role) const
{
    // Also turns away rows out of range, which covers the state where m_scored is null.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int rule = ruleAt(index.row());
    const engine::KillRecord &record = m_scored->scores.record(rule);
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return column == NameColumn ? killRuleName(rule) : text(record, column);
    case SortRole:
        return sortKey(rule, column);
    case Qt::AccessibleTextRole:
        return column == NameColumn
                   ? killRuleName(rule)
                   : QString::fromUtf8(ruleHeaders[static_cast<std::size_t>(column)]) + u' ' +
                         text(record, column);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        if (column != NameColumn)
            return QString::fromUtf8(ruleHeaderTips[static_cast<std::size_t>(column)]);
        return QString::fromUtf8(kindExplanations[static_cast<std::size_t>(record.rule.kind)])
            .arg(groupName(record.rule.group));
    case Qt::TextAlignmentRole:
        return column == NameColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                    : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant KillRuleModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return columnHeaderData(*this, ruleHeaders, ruleHeaderTips, section, orientation, role);
}

void KillRuleModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ColumnCount)
        return;
    // Remembered even when the table is empty, so a sort asked for before any scores arrive is
    // applied by the next setScores.
    m_sortColumn = column;
    m_sortOrder = order;
    if (rowCount() == 0)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Read after the signal, since selection models and proxies may create persistent indexes in
    // answer to it.
    const QModelIndexList before = persistentIndexList();
    std::vector<int> rules(engine::killRuleCount);
    std::iota(rules.begin(), rules.end(), 0);
    const auto key = [this, column](int rule) {
        return sortKey(rule, column);
    };
    // Each way round from rule order, so that equal figures keep it.
    if (order == Qt::AscendingOrder)
        std::stable_sort(rules.begin(), rules.end(),
                         [&key](int a, int b) { return key(a) < key(b); });
    else
        std::stable_sort(rules.begin(), rules.end(),
                         [&key](int a, int b) { return key(a) > key(b); });
    // The inverse of the new order: rules {2, 0, 1} give rows {1, 2, 0}, so rule 2 is found at row
    // 0.
    std::vector<int> rowOfRule(engine::killRuleCount);
    for (int row = 0; row < engine::killRuleCount; ++row)
        rowOfRule[static_cast<std::size_t>(rules[static_cast<std::size_t>(row)])] = row;
    QModelIndexList after;
    after.reserve(before.size());
    // ruleAt must still see the old order here, so m_rules is replaced only after this loop. Each
    // persistent index then moves with its rule, and the selection stays on the same rule instead
    // of the same row.
    for (const QModelIndex &index : before)
        after << createIndex(rowOfRule[static_cast<std::size_t>(ruleAt(index.row()))],
                             index.column());
    m_rules = std::move(rules);
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

KillRecordModel::KillRecordModel(QObject *parent)
    : QAbstractTableModel(parent)
{}

void KillRecordModel::setRecord(std::shared_ptr<const ScoredDraws> scored,
                                std::shared_ptr<const RuleRecord> record)
{
    beginResetModel();
    // Either pointer being null clears both, so a non-null m_record implies a non-null m_scored;
    // the row count tests only m_record.
    m_scored = record ? std::move(scored) : nullptr;
    m_record = m_scored ? std::move(record) : nullptr;
    if (m_record)
        m_group = engine::killRule(m_record->rule).group;
    endResetModel();
}

QString KillRecordModel::drawNameAt(int row) const
{
    // A row counts verdicts, not draws; verdict.draw gives the position in the draw list. The row
    // must be in range and a record must be set, as nothing is checked here.
    const engine::KillVerdict &verdict = m_record->verdicts[static_cast<std::size_t>(row)];
    return drawName(m_scored->draws.draws[static_cast<std::size_t>(verdict.draw)]);
}

int KillRecordModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_record ? 0 : static_cast<int>(m_record->verdicts.size());
}

int KillRecordModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant KillRecordModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const engine::KillVerdict &verdict = m_record->verdicts[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        QString text;
        switch (column) {
        case NameColumn:
            // Returned at once, so the accessible text of a name carries no column heading, unlike
            // the other cells.
            return drawNameAt(index.row());
        case LastTwoColumn:
            // Padded to two digits, so 7 reads "07".
            text = QStringLiteral("%1").arg(
                m_scored->draws.draws[static_cast<std::size_t>(verdict.draw)].number(), 2, 10,
                QLatin1Char('0'));
            break;
        case KilledColumn:
            text = killedItemsText(m_group, verdict.killed);
            break;
        case KeptColumn:
            text = QString::number(verdict.kept);
            break;
        default:
            text = verdict.hit ? QStringLiteral("中") : QStringLiteral("不中");
            break;
        }
        if (role == Qt::DisplayRole)
            return text;
        return QString::fromUtf8(recordHeaders[static_cast<std::size_t>(column)]) + u' ' + text;
    }
    switch (role) {
    case Qt::TextAlignmentRole:
        return column == NameColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                    : QVariant(Qt::AlignCenter);
    case Qt::ForegroundRole:
        // Only the result cell is coloured; the others keep the view's own text colour.
        if (column == HitColumn)
            return QBrush(verdict.hit ? hitColour : missColour);
        return {};
    default:
        return {};
    }
}

QVariant KillRecordModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Passes this model's own arrays, which follow KillRecordModel::Column; that enum shares only
    // its first name and position with the rule table's.
    return columnHeaderData(*this, recordHeaders, recordHeaderTips, section, orientation, role);
}
