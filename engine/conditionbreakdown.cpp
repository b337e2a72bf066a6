// SPDX-License-Identifier: MIT
#include "engine/conditionbreakdown.h"

#include <algorithm>

namespace engine {

namespace {

// The numbers that at least 0, 1, ... `top` conditions reject, counted the way an adder
// counts: after each condition, a number it rejects moves up one level. Two machine words a
// level, so every query of the breakdown stays a handful of word operations per condition.
using Levels = std::array<NumberSet, conditionCount + 2>;

Levels failingAtLeast(const ConditionBreakdown &breakdown, int top)
{
    Levels atLeast{};
    atLeast[0].set();
    top = std::min(top, conditionCount + 1);
    for (const ConditionVerdict &verdict : breakdown.conditions)
        for (int level = top; level > 0; --level)
            atLeast[static_cast<std::size_t>(level)] |=
                atLeast[static_cast<std::size_t>(level - 1)] & verdict.rejected;
    return atLeast;
}

// The numbers that `low` to `high` conditions reject.
NumberSet failingWithin(const ConditionBreakdown &breakdown, int low, int high)
{
    if (high < low || high < 0)
        return {};
    const Levels atLeast = failingAtLeast(breakdown, high + 1);
    const auto at = [&](int level) {
        return atLeast[static_cast<std::size_t>(std::clamp(level, 0, conditionCount + 1))];
    };
    return at(low) & ~at(high + 1);
}

} // namespace

int ConditionBreakdown::removedAlone(int position) const
{
    return static_cast<int>(conditions[static_cast<std::size_t>(position)].rejected.count());
}

int ConditionBreakdown::removedOnlyByIt(int position) const
{
    // Switching one condition off brings back the numbers it rejects that fail exactly one
    // more condition than the tolerance allows: without it they are within the tolerance.
    const NumberSet &own = conditions[static_cast<std::size_t>(position)].rejected;
    return static_cast<int>((own & failingExactly(tolerance + 1)).count());
}

NumberSet ConditionBreakdown::failingExactly(int count) const
{
    return failingWithin(*this, count, count);
}

int ConditionBreakdown::passingAll() const
{
    return static_cast<int>(failingExactly(0).count());
}

int ConditionBreakdown::letBack() const
{
    return static_cast<int>(failingWithin(*this, 1, tolerance).count());
}

NumberSet ConditionBreakdown::survivors() const
{
    return failingWithin(*this, 0, tolerance);
}

int ConditionBreakdown::survivorCount() const
{
    return static_cast<int>(survivors().count());
}

} // namespace engine
