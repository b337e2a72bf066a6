// SPDX-License-Identifier: MIT
#include "ui/schemetext.h"

#include "engine/filterrun.h"
#include "engine/resulttext.h"
#include "ui/codepage.h"
#include "ui/windowtables.h"

#include <QStringList>

namespace {

QString modeWord(engine::Switch mode)
{
    return tables::keepExcludeCaptions().at(static_cast<int>(mode));
}

// The ticked items by their captions: with "保留" the numbers that land on them stay, with
// "排除" they go.
QString groupHolding(const engine::FilterInputs &inputs, engine::Group group)
{
    const engine::GroupInput &input = inputs.group(group);
    const QStringList captions = tables::itemCaptions(group);
    QStringList ticked;
    for (int i = 0; i < captions.size() && i < static_cast<int>(input.checked.size()); ++i) {
        if (input.checked[static_cast<std::size_t>(i)])
            ticked << captions.at(i);
    }
    return modeWord(input.mode) + u' ' + ticked.join(u' ');
}

// An entry as the run reads it, on one line: a pasted line break would split the condition's
// line, and like any character that is not a digit it matches no value, as a blank does not.
QString entryText(const std::string &text)
{
    QString shown = fromCodePage(text);
    for (QChar &c : shown) {
        if (c.unicode() < 0x20)
            c = u' ';
    }
    return shown;
}

// The entries as the run matched them: after the clean-up, and an empty one (which holds every
// value) left out.
QString summationDifferenceHolding(const engine::FilterInputs &inputs,
                                   const engine::FilterResult &result)
{
    const std::string &summation = result.summation ? *result.summation : inputs.summation;
    const std::string &difference = result.difference ? *result.difference : inputs.difference;
    QStringList parts;
    if (!summation.empty())
        parts << QStringLiteral("和 ") + entryText(summation);
    if (!difference.empty())
        parts << QStringLiteral("差 ") + entryText(difference);
    return modeWord(inputs.summationDifferenceMode) + u' ' + parts.join(QStringLiteral("，"));
}

QString entryHolding(const engine::EntryInput &entry)
{
    return modeWord(entry.mode) + u' ' + entryText(entry.text);
}

// Only the two-digit tokens of the junk memos can match a number; they are all written out,
// however long the memos are.
QString junkHolding(const engine::NumberSet &junk)
{
    std::string numbers;
    for (int n = 0; n < 100; ++n) {
        if (!junk.test(static_cast<std::size_t>(n)))
            continue;
        if (!numbers.empty())
            numbers += ' ';
        numbers += engine::twoDigits(n);
    }
    return modeWord(engine::Switch::Exclude) + u' ' +
           (numbers.empty() ? QStringLiteral("无") : fromCodePage(numbers));
}

QString holding(const engine::FilterInputs &inputs, const engine::FilterResult &result,
                int position)
{
    if (position < engine::groupCount)
        return groupHolding(inputs, engine::Group(position));
    switch (position) {
    case engine::ConditionSummationDifference:
        return summationDifferenceHolding(inputs, result);
    case engine::ConditionOppositeSum:
        return entryHolding(inputs.oppositeSum);
    case engine::ConditionOppositeDiff:
        return entryHolding(inputs.oppositeDiff);
    case engine::ConditionJunk:
        return junkHolding(result.breakdown.conditions[engine::ConditionJunk].rejected);
    default:
        break;
    }
    // The previous draw is active only when its entry starts with five digits, the ones the
    // run reads; anything after them is ignored.
    return fromCodePage(std::string_view(inputs.preHM).substr(0, 5));
}

} // namespace

QString schemeText(const engine::FilterInputs &inputs, const engine::FilterResult &result)
{
    QStringList lines{tables::schemeHeading()};
    for (int position = 0; position < engine::conditionCount; ++position) {
        if (result.breakdown.conditions[static_cast<std::size_t>(position)].active)
            lines << QString::fromUtf8(tables::conditionNames[static_cast<std::size_t>(position)]) +
                         QStringLiteral("：") + holding(inputs, result, position);
    }
    if (lines.size() == 1)
        lines << tables::nothingActiveText();
    const int count = static_cast<int>(result.survivors.size());
    return lines.join(u'\n') + u'\n' + fromCodePage(engine::resultText(result.survivors)) +
           fromCodePage(engine::countLine(count)) + u'\n';
}
