// SPDX-License-Identifier: MIT
// A pasted memo of past draws, read and checked with a fixed scheme, held against a plain
// reading of the rules:
//   - every line that is not blank gives one draw or counts as skipped;
//   - a line's draw is the last place where five digits stand as one run of exactly five or
//     as five one-digit runs in a row, full-width digits ("０" to "９") counting as digits;
//   - its name is what the line holds before those digits, trimmed;
// and the check's figures stay within their ranges.
#include "engine/schemecheck.h"
#include "engine/text.h"

#include "check.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// One character of a line: its first byte's position, its digit value or -1.
struct Character
{
    std::size_t at;
    int digit;
};

std::vector<Character> characters(const std::string &line)
{
    std::vector<Character> result;
    for (std::size_t p = 0; p < line.size();) {
        const auto c = static_cast<unsigned char>(line[p]);
        const auto next = p + 1 < line.size() ? static_cast<unsigned char>(line[p + 1]) : 0;
        if (c >= 0x81 && c <= 0xFE && next >= 0x40 && next <= 0xFE && next != 0x7F) {
            result.push_back({p, c == 0xA3 && next >= 0xB0 && next <= 0xB9 ? next - 0xB0 : -1});
            p += 2;
        } else {
            result.push_back({p, c >= '0' && c <= '9' ? c - '0' : -1});
            p += 1;
        }
    }
    return result;
}

bool digitAt(const std::vector<Character> &chars, long i)
{
    return i >= 0 && i < static_cast<long>(chars.size()) &&
           chars[static_cast<std::size_t>(i)].digit >= 0;
}

// The first character of the line's draw, or -1: tried from the end of the line.
long drawStart(const std::vector<Character> &chars, std::vector<int> &digits)
{
    for (long s = static_cast<long>(chars.size()) - 1; s >= 0; --s) {
        if (!digitAt(chars, s) || digitAt(chars, s - 1))
            continue;
        digits.clear();
        long i = s;
        while (digitAt(chars, i))
            digits.push_back(chars[static_cast<std::size_t>(i++)].digit);
        if (digits.size() == 5)
            return s;
        if (digits.size() != 1)
            continue;
        // Five one-digit runs, whatever stands between them.
        for (long j = i; digits.size() < 5 && j < static_cast<long>(chars.size()); ++j) {
            if (!digitAt(chars, j))
                continue;
            if (digitAt(chars, j + 1))
                break;
            digits.push_back(chars[static_cast<std::size_t>(j)].digit);
            while (j + 1 < static_cast<long>(chars.size()) && !digitAt(chars, j + 1))
                ++j;
        }
        if (digits.size() == 5)
            return s;
    }
    return -1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string memo(reinterpret_cast<const char *>(data), size);
    const engine::DrawList list = engine::readDraws(memo);

    std::size_t next = 0;
    int skipped = 0;
    int lineNumber = 0;
    std::vector<int> digits;
    engine::forEachLine(memo, [&](std::string_view view) {
        ++lineNumber;
        const std::string line(view);
        if (engine::trimmed(line).empty())
            return;
        const std::vector<Character> chars = characters(line);
        const long start = drawStart(chars, digits);
        if (start < 0) {
            ++skipped;
            return;
        }
        FUZZ_REQUIRE(next < list.draws.size());
        const engine::Draw &draw = list.draws[next++];
        FUZZ_REQUIRE(draw.line == lineNumber);
        for (std::size_t i = 0; i < 5; ++i)
            FUZZ_REQUIRE(draw.digits[i] == digits[i]);
        FUZZ_REQUIRE(draw.name ==
                     engine::trimmed(line.substr(0, chars[static_cast<std::size_t>(start)].at)));
    });
    FUZZ_REQUIRE(next == list.draws.size());
    FUZZ_REQUIRE(skipped == list.skippedLines);

    // A units-digit banker and a previous draw that moves with the draws.
    engine::FilterInputs inputs;
    inputs.group(engine::Group::Entries).checked = {true, false, true, false, true};
    inputs.preHM = "13579";
    const engine::SchemeCheck check = engine::checkScheme(
        inputs, list, size % 2 ? engine::DrawOrder::NewestLast : engine::DrawOrder::NewestFirst);
    FUZZ_REQUIRE(check.verdicts().size() == list.draws.size());
    FUZZ_REQUIRE(check.checked() ==
                 (list.draws.empty() ? 0 : static_cast<int>(list.draws.size()) - 1));
    FUZZ_REQUIRE(check.hits() >= 0 && check.hits() <= check.checked());
    FUZZ_REQUIRE(check.missesRemovedBy(1) + check.missesRemovedBy(2) + check.missesRemovedBy(3) ==
                 check.misses());
    const double chance = check.chanceOfAtLeastAsManyHits().value();
    FUZZ_REQUIRE(chance >= 0 && chance <= 1 + 1e-9);
    FUZZ_REQUIRE(check.longestMissStreak() <= check.misses());
    return 0;
}
