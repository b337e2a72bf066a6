// SPDX-License-Identifier: MIT
#include "engine/junk.h"

#include "engine/text.h"

#include <array>
#include <string>

namespace engine {

namespace {

// The distinct digits of a group, in order of first appearance: a compound pairs every tens
// digit with every units digit, so repeats add nothing, and dropping them keeps a pasted
// megabyte-long compound linear instead of quadratic. At most ten digits: no heap.
std::string distinctDigits(std::string_view group)
{
    std::array<bool, 10> seen{};
    std::string digits;
    for (char c : group) {
        if (isDigit(c) && !seen[static_cast<std::size_t>(c - '0')]) {
            seen[static_cast<std::size_t>(c - '0')] = true;
            digits += c;
        }
    }
    return digits;
}

} // namespace

void JunkList::add(char first, char second)
{
    if (isDigit(first) && isDigit(second))
        m_numbers.set(static_cast<std::size_t>((first - '0') * 10 + (second - '0')));
    else
        m_otherTokens = true;
}

JunkList readJunkCompounds(std::string_view memoText)
{
    JunkList list;
    forEachLine(memoText, [&](std::string_view line) {
        line = trimmed(line);
        // No separator (empty or all digits) or a leading one, as in "(123/123)", adds nothing.
        const int separator = FirstNonDigit(line);
        if (separator <= 1)
            return;
        const auto tens = distinctDigits(line.substr(0, static_cast<std::size_t>(separator - 1)));
        const auto units = distinctDigits(line.substr(static_cast<std::size_t>(separator)));
        for (char x : tens)
            for (char y : units)
                list.add(x, y);
    });
    return list;
}

JunkList readJunkLists(std::string_view memoText)
{
    JunkList list;
    forEachLine(memoText, [&](std::string_view line) {
        line = trimmed(line);
        // A token at every third position; the character after it is skipped unread, and a
        // final lone character is not a token.
        for (std::size_t p = 0; p + 1 < line.size(); p += 3)
            list.add(line[p], line[p + 1]);
    });
    return list;
}

} // namespace engine
