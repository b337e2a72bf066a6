// SPDX-License-Identifier: MIT
// The base operation on any two pasted texts: the input is the operation's selector item as
// one character ('0'-'5'; '5' stands for no item checked), base A, a '|', then base B.
// The engine must agree with a plain reading of the rules, order included, and a second
// press on the normalised bases must change nothing.
#include "bases/baseoperation.h"

#include "check.h"
#include "reference.h"

#include <cstddef>
#include <cstdint>

namespace {

std::string normalised(std::string_view text)
{
    std::string digits;
    for (char c : text)
        if (reference::isDigit(c))
            digits += c;
    std::string memo;
    std::string line;
    int onLine = 0;
    // A pair starts at every even index that still has a digit after it.
    for (std::size_t p = 0; p + 1 < digits.size(); p += 2) {
        if (onLine == 10) {
            memo += line + '\n';
            line.clear();
            onLine = 0;
        }
        if (!line.empty())
            line += ' ';
        line += digits.substr(p, 2);
        ++onLine;
    }
    return memo + line + '\n';
}

reference::MembershipList readBase(std::string_view memo)
{
    reference::MembershipList list;
    for (const std::string &raw : reference::lines(memo)) {
        const std::string line = reference::trim(raw);
        for (std::size_t p = 1; p < line.size(); p += 3) {
            const char first = line[p - 1];
            const char second = line[p];
            if (reference::isDigit(first) && reference::isDigit(second))
                list.collect((first - '0') * 10 + (second - '0'));
        }
    }
    return list;
}

std::vector<int> combined(reference::MembershipList a, reference::MembershipList b, int item)
{
    reference::MembershipList result;
    switch (item) {
    case 0:
        for (int n : std::vector<int>(a.items))
            if (b.contains(n))
                result.items.push_back(n);
        break;
    case 1:
        for (int n : std::vector<int>(a.items))
            result.collect(n);
        for (int n : std::vector<int>(b.items))
            result.collect(n);
        break;
    case 2:
        for (int n : std::vector<int>(a.items))
            if (!b.contains(n))
                result.items.push_back(n);
        // List B as the first half left it.
        for (int n : std::vector<int>(b.items))
            if (!a.contains(n))
                result.items.push_back(n);
        break;
    case 3:
        for (int n : std::vector<int>(a.items))
            if (!b.contains(n))
                result.items.push_back(n);
        break;
    default:
        for (int n : std::vector<int>(b.items))
            if (!a.contains(n))
                result.items.push_back(n);
        break;
    }
    return result.items;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int item = data[0] % 6;
    const std::string_view rest(reinterpret_cast<const char *>(data) + 1, size - 1);
    const std::size_t bar = rest.find('|');
    const std::string_view baseA = rest.substr(0, bar);
    const std::string_view baseB =
        bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);

    const auto operation = bases::operationFromIndex(item);
    const auto result = bases::combineBases(baseA, baseB, operation);
    FUZZ_REQUIRE(result.has_value() == (!baseA.empty() && !baseB.empty()));
    if (!result)
        return 0;

    FUZZ_REQUIRE(result->baseA == normalised(baseA));
    FUZZ_REQUIRE(result->baseB == normalised(baseB));
    const std::vector<int> expected =
        combined(readBase(result->baseA), readBase(result->baseB), item);
    FUZZ_REQUIRE(result->numbers == expected);

    std::array<bool, 100> seen{};
    for (int n : result->numbers) {
        FUZZ_REQUIRE(n >= 0 && n < 100);
        FUZZ_REQUIRE(!seen[static_cast<std::size_t>(n)]);
        seen[static_cast<std::size_t>(n)] = true;
    }

    // Normalised text normalises to itself, so pressing again shows the same.
    const auto again = bases::combineBases(result->baseA, result->baseB, operation);
    FUZZ_REQUIRE(again.has_value());
    FUZZ_REQUIRE(again->baseA == result->baseA);
    FUZZ_REQUIRE(again->baseB == result->baseB);
    FUZZ_REQUIRE(again->numbers == result->numbers);
    return 0;
}
