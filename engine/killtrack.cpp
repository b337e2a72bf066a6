// SPDX-License-Identifier: MIT
#include "engine/killtrack.h"

#include <cmath>

namespace engine {

// Turns verdicts into running totals in one pass, so entry i covers verdicts 0 to i and empty
// input gives empty vectors; chanceOfBestOf separately scales one record's chance by the number of
// records.
KillTrack killTrack(std::span<const KillVerdict> verdicts)
{
    KillTrack track;
    track.excess.reserve(verdicts.size());
    track.spread.reserve(verdicts.size());
    // Whole hundredths: the sums stay exact however long the history.
    long long hits = 0;
    long long kept = 0;
    long long variance = 0; // in ten-thousandths: Σ k(100 − k)
    for (const KillVerdict &verdict : verdicts) {
        hits += verdict.hit ? 1 : 0;
        kept += verdict.kept;
        variance += static_cast<long long>(verdict.kept) * (100 - verdict.kept);
        // Dividing only here keeps rounding from building up: a hit with 90 kept, then a miss with
        // 50, gives (100 − 140) / 100 = −0.4, and a spread of √3400 / 100 ≈ 0.58.
        track.excess.push_back(static_cast<double>(100 * hits - kept) / 100);
        track.spread.push_back(std::sqrt(static_cast<double>(variance)) / 100);
    }
    return track;
}

Probability chanceOfBestOf(const Probability &chance, int count)
{
    const Scaled bound = Scaled{chance.mantissa, chance.exponent10} * Scaled::of(count);
    // A non-negative exponent means the product has reached 1, as 0.05 × 52 = 2.6 does; the capped
    // 1 is not marked as an upper bound.
    if (bound.mantissa > 0 && bound.exponent10 >= 0)
        return {1, 0, false};
    Probability result = bound.probability();
    // A zero product drops the mark.
    result.upperBound = chance.upperBound && result.mantissa > 0;
    return result;
}

} // namespace engine
