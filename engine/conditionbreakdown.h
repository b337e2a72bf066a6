// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <bitset>

// What each condition of a filter run takes away: the run asks every condition about every
// number once, and keeps every answer beside the survivors, so the window can say which
// condition removed how many numbers.
namespace engine {

/// A set of the numbers 00-99: bit n for number n.
using NumberSet = std::bitset<100>;

/// Positions of the eighteen conditions in condition order: 0-12 the groups (as Group), then these.
enum ConditionPosition {
    ConditionSummationDifference = 13,
    ConditionOppositeSum = 14,
    ConditionOppositeDiff = 15,
    ConditionJunk = 16,         ///< active when either junk memo gave a token
    ConditionPreviousDraw = 17, ///< active when the previous-draw entry gave five digits
};
inline constexpr int conditionCount = 18;

/// One condition's part in a run.
struct ConditionVerdict
{
    bool active = false; ///< as the first-number pass found it; an inactive one rejects nothing
    NumberSet rejected;  ///< the numbers it rejects, whatever the other conditions say
};

/// What every condition of one filter run rejects.
struct ConditionBreakdown
{
    std::array<ConditionVerdict, conditionCount> conditions{}; ///< in condition order
    int tolerance = 0; ///< 容错: how many conditions a number may fail and stay, 0-3

    /// Returns how many of the 100 numbers the condition at `position` rejects on its own.
    int removedAlone(int position) const;
    /// Returns how many numbers come back when only the condition at `position` is switched off.
    int removedOnlyByIt(int position) const;
    /// Returns the numbers that exactly `count` conditions reject (0: those that pass them all).
    NumberSet failingExactly(int count) const;
    /// Returns how many numbers pass every condition.
    int passingAll() const;
    /// Returns how many numbers the tolerance lets back: those that fail 1 to tolerance conditions.
    int letBack() const;
    /// Returns the numbers that fail at most tolerance conditions, the survivors of the run.
    NumberSet survivors() const;
    /// Returns how many numbers survive the run.
    int survivorCount() const;
};

} // namespace engine
