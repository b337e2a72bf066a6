// SPDX-License-Identifier: MIT
// Kill rules (杀号规律): each group's counts carried draw by draw, so that one pass over a
// history names every rule's kill set for every draw and scores it; the luck of picking the
// best is the same pass over histories drawn at random, on every core.
#include "engine/killrules.h"

#include "engine/groupitems.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

namespace {

constexpr int shortWindow = 10;
constexpr int longWindow = 30;
// How many draws a simulated history runs between two looks at the stop flag: well under a
// millisecond of work.
constexpr int drawsBetweenStopChecks = 1024;

// The items a number falls in as two indices, the same one twice when it falls in one, so that
// a draw moves the counts without a loop.
struct ItemPair
{
    int first = 0;
    int second = 0;
    bool two() const { return first != second; }
};

// The facts the rules read on every draw, as plain tables: the items each number falls in, and
// the 注数 left by killing one item or the items of one number (the only kill sets the rules
// name), so the hot loop never counts a number set.
struct KillTables
{
    std::uint32_t itemsOf[groupCount][100];
    ItemPair pairOf[groupCount][100];
    int keptKillingItem[groupCount][maxGroupItems];
    int keptKillingItemsOf[groupCount][100];
    // 注数 × (100 − 注数), 10000 × p(1 − p), of the same kill sets.
    int spreadKillingItem[groupCount][maxGroupItems];
    int spreadKillingItemsOf[groupCount][100];
};

const KillTables &killTables()
{
    static const KillTables tables = [] {
        KillTables built{};
        for (int g = 0; g < groupCount; ++g) {
            const auto group = static_cast<Group>(g);
            const std::array<std::uint32_t, 100> &items = itemsOfEveryNumber(group);
            for (int n = 0; n < 100; ++n) {
                built.itemsOf[g][n] = items[static_cast<std::size_t>(n)];
                const int low = std::countr_zero(built.itemsOf[g][n]);
                const int high = std::bit_width(built.itemsOf[g][n]) - 1;
                built.pairOf[g][n] = {low, high};
                const int kept =
                    static_cast<int>(keptByKilling(group, built.itemsOf[g][n]).count());
                built.keptKillingItemsOf[g][n] = kept;
                built.spreadKillingItemsOf[g][n] = kept * (100 - kept);
            }
            for (int item = 0; item < groupItemCount(group); ++item) {
                const int kept =
                    static_cast<int>(keptByKilling(group, std::uint32_t{1} << item).count());
                built.keptKillingItem[g][item] = kept;
                built.spreadKillingItem[g][item] = kept * (100 - kept);
            }
        }
        return built;
    }();
    return tables;
}

// What the rules did on the scored draws, counted as cheaply as a draw allows: each rule's
// hits, and what its kill sets were, from which its 注数 follow. 杀上期 kills the items of the
// draw before, so one count of the draws before serves the thirteen groups; a one-item rule
// counts the draws on which it killed each item.
struct KillCounts
{
    int hits[killRuleCount] = {};
    int before[100] = {};                              ///< scored draws by the number before them
    int itemKilled[killRuleCount][maxGroupItems] = {}; ///< one-item rules: draws by item killed
};

// The scored draws of a rule by 注数.
DrawsByKept drawsByKept(const KillCounts &counts, int rule)
{
    const KillRule which = killRule(rule);
    const int g = static_cast<int>(which.group);
    const KillTables &tables = killTables();
    DrawsByKept byKept{};
    if (which.kind == KillKind::Previous) {
        for (int n = 0; n < 100; ++n)
            byKept[static_cast<std::size_t>(tables.keptKillingItemsOf[g][n])] += counts.before[n];
    } else {
        for (int item = 0; item < groupItemCount(which.group); ++item)
            byKept[static_cast<std::size_t>(tables.keptKillingItem[g][item])] +=
                counts.itemKilled[rule][item];
    }
    return byKept;
}

// The sums a rule's z is worked from, in whole numbers: Σ注数 and Σ注数·(100 − 注数).
struct KeptSums
{
    long long kept = 0;
    long long spread = 0;
};

KeptSums keptSums(const KillCounts &counts, int rule)
{
    const KillRule which = killRule(rule);
    const int g = static_cast<int>(which.group);
    const KillTables &tables = killTables();
    KeptSums sums;
    if (which.kind == KillKind::Previous) {
        for (int n = 0; n < 100; ++n) {
            sums.kept += static_cast<long long>(counts.before[n]) * tables.keptKillingItemsOf[g][n];
            sums.spread +=
                static_cast<long long>(counts.before[n]) * tables.spreadKillingItemsOf[g][n];
        }
    } else {
        const int *killed = counts.itemKilled[rule];
        for (int item = 0; item < maxGroupItems; ++item) {
            sums.kept += static_cast<long long>(killed[item]) * tables.keptKillingItem[g][item];
            sums.spread += static_cast<long long>(killed[item]) * tables.spreadKillingItem[g][item];
        }
    }
    return sums;
}

// z = (hits − Σp) / √Σp(1 − p) with p = 注数/100 is (100·hits − Σ注数) / √Σ注数(100 − 注数):
// whole numbers a double holds exactly, one square root and one division, each correctly
// rounded, so the observed history and the simulated ones give the very same figure on every
// platform, whatever the order of the work.
double killZ(int hits, const KeptSums &sums)
{
    if (sums.spread == 0)
        return 0;
    const long long excess = 100LL * hits - sums.kept;
    return static_cast<double>(excess) / std::sqrt(static_cast<double>(sums.spread));
}

double killZ(const KillCounts &counts, int rule)
{
    return killZ(counts.hits[rule], keptSums(counts, rule));
}

// The rule with the highest z, the first among equals.
int bestRule(const KillCounts &counts)
{
    int best = 0;
    double bestZ = killZ(counts, 0);
    for (int rule = 1; rule < killRuleCount; ++rule) {
        const double z = killZ(counts, rule);
        if (z > bestZ) {
            best = rule;
            bestZ = z;
        }
    }
    return best;
}

// The hottest item of a window of the last draws, the first in the group among equals: each
// item's count of the window's draws, and for every count the items that have it, so that a
// draw moves one or two items up or down and the hottest is the lowest item of the highest
// count, never a scan.
class HotWindow
{
public:
    explicit HotWindow(int itemCount) { m_withCount[0] = (std::uint32_t{1} << itemCount) - 1; }

