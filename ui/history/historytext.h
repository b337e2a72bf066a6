// SPDX-License-Identifier: MIT
#pragma once

#include "engine/draws.h"
#include "engine/probability.h"

#include <QString>

namespace engine {
class GroupTrend;
}

// The texts that the pages on past draws share: the check's report and the trend chart write a
// chance, a draw's name and what the chart's test says in the same words.

/// Returns a probability as a player reads it: two significant figures, "0.032", and below
/// one in a thousand in powers of ten, "3.2×10⁻⁸".
QString probabilityText(const engine::Probability &probability);

/// Returns a draw's name as the player pasted it, or "第N行" after its memo line when the line
/// held nothing before the five digits.
QString drawName(const engine::Draw &draw);

/// Returns the chart's line on Pearson's chi-square test: the statistic, its p and what that
/// says of the draws; why the test does not apply to the group or to so few draws; nothing
/// when the chart has no draws.
QString chiSquareText(const engine::GroupTrend &trend);
