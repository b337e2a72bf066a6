// SPDX-License-Identifier: MIT
#include "engine/text.h"

#include "engine/resulttext.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

bool isBlank(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

// The membership step compares texts ignoring letter case; for single characters that is
// the order of their lower-case forms.
unsigned char folded(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return (b >= 'A' && b <= 'Z') ? static_cast<unsigned char>(b - 'A' + 'a') : b;
}

} // namespace

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> memoLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    forEachLine(text, [&](std::string_view line) { lines.push_back(line); });
    return lines;
}

std::string SortChars(std::string_view text)
{
    std::string sorted(text);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](char a, char b) { return folded(a) < folded(b); });
    return sorted;
}

std::string UniqueChars(std::string_view text, int n)
{
    std::array<bool, 256> seen{};
    std::string order;
    for (char c : text) {
        if (c == '.' || seen[folded(c)])
            continue;
        seen[folded(c)] = true;
        order += c;
    }
    if (n <= 0)
        return {};
    if (static_cast<std::size_t>(n) < order.size())
        order.resize(static_cast<std::size_t>(n));
    return order;
}

std::string DigitsOnly(std::string_view text)
{
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits), isDigit);
    return digits;
}

bool IsTwoDigits(std::string_view text)
{
    return text.size() == 2 && isDigit(text[0]) && isDigit(text[1]);
}

int FirstNonDigit(std::string_view text)
{
    const auto it = std::find_if_not(text.begin(), text.end(), isDigit);
    return it == text.end() ? 0 : static_cast<int>(it - text.begin()) + 1;
}

std::string NormalizeMemo(std::string_view memoText, int width)
{
    // Line breaks are not digits, so the digits of all lines joined are the digits of the
    // whole text: a chunk may pair digits across a line break. The chunks are written as
    // they fill, so a pasted base is never copied whole.
    const auto digitCount =
        static_cast<std::size_t>(std::count_if(memoText.begin(), memoText.end(), isDigit));
    TenPerLineWriter writer;
    if (width <= 0)
        return std::move(writer).finish();
    const auto step = static_cast<std::size_t>(width);
    writer.reserve(digitCount + digitCount / step + 1);

    std::string chunk;
    std::size_t chunkStart = 0;
    // No chunk starts at the last digit, so a lone last digit is dropped.
    const auto emit = [&] {
        if (!chunk.empty() && chunkStart + 1 < digitCount)
            writer.add(chunk);
        chunkStart += chunk.size();
        chunk.clear();
    };
    for (char c : memoText) {
        if (!isDigit(c))
            continue;
        chunk += c;
        if (chunk.size() == step)
            emit();
    }
    emit();
    return std::move(writer).finish();
}

} // namespace engine
