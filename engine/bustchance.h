// SPDX-License-Identifier: MIT
#pragma once

#include "engine/probability.h"

// Were the draws unlucky, or is the plan? The busts of a play (engine/stakingplay.h) held
// against the busts the same plan has at random: on each draw with a bet, the same 注数 and a
// hit with chance 注数/100, independently; draws without a bet are passed over.
namespace engine {

class PlanPlay;

/// Up to this many draws with a bet the chance is worked exactly; beyond, approximated.
inline constexpr int exactBustDraws = 10000;

/// The play's busts against chance.
struct BustChance
{
    /// The chance of at least as many busts at random as the play had (an upper bound, marked
    /// so, where it is too far out to work out closer).
    Probability chance;
    double expected = 0; ///< the busts at random on average, worked exactly
    double variance = 0; ///< their variance, worked exactly
    /// The chance is a normal approximation from the mean and variance (a long history).
    bool approximate = false;
};

/// Returns the play's busts against chance, following the play's rules exactly: a step that
/// cannot be staked on a draw busts there, hit or not. Exact over every count of busts for
/// at most `exactUpTo` draws with a bet; beyond, the normal approximation, flagged so.
BustChance chanceOfAtLeastAsManyBusts(const PlanPlay &play, int exactUpTo = exactBustDraws);

} // namespace engine
