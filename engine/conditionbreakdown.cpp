// SPDX-License-Identifier: MIT
#include "engine/conditionbreakdown.h"

#include "engine/filterrun_p.h"

#include <bit>
#include <utility>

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

ConditionBreakdown breakdownConditions(const FilterInputs &inputs)
{
    return FilterRun(inputs).breakdown();
}

ConditionBreakdown FilterRun::breakdown()
{
    PrepareLists();
    ConditionBreakdown breakdown;
    // Every number is asked the way the run asks the first one: all eighteen conditions, so
    // each answer is known even where an earlier condition has already rejected the number.
    // Only the first number derives the active flags, as in the run.
    m_activeFlags[SlotFirstNumber] = true;
    for (int n : m_numberList.items()) {
        std::uint32_t rejecting = rejectingConditions(n);
        // The conversion error ends the run on the first number: it removes nothing.
        if (m_error) {
            ConditionBreakdown failed;
            failed.error = std::move(m_error);
            return failed;
        }
        m_activeFlags[SlotFirstNumber] = false;
        for (; rejecting != 0; rejecting &= rejecting - 1)
            breakdown.conditions[static_cast<std::size_t>(std::countr_zero(rejecting))]
                .rejected.set(static_cast<std::size_t>(n));
    }
    for (int slot = 0; slot <= SlotOppositeDiff; ++slot)
        breakdown.conditions[static_cast<std::size_t>(slot)].active =
            m_activeFlags[static_cast<std::size_t>(slot)];
    // Junk and the previous draw have no flag in the run. Junk counts as set once either memo
    // gave a token (one that matches no number removes nothing, which is worth showing), the
    // previous draw once its entry gave five digits.
    breakdown.conditions[ConditionJunk].active = !m_junkListA.isEmpty() || !m_junkListB.isEmpty();
    breakdown.conditions[ConditionPreviousDraw].active =
        m_previousDraw.use == PreviousDraw::Use::Digits;
    return breakdown;
}

} // namespace engine
