// SPDX-License-Identifier: MIT
#include "engine/resulttext.h"

namespace engine {

// Lays items out ten to a line and builds the count line; each separator is written before an
// item, so finish alone closes the last line, full or not.
void TenPerLineWriter::add(std::string_view item)
{
    if (m_onLine == 10) {
        m_text += '\n';
        m_onLine = 0;
    } else if (m_onLine > 0) {
        m_text += ' ';
    }
    m_text += item;
    ++m_onLine;
}

std::string TenPerLineWriter::finish() &&
{
    m_text += '\n';
    // Hands the buffer over without a copy, so the writer is spent afterwards.
    return std::move(m_text);
}

std::string tenPerLine(const std::vector<std::string_view> &items)
{
    TenPerLineWriter writer;
    for (auto item : items)
        writer.add(item);
    return std::move(writer).finish();
}

std::string twoDigits(int n)
{
    // 7 gives "07"; from 100 on the first character would run past '9'.
    return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

std::string resultText(const std::vector<int> &numbers)
{
    TenPerLineWriter writer;
    // Each number takes two digits and a separator or break; the extra byte covers the lone break
    // of an empty list.
    writer.reserve(3 * numbers.size() + 1);
    for (int n : numbers)
        writer.add(twoDigits(n));
    return std::move(writer).finish();
}

std::string countLine(int count)
{
    // "本次投注：后二 " and "注" in the Chinese code page.
    static constexpr char prefix[] = "\xb1\xbe\xb4\xce\xcd\xb6\xd7\xa2\xa3\xba\xba\xf3\xb6\xfe ";
    static constexpr char suffix[] = "\xd7\xa2";
    return prefix + std::to_string(count) + suffix;
}

} // namespace engine
