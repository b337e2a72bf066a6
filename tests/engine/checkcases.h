// SPDX-License-Identifier: MIT
#pragma once

#include "engine/codepage.h"
#include "engine/filterrun.h"
#include "engine/groupitems.h"

#include <QString>

#include <random>
#include <string>

// The memo text and the schemes that the tests of the reader of draws, the chance figure and
// the check share.

// Returns the text in the code page, as the window hands a memo to the engine.
inline std::string gbk(const QString &text)
{
    return engine::toCodePage(text.toStdU16String(), engine::TextBox::Memo);
}

// A tens-digit banker keeping 0-4 and, with `units`, a units-digit banker keeping 0-4: the
// first keeps half the numbers, both a quarter.
inline engine::FilterInputs lowBankers(bool units)
{
    using namespace engine;
    FilterInputs inputs;
    inputs.group(Group::Decade).checked = {true, true, true, true, true};
    if (units)
        inputs.group(Group::Entries).checked = {true, true, true, true, true};
    return inputs;
}

// A scheme of random conditions: some groups keeping or excluding random items, the entries
// filled now and then, most often with a previous draw.
inline engine::FilterInputs randomScheme(std::mt19937 &random)
{
    using namespace engine;
    FilterInputs inputs;
    std::bernoulli_distribution sometimes(0.3);
    std::uniform_int_distribution<int> digit(0, 9);
    auto digits = [&](int count) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += char('0' + digit(random));
        return text;
    };
    for (int g = 0; g < groupCount; ++g) {
        if (!sometimes(random))
            continue;
        GroupInput &group = inputs.groups[std::size_t(g)];
        group.checked.assign(std::size_t(groupItemCount(Group(g))), false);
        for (std::size_t i = 0; i < group.checked.size(); ++i)
            group.checked[i] = std::bernoulli_distribution(0.6)(random);
        group.mode = sometimes(random) ? Switch::Exclude : Switch::Keep;
    }
    if (sometimes(random))
        inputs.summation = digits(3);
    if (sometimes(random))
        inputs.oppositeDiff = {digits(2), Switch::Exclude};
    if (sometimes(random))
        inputs.junkB = digits(2) + "," + digits(2);
    if (std::bernoulli_distribution(0.7)(random))
        inputs.preHM = digits(5);
    return inputs;
}
