// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The past draws a player pastes: readDraws finds them in a memo of code-page text, one per
// line as a results page lists them, and the memo's order says which end is the newest.
namespace engine {

/// The order in which the memo lists the draws.
enum class DrawOrder {
    NewestFirst, ///< "新号在上", as results pages list them
    NewestLast,  ///< "新号在下"
};

/// One past draw, as a line of the memo holds it.
struct Draw
{
    std::string name;            ///< what the line holds before the five digits, blanks trimmed
    int line = 0;                ///< 1-based line of the memo
    std::array<int, 5> digits{}; ///< the five digits, values 0-9
    /// Returns the draw's last two digits as a number 0-99.
    int number() const { return 10 * digits[3] + digits[4]; }
    /// Returns the five digits as text, "12345".
    std::string text() const;
};

/// The draws of a memo, in the memo's order.
struct DrawList
{
    std::vector<Draw> draws;
    int skippedLines = 0;            ///< lines with text but no draw
    std::vector<int> ambiguousLines; ///< 1-based lines whose singles could be more than one draw
};

/// Returns the draws of a memo of code-page text: on each line the last place where five
/// digits stand as one run of exactly five digits or as five one-digit runs with only blanks
/// and punctuation between them (full-width digits count as digits); a line whose one-digit
/// runs could be more than one draw is listed as ambiguous instead. A line of blanks alone,
/// full-width blanks included, is passed over.
DrawList readDraws(std::string_view memo);

/// Returns the index into DrawList::draws of the draw at `time` (0 the oldest) among `count`
/// draws that the memo lists in `order`.
constexpr int drawAtTime(int time, int count, DrawOrder order)
{
    return order == DrawOrder::NewestLast ? time : count - 1 - time;
}

} // namespace engine
