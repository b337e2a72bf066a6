// SPDX-License-Identifier: MIT
#include "engine/conditionbreakdown.h"

#include <bit>
#include <cstdint>

namespace engine {

namespace {

// How many conditions reject each number: bit c of entry n for the condition at position c.
std::array<std::uint32_t, 100> rejectingByNumber(const ConditionBreakdown &breakdown)
{
    std::array<std::uint32_t, 100> rejecting{};
    for (int position = 0; position < conditionCount; ++position) {
        const NumberSet &rejected =
            breakdown.conditions[static_cast<std::size_t>(position)].rejected;
        for (std::size_t n = 0; n < 100; ++n)
            if (rejected.test(n))
                rejecting[n] |= std::uint32_t{1} << position;
    }
    return rejecting;
}

NumberSet failingWithin(const ConditionBreakdown &breakdown, int low, int high)
{
    const std::array<std::uint32_t, 100> rejecting = rejectingByNumber(breakdown);
    NumberSet numbers;
    for (std::size_t n = 0; n < 100; ++n) {
        const int count = std::popcount(rejecting[n]);
        if (count >= low && count <= high)
            numbers.set(n);
    }
    return numbers;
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
