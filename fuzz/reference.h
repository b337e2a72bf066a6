// SPDX-License-Identifier: MIT
#pragma once

// Plain, slow readings of the notations, written straight from the rules, for the fuzz
// targets to hold the engine against.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace reference {

inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Memo lines: the pieces between "\n" breaks; a trailing break starts no line.
inline std::vector<std::string> lines(std::string_view text)
{
    std::vector<std::string> result;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            result.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty())
        result.push_back(line);
    return result;
}

// Without leading and trailing characters of code 32 or less.
inline std::string trim(const std::string &text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32)
        --end;
    return text.substr(begin, end - begin);
}

// A number list kept the way the membership step keeps it: every lookup sorts the whole
// list first, then searches it; a collected value goes at the end.
struct MembershipList
{
    std::vector<int> items;

    bool contains(int n)
    {
        std::sort(items.begin(), items.end());
        return std::binary_search(items.begin(), items.end(), n);
    }
    void collect(int n)
    {
        if (!contains(n))
            items.push_back(n);
    }
};

using NumberSet = std::array<bool, 100>;

} // namespace reference
