// SPDX-License-Identifier: MIT
// Filter runs: every condition active, and junk memos pasted from elsewhere; and the
// figures of a run's breakdown by condition.
#include "bench/allocationcount.h"
#include "engine/conditionbreakdown.h"
#include "engine/filterrun.h"
#include "engine/groupitems.h"
#include "engine/resulttext.h"
#include "tests/engine/everycondition.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

using namespace engine;

namespace {

// Every condition active and passing almost every number: only the junk compound and the
// previous draw (the last two) remove any.
FilterInputs everyConditionAsked()
{
    FilterInputs inputs;
    for (int g = 0; g < groupCount; ++g)
        inputs.groups[static_cast<std::size_t>(g)].checked.assign(
            static_cast<std::size_t>(groupItemCount(Group(g))), true);
    inputs.summation = "02468";
    inputs.difference = "02468";
    inputs.oppositeSum = {"012345678", Switch::Keep};
    inputs.oppositeDiff = {"01234", Switch::Keep};
    inputs.junkA = "12/34\n";
    inputs.junkB = "ab,cd\n";
    inputs.preHM = "12345";
    return inputs;
}

// A junk memo of about `bytes` bytes in the list notation ("12,34,56,...") or in the
// compound notation ("123/456" a line).
std::string junkMemo(std::size_t bytes, bool compounds)
{
    std::mt19937 random(42);
    std::uniform_int_distribution<int> digit(0, 9);
    std::string memo;
    memo.reserve(bytes + 64);
    while (memo.size() < bytes) {
        if (compounds) {
            for (int i = 0; i < 3; ++i)
                memo += char('0' + digit(random));
            memo += '/';
            for (int i = 0; i < 3; ++i)
                memo += char('0' + digit(random));
            memo += '\n';
        } else {
            for (int i = 0; i < 20; ++i) {
                memo += char('0' + digit(random));
                memo += char('0' + digit(random));
                memo += i == 19 ? '\n' : ',';
            }
        }
    }
    return memo;
}

// Filter runs on the same inputs with their result text, counting the heap allocations a run
// makes.
void filterRuns(benchmark::State &state, const FilterInputs &inputs)
{
    const long long allocationsBefore = allocationCount();
    for (auto _ : state) {
        FilterResult result = runFilter(inputs);
        std::string text = resultText(result.survivors);
        benchmark::DoNotOptimize(text);
    }
    state.counters["allocs_per_run"] = benchmark::Counter(
        double(allocationCount() - allocationsBefore), benchmark::Counter::kAvgIterations);
}

void BM_FilterEveryCondition(benchmark::State &state)
{
    filterRuns(state, everyConditionActive());
}
BENCHMARK(BM_FilterEveryCondition);

void BM_FilterEveryConditionAsked(benchmark::State &state)
{
    filterRuns(state, everyConditionAsked());
}
BENCHMARK(BM_FilterEveryConditionAsked);

// The run asks all eighteen conditions about every number, whatever the inputs, and the
// window reads every condition's two figures from its breakdown: all that "缩水" asks of the
// engine.
void BM_BreakdownEveryCondition(benchmark::State &state)
{
    const FilterInputs inputs = everyConditionActive();
    const long long allocationsBefore = allocationCount();
    for (auto _ : state) {
        const FilterResult result = runFilter(inputs);
        const ConditionBreakdown &breakdown = result.breakdown;
        int figures = breakdown.survivorCount();
        for (int position = 0; position < conditionCount; ++position)
            figures += breakdown.removedAlone(position) + breakdown.removedOnlyByIt(position);
        benchmark::DoNotOptimize(figures);
    }
    state.counters["allocs_per_run"] = benchmark::Counter(
        double(allocationCount() - allocationsBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BreakdownEveryCondition);

// Every condition active, each removing a few numbers, so that every tolerance keeps a
// different count: 7 numbers pass everything, tolerance 2 keeps 49.
FilterInputs everyConditionThinning()
{
    FilterInputs inputs;
    for (int g = 0; g < groupCount; ++g) {
        auto &checked = inputs.groups[static_cast<std::size_t>(g)].checked;
        checked.assign(static_cast<std::size_t>(groupItemCount(Group(g))), true);
        checked[static_cast<std::size_t>(g % 3)] = false;
    }
    inputs.summation = "0246";
    inputs.difference = "2468";
    inputs.oppositeSum = {"012345678", Switch::Keep};
    inputs.oppositeDiff = {"01234", Switch::Keep};
    inputs.junkA = "12/34\n";
    inputs.junkB = "11,22,33\n";
    inputs.preHM = "12345";
    return inputs;
}

// One "缩水" with every condition active, as the window makes it: the run, its result text and
// every figure of the count line's explanation, at tolerance 0 and 2 side by side (second
// argument 0: conditions that each remove a few numbers, 1: the every-condition inputs of the
// tests, which leave nothing at any tolerance). The tolerance only changes how many failed
// conditions a number may stay with, so both should cost the same.
void BM_FilterTolerance(benchmark::State &state)
{
    FilterInputs inputs = state.range(1) == 0 ? everyConditionThinning() : everyConditionActive();
    inputs.tolerance = static_cast<int>(state.range(0));
    std::size_t survivors = 0;
    for (auto _ : state) {
        const FilterResult result = runFilter(inputs);
        std::string text = resultText(result.survivors);
        const ConditionBreakdown &breakdown = result.breakdown;
        int figures = breakdown.passingAll() + breakdown.letBack();
        for (int position = 0; position < conditionCount; ++position)
            figures += breakdown.removedAlone(position) + breakdown.removedOnlyByIt(position);
        survivors = result.survivors.size();
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(figures);
    }
    state.counters["survivors"] = double(survivors);
}
BENCHMARK(BM_FilterTolerance)->ArgNames({"tolerance", "inputs"})->ArgsProduct({{0, 2}, {0, 1}});

void BM_FilterJunkLists(benchmark::State &state)
{
    FilterInputs inputs;
    inputs.junkB = junkMemo(static_cast<std::size_t>(state.range(0)), false);
    for (auto _ : state)
        benchmark::DoNotOptimize(runFilter(inputs));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FilterJunkLists)
    ->Arg(100 << 10)
    ->Arg(1 << 20)
    ->Arg(10 << 20)
    ->Unit(benchmark::kMillisecond);

void BM_FilterJunkCompounds(benchmark::State &state)
{
    FilterInputs inputs;
    inputs.junkA = junkMemo(static_cast<std::size_t>(state.range(0)), true);
    for (auto _ : state)
        benchmark::DoNotOptimize(runFilter(inputs));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FilterJunkCompounds)
    ->Arg(100 << 10)
    ->Arg(1 << 20)
    ->Arg(10 << 20)
    ->Unit(benchmark::kMillisecond);

} // namespace
