// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Writes items in the ten-per-line layout as they come, without holding them.
class TenPerLineWriter
{
public:
    /// Reserves room for about `bytes` bytes of output.
    void reserve(std::size_t bytes) { m_text.reserve(bytes); }
    /// Adds one item.
    void add(std::string_view item);
    /// Returns the text, its last line ended by a break even when it is empty.
    std::string finish() &&;

private:
    std::string m_text;
    int m_onLine = 0;
};

/// Returns the items joined by one blank, a line break after every tenth, and the last line
/// always ended by a break (so no items give a single empty line: "\n").
std::string tenPerLine(const std::vector<std::string_view> &items);

/// Returns the numbers (0-99) as two-digit texts in the ten-per-line layout.
std::string resultText(const std::vector<int> &numbers);

/// Returns the count line "本次投注：后二 N注" in code-page text.
std::string countLine(int count);

/// Returns the two-digit text of n (0-99).
std::string twoDigits(int n);

} // namespace engine
