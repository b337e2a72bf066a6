// SPDX-License-Identifier: MIT
// A whole filter run built from the fuzz bytes. The input is text fields split at '|':
//   1. the check items of the thirteen groups in condition order (107 characters, low bit
//      set = checked; a short field leaves the rest unchecked), then the sixteen switches
//      (13 groups, sum-difference, opposite sum, opposite difference; low bit set = exclude);
//   2-8. summation, difference, opposite sum, opposite difference, junk A, junk B, previous draw;
//   9. the tolerance: its first character's value modulo 4 (none: 0).
// Checks: survivors ascending within 00-99, the result text and count line agree with them,
// and every condition decides on its own: the survivors are the numbers that at most the
// tolerance of the runs with one condition set reject, so no condition sees another's effect.
#include "engine/filterrun.h"
#include "engine/groupitems.h"
#include "engine/resulttext.h"

#include "check.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> fields(std::string_view text)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = text.find('|', start);
        result.emplace_back(text.substr(start, bar - start));
        if (bar == std::string_view::npos)
            break;
        start = bar + 1;
    }
    result.resize(std::max<std::size_t>(result.size(), 9));
    return result;
}

FilterInputs inputsFrom(std::string_view text)
{
    const std::vector<std::string> f = fields(text);
    FilterInputs inputs;
    const std::string &bits = f[0];
    std::size_t at = 0;
    for (int g = 0; g < groupCount; ++g) {
        auto &checked = inputs.groups[static_cast<std::size_t>(g)].checked;
        for (int i = 0; i < groupItemCount(Group(g)) && at < bits.size(); ++i, ++at)
            checked.push_back(bits[at] & 1);
    }
    const auto mode = [&](std::size_t k) {
        return at + k < bits.size() && (bits[at + k] & 1) ? Switch::Exclude : Switch::Keep;
    };
    for (int g = 0; g < groupCount; ++g)
        inputs.groups[static_cast<std::size_t>(g)].mode = mode(static_cast<std::size_t>(g));
    inputs.summationDifferenceMode = mode(13);
    inputs.summation = f[1];
    inputs.difference = f[2];
    inputs.oppositeSum = {f[3], mode(14)};
    inputs.oppositeDiff = {f[4], mode(15)};
    inputs.junkA = f[5];
    inputs.junkB = f[6];
    inputs.preHM = f[7];
    inputs.tolerance = f[8].empty() ? 0 : static_cast<unsigned char>(f[8][0]) % 4;
    return inputs;
}

// One run per condition, with only that condition's controls set: the 13 groups, then
// sum-difference, opposite sum, opposite difference, junk, previous draw.
std::vector<FilterInputs> singleConditions(const FilterInputs &all)
{
    std::vector<FilterInputs> runs(groupCount + 5);
    for (int g = 0; g < groupCount; ++g)
        runs[static_cast<std::size_t>(g)].groups[static_cast<std::size_t>(g)] =
            all.groups[static_cast<std::size_t>(g)];
    FilterInputs &sumDiff = runs[groupCount];
    sumDiff.summation = all.summation;
    sumDiff.difference = all.difference;
    sumDiff.summationDifferenceMode = all.summationDifferenceMode;
    runs[groupCount + 1].oppositeSum = all.oppositeSum;
    runs[groupCount + 2].oppositeDiff = all.oppositeDiff;
    runs[groupCount + 3].junkA = all.junkA;
    runs[groupCount + 3].junkB = all.junkB;
    runs[groupCount + 4].preHM = all.preHM;
    return runs;
}

// A run with one check group set depends on nothing but that group's items and switch, and
// mutated inputs repeat most groups, so such runs are kept (up to a bound) instead of
// repeated: the fuzzer then spends its time on the whole runs that differ.
FilterResult groupRun(int g, const FilterInputs &single)
{
    static std::unordered_map<std::string, FilterResult> known;
    const GroupInput &group = single.groups[static_cast<std::size_t>(g)];
    std::string key(1, static_cast<char>('a' + g));
    key += group.mode == Switch::Keep ? 'k' : 'x';
    for (bool checked : group.checked)
        key += checked ? '1' : '0';
    if (const auto found = known.find(key); found != known.end())
        return found->second;
    if (known.size() >= 100000)
        known.clear();
    return known.emplace(std::move(key), runFilter(single)).first->second;
}

