// SPDX-License-Identifier: MIT
#include "ui/history/planmodel.h"

#include "ui/history/columnheaders.h"
#include "ui/history/historytext.h"
#include "ui/text/codepage.h"
#include "ui/text/moneytext.h"

#include <QBrush>
#include <QColor>

#include <array>
#include <cstdlib>

namespace {

// Reads and checks a memo's draws, and writes a plan's steps and its play over those draws as two
// read-only tables. checkDraws() gives the draws that a PlayedPlan refers to. PlanStepModel keeps
// its own plan, while PlayRecordModel shares the play, whose entries point into the checked draws
// by index. In both models a setter swaps the data inside a model reset, and data() takes a cell's
// words from text() for display and for screen readers alike. The header arrays are indexed by the
// models' Column values, so their order must match.
const std::array<const char *, PlanStepModel::ColumnCount> stepHeaders{
    "期",       "倍数",   "本期投入",       "累计投入",         "中奖奖金",
    "中奖利润", "利润率", "到达此期的机会", "首中于此期的机会",
};
// Same order as stepHeaders. An entry too many does not compile, but one too few does, and leaves
// a null pointer at the end.
const std::array<const char *, PlanStepModel::ColumnCount> stepHeaderTips{
    "计划的第几期",
    "这一期投几倍",
    "这一期投入的钱：注数 × 单注金额 × 倍数（元）",
    "从第 1 期到这一期一共投入的钱（元）",
    "这一期中了拿到的奖金：单注奖金 × 倍数（元）",
    "这一期中了之后的净赚：中奖奖金 − 累计投入（元）",
    "中奖利润占累计投入的百分比，舍去而不进位",
    "前面各期都不中、计划走到这一期的机会",
    "计划恰好在这一期第一次中的机会",
};

const std::array<const char *, PlayRecordModel::ColumnCount> recordHeaders{
    "名称", "开奖", "注数", "期", "倍数", "投入", "结果", "余额",
};
const std::array<const char *, PlayRecordModel::ColumnCount> recordHeaderTips{
    "开奖号码前面的文字（期号、日期），没有时是它在开奖号码中的行",
    "这一期五位号码的最后两位",
    "方案这一期留下的号码个数，也就是这一期投的注数",
    "这一期是计划的第几期",
    "这一期投几倍",
    "这一期投入的钱（元）",
    "中：中了，计划从第 1 期重新开始；不中：下一期进入计划的下一期；爆：计划到头也没中，"
    "或这一期的倍数投不出；不投：方案这一期一注不留",
    "演示开始以来的奖金减投入（元）",
};

const QColor winColour(0x1b, 0x6e, 0x20);
const QColor bustColour(0xb0, 0x20, 0x20);

// Hundredths of a percent as a percent with two decimals, "12.34%".
QString percentText(std::int64_t hundredths)
{
    // The sign is written apart from the digits because the division would lose it: -50 / 100 is
    // 0, yet the text must be "-0.50%". The remainder is padded to two digits, so 1205 gives
    // "12.05%" and not "12.5%".
    const std::int64_t magnitude = std::llabs(hundredths);
    return QStringLiteral("%1%2.%3%")
        .arg(hundredths < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

// Why a plan busted on a draw.
QString bustReason(const engine::PlayedDraw &played)
{
    // Only None stands for a bust after a stake that missed; under the other limits nothing was
    // staked on the draw.
    switch (played.limit) {
    case engine::StepLimit::None:
        return QStringLiteral("计划的最后一期也没中：这一轮爆了");
    case engine::StepLimit::NoProfit:
        return QStringLiteral("按这一期的注数，投多少倍中了也达不到目标：没有投注，这一轮爆了");
    case engine::StepLimit::OverCap:
        // The record leaves the multiplier blank when nothing was staked, so this text is where
        // the refused multiplier can be read.
        return QStringLiteral("计划第 %1 期要投 %2 倍，超过倍数上限：没有投注，这一轮爆了")
            .arg(played.step)
            .arg(played.multiplier);
    case engine::StepLimit::OverOutlay:
        return QStringLiteral("计划第 %1 期的累计投入将超过一万亿元：没有投注，这一轮爆了")
            .arg(played.step);
    }
    return {};
}

// The text of leftColumn goes to the left and the others to the right, so that figures line up; -1
// matches no column and puts them all to the right.
QVariant alignment(int column, int leftColumn)
{
    return column == leftColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                : QVariant(Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

CheckedDraws checkDraws(const engine::FilterInputs &scheme, const QString &memo,
                        engine::DrawOrder order)
{
    CheckedDraws checked;
    // The draws must be read before the check, which works on them; both stay together in the
    // result, so indices into the draws remain valid for whoever holds it.
    checked.draws = engine::readDraws(toCodePage(memo, engine::TextBox::Memo));
    checked.check = engine::checkScheme(scheme, checked.draws, order);
    return checked;
}

// Used by the record's result column and by the chart's tooltip, so that both name an outcome with
// the same word.
QString playedKindText(engine::PlayedKind kind)
{
    switch (kind) {
    case engine::PlayedKind::NoBet:
        return QStringLiteral("不投");
    case engine::PlayedKind::Miss:
        return QStringLiteral("不中");
    case engine::PlayedKind::Win:
        return QStringLiteral("中");
    case engine::PlayedKind::Bust:
        return QStringLiteral("爆");
    }
    return {};
}

PlanStepModel::PlanStepModel(QObject *parent)
    : QAbstractTableModel(parent)
{}

void PlanStepModel::setPlan(engine::StakingPlan plan)
{
    beginResetModel();
    // The plan may only change between the two reset calls: they make the views drop their indexes
    // and ask for the row count again.
    m_plan = std::move(plan);
    endResetModel();
}

int PlanStepModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a table have no rows beneath them.
    return parent.isValid() ? 0 : static_cast<int>(m_plan.steps().size());
}

int PlanStepModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// The default stands for FirstHitColumn. A column added to the enum needs its own case, or it
// would show the chance of the first hit.
QString PlanStepModel::text(const engine::PlanStep &step, int column) const
{
    switch (column) {
    case StepColumn:
        return QString::number(step.step);
    case MultiplierColumn:
        return QString::number(step.multiplier);
    case StakeColumn:
        return moneyText(step.stake);
    case OutlayColumn:
        return moneyText(step.outlay);
    case PrizeColumn:
        return moneyText(step.prize);
    case ProfitColumn:
        return moneyText(step.profit);
    case ProfitRateColumn:
        return percentText(step.profitRate);
    case ReachColumn:
        return probabilityText(step.reach);
    default:
        return probabilityText(step.firstHit);
    }
}

QVariant PlanStepModel::data(const QModelIndex &index, int role) const
{
    // Turns away indexes that are invalid, out of range or of another model, so row and column can
    // index the steps and header arrays below unchecked.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const engine::PlanStep &step = m_plan.steps()[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return text(step, column);
    case Qt::AccessibleTextRole:
        // The column's header goes before the figure, so that a cell read out on its own still
        // says what it is, as in "倍数 3".
        return QString::fromUtf8(stepHeaders[static_cast<std::size_t>(column)]) + u' ' +
               text(step, column);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return QString::fromUtf8(stepHeaderTips[static_cast<std::size_t>(column)]);
    case Qt::TextAlignmentRole:
        return alignment(column, -1);
    case Qt::ForegroundRole:
        // A negative profit means that even a win on this step does not bring back what was staked
        // up to it.
        if (column == ProfitColumn && step.profit < 0)
            return QBrush(bustColour);
        return {};
    default:
        return {};
    }
}

QVariant PlanStepModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return columnHeaderData(*this, stepHeaders, stepHeaderTips, section, orientation, role);
}

PlayRecordModel::PlayRecordModel(QObject *parent)
    : QAbstractTableModel(parent)
{}

void PlayRecordModel::setPlay(std::shared_ptr<const PlayedPlan> played)
{
    beginResetModel();
    m_played = std::move(played);
    endResetModel();
}

QString PlayRecordModel::drawNameAt(int row) const
{
    // Goes by way of the played draw, because a row counts draws in the order played while
    // played.draw is the place in the memo's list, which is read without regard to time order. The
    // caller must have set a play and pass a row within rowCount().
    const engine::PlayedDraw &played = m_played->play.draws()[static_cast<std::size_t>(row)];
    return drawName(m_played->checked->draws.draws[static_cast<std::size_t>(played.draw)]);
}

int PlayRecordModel::rowCount(const QModelIndex &parent) const
{
    // Without a play there are no rows, so the index check in data() fails before m_played is
    // dereferenced.
    return parent.isValid() || !m_played ? 0 : static_cast<int>(m_played->play.draws().size());
}

int PlayRecordModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// A draw without a bet has no step, multiplier or stake of its own, nor has a plan that busted
// on a step it could not stake.
QString PlayRecordModel::text(const engine::PlayedDraw &played, int column) const
{
    // Asked of the stake and not of the kind, since a bust can be either: a last step staked and
    // missed, or a step that could not be staked.
    const bool staked = played.stake > 0;
    switch (column) {
    case LastTwoColumn:
        // Padded to two digits: 7 is written "07".
        return QStringLiteral("%1").arg(
            m_played->checked->draws.draws[static_cast<std::size_t>(played.draw)].number(), 2, 10,
            QLatin1Char('0'));
    case KeptColumn:
        return QString::number(played.kept);
    case StepColumn:
        // A bust without a stake still shows the step it failed on; only a draw without a bet
        // leaves this blank.
        return played.kind == engine::PlayedKind::NoBet ? QString() : QString::number(played.step);
    case MultiplierColumn:
        return staked ? QString::number(played.multiplier) : QString();
    case StakeColumn:
        return staked ? moneyText(played.stake) : QString();
    case ResultColumn:
        return playedKindText(played.kind);
    // Meant for BalanceColumn: data() answers NameColumn itself through drawNameAt() and never
    // passes it here.
    default:
        return moneyText(played.balance);
    }
}

QVariant PlayRecordModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const engine::PlayedDraw &played =
        m_played->play.draws()[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return column == NameColumn ? drawNameAt(index.row()) : text(played, column);
    case Qt::AccessibleTextRole:
        return QString::fromUtf8(recordHeaders[static_cast<std::size_t>(column)]) + u' ' +
               (column == NameColumn ? drawNameAt(index.row()) : text(played, column));
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        // On a bust the result cell tells why this round ended; every other cell gives its
        // column's general explanation.
        if (column == ResultColumn && played.kind == engine::PlayedKind::Bust)
            return bustReason(played);
        return QString::fromUtf8(recordHeaderTips[static_cast<std::size_t>(column)]);
    case Qt::TextAlignmentRole:
        return column == ResultColumn || column == LastTwoColumn ? QVariant(Qt::AlignCenter)
                                                                 : alignment(column, NameColumn);
    case Qt::ForegroundRole:
        // Colour goes to the result cell alone, for a win or a bust; misses and draws without a
        // bet keep the view's own text colour.
        if (column == ResultColumn && played.kind == engine::PlayedKind::Win)
            return QBrush(winColour);
        if (column == ResultColumn && played.kind == engine::PlayedKind::Bust)
            return QBrush(bustColour);
        return {};
    default:
        return {};
    }
}

QVariant PlayRecordModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return columnHeaderData(*this, recordHeaders, recordHeaderTips, section, orientation, role);
}
