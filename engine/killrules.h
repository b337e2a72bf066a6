// SPDX-License-Identifier: MIT
#pragma once

#include "engine/conditionbreakdown.h"
#include "engine/draws.h"
#include "engine/filterrun.h"
#include "engine/probability.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

// Kill rules (杀号规律): each rule names, from the draws before one, the items of a check group
// to kill for it; killing them is the group's condition with those items ticked on "排除". A
// rule is scored as a player can really use it, every draw predicted from the draws before it
// alone. Picking the best of 52 records always looks good, so the best one's record is held
// against the best of 52 on histories drawn at random: the luck of picking the best.
namespace engine {

/// How a rule picks the items to kill, in the order the rules of a group are listed.
enum class KillKind {
    Previous,  ///< "杀上期": the items the draw before fell in
    Coldest,   ///< "杀最冷": the one item absent the longest
    Hottest10, ///< "杀最热10": the one item the most of the last 10 draws fell in
    Hottest30, ///< "杀最热30": the one item the most of the last 30 draws fell in
};
inline constexpr int killKindCount = 4;
/// Every check group with every kind: rule r is group r / 4 with kind r % 4.
inline constexpr int killRuleCount = groupCount * killKindCount;

/// One kill rule.
struct KillRule
{
    Group group = Group::Decade;
    KillKind kind = KillKind::Previous;
};

/// Returns rule `index` (0 to killRuleCount - 1), in group order, the four kinds in each.
constexpr KillRule killRule(int index)
{
    return {static_cast<Group>(index / killKindCount),
            static_cast<KillKind>(index % killKindCount)};
}

/// Returns the items (bit i: item i) of the rule's group that it kills for the draw after
/// `before`, the last two digits of the draws so far, oldest first (at least one; none gives
/// 0). Ties go to the item that comes first in the group. 杀最冷 reads an item's absence as
/// the trend chart shows it on the row of the newest draw: the draws since it last came, all
/// of them when it never did (so it outranks an item last seen on the oldest).
std::uint32_t killSet(KillRule rule, std::span<const int> before);

/// Returns the numbers 00-99 that killing `items` of `group` keeps (the group's condition
/// with those items ticked and its switch on "排除").
NumberSet keptByKilling(Group group, std::uint32_t items);

/// What a rule did on one scored draw.
struct KillVerdict
{
    int draw = 0;             ///< index into DrawList::draws
    std::uint32_t killed = 0; ///< the items killed for it
    int kept = 0;             ///< the numbers kept (注数)
    bool hit = false;         ///< the draw's last two digits were kept
};

/// A rule's record over the scored draws, the second draw in time to the newest.
struct KillRecord
{
    KillRule rule;
    int scored = 0; ///< draws scored: all but the oldest
    int hits = 0;
    double hitRate = 0;      ///< hits / scored, 0 with nothing scored
    double averageKept = 0;  ///< the average 注数
    double expectedHits = 0; ///< the hits chance gives: Σ 注数/100
    double variance = 0;     ///< Σ p(1 − p), p = 注数/100
    double z = 0;            ///< (hits − expectedHits) / √variance, 0 when the variance is 0
    /// The exact chance that numbers picked at random, as many as the rule kept on each draw,
    /// score at least its hits.
    Probability chance;
};

/// Every rule scored over the draws.
class KillScores
{
public:
    /// Returns the number of draws scored over: all of them, the oldest only predicting.
    int drawCount() const { return static_cast<int>(m_numbers.size()); }
    /// Returns the record of rule `rule` (0 to killRuleCount - 1).
    const KillRecord &record(int rule) const { return m_records[static_cast<std::size_t>(rule)]; }
    /// Returns the rule with the highest z, the first in rule order among equals; -1 with
    /// fewer than two draws.
    int best() const { return m_best; }
    /// Returns the rule's verdicts on the scored draws, oldest first.
    std::vector<KillVerdict> verdicts(int rule) const;
    /// Returns the items the rule kills for the draw after the newest, from all the draws.
    std::uint32_t nextKill(int rule) const;
    /// Returns whether the scoring was stopped before its end: the scores then hold no draws,
    /// every record is empty and best() is -1.
    bool stopped() const { return m_stopped; }

private:
    friend KillScores scoreKillRules(const DrawList &, DrawOrder, const std::atomic<bool> *);

    std::vector<int> m_numbers; ///< last two digits, oldest first
    std::vector<int> m_drawAt;  ///< index into DrawList::draws, oldest first
    std::vector<KillRecord> m_records;
    int m_best = -1;
    bool m_stopped = false;
};

/// Scores every rule on the draws, in time order as `order` says the memo lists them. `stop`,
/// set by another thread, ends the scoring early: it is looked at every thousand draws or so and
/// between the records, so a long history stops as quickly as a short one, and the scores come
/// back stopped(), never with figures from part of the draws.
KillScores scoreKillRules(const DrawList &draws, DrawOrder order,
                          const std::atomic<bool> *stop = nullptr);

/// Returns the highest z of the 52 rules on the numbers (last two digits, oldest first), in
/// one pass over them; 0 with fewer than two. The very same figure as the best record's z of
/// scoreKillRules on those draws, to the last bit.
double bestKillZ(std::span<const int> numbers);

/// The luck of picking the best: how often the best z of the 52 rules is at least as high on
/// histories of as many draws falling completely at random.
struct KillLuck
{
    int histories = 0;     ///< histories simulated
    int atLeastAsHigh = 0; ///< those whose best z was at least the one observed
    /// Returns (1 + atLeastAsHigh) / (1 + histories).
    double value() const { return (1.0 + atLeastAsHigh) / (1.0 + histories); }
};

/// What the luck simulation takes.
struct KillLuckOptions
{
    int histories = 999;
    std::uint64_t seed = 20261217; ///< history i is drawn from a generator seeded by (seed, i)
    int threads = 0;               ///< 0: every core
    /// Set by another thread to stop early; checked between histories and every thousand
    /// draws or so within one, so a long history stops as quickly as a short one.
    const std::atomic<bool> *stop = nullptr;
    /// Called now and then (from the calling thread, a hundred times a second at most) with
    /// the histories done, rising; with the total last when the simulation runs to its end.
    std::function<void(int done)> progress;
    /// Called first on each thread of the simulation's own, on that thread: the caller may
    /// lower its priority there, so that the simulation gives way to what else it runs.
    std::function<void()> threadStarted;
};

/// Returns history `index` of the luck simulation with `seed`: `draws` last two digits 0-99,
/// oldest first, each drawn uniformly and independently (xoshiro256** seeded by SplitMix64
/// from the seed and the index, whole-number arithmetic only, so the same on every platform).
std::vector<int> randomKillHistory(int draws, std::uint64_t seed, int index);

/// Simulates `options.histories` histories of `draws` draws, randomKillHistory(draws,
/// options.seed, i) for i from 0, and counts those whose bestKillZ is at least `bestZ`. The
/// same options give the same figure however many threads share the work. Blocks until done,
/// the work spread over `options.threads` threads of its own. Returns nothing when stopped:
/// never a figure from part of the histories.
std::optional<KillLuck> simulateKillLuck(int draws, double bestZ, const KillLuckOptions &options);

} // namespace engine
