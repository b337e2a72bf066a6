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

// The value of c as a digit of the base (10 or 16), or -1.
int digitValue(char c, int base)
{
    if (isDigit(c))
        return c - '0';
    if (base == 16 && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Whether the entry reads as a signed 32-bit integer the way the platform's text-to-integer
// conversion reads it: any number of leading blanks, an optional sign, then decimal digits
// or a hexadecimal form ("$1F", "0x1F", "x1F"; either letter case), nothing after them, and
// the value within the 32-bit range. Leading zeros are allowed; a blank is code 32 only.
bool readsAsInteger(std::string_view entry)
{
    std::size_t p = 0;
    while (p < entry.size() && entry[p] == ' ')
        ++p;
    bool negative = false;
    if (p < entry.size() && (entry[p] == '+' || entry[p] == '-')) {
        negative = entry[p] == '-';
        ++p;
    }
    int base = 10;
    if (p < entry.size() && (entry[p] == '$' || entry[p] == 'x' || entry[p] == 'X')) {
        base = 16;
        ++p;
    } else if (p + 1 < entry.size() && entry[p] == '0' &&
               (entry[p + 1] == 'x' || entry[p + 1] == 'X')) {
        base = 16;
        p += 2;
    }
    if (p == entry.size())
        return false;
    const std::int64_t limit = negative ? -std::int64_t{std::numeric_limits<std::int32_t>::min()}
                                        : std::int64_t{std::numeric_limits<std::int32_t>::max()};
    std::int64_t value = 0;
    for (; p < entry.size(); ++p) {
        const int digit = digitValue(entry[p], base);
        if (digit < 0)
            return false;
        value = value * base + digit;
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
            // An integer that is not five leading digits ("1234", "-1234", " 12345", "0x1F"):
            // its first five characters are converted one by one as digits, and the first
            // that is missing or not a digit fails, which ends the run. The error names that
            // character (a blank, a sign, "$", "x" or "X"), or nothing when it is missing.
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
