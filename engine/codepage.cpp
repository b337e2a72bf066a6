// SPDX-License-Identifier: MIT
#include "engine/codepage.h"

#include <array>
#include <cstdint>

namespace engine {
namespace {

#include "engine/codepage_table.inc"

// Unicode's Default_Ignorable_Code_Point property, written by tools/gen_ignorable_table.
struct IgnorableRange
{
    char32_t first, last;
};
#include "engine/ignorable_table.inc"

constexpr int leadFirst = 0x81, leadLast = 0xFE, trailFirst = 0x40, trailLast = 0xFE;
// A row keeps a slot for trail 0x7F, which no valid pair uses, so the index is plain arithmetic
// both ways: A3 B0 is 34 * 191 + 112 = 6606, and 6606 / 191 and 6606 % 191 give back 34 and 112.
// The generated table must keep this layout.
constexpr int rowLength = trailLast - trailFirst + 1;
constexpr char16_t replacement = 0xFFFD;

// Encoding inverts the decoding table once, at compile time: the code-page code of every BMP
// code point, 0 where the code page cannot hold it.
using EncodeTable = std::array<std::uint16_t, 0x10000>;

constexpr EncodeTable makeEncodeTable()
{
    // U+0000 also ends up as 0, the mark for "no code"; toCodePage copies ASCII before it looks
    // here, so the two are never confused.
    EncodeTable table{};
    for (int c = 0; c < 0x80; ++c)
        table[c] = std::uint16_t(c);
    for (const auto &single : singleBytes)
        table[single.unit] = single.byte;
    for (int i = 0; i < int(std::size(doubleByteTable)); ++i) {
        const char16_t unit = doubleByteTable[i];
        // The first code written for a unit stays: ASCII and single bytes come before pairs, and
        // of several pairs for one character the lowest wins. A unit of 0 marks an undefined pair.
        if (unit != 0 && table[unit] == 0)
            table[unit] =
                std::uint16_t((leadFirst + i / rowLength) << 8 | (trailFirst + i % rowLength));
    }
    return table;
}

constexpr EncodeTable encodeTable = makeEncodeTable();

constexpr bool isHighSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

constexpr bool isLowSurrogate(char32_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

} // namespace

bool isDefaultIgnorable(char32_t c)
{
    if (c < ignorableRanges[0].first)
        return false;
    for (const IgnorableRange &range : ignorableRanges) {
        // Stopping at the first range above c relies on the ranges being in ascending order.
        if (c < range.first)
            return false;
        if (c <= range.last)
            return true;
    }
    return false;
}

std::string_view ignorableTableUnicodeVersion()
{
    return ignorableUnicodeVersion;
}

std::string toCodePage(std::u16string_view text, TextBox box)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c < 0x80) {
            bytes += char(c);
            continue;
        }
        // Joined before the tests below, so a character beyond the BMP is dropped whole or becomes
        // one "?", not two: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. An unpaired
        // surrogate goes on as it is.
        if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        if (isDefaultIgnorable(c))
            continue;
        if (c == 0x00A0) {
            bytes += ' ';
            continue;
        }
        // In a one-line edit both separators go on to the table lookup instead.
        if (box == TextBox::Memo && (c == 0x2028 || c == 0x2029)) {
            bytes += '\n';
            continue;
        }
        // The table ends at U+FFFF, so a larger code point must not index it.
        const std::uint16_t code = c <= 0xFFFF ? encodeTable[c] : 0;
        if (code == 0) {
            bytes += '?';
        } else if (code < 0x100) {
            // Pair codes start at 0x8140, so a code below 0x100 is always a single byte.
            bytes += char(code);
        } else {
            bytes += char(code >> 8);
            bytes += char(code & 0xFF);
        }
    }
    return bytes;
}

std::u16string fromCodePage(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80) {
            text += char16_t(byte);
            continue;
        }
        // A lead byte at the end of the text or before an invalid trail is looked up alone below,
        // and the byte after it is then read afresh.
        if (byte >= leadFirst && byte <= leadLast && i + 1 < bytes.size()) {
            const auto trail = static_cast<unsigned char>(bytes[i + 1]);
            if (trail >= trailFirst && trail <= trailLast && trail != 0x7F) {
                const char16_t unit =
                    doubleByteTable[(byte - leadFirst) * rowLength + (trail - trailFirst)];
                // An undefined pair with a valid trail uses up both bytes and gives one U+FFFD.
                text += unit != 0 ? unit : replacement;
                ++i;
                continue;
            }
        }
        char16_t unit = replacement;
        for (const auto &single : singleBytes) {
            if (single.byte == byte)
                unit = single.unit;
        }
        text += unit;
    }
    return text;
}

} // namespace engine
