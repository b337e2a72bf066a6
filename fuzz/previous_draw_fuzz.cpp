// SPDX-License-Identifier: MIT
// The previous-draw entry alone: a run either ends in the conversion error or keeps every
// number, or, for five leading digits that read as an integer, removes exactly the ten or
// twenty numbers whose sum tail is the draw's sum tail or its first digit.
#include "engine/filterrun.h"
#include "engine/resulttext.h"

#include "check.h"
#include "reference.h"

#include <cstddef>
#include <cstdint>

namespace {

// Digits only, and within the signed 32-bit range (leading zeros allowed).
bool digitsWithinRange(const std::string &entry)
{
    if (entry.empty())
        return false;
    std::uint64_t value = 0;
    for (char c : entry) {
        if (!reference::isDigit(c))
            return false;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > 2147483647u)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    engine::FilterInputs inputs;
    inputs.preHM.assign(reinterpret_cast<const char *>(data), size);
    const engine::FilterResult result = engine::runFilter(inputs);
    const std::string &entry = inputs.preHM;

    // The entry owns no active-flag slot, and nothing else is active. A run that ends in
    // the error ends on the first number, before its first-number pass is over.
    for (int slot = 0; slot < engine::SlotFirstNumber; ++slot)
        FUZZ_REQUIRE(!result.activeFlags[static_cast<std::size_t>(slot)]);
    FUZZ_REQUIRE(result.activeFlags[engine::SlotFirstNumber] == result.error.has_value());
    FUZZ_REQUIRE(!result.summation && !result.difference);

    bool fiveDigits = entry.size() >= 5;
    for (std::size_t i = 0; i < 5 && i < entry.size(); ++i)
        fiveDigits = fiveDigits && reference::isDigit(entry[i]);

    if (result.error) {
        // Only an integer without five leading digits can fail that way, and it leaves no
        // survivors to show.
        FUZZ_REQUIRE(!entry.empty() && !fiveDigits);
        FUZZ_REQUIRE(result.error->offending.size() <= 1);
        FUZZ_REQUIRE(result.survivors.empty());
        FUZZ_REQUIRE(result.error->message() ==
                     "'" + result.error->offending + "' is not a valid integer value");
        return 0;
    }

    std::vector<int> expected;
    if (fiveDigits && digitsWithinRange(entry)) {
        int d[5];
        for (int i = 0; i < 5; ++i)
            d[i] = entry[static_cast<std::size_t>(i)] - '0';
        const int previousTail = (d[0] + d[1] + d[2] + d[3] + d[4]) % 10;
        for (int n = 0; n < 100; ++n) {
            const int tail = (n / 10 + n % 10) % 10;
            if (tail != previousTail && tail != d[0])
                expected.push_back(n);
        }
        FUZZ_REQUIRE(expected.size() == (previousTail == d[0] ? 90u : 80u));
    } else {
        for (int n = 0; n < 100; ++n)
            expected.push_back(n);
    }
    FUZZ_REQUIRE(result.survivors == expected);
    return 0;
}
