// SPDX-License-Identifier: MIT
#include "bases/baseoperation.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

namespace {

// A pasted column as people bring it from elsewhere: random two-digit numbers separated by
// blanks, with a Windows line break after every five to twenty numbers.
std::string pastedBase(std::size_t size, std::uint_fast32_t seed)
{
    std::mt19937 random(seed);
    std::string text;
    text.reserve(size + 4);
    std::uint_fast32_t onLine = 0;
    std::uint_fast32_t lineLength = 10;
    while (text.size() < size) {
        const auto n = random() % 100;
        text += static_cast<char>('0' + n / 10);
        text += static_cast<char>('0' + n % 10);
        if (++onLine == lineLength) {
            text += "\r\n";
            onLine = 0;
            lineLength = 5 + random() % 16;
        } else {
            text += ' ';
        }
    }
    return text;
}

// Both bases are of the given size; the bytes processed count both.
void baseOperation(benchmark::State &state)
{
    const auto size = static_cast<std::size_t>(state.range(0));
    const auto operation = bases::operationFromIndex(static_cast<int>(state.range(1)));
    const std::string baseA = pastedBase(size, 1);
    const std::string baseB = pastedBase(size, 2);

    for (auto _ : state) {
        auto result = bases::combineBases(baseA, baseB, operation);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(baseA.size() + baseB.size()));
}

// A hand-typed pair, the everyday case: the worked example with its separators.
void smallBaseOperation(benchmark::State &state)
{
    const auto operation = bases::operationFromIndex(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto result = bases::combineBases("55 11 33", "33 90 20", operation);
        benchmark::DoNotOptimize(result);
    }
}

} // namespace

BENCHMARK(baseOperation)
    ->ArgNames({"bytes", "operation"})
    ->ArgsProduct({{10 << 10, 100 << 10, 1 << 20, 10 << 20}, {0, 1, 2, 3, 4}})
    ->Unit(benchmark::kMillisecond);

BENCHMARK(smallBaseOperation)->ArgName("operation")->DenseRange(0, 4);
