// SPDX-License-Identifier: MIT
#include "engine/filterrun_p.h"

#include "engine/groupitems.h"
#include "engine/text.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace engine {

std::string ConversionError::message() const
{
    return "'" + offending + "' is not a valid integer value";
}

FilterResult runFilter(const FilterInputs &inputs)
{
    return FilterRun(inputs).run();
}

FilterRun::FilterRun(const FilterInputs &inputs)
    : m_inputs(inputs)
    , m_summation(inputs.summation)
    , m_difference(inputs.difference)
    , m_previousDraw(readPreviousDraw(inputs.preHM))
    , m_tolerance(std::clamp(inputs.tolerance, 0, maxTolerance))
{}

FilterResult FilterRun::run()
{
    PrepareLists();
    FilterNumbers();

    FilterResult result;
    result.activeFlags = m_activeFlags;
    result.summation = std::move(m_summationRewritten);
    result.difference = std::move(m_differenceRewritten);
    result.error = std::move(m_error);
    if (result.error)
        return result;
    result.survivors = m_numberList.takeItems();
    for (int slot = 0; slot <= SlotOppositeDiff; ++slot)
        m_breakdown.conditions[static_cast<std::size_t>(slot)].active =
            m_activeFlags[static_cast<std::size_t>(slot)];
    // Junk and the previous draw have no flag in the run. Junk counts as set once either memo
    // gave a token (one that matches no number removes nothing, which is worth showing), the
    // previous draw once its entry gave five digits.
    m_breakdown.conditions[ConditionJunk].active = !m_junkListA.isEmpty() || !m_junkListB.isEmpty();
    m_breakdown.conditions[ConditionPreviousDraw].active =
        m_previousDraw.use == PreviousDraw::Use::Digits;
    m_breakdown.tolerance = m_tolerance;
    result.breakdown = std::move(m_breakdown);
    return result;
}

void FilterRun::PrepareLists()
{
    m_numberList.reserve(100);
    for (int t = 0; t <= 9; ++t)
        for (int u = 0; u <= 9; ++u)
            m_numberList.append(10 * t + u);
    m_junkListA = readJunkCompounds(m_inputs.junkA);
    m_junkListB = readJunkLists(m_inputs.junkB);
    for (int slot = 0; slot <= SlotSpare; ++slot)
        m_activeFlags[static_cast<std::size_t>(slot)] = false;
}

std::uint32_t FilterRun::rejectingConditions(int n)
{
    const bool results[conditionCount] = {
        TestDecade(n),       TestEntries(n),
        TestDan(n),          TestModalityARoute(n),
        TestModalityAJO(n),  TestModalityADX(n),
        TestModalityAZH(n),  TestModalityBRoute(n),
        TestModalityBDZX(n), TestModalityBType(n),
        TestSum(n),          TestSumResidue(n),
        TestSpan(n),         TestSummationDifference(n),
        TestOppositeSum(n),  TestOppositeDiff(n),
        TestJunk(n),         TestPreHM(n),
    };
    std::uint32_t rejecting = 0;
    for (int position = 0; position < conditionCount; ++position)
        if (!results[position])
            rejecting |= std::uint32_t{1} << position;
    return rejecting;
}

void FilterRun::FilterNumbers()
{
    m_activeFlags[SlotFirstNumber] = true;
    int i = 0;
    while (i < m_numberList.count()) {
        const int n = m_numberList.items()[static_cast<std::size_t>(i)];
        // Every condition is asked about every number, also after one has failed it: on the
        // first number that is how each condition learns whether it is active, and on all of
        // them it is what the breakdown keeps.
        std::uint32_t rejecting = rejectingConditions(n);
        // A conversion error ends the run where it arose; the survivors are void.
        if (m_error)
            return;
        // Each condition counts once, so a number stays while it fails no more of them than
        // the tolerance; with none it must pass them all.
        if (std::popcount(rejecting) <= m_tolerance)
            ++i;
        else
            m_numberList.removeAt(i);
        for (; rejecting != 0; rejecting &= rejecting - 1)
            m_breakdown.conditions[static_cast<std::size_t>(std::countr_zero(rejecting))]
                .rejected.set(static_cast<std::size_t>(n));
        m_activeFlags[SlotFirstNumber] = false;
    }
}

bool FilterRun::CheckGroupActive(Group group, int slot)
{
    // The one scan of the group in a run: it also notes which items are checked, for the
    // numbers after the first.
    bool active = false;
    ItemSet items = 0;
    const std::vector<bool> &checked = m_inputs.group(group).checked;
    for (std::size_t i = 0; i < checked.size(); ++i) {
        active = active || checked[i];
        if (checked[i] && i < static_cast<std::size_t>(groupItemCount(group)))
            items |= ItemSet{1} << i;
    }
    m_checkedItems[static_cast<std::size_t>(group)] = items;
    m_activeFlags[static_cast<std::size_t>(slot)] = active;
    return active;
}

void FilterRun::EditActive(std::string_view text, int slot)
{
    m_activeFlags[static_cast<std::size_t>(slot)] = !trimmed(text).empty();
}

bool FilterRun::TestJunk(int n)
{
    const bool inA = m_junkListA.contains(n);
    const bool inB = m_junkListB.contains(n);
    return !inA && !inB;
}

} // namespace engine
