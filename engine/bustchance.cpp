// SPDX-License-Identifier: MIT
#include "engine/bustchance.h"

#include "engine/stakingplan.h"
#include "engine/stakingplay.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {

namespace {

// Which steps can be staked on each draw in turn. A plan on step i of a draw began i − 1 draws
// with a bet before it and missed on all of them, so its stake so far is known from the draws
// alone: one figure per step, carried from draw to draw, whatever the hits were.
class StepWalk
{
public:
    explicit StepWalk(const PlanInputs &inputs)
        : m_rule(inputs)
        , m_outlay(static_cast<std::size_t>(inputs.steps), -1)
        , m_next(m_outlay.size())
        , m_stakeable(m_outlay.size())
    {
        m_outlay[0] = 0;
    }

    // Returns, by step − 1, whether the step can be staked on the next draw with a bet (a step
    // no plan can be on yet counts as not, as nothing is there to bust).
    const std::vector<char> &next(int kept)
    {
        const std::size_t steps = m_outlay.size();
        m_next[0] = 0;
        for (std::size_t s = 0; s < steps; ++s) {
            bool stakeable = false;
            Money after = -1;
            if (m_outlay[s] >= 0) {
                const StepStake worked = m_rule.work(kept, static_cast<int>(s) + 1, m_outlay[s]);
                stakeable = worked.limit == StepLimit::None;
                if (stakeable)
                    after = worked.outlay;
            }
            m_stakeable[s] = stakeable;
            if (s + 1 < steps)
                m_next[s + 1] = after;
        }
        std::swap(m_outlay, m_next);
        return m_stakeable;
    }

private:
    StakeRule m_rule;
    std::vector<Money> m_outlay; ///< by step − 1: the stake so far before it, −1 for no plan
    std::vector<Money> m_next;
    std::vector<char> m_stakeable;
};

// The mean and variance of the bust count, carried draw by draw for each step: the chance of
// being on it, and the first two moments of (busts so far − their mean so far) there. Centred
// on the running mean, the variance is a sum of small terms, never a difference of two large.
struct Moments
{
    double mean = 0;
    double variance = 0;
};

Moments bustMoments(const std::vector<int> &kept, const PlanInputs &inputs)
{
    const std::size_t steps = static_cast<std::size_t>(inputs.steps);
    std::vector<double> mass(steps, 0.0), first(steps, 0.0), second(steps, 0.0);
    std::vector<double> nextMass(steps), nextFirst(steps), nextSecond(steps);
    mass[0] = 1;
    StepWalk walk(inputs);
    double mean = 0;
    for (const int k : kept) {
        const std::vector<char> &stakeable = walk.next(k);
        const double p = k / 100.0;
        const double q = (100 - k) / 100.0;
        double bust = 0;
        for (std::size_t s = 0; s < steps; ++s)
            bust += mass[s] * (!stakeable[s] ? 1.0 : s + 1 == steps ? q : 0.0);
        mean += bust;
        std::fill(nextMass.begin(), nextMass.end(), 0.0);
        std::fill(nextFirst.begin(), nextFirst.end(), 0.0);
        std::fill(nextSecond.begin(), nextSecond.end(), 0.0);
        // A move with chance w to step `to` that adds `busts` to the count.
        auto move = [&](std::size_t from, double w, std::size_t to, double busts) {
            const double e = busts - bust;
            nextMass[to] += w * mass[from];
            nextFirst[to] += w * (first[from] + e * mass[from]);
            nextSecond[to] += w * (second[from] + 2 * e * first[from] + e * e * mass[from]);
        };
        for (std::size_t s = 0; s < steps; ++s) {
            if (!stakeable[s]) {
                move(s, 1, 0, 1);
                continue;
            }
            move(s, p, 0, 0);
            if (s + 1 == steps)
                move(s, q, 0, 1);
            else
                move(s, q, s + 1, 0);
        }
        std::swap(mass, nextMass);
        std::swap(first, nextFirst);
        std::swap(second, nextSecond);
    }
    double variance = 0;
    for (const double v : second)
        variance += v;
    return {mean, variance};
}

// A sum of non-negative values as value × 2^exponent, so that it keeps its digits far below
// what a double holds.
struct BinaryTally
{
    double value = 0;
    int exponent = 0;

