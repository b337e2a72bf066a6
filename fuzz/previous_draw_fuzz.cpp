// SPDX-License-Identifier: MIT
// The previous-draw entry alone, held against a plain reading of the rules:
//   - an entry that is empty or does not read as an integer keeps every number;
//   - an integer with five leading digits removes exactly the ten or twenty numbers whose
//     sum tail is the draw's sum tail or its first digit;
//   - any other integer ends the run in the conversion error of the first of its first five
//     characters that is missing or not a digit, naming that character (nothing if missing).
// An entry reads as an integer as the platform's conversion reads it: leading blanks, an
// optional sign, decimal digits or a hexadecimal form ("$1F", "0x1F", "x1F"), nothing after
// them, and the value within the signed 32-bit range.
#include "engine/filterrun.h"
#include "engine/resulttext.h"

#include "check.h"
#include "reference.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

bool isHexDigit(char c)
{
    return reference::isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Whether the digit text (one or more digits of the base, leading zeros allowed) is at most
// the limit text of the same base, compared as written: fewer significant digits, or as many
// and not after it in character order (hexadecimal letters folded to lower case).
bool atMost(std::string digits, const std::string &limit)
{
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    for (char &c : digits)
        if (c >= 'A' && c <= 'F')
            c = static_cast<char>(c - 'A' + 'a');
    if (digits.size() != limit.size())
        return digits.size() < limit.size();
    return digits <= limit;
}

bool readsAsInteger(const std::string &entry)
{
    const std::size_t firstNonBlank = entry.find_first_not_of(' ');
    if (firstNonBlank == std::string::npos)
        return false;
    std::string body = entry.substr(firstNonBlank);
    bool negative = false;
    if (body[0] == '-' || body[0] == '+') {
        negative = body[0] == '-';
        body.erase(0, 1);
    }
    bool hex = false;
    if (body.starts_with("$") || body.starts_with("x") || body.starts_with("X")) {
        hex = true;
        body.erase(0, 1);
    } else if (body.starts_with("0x") || body.starts_with("0X")) {
        hex = true;
        body.erase(0, 2);
    }
    if (body.empty())
        return false;
    for (char c : body)
        if (!(hex ? isHexDigit(c) : reference::isDigit(c)))
            return false;
    if (hex)
        return atMost(body, negative ? "80000000" : "7fffffff");
    return atMost(body, negative ? "2147483648" : "2147483647");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    engine::FilterInputs inputs;
    inputs.preHM.assign(reinterpret_cast<const char *>(data), size);
    const engine::FilterResult result = engine::runFilter(inputs);
    const std::string &entry = inputs.preHM;

    // What the rules give: the character that fails, or the numbers that stay.
    std::optional<std::string> offending;
    std::vector<int> expected;
    if (!entry.empty() && readsAsInteger(entry)) {
        for (std::size_t i = 0; i < 5 && !offending; ++i) {
            if (i >= entry.size())
                offending = std::string();
            else if (!reference::isDigit(entry[i]))
                offending = std::string(1, entry[i]);
        }
        if (!offending) {
            const int first = entry[0] - '0';
            int sum = 0;
            for (std::size_t i = 0; i < 5; ++i)
                sum += entry[i] - '0';
            for (int n = 0; n < 100; ++n) {
                const int tail = (n / 10 + n % 10) % 10;
                if (tail != sum % 10 && tail != first)
                    expected.push_back(n);
            }
            FUZZ_REQUIRE(expected.size() == (sum % 10 == first ? 90u : 80u));
        }
    } else {
        for (int n = 0; n < 100; ++n)
            expected.push_back(n);
    }

    // The entry owns no active-flag slot, and nothing else is active. A run that ends in
    // the error ends on the first number, before its first-number pass is over.
    for (int slot = 0; slot < engine::SlotFirstNumber; ++slot)
        FUZZ_REQUIRE(!result.activeFlags[static_cast<std::size_t>(slot)]);
    FUZZ_REQUIRE(result.activeFlags[engine::SlotFirstNumber] == result.error.has_value());
    FUZZ_REQUIRE(!result.summation && !result.difference);

    // An engine that ignores such an integer, or raises the error for any other entry,
    // fails here.
    FUZZ_REQUIRE(result.error.has_value() == offending.has_value());
    if (offending) {
        FUZZ_REQUIRE(result.error->offending == *offending);
        FUZZ_REQUIRE(result.error->message() ==
                     "'" + *offending + "' is not a valid integer value");
        FUZZ_REQUIRE(result.survivors.empty());
        return 0;
    }
    FUZZ_REQUIRE(result.survivors == expected);
    return 0;
}
