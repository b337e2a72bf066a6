// SPDX-License-Identifier: MIT
#pragma once

#include <random>
#include <string>

// A memo of `draws` lines of five random digits, as past draws for the scheme check; shared by
// its tests and its benchmark.
inline std::string randomHistory(std::mt19937 &random, int draws)
{
    std::uniform_int_distribution<int> digit(0, 9);
    std::string memo;
    for (int i = 0; i < draws; ++i) {
        for (int d = 0; d < 5; ++d)
            memo += char('0' + digit(random));
        memo += '\n';
    }
    return memo;
}