    void add(double term, int termExponent)
    {
        if (!(term > 0))
            return;
        if (!(value > 0)) {
            value = term;
            exponent = termExponent;
        } else if (termExponent > exponent) {
            value = std::ldexp(value, std::max(exponent - termExponent, -2000)) + term;
            exponent = termExponent;
        } else {
            value += std::ldexp(term, std::max(termExponent - exponent, -2000));
        }
        int shift = 0;
        value = std::frexp(value, &shift);
        exponent += shift;
    }
    // Returns the power of two the sum lies just below; INT_MIN for nothing.
    int magnitude() const { return value > 0 ? exponent : INT_MIN; }
    Probability probability() const
    {
        const Scaled two = exponent >= 0 ? power(2.0, exponent) : power(0.5, -exponent);
        Probability chance = (Scaled::of(value) * two).probability();
        // Summed, a chance of nearly one may come out a rounding above it.
        if (chance.exponent10 > 0 || (chance.exponent10 == 0 && chance.mantissa > 1))
            chance = {1, 0};
        return chance;
    }
};

// Below this share of the most likely count of busts (2^-1000, about 10^-301), a count is
// left out of the table; what it held is kept as a bound. The rows of the table are exact far
// below a double's range, so the bound can be set this low: the table grows only by about
// three times the rows of a bound of 10^-30, and chances down to about 10^-290 stay exact.
constexpr int negligibleShift = 1000;

// The chance of at least `busts` busts, carried over (step, busts so far) draw by draw. Row b
// of the table holds, by step, the chance of being there with b busts, as values × 2^(the
// row's own exponent), so a count of busts far out keeps its digits however small its chance;
// what reaches `busts` is summed as it arrives. Kept quick and exact:
//   - a row that can no longer reach `busts` in the draws left (one bust a draw at most) is
//     dropped, which changes nothing;
//   - the rows at either end below 2^-1000 of the largest row (or of what has reached
//     `busts`) are dropped too, and what they held is kept apart: the answer lies between
//     what reached `busts` and that plus what was dropped, and is given as that bound when
//     the dropped share is not negligible beside it.
Probability exactChance(const std::vector<int> &kept, const PlanInputs &inputs, int busts)
{
    const int steps = inputs.steps;
    const int draws = static_cast<int>(kept.size());
    std::vector<double> table(static_cast<std::size_t>(busts) * static_cast<std::size_t>(steps),
                              0.0);
    std::vector<int> exponent(static_cast<std::size_t>(busts), 0);
    std::vector<int> magnitude(static_cast<std::size_t>(busts), INT_MIN);
    auto row = [&](int b) {
        return table.data() + static_cast<std::size_t>(b) * steps;
    };
    auto exponentOf = [&](int b) -> int & {
        return exponent[static_cast<std::size_t>(b)];
    };
    row(0)[0] = 1;
    int lo = 0; // the rows carried
    int hi = 0;
    BinaryTally reached;
    BinaryTally dropped;
    StepWalk walk(inputs);
    for (int t = 0; t < draws; ++t) {
        const int k = kept[static_cast<std::size_t>(t)];
        const std::vector<char> &stakeable = walk.next(k);
        const double p = k / 100.0;
        const double q = (100 - k) / 100.0;
        // The chance a row busts on this draw, in the row's own units.
        auto bustsFrom = [&](const double *r) {
            double out = 0;
            for (int s = 0; s < steps; ++s)
                if (!stakeable[static_cast<std::size_t>(s)])
                    out += r[s];
            if (stakeable[static_cast<std::size_t>(steps - 1)])
                out += q * r[steps - 1];
            return out;
        };
        if (hi == busts - 1)
            reached.add(bustsFrom(row(hi)), exponentOf(hi));
        const int top = std::min(busts - 1, hi + 1);
        if (top > hi)
            exponentOf(top) = exponentOf(hi);
        // Each row takes what the row below busts into it, so the rows go top down while the
        // row below still holds this draw's chances.
        for (int b = top; b >= lo; --b) {
            double *r = row(b);
            const double in = b > lo ? bustsFrom(row(b - 1)) : 0.0;
            double won = 0;
            for (int s = 0; s < steps; ++s)
                if (stakeable[static_cast<std::size_t>(s)])
                    won += r[s];
            for (int s = steps - 1; s > 0; --s)
                r[s] = stakeable[static_cast<std::size_t>(s - 1)] ? q * r[s - 1] : 0.0;
            r[0] = p * won;
            double sum = 0;
            for (int s = 0; s < steps; ++s)
                sum += r[s];
            if (in > 0) {
                const int shift = exponentOf(b - 1) - exponentOf(b);
                if (!(sum > 0) || shift > 200) {
                    // What the row held is nothing beside what comes in: it takes the units
                    // of what comes in.
                    for (int s = 0; s < steps; ++s)
                        r[s] = std::ldexp(r[s], -std::min(shift, 2000));
                    exponentOf(b) = exponentOf(b - 1);
                    r[0] += in;
                    sum = std::ldexp(sum, -std::min(shift, 2000)) + in;
                } else if (shift > -1000) {
                    const double added = std::ldexp(in, shift);
                    r[0] += added;
                    sum += added;
                }
            }
            int shift = INT_MIN;
            if (sum > 0) {
                std::frexp(sum, &shift);
                // Brought back near one now and then, by a power of two, which rounds nothing.
                if (shift > 64 || shift < -64) {
                    for (int s = 0; s < steps; ++s)
                        r[s] = std::ldexp(r[s], -shift);
                    exponentOf(b) += shift;
                    shift = 0;
                }
                shift += exponentOf(b);
            }
            magnitude[static_cast<std::size_t>(b)] = shift;
        }
        hi = top;

        auto dropRow = [&](int b) {
            double *r = row(b);
            double sum = 0;
            for (int s = 0; s < steps; ++s) {
                sum += r[s];
                r[s] = 0;
            }
            return sum;
        };
        const int left = draws - 1 - t;
        while (lo < hi && lo + left < busts)
            dropRow(lo++);
        int largest = reached.magnitude();
        for (int b = lo; b <= hi; ++b)
            largest = std::max(largest, magnitude[static_cast<std::size_t>(b)]);
        if (largest == INT_MIN)
            break;
        const int negligible = largest - negligibleShift;
        while (lo < hi && magnitude[static_cast<std::size_t>(lo)] < negligible) {
            dropped.add(dropRow(lo), exponentOf(lo));
            ++lo;
        }
        while (hi > lo && magnitude[static_cast<std::size_t>(hi)] < negligible) {
            dropped.add(dropRow(hi), exponentOf(hi));
            --hi;
        }
        if (lo == hi && lo + left < busts)
            break;
    }
    // Left out when what was dropped is below 2^-39 (about 10^-12) of the answer.
    const int answer = reached.magnitude();
    if (dropped.magnitude() == INT_MIN || (answer != INT_MIN && dropped.magnitude() < answer - 40))
        return reached.probability();
    BinaryTally bound = reached;
    bound.add(dropped.value, dropped.exponent);
    Probability chance = bound.probability();
    chance.upperBound = true;
    return chance;
}

// The chance that a normal count with this mean and variance is at least `busts`, with the
// half-count correction; far out, the normal tail's asymptotic series in powers of ten.
Probability normalChance(const Moments &moments, int busts)
{
    if (!(moments.variance > 0))
        return busts <= std::lround(moments.mean) ? Probability{1, 0} : Probability{0, 0};
    const double z = (busts - 0.5 - moments.mean) / std::sqrt(moments.variance);
    if (z < 30)
        return Scaled::of(0.5 * std::erfc(z / std::numbers::sqrt2)).probability();
    const double z2 = z * z;
    const double log10Tail = -z2 / 2 * std::numbers::log10e -
                             std::log10(z * std::sqrt(2 * std::numbers::pi)) +
                             std::log10(1 - 1 / z2 + 3 / (z2 * z2));
    const double whole = std::floor(log10Tail);
    return Scaled::of(std::pow(10.0, log10Tail - whole), static_cast<int>(whole)).probability();
}

} // namespace

BustChance chanceOfAtLeastAsManyBusts(const PlanPlay &play, int exactUpTo)
{
    BustChance result;
    result.chance = {1, 0};
    if (play.error())
        return result;
    std::vector<int> kept;
    kept.reserve(play.draws().size());
    for (const PlayedDraw &draw : play.draws())
        if (draw.kind != PlayedKind::NoBet)
            kept.push_back(draw.kept);
    const Moments moments = bustMoments(kept, play.inputs());
    result.expected = moments.mean;
    result.variance = moments.variance;
    if (play.busts() == 0)
        return result;
    if (static_cast<int>(kept.size()) <= exactUpTo) {
        result.chance = exactChance(kept, play.inputs(), play.busts());
    } else {
        result.approximate = true;
        result.chance = normalChance(moments, play.busts());
    }
    return result;
}

} // namespace engine
