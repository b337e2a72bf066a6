// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Text helpers. Engine text is the text as the Chinese code page (GBK) holds it, as bytes:
// a position is one byte, so a Chinese character takes two, and a digit is one of the ASCII
// characters '0' to '9' and nothing else. The window converts to and from this at its edge.
namespace engine {

/// Returns whether byte c is an ASCII digit.
constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// Returns the text without leading and trailing characters of code 32 or less.
std::string_view trimmed(std::string_view text);

/// Calls fn(line) for each line of a memo text: the pieces between line breaks, without the
/// breaks (a trailing break ends the last line and starts none; "\r" before a break is dropped).
template <typename Fn> void forEachLine(std::string_view text, Fn &&fn)
{
    while (!text.empty()) {
        const auto end = text.find('\n');
        auto line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        fn(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
}

/// Returns the lines of a memo text, as forEachLine walks them.
std::vector<std::string_view> memoLines(std::string_view text);

/// Returns the same characters in ascending order, letter case ignored; duplicates remain.
std::string SortChars(std::string_view text);

/// Returns the first n distinct characters in order of first appearance, "." skipped;
/// letters differing only in case count as one.
std::string UniqueChars(std::string_view text, int n);

/// Returns only the digits of the text, in order.
std::string DigitsOnly(std::string_view text);

/// Returns whether the text is exactly two characters, both digits.
bool IsTwoDigits(std::string_view text);

/// Returns the 1-based position of the first non-digit, or 0 when there is none.
int FirstNonDigit(std::string_view text);

/// Returns the memo text that normalisation writes: the digits of all lines joined, cut into
/// chunks of `width` (a final chunk that would start at the last digit is dropped), laid out
/// ten to a line.
std::string NormalizeMemo(std::string_view memoText, int width);

} // namespace engine
