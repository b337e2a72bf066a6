// SPDX-License-Identifier: MIT
#include "engine/probability.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Returns the power of ten of a positive value, or one below it: the power of two gives it, as
// the value lies in [2^(e-1), 2^e), less than a third of a decade.
int decadeAtMost(double value)
{
    int binary = 0;
    std::frexp(value, &binary);
    return static_cast<int>(std::floor((binary - 1) * std::log10(2.0)));
}

} // namespace

double Probability::value() const
{
    return mantissa * std::pow(10.0, exponent10);
}

Scaled Scaled::of(double value, int exponent10)
{
    if (!(value > 0))
        return {0, 0};
    const int shift = decadeAtMost(value);
    double mantissa = value / std::pow(10.0, shift);
    int exponent = exponent10 + shift;
    if (mantissa >= 10) {
        mantissa /= 10;
        ++exponent;
    }
    return {mantissa, exponent};
}

Scaled Scaled::operator*(const Scaled &other) const
{
    return of(mantissa * other.mantissa, exponent10 + other.exponent10);
}

double Scaled::value() const
{
    return mantissa * std::pow(10.0, exponent10);
}

Scaled power(double base, int exponent)
{
    Scaled result;
    Scaled factor = Scaled::of(base);
    for (; exponent > 0; exponent >>= 1) {
        if (exponent & 1)
            result = result * factor;
        factor = factor * factor;
    }
    return result;
}

namespace {

// Below this share of the largest, a term is left out of the carried counts; what was left
// out is kept as a bound.
constexpr double negligibleShare = 1e-30;

// A sum of non-negative values that may lie far below what a double holds:
// value × 10^exponent10, the power of the first term. Every later term comes from carried
// counts that only fall, at a power at most a few above the first, so each is brought to the
// sum's power without overflow.
struct Tally
{
    double value = 0;
    int exponent10 = 0;

    // Returns the sum in units of 10^exponent: infinite when out of a double's reach above.
    double in(int exponent) const
    {
        return value > 0 ? value * std::pow(10.0, exponent10 - exponent) : 0.0;
    }
    void add(double term, int exponent)
    {
        if (!(term > 0))
            return;
        if (!(value > 0))
            exponent10 = exponent;
        value += term * std::pow(10.0, exponent - exponent10);
    }
};

// The chances of a binomial block (`trials` draws, each hitting with kept/100) for the counts
// from `first` on, as values × 10^exponent10; `below` and `above` bound what the counts left
// out on either side add up to (from `lowest` up, and up to `trials`), in the same units.
struct BinomialTerms
{
    int first = 0;
    std::vector<double> values;
    int exponent10 = 0;
    double below = 0;
    double above = 0;
    int last() const { return first + static_cast<int>(values.size()) - 1; }
};

// Counts below `lowest` can no longer reach the hits and are not asked for. The terms are
// worked out from the block's most likely count by the ratio of neighbours, each step one
// rounding; that count's own chance is one over the sum of the terms around it, so no
// factorial of a hundred thousand is ever rounded. Out from the largest term asked for the terms
// fall off faster and faster (the binomial is log-concave), so the ones left out are bounded by a
// geometric series from the first of them. With every number kept the most likely count is
// every draw, and the one below it has no chance: a single term of one.
BinomialTerms binomialTerms(int trials, int kept, int lowest)
{
    BinomialTerms terms;
    // up(k) = P(k + 1) / P(k), down(k) = P(k - 1) / P(k).
    auto up = [&](int k) {
        return (double(trials - k) * kept) / (double(k + 1) * (100 - kept));
    };
    auto down = [&](int k) {
        return (double(k) * (100 - kept)) / (double(trials - k + 1) * kept);
    };
    auto leftOut = [](double first, double ratio, int count) {
        return first * (ratio < 1 ? std::min<double>(count, 1 / (1 - ratio)) : count);
    };
    const int mode = static_cast<int>(std::min<long long>(trials, (trials + 1LL) * kept / 100));
    double around = 1;
    double t = 1;
    for (int k = mode; k < trials && t > negligibleShare; ++k)
        around += t *= up(k);
    t = 1;
    // The last step is to no hits; one from no hits would add down(0) = 0.
    for (int k = mode; k > 0 && t > negligibleShare; --k)
        around += t *= down(k);

    // The largest term asked for, carried down by powers of ten as it falls.
    const int peak = std::max(mode, lowest);
    double head = 1 / around;
    int exponent10 = 0;
    for (int k = mode; k < peak; ++k) {
        head *= up(k);
        if (head < 1e-200) {
            head *= 1e200;
            exponent10 -= 200;
        }
    }
    terms.exponent10 = exponent10;

    std::vector<double> lower;
    t = head;
    for (int k = peak; k > lowest; --k) {
        t *= down(k);
        if (t < negligibleShare * head) {
            terms.below = leftOut(t, down(k - 1), k - lowest);
            break;
        }
        lower.push_back(t);
    }
    terms.first = peak - static_cast<int>(lower.size());
    terms.values.assign(lower.rbegin(), lower.rend());
    terms.values.push_back(head);
    t = head;
    for (int k = peak; k < trials; ++k) {
        t *= up(k);
        if (t < negligibleShare * head) {
            terms.above = leftOut(t, up(k + 1), trials - k);
            break;
        }
        terms.values.push_back(t);
    }
    return terms;
}

} // namespace

