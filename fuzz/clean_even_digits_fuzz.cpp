// SPDX-License-Identifier: MIT
// The sum-difference clean-up: the result holds only distinct even digits, the first
// occurrence of each in the order typed, and the entry counts as clean exactly when nothing
// had to go.
#include "engine/filterrun.h"

#include "check.h"

#include <array>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const engine::CleanedEntry cleaned = engine::CleanEvenDigits(text);

    std::string expected;
    std::array<bool, 10> seen{};
    for (char c : text) {
        if (c == '0' || c == '2' || c == '4' || c == '6' || c == '8') {
            if (!seen[static_cast<std::size_t>(c - '0')])
                expected += c;
            seen[static_cast<std::size_t>(c - '0')] = true;
        }
    }
    FUZZ_REQUIRE(cleaned.text == expected);
    FUZZ_REQUIRE(cleaned.text.size() <= 5);
    FUZZ_REQUIRE(cleaned.alreadyClean == (cleaned.text == text));

    // Cleaning a clean entry leaves it alone.
    const engine::CleanedEntry twice = engine::CleanEvenDigits(cleaned.text);
    FUZZ_REQUIRE(twice.alreadyClean);
    FUZZ_REQUIRE(twice.text == cleaned.text);
    return 0;
}
