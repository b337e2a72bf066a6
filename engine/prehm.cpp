// SPDX-License-Identifier: MIT
// The previous-draw exclusion: with the previous draw's five digits entered, a number goes
// when its sum tail equals that draw's sum tail or its first digit.
#include "engine/digits.h"
#include "engine/filterrun_p.h"
#include "engine/text.h"

#include <cstdint>
#include <limits>
#include <string_view>

namespace engine {

namespace {

// Whether the entry reads as a signed 32-bit decimal integer: an optional sign, then
// digits only (leading zeros allowed), the value within range.
bool readsAsInteger(std::string_view entry)
{
    std::size_t p = 0;
    bool negative = false;
    if (p < entry.size() && (entry[p] == '+' || entry[p] == '-')) {
        negative = entry[p] == '-';
        ++p;
    }
    if (p == entry.size())
        return false;
    const std::int64_t limit = negative ? -std::int64_t{std::numeric_limits<std::int32_t>::min()}
                                        : std::int64_t{std::numeric_limits<std::int32_t>::max()};
    std::int64_t value = 0;
    for (; p < entry.size(); ++p) {
        if (!isDigit(entry[p]))
            return false;
        value = value * 10 + (entry[p] - '0');
        if (value > limit)
            return false;
    }
    return true;
}

} // namespace

PreviousDraw readPreviousDraw(std::string_view entry)
{
    PreviousDraw draw;
    // Entries it cannot use leave the condition inactive.
    if (entry.empty() || !readsAsInteger(entry))
        return draw;

    int digits[5];
    for (std::size_t i = 0; i < 5; ++i) {
        if (i >= entry.size() || !isDigit(entry[i])) {
            // An integer that is not five leading digits ("1234", "-1234"): converting its
            // first five characters digit by digit fails on this one, and that ends the run.
            draw.use = PreviousDraw::Use::Error;
            draw.error.offending = i < entry.size() ? std::string(1, entry[i]) : std::string();
            return draw;
        }
        digits[i] = entry[i] - '0';
    }
    draw.use = PreviousDraw::Use::Digits;
    draw.tail = (digits[0] + digits[1] + digits[2] + digits[3] + digits[4]) % 10;
    draw.first = digits[0];
    return draw;
}

bool FilterRun::TestPreHM(int n)
{
    switch (m_previousDraw.use) {
    case PreviousDraw::Use::None:
        break;
    case PreviousDraw::Use::Error:
        m_error = m_previousDraw.error;
        break;
    case PreviousDraw::Use::Digits: {
        const int tail = sumTail(n / 10, n % 10);
        return tail != m_previousDraw.tail && tail != m_previousDraw.first;
    }
    }
    return true;
}

} // namespace engine
