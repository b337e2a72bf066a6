// SPDX-License-Identifier: MIT
// Checking a scheme against past draws: the check of a long history beside one filter run
// of the same scheme, and reading a pasted results page.
#include "engine/draws.h"
#include "engine/filterrun.h"
#include "engine/schemecheck.h"
#include "tests/engine/everycondition.h"
#include "tests/engine/randomhistory.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>
#include <string>

using namespace engine;

namespace {

// Lines as a results page lists them: date, issue and the five digits spaced, in code-page
// text ("第" and "期" are two bytes each).
std::string resultsPage(std::size_t bytes)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> digit(0, 9);
    std::string memo;
    memo.reserve(bytes + 64);
    for (int issue = 1; memo.size() < bytes; ++issue) {
        memo += "2026-12-16 \xB5\xDA" + std::to_string(2026000 + issue % 1000) + "\xC6\xDA";
        for (int i = 0; i < 5; ++i) {
            memo += ' ';
            memo += char('0' + digit(random));
        }
        memo += '\n';
    }
    return memo;
}

DrawList history(int draws)
{
    std::mt19937 random(2026);
    return readDraws(randomHistory(random, draws));
}

template <typename Fn> double secondsPerCall(Fn &&fn, int calls)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i)
        fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / calls;
}

// The whole check of a history with every condition on, the previous draw moving with the
// draws; the counter filter_runs says how many "缩水" runs of the same scheme it costs.
void BM_CheckEveryCondition(benchmark::State &state)
{
    const FilterInputs inputs = everyConditionActive();
    const DrawList draws = history(static_cast<int>(state.range(0)));
    const double run = secondsPerCall([&] { benchmark::DoNotOptimize(runFilter(inputs)); }, 2000);
    double checking = 0;
    int hits = 0;
    double kept = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        SchemeCheck check = checkScheme(inputs, draws, DrawOrder::NewestFirst);
        benchmark::DoNotOptimize(check);
        hits = check.hits();
        kept = check.averageKept();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        checking += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["hits"] = hits;
    state.counters["avg_kept"] = kept;
    state.counters["run_us"] = run * 1e6;
    state.counters["filter_runs"] = checking / static_cast<double>(state.iterations()) / run;
}
BENCHMARK(BM_CheckEveryCondition)
    ->Arg(100)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// A scheme that keeps a little over a quarter of the numbers, as players' schemes do (the
// bankers keep 36, the previous draw moving takes a fifth of those): the chance figure is
// carried over every count of hits up to the scheme's own, so this is the check's costly case.
void BM_CheckBankersAndPreviousDraw(benchmark::State &state)
{
    FilterInputs inputs;
    inputs.group(Group::Decade).checked = {true, true, true, true, true, true};
    inputs.group(Group::Entries).checked = {false, true, true, true, true, true, true};
    inputs.preHM = "12345";
    const DrawList draws = history(static_cast<int>(state.range(0)));
    int hits = 0;
    double kept = 0;
    Probability chance;
    for (auto _ : state) {
        SchemeCheck check = checkScheme(inputs, draws, DrawOrder::NewestFirst);
        hits = check.hits();
        kept = check.averageKept();
        chance = check.chanceOfAtLeastAsManyHits();
        benchmark::DoNotOptimize(check);
    }
    state.counters["hits"] = hits;
    state.counters["avg_kept"] = kept;
    // The figure itself, so a faster figure is seen to be the same one.
    state.counters["chance_log10"] = chance.exponent10 + std::log10(chance.mantissa);
    state.counters["chance_bound"] = chance.upperBound;
}
BENCHMARK(BM_CheckBankersAndPreviousDraw)
    ->Arg(100)
    ->Arg(10000)
    ->Arg(700000) // what a 10 MB results page holds
    ->Unit(benchmark::kMillisecond);

void BM_ReadDraws(benchmark::State &state)
{
    const std::string memo = resultsPage(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(readDraws(memo));
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(memo.size()));
}
BENCHMARK(BM_ReadDraws)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

} // namespace
