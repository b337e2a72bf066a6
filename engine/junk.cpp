// SPDX-License-Identifier: MIT
#include "engine/junk.h"

#include "engine/text.h"

#include <array>
#include <string>

namespace engine {

namespace {

unsigned char folded(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return (b >= 'A' && b <= 'Z') ? static_cast<unsigned char>(b - 'A' + 'a') : b;
}

std::size_t tokenIndex(char first, char second)
{
    return (std::size_t{folded(first)} << 8) | folded(second);
}

// The distinct digits of a group, in order of first appearance: a compound pairs every tens
// digit with every units digit, so repeats add nothing, and dropping them keeps a pasted
// megabyte-long compound linear instead of quadratic.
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
    m_tokens.set(tokenIndex(first, second));
}

bool JunkList::contains(int n) const
{
    return m_tokens.test(
        tokenIndex(static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)));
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
