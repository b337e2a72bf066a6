// SPDX-License-Identifier: MIT
// A staking plan: its table of 100 steps, its play over a long history of a scheme's verdicts,
// and the chance of its busts, exact and approximated.
#include "engine/bustchance.h"
#include "engine/draws.h"
#include "engine/filterrun.h"
#include "engine/groupitems.h"
#include "engine/schemecheck.h"
#include "engine/stakingplan.h"
#include "engine/stakingplay.h"
#include "tests/engine/randomhistory.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace engine;

namespace {

// 利润率 10% at 2 元 a 注 against 98 元 a hit, over 100 steps.
PlanInputs hundredSteps(StakingMode mode)
{
    PlanInputs inputs;
    inputs.mode = mode;
    inputs.kept = 9;
    inputs.unitStake = 2 * yuan;
    inputs.unitPrize = 98 * yuan;
    inputs.steps = 100;
    inputs.multiplierCap = 100'000'000;
    inputs.profitRate = 10;
    inputs.fixedProfit = 10 * yuan;
    inputs.doublingFactor = 2;
    return inputs;
}

// A scheme whose 注数 moves from draw to draw, 10 to 25 or so: tens and units digits 0-4 kept,
// the previous draw's sum tail and first digit taken away.
SchemeCheck checkedHistory(int draws)
{
    FilterInputs scheme;
    scheme.group(Group::Decade).checked = {true, true, true, true, true};
    scheme.group(Group::Entries).checked = {true, true, true, true, true};
    scheme.preHM = "12345";
    std::mt19937 random(2026);
    return checkScheme(scheme, readDraws(randomHistory(random, draws)), DrawOrder::NewestFirst);
}

void BM_PlanHundredSteps(benchmark::State &state)
{
    const PlanInputs inputs = hundredSteps(static_cast<StakingMode>(state.range(0)));
    std::size_t steps = 0;
    for (auto _ : state) {
        StakingPlan plan = planStakes(inputs);
        steps = plan.steps().size();
        benchmark::DoNotOptimize(plan);
    }
    state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_PlanHundredSteps)
    ->Arg(static_cast<int>(StakingMode::ProfitRate))
    ->Arg(static_cast<int>(StakingMode::FixedProfit))
    ->Arg(static_cast<int>(StakingMode::Doubling))
    ->Arg(static_cast<int>(StakingMode::FixedMultiplier))
    ->Unit(benchmark::kMicrosecond);

// The 100-step 利润率 plan played over the draws, each at the scheme's own 注数.
void BM_PlayOverDraws(benchmark::State &state)
{
    const SchemeCheck check = checkedHistory(static_cast<int>(state.range(0)));
    const PlanInputs inputs = hundredSteps(StakingMode::ProfitRate);
    int busts = 0;
    int won = 0;
    for (auto _ : state) {
        PlanPlay play = playPlan(check.verdicts(), inputs);
        busts = play.busts();
        won = play.plansWon();
        benchmark::DoNotOptimize(play);
    }
    state.counters["busts"] = busts;
    state.counters["won"] = won;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlayOverDraws)->Arg(10000)->Arg(700000)->Unit(benchmark::kMillisecond);

// The chance of the play's busts: exact over every count up to 10,000 draws with a bet, the
// normal approximation beyond (its mean and variance still worked exactly, draw by draw).
void BM_BustChance(benchmark::State &state)
{
    const SchemeCheck check = checkedHistory(static_cast<int>(state.range(0)));
    PlanInputs inputs = hundredSteps(StakingMode::Doubling);
    inputs.steps = static_cast<int>(state.range(1));
    const PlanPlay play = playPlan(check.verdicts(), inputs);
    BustChance chance;
    for (auto _ : state) {
        chance = chanceOfAtLeastAsManyBusts(play);
        benchmark::DoNotOptimize(chance);
    }
    state.counters["busts"] = play.busts();
    state.counters["expected"] = chance.expected;
    state.counters["chance"] = chance.chance.value();
    state.counters["approximate"] = chance.approximate;
}
BENCHMARK(BM_BustChance)
    ->Args({10000, 5})
    ->Args({10000, 100})
    ->Args({700000, 5})
    ->Args({700000, 100})
    ->Unit(benchmark::kMillisecond);

} // namespace
