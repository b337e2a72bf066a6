// SPDX-License-Identifier: MIT
#include "engine/conditionbreakdown.h"

namespace engine {

namespace {

NumberSet rejectedByAny(const ConditionBreakdown &breakdown, int except)
{
    NumberSet rejected;
    for (int position = 0; position < conditionCount; ++position)
        if (position != except)
            rejected |= breakdown.conditions[static_cast<std::size_t>(position)].rejected;
    return rejected;
}

} // namespace

int ConditionBreakdown::removedAlone(int position) const
{
    return static_cast<int>(conditions[static_cast<std::size_t>(position)].rejected.count());
}

int ConditionBreakdown::removedOnlyByIt(int position) const
{
    const NumberSet &own = conditions[static_cast<std::size_t>(position)].rejected;
    return static_cast<int>((own & ~rejectedByAny(*this, position)).count());
}

NumberSet ConditionBreakdown::survivors() const
{
    return ~rejectedByAny(*this, -1);
}

int ConditionBreakdown::survivorCount() const
{
    return static_cast<int>(survivors().count());
}

} // namespace engine
