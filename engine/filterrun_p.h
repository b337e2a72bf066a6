// SPDX-License-Identifier: MIT
#pragma once

#include "engine/filterrun.h"
#include "engine/junk.h"
#include "engine/numberlist.h"

#include <optional>
#include <string>

namespace engine {

// One filter run: the candidate list, the junk lists, the active flags and the eighteen
// conditions, each a method that takes a number 0-99 and returns whether it may stay.
// The conditions live in checkconditions.cpp, entryconditions.cpp and prehm.cpp.
class FilterRun
{
public:
    explicit FilterRun(const FilterInputs &inputs);
    FilterResult run();

private:
    void PrepareLists();
    void FilterNumbers();
    bool passesAll(int n);

    bool CheckGroupActive(Group group, int slot);
    void EditActive(const std::string &text, int slot);
    bool firstNumberPass() const { return m_activeFlags[SlotFirstNumber]; }
    // The keep/exclude switch: numbers that hit pass under "keep", the others under "exclude".
    static bool switched(bool hit, Switch mode) { return hit == (mode == Switch::Keep); }
    bool testGroup(Group group, bool hit);
    bool testItem(Group group, int item);
    bool testEntry(const EntryInput &entry, int slot, int value);

    bool TestDecade(int n);
    bool TestEntries(int n);
    bool TestDan(int n);
    bool TestModalityARoute(int n);
    bool TestModalityAJO(int n);
    bool TestModalityADX(int n);
    bool TestModalityAZH(int n);
    bool TestModalityBRoute(int n);
    bool TestModalityBDZX(int n);
    bool TestModalityBType(int n);
    bool TestSum(int n);
    bool TestSumResidue(int n);
    bool TestSpan(int n);
    bool TestSummationDifference(int n);
    bool TestOppositeSum(int n);
    bool TestOppositeDiff(int n);
    bool TestJunk(int n);
    bool TestPreHM(int n);

    const FilterInputs &m_inputs;
    // The two sum-difference entries as the run sees them; the clean-up may rewrite them.
    std::string m_summation;
    std::string m_difference;
    bool m_summationRewritten = false;
    bool m_differenceRewritten = false;

    NumberList m_numberList;
    JunkList m_junkListA;
    JunkList m_junkListB;
    ActiveFlagTable m_activeFlags{};
    std::optional<ConversionError> m_error;
};

} // namespace engine
