// SPDX-License-Identifier: MIT
#include "engine/filterrun_p.h"

#include "engine/text.h"

#include <utility>

namespace engine {

int groupItemCount(Group group)
{
    static constexpr int counts[groupCount] = {10, 10, 10, 9, 4, 4, 4, 6, 6, 5, 19, 10, 10};
    return counts[static_cast<int>(group)];
}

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
    if (!result.error)
        result.survivors = m_numberList.takeItems();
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

bool FilterRun::passesAll(int n)
{
    // On the first number every condition is asked, even after one has failed it: that is
    // how each condition learns whether it is active. After it the conditions only answer,
    // so the first failure decides and the rest need not be asked.
    if (firstNumberPass())
        return rejectingConditions(n) == 0;
    return TestDecade(n) && TestEntries(n) && TestDan(n) && TestModalityARoute(n) &&
           TestModalityAJO(n) && TestModalityADX(n) && TestModalityAZH(n) &&
           TestModalityBRoute(n) && TestModalityBDZX(n) && TestModalityBType(n) && TestSum(n) &&
           TestSumResidue(n) && TestSpan(n) && TestSummationDifference(n) && TestOppositeSum(n) &&
           TestOppositeDiff(n) && TestJunk(n) && TestPreHM(n);
}

void FilterRun::FilterNumbers()
{
    m_activeFlags[SlotFirstNumber] = true;
    int i = 0;
    while (i < m_numberList.count()) {
        const bool passed = passesAll(m_numberList.items()[static_cast<std::size_t>(i)]);
        // A conversion error ends the run where it arose; the survivors are void.
        if (m_error)
            return;
        if (passed)
            ++i;
        else
            m_numberList.removeAt(i);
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