    int hottest() const { return std::countr_zero(m_withCount[m_most]); }

    void step(ItemPair entering, const ItemPair *leaving)
    {
        if (leaving) {
            lose(leaving->first);
            if (leaving->two())
                lose(leaving->second);
        }
        gain(entering.first);
        if (entering.two())
            gain(entering.second);
    }

private:
    void gain(int item)
    {
        const std::uint32_t bit = std::uint32_t{1} << item;
        const int count = m_count[item]++;
        m_withCount[count] ^= bit;
        m_withCount[count + 1] ^= bit;
        m_most = std::max(m_most, count + 1);
    }
    // The highest count falls by one at most, to the count the item now has.
    void lose(int item)
    {
        const std::uint32_t bit = std::uint32_t{1} << item;
        const int count = m_count[item]--;
        m_withCount[count] ^= bit;
        m_withCount[count - 1] ^= bit;
        m_most -= m_withCount[m_most] == 0;
    }

    int m_count[maxGroupItems] = {};
    std::uint32_t m_withCount[longWindow + 1] = {};
    int m_most = 0;
};

// One group's counts over the draws taken in so far, which name the kill sets of its four
// rules for the next draw. 杀最冷 reads the same absence as the trend chart's cell of the last
// draw: the draws since the item last appeared, an item never seen counting every draw so far
// (as if it had appeared just before the oldest), so it outranks one last seen on the oldest.
class GroupTracker
{
public:
    explicit GroupTracker(Group group = Group::Decade)
        : m_group(static_cast<int>(group))
        , m_itemCount(groupItemCount(group))
        , m_tables(&killTables())
        , m_short(m_itemCount)
        , m_long(m_itemCount)
    {
        std::fill(std::begin(m_lastSeen), std::end(m_lastSeen), -1);
    }

