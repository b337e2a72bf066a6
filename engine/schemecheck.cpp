// SPDX-License-Identifier: MIT
#include "engine/schemecheck.h"

#include "engine/digits.h"
#include "engine/filterrun_p.h"

#include <algorithm>
#include <bit>

namespace engine {

namespace {

// The previous-draw condition after a draw depends only on the draw's sum tail and first
// digit: one of a hundred cases.
int previousDrawCase(const Draw &draw)
{
    int sum = 0;
    for (const int d : draw.digits)
        sum += d;
    return 10 * (sum % 10) + draw.digits[0];
}

// What the scheme keeps after a previous draw of one case: the numbers whose sum tail is the
// draw's sum tail or its first digit fail one condition more. A number stays when all it fails
// is within the tolerance, so one the draw removes must be within one less.
struct AfterDraw
{
    NumberSet removed;
    NumberSet survivors;
    int kept = 0;
    int removedCount = 0;
};

// `within` holds the numbers that fail at most the tolerance of the other conditions,
// `withinOneLess` those that fail at most one less (none with no tolerance).
std::array<AfterDraw, 100> afterEveryCase(const NumberSet &within, const NumberSet &withinOneLess)
{
    std::array<NumberSet, 10> byTail;
    for (int n = 0; n < 100; ++n)
        byTail[static_cast<std::size_t>(sumTail(n / 10, n % 10))].set(static_cast<std::size_t>(n));
    std::array<AfterDraw, 100> cases;
    for (int tail = 0; tail < 10; ++tail) {
        for (int first = 0; first < 10; ++first) {
            AfterDraw &after = cases[static_cast<std::size_t>(10 * tail + first)];
            after.removed =
                byTail[static_cast<std::size_t>(tail)] | byTail[static_cast<std::size_t>(first)];
            after.survivors = (within & ~after.removed) | (withinOneLess & after.removed);
            after.kept = static_cast<int>(after.survivors.count());
            after.removedCount = static_cast<int>(after.removed.count());
        }
    }
    return cases;
}

} // namespace

double SchemeCheck::hitRate() const
{
    return m_checked ? double(m_hits) / m_checked : 0.0;
}

double SchemeCheck::averageKept() const
{
    return m_checked ? double(m_keptTotal) / m_checked : 0.0;
}

int SchemeCheck::missesRemovedBy(int n) const
{
    return m_missesRemovedBy[static_cast<std::size_t>(std::clamp(n, 1, 3) - 1)];
}

const ConditionRecord &SchemeCheck::condition(int position) const
{
    return m_conditions[static_cast<std::size_t>(position)];
}

SchemeCheck checkScheme(const FilterInputs &inputs, const DrawList &draws, DrawOrder order)
{
    SchemeCheck check;
    const PreviousDraw entry = readPreviousDraw(inputs.preHM);
    if (entry.use == PreviousDraw::Use::Error) {
        check.m_error = entry.error;
        return check;
    }

    // Every condition but the previous draw is asked once, for the whole history.
    const FilterResult run = runFilter(inputs);
    const ConditionBreakdown &breakdown = run.breakdown;
    const int tolerance = breakdown.tolerance;
    check.m_tolerance = tolerance;
    std::array<std::uint32_t, 100> rejecting{};
    for (int position = 0; position < ConditionPreviousDraw; ++position) {
        const NumberSet &rejected =
            breakdown.conditions[static_cast<std::size_t>(position)].rejected;
        for (int n = 0; n < 100; ++n)
            if (rejected.test(static_cast<std::size_t>(n)))
                rejecting[static_cast<std::size_t>(n)] |= std::uint32_t{1} << position;
    }
    // The numbers within the tolerance of the other conditions, and within one less: the
    // second are those a moving previous draw may still take away one condition from.
    NumberSet kept;
    NumberSet keptOneLess;
    for (std::size_t n = 0; n < 100; ++n) {
        const int failed = std::popcount(rejecting[n]);
        kept.set(n, failed <= tolerance);
        keptOneLess.set(n, failed < tolerance);
    }
    const bool follows = entry.use == PreviousDraw::Use::Digits;
    check.m_followsPreviousDraw = follows;

    const int keptAlways = static_cast<int>(kept.count());
    std::array<AfterDraw, 100> afterCase{};
    if (follows)
        afterCase = afterEveryCase(kept, keptOneLess);

    // Draws in time order, oldest first.
    const int count = static_cast<int>(draws.draws.size());
    auto drawAt = [&](int time) {
        return drawAtTime(time, count, order);
    };

    // Verdicts are kept newest first, as the report lists them; the walk goes oldest first.
    check.m_verdicts.resize(static_cast<std::size_t>(count));
    auto verdictAt = [&](int time) -> DrawVerdict & {
        const int listed = drawAtTime(time, count, DrawOrder::NewestFirst);
        return check.m_verdicts[static_cast<std::size_t>(listed)];
    };
    DrawsByKept drawsByKept{};
    long long previousDrawRemoved = 0;
    for (int time = 0; time < count; ++time) {
        DrawVerdict &verdict = verdictAt(time);
        verdict.draw = drawAt(time);
        const int number = draws.draws[static_cast<std::size_t>(verdict.draw)].number();
        verdict.survivors = kept;
        verdict.rejecting = rejecting[static_cast<std::size_t>(number)];
        verdict.tolerance = tolerance;
        int keptNow = keptAlways;
        if (follows) {
            // The oldest draw has no draw before it in the list: listed, not counted.
            if (time == 0) {
                verdict.counted = false;
                continue;
            }
            const AfterDraw &after = afterCase[static_cast<std::size_t>(
                previousDrawCase(draws.draws[static_cast<std::size_t>(drawAt(time - 1))]))];
            verdict.survivors = after.survivors;
            keptNow = after.kept;
            if (after.removed.test(static_cast<std::size_t>(number)))
                verdict.rejecting |= std::uint32_t{1} << ConditionPreviousDraw;
            previousDrawRemoved += after.removedCount;
        }
        ++check.m_checked;
        check.m_keptTotal += keptNow;
        ++drawsByKept[static_cast<std::size_t>(keptNow)];
        if (verdict.hit()) {
            ++check.m_hits;
        } else {
            // A miss failed more conditions than the tolerance: counted by how many more.
            const int by = std::popcount(verdict.rejecting);
            ++check.m_missesRemovedBy[static_cast<std::size_t>(std::min(by - tolerance, 3) - 1)];
            for (std::uint32_t bits = verdict.rejecting; bits != 0; bits &= bits - 1)
                ++check.m_conditions[static_cast<std::size_t>(std::countr_zero(bits))]
                      .removedWinning;
            if (by == 1)
                ++check.m_conditions[static_cast<std::size_t>(std::countr_zero(verdict.rejecting))]
                      .removedAlone;
        }
    }

    for (int position = 0; position < conditionCount; ++position) {
        ConditionRecord &record = check.m_conditions[static_cast<std::size_t>(position)];
        if (position == ConditionPreviousDraw) {
            record.active = follows;
            record.shareRemoved =
                check.m_checked ? double(previousDrawRemoved) / 100 / check.m_checked : 0.0;
        } else {
            record.active = breakdown.conditions[static_cast<std::size_t>(position)].active;
            record.shareRemoved = breakdown.removedAlone(position) / 100.0;
        }
    }

    // Streaks over the counted draws, oldest to newest.
    int missStreak = 0;
    for (int time = 0; time < count; ++time) {
        const DrawVerdict &verdict = verdictAt(time);
        if (!verdict.counted)
            continue;
        missStreak = verdict.hit() ? 0 : missStreak + 1;
        check.m_longestMissStreak = std::max(check.m_longestMissStreak, missStreak);
        Streak &current = check.m_currentStreak;
        if (current.length > 0 && current.hits == verdict.hit()) {
            ++current.length;
        } else {
            current.hits = verdict.hit();
            current.length = 1;
        }
    }

    check.m_expectedHits = static_cast<double>(check.m_keptTotal) / 100;
    check.m_chance = chanceOfAtLeast(drawsByKept, check.m_hits);

    return check;
}

} // namespace engine
