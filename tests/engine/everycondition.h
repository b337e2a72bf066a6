// SPDX-License-Identifier: MIT
#pragma once

#include "engine/filterrun.h"
#include "engine/groupitems.h"

// Every one of the eighteen conditions active, each deciding about some numbers: every other
// item ticked and odd groups excluding, both sum-difference entries (the summation entry to be
// cleaned), both opposite-code entries, junk in both notations and a previous draw. The
// benchmarks time runs on it and the tests hold the run against its breakdown.
inline engine::FilterInputs everyConditionActive()
{
    using namespace engine;
    FilterInputs inputs;
    for (int g = 0; g < groupCount; ++g) {
        auto &group = inputs.groups[static_cast<std::size_t>(g)];
        group.checked.assign(static_cast<std::size_t>(groupItemCount(Group(g))), false);
        for (std::size_t i = 0; i < group.checked.size(); i += 2)
            group.checked[i] = true;
        group.mode = g % 2 ? Switch::Exclude : Switch::Keep;
    }
    inputs.summation = "1234";
    inputs.difference = "02468";
    inputs.oppositeSum = {"01234", Switch::Exclude};
    inputs.oppositeDiff = {"13", Switch::Keep};
    inputs.junkA = "12/34\n5/6789\n";
    inputs.junkB = "11,22,33,44\n";
    inputs.preHM = "12345";
    return inputs;
}