void checkResultText(const std::vector<int> &survivors)
{
    const std::string text = resultText(survivors);
    const std::size_t n = survivors.size();
    std::size_t lines = 0;
    for (char c : text)
        lines += c == '\n';
    FUZZ_REQUIRE(lines == std::max<std::size_t>(1, (n + 9) / 10));
    FUZZ_REQUIRE(!text.empty() && text.back() == '\n');

    std::string expected;
    for (std::size_t i = 0; i < n; ++i) {
        expected += twoDigits(survivors[i]);
        expected += (i + 1) % 10 == 0 || i + 1 == n ? "\n" : " ";
    }
    // No survivors still leave one empty line.
    FUZZ_REQUIRE(text == (n == 0 ? std::string("\n") : expected));

    // The count line is a fixed text around the count: take it apart at the 0 of count 0.
    const std::string zero = countLine(0);
    const std::size_t digit = zero.find('0');
    FUZZ_REQUIRE(digit != std::string::npos);
    FUZZ_REQUIRE(countLine(static_cast<int>(n)) ==
                 zero.substr(0, digit) + std::to_string(n) + zero.substr(digit + 1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const FilterInputs inputs =
        inputsFrom(std::string_view(reinterpret_cast<const char *>(data), size));
    const FilterResult result = runFilter(inputs);

    const std::vector<FilterInputs> singles = singleConditions(inputs);
    std::vector<FilterResult> singleResults;
    for (std::size_t k = 0; k < singles.size(); ++k)
        singleResults.push_back(k < groupCount ? groupRun(static_cast<int>(k), singles[k])
                                               : runFilter(singles[k]));
    const FilterResult &sumDiff = singleResults[groupCount];
    const FilterResult &preHM = singleResults[groupCount + 4];

    // Only the previous-draw entry can end a run early.
    for (std::size_t k = 0; k + 1 < singleResults.size(); ++k)
        FUZZ_REQUIRE(!singleResults[k].error);
    FUZZ_REQUIRE(result.error.has_value() == preHM.error.has_value());
    FUZZ_REQUIRE(result.summation == sumDiff.summation);
    FUZZ_REQUIRE(result.difference == sumDiff.difference);

    if (result.error) {
        FUZZ_REQUIRE(result.error->offending == preHM.error->offending);
        FUZZ_REQUIRE(result.survivors.empty());
        return 0;
    }

    for (int slot = 0; slot < groupCount; ++slot)
        FUZZ_REQUIRE(result.activeFlags[static_cast<std::size_t>(slot)] ==
                     singleResults[static_cast<std::size_t>(slot)]
                         .activeFlags[static_cast<std::size_t>(slot)]);
    FUZZ_REQUIRE(result.activeFlags[SlotSummationDifference] ==
                 sumDiff.activeFlags[SlotSummationDifference]);
    FUZZ_REQUIRE(result.activeFlags[SlotOppositeSum] ==
                 singleResults[groupCount + 1].activeFlags[SlotOppositeSum]);
    FUZZ_REQUIRE(result.activeFlags[SlotOppositeDiff] ==
                 singleResults[groupCount + 2].activeFlags[SlotOppositeDiff]);
    FUZZ_REQUIRE(!result.activeFlags[SlotSpare]);
    FUZZ_REQUIRE(!result.activeFlags[SlotFirstNumber]);

    for (std::size_t i = 0; i < result.survivors.size(); ++i) {
        FUZZ_REQUIRE(result.survivors[i] >= 0 && result.survivors[i] <= 99);
        FUZZ_REQUIRE(i == 0 || result.survivors[i - 1] < result.survivors[i]);
    }

    std::array<int, 100> passedBy{};
    for (const FilterResult &single : singleResults)
        for (int n : single.survivors)
            ++passedBy[static_cast<std::size_t>(n)];
    // Each single run asks one condition; a number stays when at most the tolerance reject it.
    std::vector<int> withinTolerance;
    int passingAll = 0;
    const int conditions = static_cast<int>(singleResults.size());
    for (int n = 0; n < 100; ++n) {
        const int failed = conditions - passedBy[static_cast<std::size_t>(n)];
        if (failed <= inputs.tolerance)
            withinTolerance.push_back(n);
        passingAll += failed == 0;
    }
    FUZZ_REQUIRE(result.survivors == withinTolerance);
    FUZZ_REQUIRE(result.breakdown.tolerance == inputs.tolerance);
    FUZZ_REQUIRE(result.breakdown.survivorCount() == static_cast<int>(result.survivors.size()));
    FUZZ_REQUIRE(result.breakdown.passingAll() == passingAll);
    FUZZ_REQUIRE(result.breakdown.letBack() ==
                 static_cast<int>(result.survivors.size()) - passingAll);

    // Nothing survives from one run to the next.
    const FilterResult again = runFilter(inputs);
    FUZZ_REQUIRE(again.survivors == result.survivors);
    FUZZ_REQUIRE(again.activeFlags == result.activeFlags);

    checkResultText(result.survivors);
    return 0;
}
