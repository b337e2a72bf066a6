// SPDX-License-Identifier: MIT
// Junk compounds ("123/456" a line): the engine's list must hold exactly the pairings that a
// plain reading of each trimmed line gives, whatever bytes the memo holds.
#include "engine/junk.h"

#include "check.h"
#include "reference.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view memo(reinterpret_cast<const char *>(data), size);
    const engine::JunkList list = engine::readJunkCompounds(memo);

    reference::NumberSet expected{};
    for (const std::string &raw : reference::lines(memo)) {
        const std::string line = reference::trim(raw);
        std::size_t separator = 0;
        while (separator < line.size() && reference::isDigit(line[separator]))
            ++separator;
        // No separator, or one in first place, adds nothing.
        if (separator == line.size() || separator == 0)
            continue;
        for (std::size_t i = 0; i < separator; ++i)
            for (std::size_t j = separator + 1; j < line.size(); ++j)
                if (reference::isDigit(line[j]))
                    expected[static_cast<std::size_t>((line[i] - '0') * 10 + (line[j] - '0'))] =
                        true;
    }

    bool any = false;
    for (int n = 0; n < 100; ++n) {
        FUZZ_REQUIRE(list.contains(n) == expected[static_cast<std::size_t>(n)]);
        any = any || expected[static_cast<std::size_t>(n)];
    }
    // A compound only ever adds digit pairs, so an empty-looking list holds nothing at all.
    FUZZ_REQUIRE(list.isEmpty() == !any);
    return 0;
}
