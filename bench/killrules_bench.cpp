// SPDX-License-Identifier: MIT
// The kill rules: the 52 records of a history, the luck of picking the best over 999 histories
// at random on every core, and the two together as the window works them out, beside one check
// of a scheme on the same draws.
#include "engine/killrules.h"
#include "engine/schemecheck.h"
#include "tests/engine/everycondition.h"
#include "tests/engine/randomhistory.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

using namespace engine;

namespace {

DrawList history(int draws)
{
    std::mt19937 random(2026);
    return readDraws(randomHistory(random, draws));
}

double secondsOf(const std::chrono::steady_clock::time_point &start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Every rule scored: a thousand draws, and what a 10 MB results page holds.
void BM_KillScores(benchmark::State &state)
{
    const DrawList draws = history(static_cast<int>(state.range(0)));
    int best = -1;
    for (auto _ : state) {
        KillScores scores = scoreKillRules(draws, DrawOrder::NewestFirst);
        best = scores.best();
        benchmark::DoNotOptimize(scores);
    }
    state.counters["best_rule"] = best;
}
BENCHMARK(BM_KillScores)->Arg(1000)->Arg(700000)->Unit(benchmark::kMillisecond);

// The simulation alone on every core; the counter `figure` shows it is the same one.
void BM_KillLuck(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    const KillScores scores = scoreKillRules(history(count), DrawOrder::NewestFirst);
    const double z = scores.record(scores.best()).z;
    double figure = 0;
    for (auto _ : state) {
        const std::optional<KillLuck> luck = simulateKillLuck(count, z, KillLuckOptions{});
        figure = luck ? luck->value() : -1;
        benchmark::DoNotOptimize(figure);
    }
    state.counters["figure"] = figure;
}
BENCHMARK(BM_KillLuck)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

// The window's figures for the draws: the 52 records and the 999 histories at random; the
// counter `checks` says how many "验证" of a scheme with every condition on they cost.
void BM_KillWindowFigures(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    const DrawList draws = history(count);
    const FilterInputs inputs = everyConditionActive();
    auto start = std::chrono::steady_clock::now();
    int calls = 0;
    for (; calls < 20 || secondsOf(start) < 0.2; ++calls)
        benchmark::DoNotOptimize(checkScheme(inputs, draws, DrawOrder::NewestFirst));
    const double check = secondsOf(start) / calls;
    double figures = 0;
    for (auto _ : state) {
        start = std::chrono::steady_clock::now();
        KillScores scores = scoreKillRules(draws, DrawOrder::NewestFirst);
        const std::optional<KillLuck> luck =
            simulateKillLuck(count, scores.record(scores.best()).z, KillLuckOptions{});
        benchmark::DoNotOptimize(scores);
        benchmark::DoNotOptimize(luck);
        const double seconds = secondsOf(start);
        figures += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["check_ms"] = check * 1e3;
    state.counters["checks"] = figures / static_cast<double>(state.iterations()) / check;
}
BENCHMARK(BM_KillWindowFigures)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
