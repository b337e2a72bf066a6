// SPDX-License-Identifier: MIT
#pragma once

#include "engine/conditionbreakdown.h"
#include "engine/draws.h"
#include "engine/filterrun.h"
#include "engine/probability.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Checking a scheme against past draws (engine/draws.h): checkScheme runs the scheme once for the
// whole history (only the previous draw changes from draw to draw) and gives a SchemeCheck, whose
// const queries are the report's figures.
namespace engine {

/// What the scheme did on one draw.
struct DrawVerdict
{
    int draw = 0;        ///< index into DrawList::draws
    bool counted = true; ///< false for the oldest draw when the previous-draw condition is on
    NumberSet survivors; ///< what the scheme kept for this draw
    std::uint32_t rejecting = 0; ///< the conditions (bit = condition position) that rejected it
    int tolerance = 0;           ///< how many conditions it could fail and still be kept
    /// Returns whether the draw's last two digits were kept: they failed at most tolerance.
    bool hit() const { return std::popcount(rejecting) <= tolerance; }
    /// Returns how many numbers the scheme kept for this draw (注数).
    int kept() const { return static_cast<int>(survivors.count()); }
};

/// A run of consecutive hits or misses among the counted draws.
struct Streak
{
    bool hits = false;
    int length = 0;
};

/// One condition's record over the counted draws.
struct ConditionRecord
{
    bool active = false;
    int removedWinning = 0;  ///< draws on which it removed the winning number
    int removedAlone = 0;    ///< draws on which it was the only condition that did
    double shareRemoved = 0; ///< share of the 100 numbers it removes, averaged over the draws
};

/// The scheme checked against a history of draws.
class SchemeCheck
{
public:
    /// Returns the conversion error of the previous-draw entry; when set, nothing was checked.
    const std::optional<ConversionError> &error() const { return m_error; }
    /// Returns one verdict per draw, newest first (the uncounted oldest draw included).
    const std::vector<DrawVerdict> &verdicts() const { return m_verdicts; }
    /// Returns whether the previous-draw condition was on, which moves with the draws.
    bool followsPreviousDraw() const { return m_followsPreviousDraw; }
    /// Returns the tolerance checked with: a draw is a hit when it fails at most this many.
    int tolerance() const { return m_tolerance; }

    /// Returns how many draws count: all of them but the oldest when the previous draw moves.
    int checked() const { return m_checked; }
    /// Returns on how many counted draws the scheme kept the winning number.
    int hits() const { return m_hits; }
    /// Returns on how many counted draws it threw the winning number away.
    int misses() const { return m_checked - m_hits; }
    /// Returns hits / checked, or 0 with nothing checked.
    double hitRate() const;
    /// Returns the average number of numbers kept per counted draw (注数).
    double averageKept() const;
    /// Returns the hits that as many numbers picked at random would score on average.
    double expectedHits() const { return m_expectedHits; }
    /// Returns the chance that numbers picked at random, as many as the scheme kept on each
    /// draw, score at least the scheme's hits: exact over the draws' unequal chances.
    const Probability &chanceOfAtLeastAsManyHits() const { return m_chance; }
    /// Returns the misses that exactly tolerance + `n` conditions caused (n = 1, 2), or
    /// tolerance + 3 or more (n = 3): a tolerance of n more would have kept the first n kinds.
    int missesRemovedBy(int n) const;
    /// Returns the record of the condition at `position`, in condition order.
    const ConditionRecord &condition(int position) const;
    /// Returns the longest run of misses among the counted draws, oldest to newest.
    int longestMissStreak() const { return m_longestMissStreak; }
    /// Returns the run (of hits or of misses) that the newest draws are on.
    Streak currentStreak() const { return m_currentStreak; }

private:
    friend SchemeCheck checkScheme(const FilterInputs &, const DrawList &, DrawOrder);

    std::optional<ConversionError> m_error;
    std::vector<DrawVerdict> m_verdicts;
    bool m_followsPreviousDraw = false;
    int m_tolerance = 0;
    int m_checked = 0;
    int m_hits = 0;
    long long m_keptTotal = 0;
    double m_expectedHits = 0;
    Probability m_chance;
    std::array<int, 3> m_missesRemovedBy{};
    std::array<ConditionRecord, conditionCount> m_conditions{};
    int m_longestMissStreak = 0;
    Streak m_currentStreak;
};

/// Checks the scheme that `inputs` holds against the draws. With the previous-draw entry
/// giving five digits, each draw is checked with the draw before it in time as the previous
/// draw; every other condition is asked once for the whole history.
SchemeCheck checkScheme(const FilterInputs &inputs, const DrawList &draws, DrawOrder order);

} // namespace engine
