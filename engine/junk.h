// SPDX-License-Identifier: MIT
#pragma once

#include <bitset>
#include <string_view>

namespace engine {

/// A junk list: the two-character tokens read from a junk memo. Tokens are kept unchecked,
/// as the notation reads them; only two-digit tokens can ever match a number. The order of a
/// junk list is never shown, so it is a set of all 65,536 two-byte tokens.
class JunkList
{
public:
    /// Adds a token of exactly two characters (letter case ignored, as the lookup ignores it).
    void add(char first, char second);
    /// Returns whether the two-digit number n (0-99) is in the list.
    bool contains(int n) const;
    /// Returns whether the list holds no token.
    bool isEmpty() const { return m_tokens.none(); }

private:
    std::bitset<65536> m_tokens;
};

/// Returns junk list A read from a memo of compounds, one per line ("123/456": tens digits,
/// a separator, then every digit after it as units digits).
JunkList readJunkCompounds(std::string_view memoText);

/// Returns junk list B read from a memo of plain lists ("12,34,56"): a two-character token
/// at every third position of each trimmed line.
JunkList readJunkLists(std::string_view memoText);

} // namespace engine