    // Takes in the draw at `time`: numbers[0] to numbers[time] are the draws so far.
    void takeIn(const int *numbers, int time)
    {
        const ItemPair *pairOf = m_tables->pairOf[m_group];
        const ItemPair landed = pairOf[numbers[time]];
        m_previousNumber = numbers[time];
        m_lastSeen[landed.first] = time;
        m_lastSeen[landed.second] = time;
        // The coldest stays the coldest unless it is the one that came: then the item last
        // seen the longest ago, the first in the group among equals.
        if (landed.first == m_coldest || landed.second == m_coldest) {
            int coldest = 0;
            int oldest = m_lastSeen[0];
            for (int i = 1; i < m_itemCount; ++i) {
                coldest = m_lastSeen[i] < oldest ? i : coldest;
                oldest = std::min(oldest, m_lastSeen[i]);
            }
            m_coldest = coldest;
        }
        m_short.step(landed, time >= shortWindow ? &pairOf[numbers[time - shortWindow]] : nullptr);
        m_long.step(landed, time >= longWindow ? &pairOf[numbers[time - longWindow]] : nullptr);
    }

    // The item a one-item rule kills.
    int item(KillKind kind) const
    {
        switch (kind) {
        case KillKind::Previous:
            break;
        case KillKind::Coldest:
            return m_coldest;
        case KillKind::Hottest10:
            return m_short.hottest();
        case KillKind::Hottest30:
            return m_long.hottest();
        }
        return -1;
    }

    // The rule's kill set and its 注数; only after a draw has been taken in.
    std::uint32_t kill(KillKind kind) const
    {
        return kind == KillKind::Previous ? m_tables->itemsOf[m_group][m_previousNumber]
                                          : std::uint32_t{1} << item(kind);
    }
    int kept(KillKind kind) const
    {
        return kind == KillKind::Previous ? m_tables->keptKillingItemsOf[m_group][m_previousNumber]
                                          : m_tables->keptKillingItem[m_group][item(kind)];
    }

