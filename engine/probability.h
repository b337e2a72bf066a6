// SPDX-License-Identifier: MIT
#pragma once

#include <array>

// The chance arithmetic that the check, the trend chart and the kill rules share: chances far
// below what a double holds, kept as a mantissa and a power of ten, and the exact chance that
// draws picked at random score at least so many hits.
namespace engine {

/// A probability that may be far below what a double holds: mantissa × 10^exponent10.
struct Probability
{
    double mantissa = 0; ///< 1 <= mantissa < 10, or 0
    int exponent10 = 0;
    bool upperBound = false; ///< the chance is at most this, too far out to work out closer
    /// Returns the value as a double (0 when it underflows).
    double value() const;
};

/// A non-negative value as mantissa × 10^exponent10 with the mantissa in [1, 10) (or 0), so
/// that a product far below a double's range keeps its digits.
struct Scaled
{
    double mantissa = 1;
    int exponent10 = 0;

    /// Returns value × 10^exponent10 brought to a mantissa in [1, 10); 0 when value is not
    /// positive.
    static Scaled of(double value, int exponent10 = 0);
    Scaled operator*(const Scaled &other) const;
    /// Returns the value as a double (0 when it underflows).
    double value() const;
    /// Returns the value as a probability worked out exactly.
    Probability probability() const { return {mantissa, exponent10}; }
};

/// Returns base^exponent by squaring, each product rescaled: q^500 stays exact to a few units
/// of the last place however small it is.
Scaled power(double base, int exponent);

/// Scored draws by 注数 (index 0-100): on a draw with k numbers kept a hit has chance k/100.
using DrawsByKept = std::array<int, 101>;

/// Returns the chance that numbers picked at random, as many on each draw as `draws` counts,
/// score at least `hits` hits: exact over the draws' unequal chances, also far out in the tail
/// (an upper bound, marked so, where it is too far out to work out closer).
Probability chanceOfAtLeast(const DrawsByKept &draws, int hits);

} // namespace engine
