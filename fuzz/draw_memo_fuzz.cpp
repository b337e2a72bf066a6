// SPDX-License-Identifier: MIT
// A pasted memo of past draws, read and checked with a fixed scheme, held against a plain
// reading of the rules:
//   - a line of blanks alone (codes 32 and below, the full-width blank A1 A1) is passed over;
//     every other line gives one draw, is ambiguous, or counts as skipped;
//   - digit runs are runs of digits, full-width ("０" to "９") counting as digits; a run of
//     exactly five is a draw;
//   - one-digit runs with only blanks and punctuation between them stand in a row; a row of
//     five is a draw, a longer row holds a draw where exactly one place has five with the same
//     text between each, blanks taken out, and is ambiguous otherwise;
//   - of the draws and ambiguous rows on a line, the last one decides;
//   - a draw's name is what the line holds before its first digit, blanks trimmed;
// and the check's figures stay within their ranges.
#include "engine/draws.h"
#include "engine/schemecheck.h"
#include "engine/text.h"

#include "check.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// One character of a line: its bytes, and what it is.
struct Character
{
    std::string bytes;
    int digit = -1;
    bool blank = false;
    bool punctuation = false;
};

const std::string asciiPunctuation = "!\"#$%&'()*+,-./:;<=>@[\\]^_`{|}~"; // "?" is the unknown mark

bool isPunctuation(const std::string &bytes)
{
    if (bytes.size() == 1)
        return asciiPunctuation.find(bytes[0]) != std::string::npos;
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const auto trail = static_cast<unsigned char>(bytes[1]);
    // Full-width forms of the ASCII punctuation, the full-width "？" among them.
    if (lead == 0xA3 && trail >= 0x80 &&
        (trail == ('?' | 0x80) ||
         asciiPunctuation.find(static_cast<char>(trail & 0x7F)) != std::string::npos))
        return true;
    // 、 。 · and — ～ ‖ … ‘ ’ “ ” 〔 〕 〈 〉 《 》 「 」 『 』 〖 〗 【 】
    const std::vector<unsigned char> chineseMarks{
        0xA2, 0xA3, 0xA4, 0xAA, 0xAB, 0xAC, 0xAD, 0xAE, 0xAF, 0xB0, 0xB1, 0xB2, 0xB3,
        0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF};
    if (lead != 0xA1)
        return false;
    for (const unsigned char mark : chineseMarks)
        if (trail == mark)
            return true;
    return false;
}

std::vector<Character> characters(const std::string &line)
{
    std::vector<Character> result;
    std::size_t p = 0;
    while (p < line.size()) {
        const auto c = static_cast<unsigned char>(line[p]);
        const auto next = p + 1 < line.size() ? static_cast<unsigned char>(line[p + 1]) : 0;
        const bool pair = c >= 0x81 && c <= 0xFE && next >= 0x40 && next <= 0xFE && next != 0x7F;
        Character ch;
        ch.bytes = line.substr(p, pair ? 2 : 1);
        p += ch.bytes.size();
        if (!pair && c >= '0' && c <= '9')
            ch.digit = c - '0';
        if (pair && c == 0xA3 && next >= 0xB0 && next <= 0xB9)
            ch.digit = next - 0xB0;
        ch.blank = (!pair && c <= 32) || ch.bytes == "\xA1\xA1";
        ch.punctuation = isPunctuation(ch.bytes);
        result.push_back(ch);
    }
    return result;
}

struct Run
{
    std::size_t from; // first character
    std::size_t to;   // one past the last
};

struct Reading
{
    bool ambiguous = false;
    bool found = false;
    std::size_t at = 0; // character where the draw starts
    std::vector<int> digits;
};

// Whether only blanks and punctuation stand between two runs, and what stands there with the
// blanks taken out.
bool between(const std::vector<Character> &chars, const Run &a, const Run &b, std::string &text)
{
    text.clear();
    for (std::size_t i = a.to; i < b.from; ++i) {
        if (chars[i].blank)
            continue;
        if (!chars[i].punctuation)
            return false;
        text += chars[i].bytes;
    }
    return true;
}

