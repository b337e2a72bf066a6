// SPDX-License-Identifier: MIT
// Junk lists ("12,34,56" a line): a number is junk exactly when some token at every third
// position of a trimmed line is its two digits; tokens that are not two digits match nothing.
#include "engine/junk.h"

#include "check.h"
#include "reference.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view memo(reinterpret_cast<const char *>(data), size);
    const engine::JunkList list = engine::readJunkLists(memo);

    reference::NumberSet expected{};
    bool anyToken = false;
    for (const std::string &raw : reference::lines(memo)) {
        const std::string line = reference::trim(raw);
        // 1-based positions p = 1, 4, 7 ... while p < L.
        for (std::size_t p = 1; p < line.size(); p += 3) {
            anyToken = true;
            const char first = line[p - 1];
            const char second = line[p];
            if (reference::isDigit(first) && reference::isDigit(second))
                expected[static_cast<std::size_t>((first - '0') * 10 + (second - '0'))] = true;
        }
    }

    for (int n = 0; n < 100; ++n)
        FUZZ_REQUIRE(list.contains(n) == expected[static_cast<std::size_t>(n)]);
    FUZZ_REQUIRE(list.isEmpty() == !anyToken);
    return 0;
}
