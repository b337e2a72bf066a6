// SPDX-License-Identifier: MIT
// The trend chart: every check group charted over a long history, as the window does when a
// player steps through the groups, and the costliest group alone over a very long one.
#include "engine/draws.h"
#include "engine/trend.h"
#include "tests/engine/randomhistory.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace engine;

namespace {

DrawList history(int draws)
{
    std::mt19937 random(2026);
    return readDraws(randomHistory(random, draws));
}

void BM_TrendEveryGroup(benchmark::State &state)
{
    const DrawList draws = history(static_cast<int>(state.range(0)));
    int cells = 0;
    for (auto _ : state) {
        cells = 0;
        for (int g = 0; g < groupCount; ++g) {
            GroupTrend trend = groupTrend(draws, DrawOrder::NewestFirst, Group(g));
            cells += trend.rowCount() * trend.itemCount();
            benchmark::DoNotOptimize(trend);
        }
    }
    state.counters["cells"] = cells;
}
BENCHMARK(BM_TrendEveryGroup)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// 和值 has the most items (19), and the exact longest-absence chance of each walks the draws.
void BM_TrendSum(benchmark::State &state)
{
    const DrawList draws = history(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(groupTrend(draws, DrawOrder::NewestFirst, Group::Sum));
}
BENCHMARK(BM_TrendSum)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ChiSquareUpperTail(benchmark::State &state)
{
    double statistic = 0.5;
    for (auto _ : state) {
        for (int df = 1; df <= 18; ++df)
            benchmark::DoNotOptimize(chiSquareUpperTail(statistic, df));
        statistic = statistic < 100 ? statistic * 1.1 : 0.5;
    }
}
BENCHMARK(BM_ChiSquareUpperTail);

} // namespace
