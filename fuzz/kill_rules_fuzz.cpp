// SPDX-License-Identifier: MIT
// The kill rules on any history, held against a plain reading of them: the first byte picks
// the group whose four rules are read (modulo 13) and the memo's order (the next bit), each
// byte after it is a draw's last two digits (modulo 100), oldest first:
//   - 杀上期 kills the items the draw before falls in;
//   - 杀最冷 kills the item with the most draws since it last came, all the draws before when
//     it never did; 杀最热10 and 杀最热30 the item the most of the last 10 or 30 draws fell in;
//     ties go to the first item of the group;
//   - a draw is a hit when no item it falls in is killed, and the 注数 is the numbers that fall
//     in none;
// and each record adds up its verdicts, the best of the 52 rules has the highest z, and
// bestKillZ is its z to the bit.
#include "engine/groupitems.h"
#include "engine/killrules.h"

#include "check.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using namespace engine;

// Enough draws for both windows to fill and empty again, few enough for the plain reading,
// which counts every window afresh.
constexpr std::size_t maxDraws = 80;

// The rule's kill sets for the draws from the second on and for the one after the newest:
// entry t - 1 for the draw at time t, read from the draws before it.
std::vector<std::uint32_t> plainKillSets(KillRule rule, const std::vector<int> &numbers)
{
    const std::array<std::uint32_t, 100> &itemsOfNumber = itemsOfEveryNumber(rule.group);
    const int count = static_cast<int>(numbers.size());
    const int items = groupItemCount(rule.group);
    auto itemsAt = [&](int t) {
        return itemsOfNumber[static_cast<std::size_t>(numbers[static_cast<std::size_t>(t)])];
    };
    std::vector<int> lastSeen(static_cast<std::size_t>(items), -1);
    std::vector<std::uint32_t> kills;
    for (int time = 1; time <= count; ++time) {
        if (rule.kind == KillKind::Previous) {
            kills.push_back(itemsAt(time - 1));
            continue;
        }
        std::vector<int> score(static_cast<std::size_t>(items), 0);
        if (rule.kind == KillKind::Coldest) {
            for (int item = 0; item < items; ++item)
                if ((itemsAt(time - 1) >> item) & 1)
                    lastSeen[static_cast<std::size_t>(item)] = time - 1;
            for (int item = 0; item < items; ++item)
                score[static_cast<std::size_t>(item)] =
                    time - 1 - lastSeen[static_cast<std::size_t>(item)];
        } else {
            const int window = rule.kind == KillKind::Hottest10 ? 10 : 30;
            for (int t = std::max(0, time - window); t < time; ++t)
                for (int item = 0; item < items; ++item)
                    score[static_cast<std::size_t>(item)] += (itemsAt(t) >> item) & 1;
        }
        const auto hottest = std::max_element(score.begin(), score.end());
        kills.push_back(std::uint32_t{1} << (hottest - score.begin()));
    }
    return kills;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int group = data[0] % groupCount;
    const DrawOrder order =
        (data[0] / groupCount) & 1 ? DrawOrder::NewestLast : DrawOrder::NewestFirst;
    const std::size_t count = std::min(size - 1, maxDraws);
    std::vector<int> numbers(count);
    DrawList list;
    list.draws.resize(count);
    for (std::size_t time = 0; time < count; ++time) {
        const int n = data[time + 1] % 100;
        numbers[time] = n;
        const int at = drawAtTime(static_cast<int>(time), static_cast<int>(count), order);
        list.draws[static_cast<std::size_t>(at)].digits = {0, 0, 0, n / 10, n % 10};
    }

    const KillScores scores = scoreKillRules(list, order);
    FUZZ_REQUIRE(scores.drawCount() == static_cast<int>(count));
    for (int rule = group * killKindCount; rule < (group + 1) * killKindCount; ++rule) {
        const KillRule which = killRule(rule);
        const std::vector<KillVerdict> verdicts = scores.verdicts(rule);
        const std::vector<std::uint32_t> plain = plainKillSets(which, numbers);
        const std::array<std::uint32_t, 100> &itemsOfNumber = itemsOfEveryNumber(which.group);
        FUZZ_REQUIRE(verdicts.size() == (count > 0 ? count - 1 : 0));
        int hits = 0;
        long long kept = 0;
        for (std::size_t i = 0; i < verdicts.size(); ++i) {
            const KillVerdict &verdict = verdicts[i];
            const int time = static_cast<int>(i) + 1;
            const int number = numbers[static_cast<std::size_t>(time)];
            FUZZ_REQUIRE(verdict.draw == drawAtTime(time, static_cast<int>(count), order));
            FUZZ_REQUIRE(verdict.killed == plain[i]);
            int fallingInNone = 0;
            for (int n = 0; n < 100; ++n)
                fallingInNone += (itemsOfNumber[static_cast<std::size_t>(n)] & verdict.killed) == 0;
            FUZZ_REQUIRE(verdict.kept == fallingInNone);
            FUZZ_REQUIRE(verdict.hit ==
                         ((itemsOfNumber[static_cast<std::size_t>(number)] & verdict.killed) == 0));
            hits += verdict.hit;
            kept += verdict.kept;
        }
        const KillRecord &record = scores.record(rule);
        FUZZ_REQUIRE(record.scored == static_cast<int>(verdicts.size()));
        FUZZ_REQUIRE(record.hits == hits);
        FUZZ_REQUIRE(record.expectedHits == static_cast<double>(kept) / 100);
        FUZZ_REQUIRE(record.chance.value() >= 0 && record.chance.value() <= 1);
        if (count > 0)
            FUZZ_REQUIRE(scores.nextKill(rule) == plain.back());
    }
    for (int rule = 0; rule < killRuleCount && scores.best() >= 0; ++rule)
        FUZZ_REQUIRE(scores.record(rule).z <= scores.record(scores.best()).z);
    FUZZ_REQUIRE((scores.best() >= 0) == (count >= 2));
    FUZZ_REQUIRE(bestKillZ(numbers) == (count >= 2 ? scores.record(scores.best()).z : 0.0));
    return 0;
}