    // Scores the four rules on the draw of `number`, the next after those taken in.
    void score(int number, KillCounts &counts) const
    {
        const int first = m_group * killKindCount;
        const std::uint32_t *itemsOf = m_tables->itemsOf[m_group];
        const std::uint32_t landed = itemsOf[number];
        counts.hits[first] += (landed & itemsOf[m_previousNumber]) == 0;
        const int cold = m_coldest;
        const int hot10 = m_short.hottest();
        const int hot30 = m_long.hottest();
        counts.hits[first + 1] += ((landed >> cold) & 1) == 0;
        counts.hits[first + 2] += ((landed >> hot10) & 1) == 0;
        counts.hits[first + 3] += ((landed >> hot30) & 1) == 0;
        ++counts.itemKilled[first + 1][cold];
        ++counts.itemKilled[first + 2][hot10];
        ++counts.itemKilled[first + 3][hot30];
    }

private:
    int m_group;
    int m_itemCount;
    const KillTables *m_tables;
    int m_previousNumber = 0;
    HotWindow m_short;
    HotWindow m_long;
    int m_lastSeen[maxGroupItems];
    int m_coldest = 0;
};

// Scores every rule on every draw but the oldest in one pass, each from the draws before it.
// Returns false, part done, when `stop` is set.
bool scoreRules(std::span<const int> numbers, KillCounts &counts,
                const std::atomic<bool> *stop = nullptr)
{
    GroupTracker trackers[groupCount];
    for (int g = 0; g < groupCount; ++g)
        trackers[g] = GroupTracker(static_cast<Group>(g));
    const int count = static_cast<int>(numbers.size());
    const int *data = numbers.data();
    for (int time = 0; time < count; ++time) {
        if (stop && time % drawsBetweenStopChecks == 0 && stop->load(std::memory_order_relaxed))
            return false;
        if (time > 0) {
            ++counts.before[data[time - 1]];
            for (const GroupTracker &tracker : trackers)
                tracker.score(data[time], counts);
        }
        for (GroupTracker &tracker : trackers)
            tracker.takeIn(data, time);
    }
    return true;
}

// SplitMix64, which seeds the generator from the seed and the history's index.
std::uint64_t splitMix64(std::uint64_t &state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// xoshiro256**: the same bits from the same seed with every compiler and standard library.
class HistoryGenerator
{
public:
    HistoryGenerator(std::uint64_t seed, int index)
    {
        std::uint64_t indexState = static_cast<std::uint64_t>(index);
        std::uint64_t state = seed ^ splitMix64(indexState);
        for (std::uint64_t &word : m_state)
            word = splitMix64(state);
    }

    // A number 0-99, each equally likely, in whole numbers only (Lemire's method): the high
    // half of 100 × a 32-bit value, the 96 of its low halves that would favour some numbers
    // drawn again.
    int number()
    {
        std::uint64_t product = (next() >> 32) * 100;
        if (static_cast<std::uint32_t>(product) < 100) {
            constexpr std::uint32_t threshold = (0U - 100U) % 100U;
            while (static_cast<std::uint32_t>(product) < threshold)
                product = (next() >> 32) * 100;
        }
        return static_cast<int>(product >> 32);
    }

private:
    std::uint64_t next()
    {
        const std::uint64_t result = std::rotl(m_state[1] * 5, 7) * 9;
        const std::uint64_t t = m_state[1] << 17;
        m_state[2] ^= m_state[0];
        m_state[3] ^= m_state[1];
        m_state[1] ^= m_state[2];
        m_state[0] ^= m_state[3];
        m_state[2] ^= t;
        m_state[3] = std::rotl(m_state[3], 45);
        return result;
    }

    std::uint64_t m_state[4];
};

void fillRandomHistory(std::vector<int> &numbers, std::uint64_t seed, int index)
{
    HistoryGenerator generator(seed, index);
    for (int &number : numbers)
        number = generator.number();
}

} // namespace

NumberSet keptByKilling(Group group, std::uint32_t items)
{
    const std::array<std::uint32_t, 100> &itemsOfNumber = itemsOfEveryNumber(group);
    NumberSet kept;
    for (int n = 0; n < 100; ++n)
        if ((itemsOfNumber[static_cast<std::size_t>(n)] & items) == 0)
            kept.set(static_cast<std::size_t>(n));
    return kept;
}

std::uint32_t killSet(KillRule rule, std::span<const int> before)
{
    if (before.empty())
        return 0;
    GroupTracker tracker(rule.group);
    for (int time = 0; time < static_cast<int>(before.size()); ++time)
        tracker.takeIn(before.data(), time);
    return tracker.kill(rule.kind);
}

std::vector<KillVerdict> KillScores::verdicts(int rule) const
{
    const KillRule which = killRule(rule);
    const std::uint32_t *itemsOf = killTables().itemsOf[static_cast<int>(which.group)];
    GroupTracker tracker(which.group);
    std::vector<KillVerdict> verdicts;
    verdicts.reserve(m_numbers.size());
    for (int time = 0; time < drawCount(); ++time) {
        const int number = m_numbers[static_cast<std::size_t>(time)];
        if (time > 0) {
            const std::uint32_t killed = tracker.kill(which.kind);
            verdicts.push_back({m_drawAt[static_cast<std::size_t>(time)], killed,
                                tracker.kept(which.kind), (itemsOf[number] & killed) == 0});
        }
        tracker.takeIn(m_numbers.data(), time);
    }
    return verdicts;
}

std::uint32_t KillScores::nextKill(int rule) const
{
    return killSet(killRule(rule), m_numbers);
}

KillScores scoreKillRules(const DrawList &draws, DrawOrder order, const std::atomic<bool> *stop)
{
    auto stopped = [] {
        KillScores none;
        none.m_records.resize(killRuleCount);
        for (int rule = 0; rule < killRuleCount; ++rule)
            none.m_records[static_cast<std::size_t>(rule)].rule = killRule(rule);
        none.m_stopped = true;
        return none;
    };
    KillScores scores;
    const int count = static_cast<int>(draws.draws.size());
    scores.m_numbers.resize(static_cast<std::size_t>(count));
    scores.m_drawAt.resize(static_cast<std::size_t>(count));
    for (int time = 0; time < count; ++time) {
        const int at = drawAtTime(time, count, order);
        scores.m_drawAt[static_cast<std::size_t>(time)] = at;
        scores.m_numbers[static_cast<std::size_t>(time)] =
            draws.draws[static_cast<std::size_t>(at)].number();
    }

    const auto counts = std::make_unique<KillCounts>();
    if (!scoreRules(scores.m_numbers, *counts, stop))
        return stopped();
    const int scored = std::max(0, count - 1);
    scores.m_records.resize(killRuleCount);
    for (int rule = 0; rule < killRuleCount; ++rule) {
        // A record's exact chance over a long history is the longest step after the pass.
        if (stop && stop->load(std::memory_order_relaxed))
            return stopped();
        KillRecord &record = scores.m_records[static_cast<std::size_t>(rule)];
        const KeptSums sums = keptSums(*counts, rule);
        record.rule = killRule(rule);
        record.scored = scored;
        record.hits = counts->hits[rule];
        if (scored > 0) {
            record.hitRate = double(record.hits) / scored;
            record.averageKept = double(sums.kept) / scored;
        }
        record.expectedHits = double(sums.kept) / 100;
        record.variance = double(sums.spread) / 10000;
        record.z = killZ(record.hits, sums);
        record.chance = chanceOfAtLeast(drawsByKept(*counts, rule), record.hits);
    }
    scores.m_best = scored > 0 ? bestRule(*counts) : -1;
    return scores;
}

double bestKillZ(std::span<const int> numbers)
{
    // With fewer than two draws nothing is scored and every z is 0.
    const auto counts = std::make_unique<KillCounts>();
    scoreRules(numbers, *counts);
    return killZ(*counts, bestRule(*counts));
}

std::vector<int> randomKillHistory(int draws, std::uint64_t seed, int index)
{
    std::vector<int> numbers(static_cast<std::size_t>(std::max(0, draws)));
    fillRandomHistory(numbers, seed, index);
    return numbers;
}

std::optional<KillLuck> simulateKillLuck(int draws, double bestZ, const KillLuckOptions &options)
{
    const int histories = std::max(0, options.histories);
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    const int threads = std::clamp(options.threads > 0 ? options.threads : std::max(1, cores), 1,
                                   std::max(1, histories));
    const std::atomic<bool> *stop = options.stop;
    auto stopRequested = [stop] {
        return stop && stop->load(std::memory_order_relaxed);
    };
    killTables(); // built once, before the threads read it

    std::atomic<int> next{0};
    std::atomic<int> done{0};
    std::atomic<int> atLeastAsHigh{0};
    std::atomic<bool> stopped{false};
    std::mutex mutex;
    std::condition_variable finishedOne;
    int finished = 0;
    std::exception_ptr failure;

    // Each thread takes the next history not yet taken; which thread draws a history changes
    // nothing, as history i is drawn from (seed, i) alone.
    auto work = [&] {
        try {
            if (options.threadStarted)
                options.threadStarted();
            std::vector<int> numbers(static_cast<std::size_t>(std::max(0, draws)));
            auto counts = std::make_unique<KillCounts>();
            int high = 0;
            for (;;) {
                const int index = next.fetch_add(1, std::memory_order_relaxed);
                if (index >= histories || stopped.load(std::memory_order_relaxed))
                    break;
                fillRandomHistory(numbers, options.seed, index);
                *counts = KillCounts{};
                if (stopRequested() || !scoreRules(numbers, *counts, stop)) {
                    stopped = true;
                    break;
                }
                high += killZ(*counts, bestRule(*counts)) >= bestZ;
                done.fetch_add(1, std::memory_order_relaxed);
            }
            atLeastAsHigh.fetch_add(high);
        } catch (...) {
            stopped = true;
            const std::lock_guard lock(mutex);
            failure = std::current_exception();
        }
        {
            const std::lock_guard lock(mutex);
            ++finished;
        }
        finishedOne.notify_one();
    };

    // No thread outlives the call: on the way out by an exception the others are told to stop
    // and are waited for.
    std::vector<std::thread> pool;
    auto joinAll = [&] {
        for (std::thread &thread : pool)
            if (thread.joinable())
                thread.join();
    };
    try {
        pool.reserve(static_cast<std::size_t>(threads));
        for (int i = 0; i < threads; ++i)
            pool.emplace_back(work);

        // The calling thread reports the progress, a hundred times a second at most, until
        // every thread is through.
        int reported = -1;
        std::unique_lock lock(mutex);
        for (;;) {
            const bool allFinished = finishedOne.wait_for(lock, std::chrono::milliseconds(10),
                                                          [&] { return finished == threads; });
            const int now = done.load(std::memory_order_relaxed);
            if (options.progress && now != reported && !stopped.load()) {
                lock.unlock();
                options.progress(now);
                lock.lock();
                reported = now;
            }
            if (allFinished)
                break;
        }
    } catch (...) {
        stopped = true;
        joinAll();
        throw;
    }
    joinAll();

    if (failure)
        std::rethrow_exception(failure);
    if (stopped.load() || stopRequested() || done.load() != histories)
        return std::nullopt;
    KillLuck luck;
    luck.histories = histories;
    luck.atLeastAsHigh = atLeastAsHigh.load();
    return luck;
}

} // namespace engine
