// SPDX-License-Identifier: MIT
#pragma once

#include "engine/killrules.h"
#include "engine/probability.h"

#include <span>
#include <vector>

// What a player reads off kill rules beyond their records: how one rule's hits ran ahead of
// chance draw by draw, against how far chance alone strays, and how the best of many records
// weighs against its own chance.
namespace engine {

/// A rule's record as running totals, one entry per scored draw, oldest first.
struct KillTrack
{
    std::vector<double> excess; ///< hits so far less the hits chance gives so far (Σ 注数/100)
    /// √ of Σ p(1 − p) so far, p = 注数/100: one standard deviation of the hits chance gives.
    std::vector<double> spread;
};

/// Returns the running totals of a rule's verdicts, oldest first.
KillTrack killTrack(std::span<const KillVerdict> verdicts);

/// Returns `count` × `chance`, at most 1: a bound on the chance that the best of `count`
/// records, each as likely as this one, does at least as well by luck. An upper bound stays
/// marked as one.
Probability chanceOfBestOf(const Probability &chance, int count);

} // namespace engine
