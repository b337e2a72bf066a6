// SPDX-License-Identifier: MIT
#pragma once

#include <bitset>
#include <cstddef>
#include <string_view>

namespace engine {

/// A junk list: the two-character tokens read from a junk memo. Tokens are taken unchecked,
/// as the notation reads them, but only two-digit tokens can ever match a number, so the
/// list keeps those as a set of the 100 numbers and of the rest only that there were some.
/// The order of a junk list is never shown.
class JunkList
{
public:
    /// Adds a token of exactly two characters.
    void add(char first, char second);
    /// Returns whether the two-digit number n (0-99) is in the list.
    bool contains(int n) const { return m_numbers.test(static_cast<std::size_t>(n)); }
    /// Returns whether the list holds no token.
    bool isEmpty() const { return !m_otherTokens && m_numbers.none(); }

private:
    std::bitset<100> m_numbers;
    bool m_otherTokens = false;
};

/// Returns junk list A read from a memo of compounds, one per line ("123/456": tens digits,
/// a separator, then every digit after it as units digits).
JunkList readJunkCompounds(std::string_view memoText);

/// Returns junk list B read from a memo of plain lists ("12,34,56"): a two-character token
/// at every third position of each trimmed line.
JunkList readJunkLists(std::string_view memoText);

} // namespace engine
