// SPDX-License-Identifier: MIT
#include "engine/resulttext.h"

namespace engine {

std::string tenPerLine(const std::vector<std::string_view> &items)
{
    std::string text;
    std::size_t size = 1;
    for (auto item : items)
        size += item.size() + 1;
    text.reserve(size);

    int onLine = 0;
    for (auto item : items) {
        if (onLine == 10) {
            text += '\n';
            onLine = 0;
        } else if (onLine > 0) {
            text += ' ';
        }
        text += item;
        ++onLine;
    }
    text += '\n';
    return text;
}

std::string twoDigits(int n)
{
    return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

std::string resultText(const std::vector<int> &numbers)
{
    std::vector<std::string> texts;
    texts.reserve(numbers.size());
    for (int n : numbers)
        texts.push_back(twoDigits(n));
    return tenPerLine(std::vector<std::string_view>(texts.begin(), texts.end()));
}

std::string countLine(int count)
{
    // "本次投注：后二 " and "注" in the Chinese code page.
    static constexpr char prefix[] = "\xb1\xbe\xb4\xce\xcd\xb6\xd7\xa2\xa3\xba\xba\xf3\xb6\xfe ";
    static constexpr char suffix[] = "\xd7\xa2";
    return prefix + std::to_string(count) + suffix;
}

} // namespace engine