Reading readLine(const std::vector<Character> &chars)
{
    std::vector<Run> runs;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i].digit < 0)
            continue;
        if (i > 0 && chars[i - 1].digit >= 0)
            runs.back().to = i + 1;
        else
            runs.push_back({i, i + 1});
    }
    std::string text;
    Reading reading;
    // From the last run backwards, the first draw or row of five or more singles decides.
    for (std::size_t r = runs.size(); r-- > 0;) {
        const std::size_t length = runs[r].to - runs[r].from;
        if (length == 5) {
            reading.found = true;
            reading.at = runs[r].from;
            for (std::size_t i = runs[r].from; i < runs[r].to; ++i)
                reading.digits.push_back(chars[i].digit);
            return reading;
        }
        if (length != 1)
            continue;
        // The row of singles that ends here: r is its last run, as the run after it is
        // either not a single or already passed over.
        std::size_t first = r;
        while (first > 0 && runs[first - 1].to - runs[first - 1].from == 1 &&
               between(chars, runs[first - 1], runs[first], text))
            --first;
        const std::size_t size = r - first + 1;
        if (size >= 5) {
            std::vector<std::size_t> places;
            for (std::size_t s = first; s + 4 <= r; ++s) {
                std::vector<std::string> texts;
                for (std::size_t k = s; k < s + 4; ++k) {
                    between(chars, runs[k], runs[k + 1], text);
                    texts.push_back(text);
                }
                if (size == 5 ||
                    (texts[0] == texts[1] && texts[1] == texts[2] && texts[2] == texts[3]))
                    places.push_back(s);
            }
            if (places.size() != 1) {
                reading.ambiguous = true;
                return reading;
            }
            reading.found = true;
            reading.at = runs[places[0]].from;
            for (std::size_t k = places[0]; k < places[0] + 5; ++k)
                reading.digits.push_back(chars[runs[k].from].digit);
            return reading;
        }
        r = first; // the rest of the row is too short to be anything
    }
    return reading;
}

// The bytes of characters [from, to) without the blank characters at either end.
std::string withoutBlanks(const std::vector<Character> &chars, std::size_t from, std::size_t to)
{
    while (from < to && chars[from].blank)
        ++from;
    while (to > from && chars[to - 1].blank)
        --to;
    std::string text;
    for (std::size_t i = from; i < to; ++i)
        text += chars[i].bytes;
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string memo(reinterpret_cast<const char *>(data), size);
    const engine::DrawList list = engine::readDraws(memo);

    std::size_t next = 0;
    int skipped = 0;
    std::vector<int> ambiguous;
    int lineNumber = 0;
    engine::forEachLine(memo, [&](std::string_view view) {
        ++lineNumber;
        const std::vector<Character> chars = characters(std::string(view));
        if (withoutBlanks(chars, 0, chars.size()).empty())
            return;
        const Reading reading = readLine(chars);
        if (reading.ambiguous) {
            ambiguous.push_back(lineNumber);
            return;
        }
        if (!reading.found) {
            ++skipped;
            return;
        }
        FUZZ_REQUIRE(next < list.draws.size());
        const engine::Draw &draw = list.draws[next++];
        FUZZ_REQUIRE(draw.line == lineNumber);
        for (std::size_t i = 0; i < 5; ++i)
            FUZZ_REQUIRE(draw.digits[i] == reading.digits[i]);
        FUZZ_REQUIRE(draw.name == withoutBlanks(chars, 0, reading.at));
    });
    FUZZ_REQUIRE(next == list.draws.size());
    FUZZ_REQUIRE(skipped == list.skippedLines);
    FUZZ_REQUIRE(ambiguous == list.ambiguousLines);

    // A units-digit banker and a previous draw that moves with the draws.
    engine::FilterInputs inputs;
    inputs.group(engine::Group::Entries).checked = {true, false, true, false, true};
    inputs.preHM = "13579";
    const engine::SchemeCheck check = engine::checkScheme(
        inputs, list, size % 2 ? engine::DrawOrder::NewestLast : engine::DrawOrder::NewestFirst);
    FUZZ_REQUIRE(check.verdicts().size() == list.draws.size());
    FUZZ_REQUIRE(check.checked() ==
                 (list.draws.empty() ? 0 : static_cast<int>(list.draws.size()) - 1));
    FUZZ_REQUIRE(check.hits() >= 0 && check.hits() <= check.checked());
    FUZZ_REQUIRE(check.missesRemovedBy(1) + check.missesRemovedBy(2) + check.missesRemovedBy(3) ==
                 check.misses());
    const double chance = check.chanceOfAtLeastAsManyHits().value();
    FUZZ_REQUIRE(chance >= 0 && chance <= 1 + 1e-9);
    FUZZ_REQUIRE(check.longestMissStreak() <= check.misses());
    return 0;
}
