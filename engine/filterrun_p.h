// SPDX-License-Identifier: MIT
#pragma once

#include "engine/conditionbreakdown.h"
#include "engine/filterrun.h"
#include "engine/junk.h"
#include "engine/numberlist.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A set of check items (bit i: item i; no group has more than 19) or of digits (bit d).
using ItemSet = std::uint32_t;

// The previous-draw entry as a run reads it. The entry cannot change during a run, so it is
// read once instead of for every number.
struct PreviousDraw
{
    enum class Use {
        None,   ///< empty, or not an integer: the condition passes every number
        Digits, ///< five leading digits: numbers with sum tail `tail` or `first` go
        Error,  ///< an integer without five leading digits: the run ends in `error`
    };
    Use use = Use::None;
    int tail = 0;
    int first = 0;
    ConversionError error;
};

/// Returns how a run uses the previous-draw entry.
PreviousDraw readPreviousDraw(std::string_view entry);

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
    // Asks all eighteen conditions about n, in condition order, and returns those that reject
    // it (bit c for the condition at position c).
    std::uint32_t rejectingConditions(int n);

    bool CheckGroupActive(Group group, int slot);
    void EditActive(std::string_view text, int slot);
    bool firstNumberPass() const { return m_activeFlags[SlotFirstNumber]; }
    // The keep/exclude switch: numbers that hit pass under "keep", the others under "exclude".
    static bool switched(bool hit, Switch mode) { return hit == (mode == Switch::Keep); }
    // A number hits a group when one of the items it lands on is checked.
    bool testGroup(Group group, ItemSet items);
    // Whether n passes the group, by the items it lands on.
    bool testNumber(Group group, int n);
    bool testEntry(const EntryInput &entry, int slot, ItemSet &digits, int value);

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
    // The two sum-difference entries as the run sees them: as typed, or as the clean-up
    // rewrote them (then held in the optional beside).
    std::string_view m_summation;
    std::string_view m_difference;
    std::optional<std::string> m_summationRewritten;
    std::optional<std::string> m_differenceRewritten;

    // What the first-number pass reads from the controls for the later numbers: the checked
    // items of each group, and the digits that each entry holds. Only the active conditions
    // use theirs.
    std::array<ItemSet, groupCount> m_checkedItems{};
    ItemSet m_summationDigits = 0;
    ItemSet m_differenceDigits = 0;
    ItemSet m_oppositeSumDigits = 0;
    ItemSet m_oppositeDiffDigits = 0;
    PreviousDraw m_previousDraw;
    int m_tolerance = 0;

    NumberList m_numberList;
    JunkList m_junkListA;
    JunkList m_junkListB;
    ActiveFlagTable m_activeFlags{};
    std::optional<ConversionError> m_error;
    ConditionBreakdown m_breakdown;
};

} // namespace engine
