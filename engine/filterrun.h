// SPDX-License-Identifier: MIT
#pragma once

#include "engine/conditionbreakdown.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// How the engine fits together:
//   digits.h      digit classes (odd, small, composite, three-way, route, opposite code)
//                 and pair measures (sum, sum tail, span)
//   text.h        text helpers on code-page text (SortChars, UniqueChars, NormalizeMemo ...)
//   numberlist.h  NumberList, the ordered list with its membership step
//   junk.h        the two junk lists and their notations
//   filterrun.h   this file: the window's inputs as one value, the filter run, its result
//   conditionbreakdown.h
//                 what each condition of a run rejects, and how the conditions overlap
//   resulttext.h  the ten-per-line result text and the count line
//   groupitems.h  the check groups' items: how many, which a number lands on, what each holds
// and what works on past draws:
//   draws.h       the draws of a pasted memo and their time order
//   probability.h chances far below a double's range, the exact chance of so many hits
//   schemecheck.h the scheme checked against the draws
//   trend.h       the trend chart of one check group, its absences and their chances
//   killrules.h   the kill rules scored without look-ahead, and the luck of picking the best
// The window fills a FilterInputs from its controls and calls runFilter once: the result
// carries the survivors, any rewritten sum-difference entry, the conversion error and the
// breakdown that explains the count.
namespace engine {

/// The two items of a keep/exclude switch.
enum class Switch {
    Keep,   ///< item 0 "保留": numbers that hit pass
    Exclude ///< item 1 "排除": numbers that do not hit pass
};

/// The thirteen check-group conditions, in condition order; also their ActiveFlags slots.
enum class Group {
    Decade,         ///< tens-digit banker, items "0"-"9"
    Entries,        ///< units-digit banker, items "0"-"9"
    Dan,            ///< floating banker, items "0"-"9"
    ModalityARoute, ///< positional route, 9 items "00" ... "22"
    ModalityAJO,    ///< positional odd/even, 4 items
    ModalityADX,    ///< positional big/small, 4 items
    ModalityAZH,    ///< positional prime/composite, 4 items
    ModalityBRoute, ///< unordered route, 6 items
    ModalityBDZX,   ///< unordered big/middle/small, 6 items
    ModalityBType,  ///< unordered type by span, 5 items
    Sum,            ///< sum, items "0"-"18"
    SumResidue,     ///< sum tail, items "0"-"9"
    Span,           ///< span, items "0"-"9"
};
inline constexpr int groupCount = 13;

/// A check group with its keep/exclude switch, as the window shows it.
struct GroupInput
{
    std::vector<bool> checked; ///< item i checked; missing items count as unchecked
    Switch mode = Switch::Keep;
};

/// A typed entry with its keep/exclude switch.
struct EntryInput
{
    std::string text; ///< code-page text, as typed
    Switch mode = Switch::Keep;
};

/// Every input of a filter run, filled from the controls just before the run.
struct FilterInputs
{
    std::array<GroupInput, groupCount> groups; ///< indexed by Group
    std::string summation;                     ///< edtSummation
    std::string difference;                    ///< edtDifference
    Switch summationDifferenceMode = Switch::Keep;
    EntryInput oppositeSum;  ///< edtOppositeSum
    EntryInput oppositeDiff; ///< edtOppositeDiff
    std::string junkA;       ///< whole text of the compound memo edtJunkA
    std::string junkB;       ///< whole text of the list memo edtJunkB
    std::string preHM;       ///< edtPreHM, the previous draw's five digits
    int tolerance = 0;       ///< 容错: how many active conditions a number may fail and stay, 0-3

    GroupInput &group(Group g) { return groups[static_cast<int>(g)]; }
    const GroupInput &group(Group g) const { return groups[static_cast<int>(g)]; }
};

/// The highest tolerance the window offers.
inline constexpr int maxTolerance = 3;

/// Slots of the active-flag table: 0-12 the groups, then these.
enum ActiveSlot {
    SlotSummationDifference = 13,
    SlotOppositeSum = 14,
    SlotOppositeDiff = 15,
    SlotSpare = 16,
    SlotFirstNumber = 17,
};
using ActiveFlagTable = std::array<bool, 18>;

/// The text-to-integer conversion error that an unusable previous-draw entry raises.
struct ConversionError
{
    std::string offending; ///< the character that failed to convert, or empty
    /// Returns the message "'X' is not a valid integer value".
    std::string message() const;
};

/// What a filter run gives back.
struct FilterResult
{
    std::vector<int> survivors;            ///< ascending numbers 0-99 that fail at most tolerance
    ActiveFlagTable activeFlags{};         ///< the flags as they stood when the run ended
    std::optional<std::string> summation;  ///< edtSummation's new text, when the run cleaned it
    std::optional<std::string> difference; ///< edtDifference's new text, when the run cleaned it
    std::optional<ConversionError> error;  ///< set when the run ended early; survivors are void
    ConditionBreakdown breakdown;          ///< what each condition rejects; void with an error
};

/// Runs every condition once on every number 00-99 and returns the survivors (the numbers that
/// fail at most `inputs.tolerance` of them, clamped to 0-3) and the breakdown.
FilterResult runFilter(const FilterInputs &inputs);

/// Returns the cleaned sum-difference entry (distinct even digits, in order of first
/// appearance) and whether the text was clean already.
struct CleanedEntry
{
    std::string text;
    bool alreadyClean = true;
};
CleanedEntry CleanEvenDigits(const std::string &text);

} // namespace engine