// The chance that the counted draws score at least `hits`, draws with the same 注数 taken
// together as one binomial block. The distribution of the hits so far is carried block by
// block (convolved with the block's binomial terms), and what reaches `hits` is added up on
// the way from the binomial's own tail sums: every step adds non-negative products, so an
// unlikely result is summed directly, never as one minus a sum that is nearly one. Kept quick
// and exact:
//   - a count that can no longer reach `hits` with the draws left is dropped, which changes
//     nothing;
//   - a count or a binomial term below 10^-30 of the largest is dropped too, and its mass
//     (bounded, for the binomial's) is kept apart: the answer lies between what reached
//     `hits` and that plus what was dropped.
// When the dropped mass is not negligible beside the answer (a chance far out in the tail),
// the figure is given as the bound it is. After each block the carried counts are brought
// back by a power of ten to a largest of 1 to 100, and what reached `hits` and what was
// dropped keep powers of ten of their own, so a chance far below a double's range keeps its
// digits. The blocks that spread the most go first, while the carried counts are still few.
Probability chanceOfAtLeast(const DrawsByKept &draws, int hits)
{
    if (hits <= 0)
        return {1, 0};
    std::vector<int> blocks;
    int left = 0;
    for (int kept = 1; kept <= 100; ++kept) {
        if (draws[static_cast<std::size_t>(kept)] > 0) {
            blocks.push_back(kept);
            left += draws[static_cast<std::size_t>(kept)];
        }
    }
    auto spread = [&](int kept) {
        return static_cast<long long>(draws[static_cast<std::size_t>(kept)]) * kept * (100 - kept);
    };
    std::stable_sort(blocks.begin(), blocks.end(),
                     [&](int a, int b) { return spread(a) > spread(b); });

    std::vector<double> mass(static_cast<std::size_t>(hits), 0.0);
    std::vector<double> next(mass.size(), 0.0);
    std::vector<double> tail;
    mass[0] = 1;
    int lo = 0; // the band of counts still carried, as mass × 10^exponent10
    int hi = 0;
    int exponent10 = 0;
    Tally reached;
    Tally dropped;
    auto at = [](std::vector<double> &v, int j) -> double & {
        return v[static_cast<std::size_t>(j)];
    };
    for (const int kept : blocks) {
        const int trials = draws[static_cast<std::size_t>(kept)];
        left -= trials;
        // After the block a count below hits - left can no longer reach hits. The band
        // starts at or above hits minus the draws it had left, so `lowest` is at most `trials`.
        const int lowest = std::max(0, hits - left - hi);
        const BinomialTerms terms = binomialTerms(trials, kept, lowest);
        const int first = terms.first;
        const int last = terms.last();
        auto term = [&](int k) {
            return terms.values[static_cast<std::size_t>(k - first)];
        };
        // tail[k - first]: the terms from k to the last, summed smallest first.
        tail.assign(terms.values.size() + 1, 0.0);
        for (int k = last; k >= first; --k)
            at(tail, k - first) = at(tail, k - first + 1) + term(k);

        const int from = std::max(lo + first, hits - left);
        const int to = std::min(hi + last, hits - 1);
        for (int i = from; i <= to; ++i)
            at(next, i) = 0;
        double reachedNow = 0;
        double carried = 0;
        for (int j = lo; j <= hi; ++j) {
            const double m = at(mass, j);
            carried += m;
            const int kFrom = std::max(first, from - j);
            const int kTo = std::min(last, to - j);
            if (kFrom <= kTo) {
                double *out = next.data() + (j + kFrom);
                const double *in = terms.values.data() + (kFrom - first);
                for (int n = 0; n <= kTo - kFrom; ++n)
                    out[n] += m * in[n];
            }
            const int kReach = std::max(first, hits - j);
            if (kReach <= last)
                reachedNow += m * at(tail, kReach - first);
        }
        exponent10 += terms.exponent10;
        reached.add(reachedNow, exponent10);
        dropped.add(carried * (terms.below + terms.above), exponent10);
        std::swap(mass, next);
        lo = from;
        hi = to;
        if (lo > hi)
            break;

        double largest = 0;
        for (int j = lo; j <= hi; ++j)
            largest = std::max(largest, at(mass, j));
        const int shift = decadeAtMost(largest);
        const double unit = std::pow(10.0, -shift);
        for (int j = lo; j <= hi; ++j)
            at(mass, j) *= unit;
        largest *= unit;
        exponent10 += shift;

        const double negligible = negligibleShare * std::max(largest, reached.in(exponent10));
        double droppedNow = 0;
        while (lo < hi && at(mass, lo) < negligible)
            droppedNow += at(mass, lo++);
        while (hi > lo && at(mass, hi) < negligible)
            droppedNow += at(mass, hi--);
        dropped.add(droppedNow, exponent10);
    }
    // The terms are summed, so a chance of nearly one may come out a rounding above it.
    auto atMostOne = [](Probability figure) {
        if (figure.exponent10 > 0 || (figure.exponent10 == 0 && figure.mantissa > 1))
            figure = {1, 0, figure.upperBound};
        return figure;
    };
    if (dropped.in(reached.exponent10) <= 1e-12 * reached.value)
        return atMostOne(Scaled::of(reached.value, reached.exponent10).probability());
    // Summed at the power of what was dropped: not negligible beside what reached `hits`, so
    // that cannot overflow it.
    Tally bound = dropped;
    bound.add(reached.value, reached.exponent10);
    Probability figure = Scaled::of(bound.value, bound.exponent10).probability();
    figure.upperBound = true;
    return atMostOne(figure);
}

} // namespace engine
