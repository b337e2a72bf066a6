// SPDX-License-Identifier: MIT
#include "engine/draws.h"

#include "engine/digits.h"
#include "engine/text.h"

namespace engine {

namespace {

// A full-width digit is two bytes in the code page: A3 B0 ("０") to A3 B9 ("９").
constexpr unsigned char fullWidthLead = 0xA3;
constexpr unsigned char fullWidthZero = 0xB0;
// Row A1 of the code page holds the Chinese blank and punctuation; A1 A1 is the full-width
// blank "　".
constexpr unsigned char symbolLead = 0xA1;

constexpr bool isLeadByte(unsigned char c)
{
    return c >= 0x81 && c <= 0xFE;
}
// 0x7F is no trail byte. Whether 0x7F or 0x80 is taken as one cannot change a reading, though:
// a lead byte with or without either is no digit, blank or mark, and neither leads a character,
// so the next one starts at the same place.
constexpr bool isTrailByte(unsigned char c)
{
    return c >= 0x40 && c <= 0xFE && c != 0x7F;
}

// The printable ASCII characters that are neither letters nor digits.
constexpr bool isAsciiPunctuation(unsigned char c)
{
    return (c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60) ||
           (c >= 0x7B && c <= 0x7E);
}

// What a character of a line is to the reader. Only blanks and punctuation may stand between
// the one-digit runs of a draw:
//   - blanks: ASCII codes 32 and below (space, tab) and the full-width blank A1 A1 (the window
//     has already made a no-break space a plain blank);
//   - punctuation: the ASCII punctuation but "?", which the window writes for any character
//     the code page cannot hold, a letter or a digit among them;
//   - its full-width forms, A3 followed by the ASCII byte + 0x80 ("，" "．" "；" "：" "－" "／"
//     "｜", and "？" too);
//   - the Chinese marks of row A1: "、" "。" "·" (A1 A2 to A1 A4) and the dashes, "～", "…",
//     quotes and brackets (A1 AA to A1 BF).
// A letter, a Chinese character or anything else ends a row of one-digit runs.
enum class CharKind {
    Digit,
    Blank,
    Punctuation,
    Other,
};

CharKind twoByteKind(unsigned char lead, unsigned char trail)
{
    if (lead == fullWidthLead) {
        if (trail >= fullWidthZero && trail < fullWidthZero + 10)
            return CharKind::Digit;
        if (trail >= 0x80 && isAsciiPunctuation(static_cast<unsigned char>(trail - 0x80)))
            return CharKind::Punctuation;
    } else if (lead == symbolLead) {
        if (trail == 0xA1)
            return CharKind::Blank;
        if ((trail >= 0xA2 && trail <= 0xA4) || (trail >= 0xAA && trail <= 0xBF))
            return CharKind::Punctuation;
    }
    return CharKind::Other;
}

// A run of digits, and what stands between it and the run before.
struct DigitRun
{
    std::size_t nameEnd = 0; ///< where the last character before it that is no blank ends
    int length = 0;
    std::array<int, 5> digits{}; ///< its first five digits
    bool joined = false;      ///< only blanks and punctuation stand between it and the run before
    std::size_t markFrom = 0; ///< the punctuation between them, blanks left out, in `marks`
    std::size_t markTo = 0;
};

// A line as the reader sees it: its digit runs, the punctuation before each of them one after
// the other, and where its first character that is no blank starts.
struct LineRuns
{
    std::vector<DigitRun> runs;
    std::string marks;
    std::size_t textFrom = 0;
    bool blank = true; ///< the line holds blanks only

    std::string_view mark(std::size_t run) const
    {
        return std::string_view(marks).substr(runs[run].markFrom,
                                              runs[run].markTo - runs[run].markFrom);
    }
};

// Walks the line character by character (a lead byte takes its trail byte with it, so the
// second byte of a Chinese character is never read as a character of its own) and collects
// its digit runs, half- or full-width digits.
void readRuns(std::string_view line, LineRuns &found)
{
    found.runs.clear();
    found.marks.clear();
    found.blank = true;
    found.textFrom = 0;
    bool joins = false; // the first run has no run before it
    bool inRun = false;
    std::size_t markFrom = 0;
    std::size_t textEnd = 0;
    for (std::size_t p = 0; p < line.size();) {
        const auto c = static_cast<unsigned char>(line[p]);
        std::size_t size = 1;
        CharKind kind = CharKind::Other;
        int digit = -1;
        if (isLeadByte(c) && p + 1 < line.size() &&
            isTrailByte(static_cast<unsigned char>(line[p + 1]))) {
            const auto trail = static_cast<unsigned char>(line[p + 1]);
            size = 2;
            kind = twoByteKind(c, trail);
            if (kind == CharKind::Digit)
                digit = trail - fullWidthZero;
        } else if (isDigit(line[p])) {
            kind = CharKind::Digit;
            digit = c - '0';
        } else if (c <= 0x20) {
            kind = CharKind::Blank;
        } else if (isAsciiPunctuation(c) && c != '?') {
            kind = CharKind::Punctuation;
        }

        if (kind == CharKind::Digit && inRun) {
            DigitRun &run = found.runs.back();
            if (run.length < 5)
                run.digits[static_cast<std::size_t>(run.length)] = digit;
            ++run.length;
        } else if (kind == CharKind::Digit) {
            DigitRun &run = found.runs.emplace_back();
            run.nameEnd = textEnd;
            run.length = 1;
            run.digits[0] = digit;
            run.joined = joins;
            run.markFrom = markFrom;
            run.markTo = found.marks.size();
            joins = true;
            markFrom = found.marks.size();
        } else if (kind == CharKind::Punctuation) {
            found.marks += line.substr(p, size);
        } else if (kind == CharKind::Other) {
            joins = false;
        }
        inRun = kind == CharKind::Digit;
        if (kind != CharKind::Blank) {
            if (found.blank)
                found.textFrom = p;
            found.blank = false;
            textEnd = p + size;
        }
        p += size;
    }
}

// What a line holds: a draw, nothing, or one-digit runs that could be more than one draw.
struct LineReading
{
    enum Kind { None, Found, Ambiguous } kind = None;
    std::size_t nameEnd = 0;
    std::array<int, 5> digits{};
};

// Reads a line's draw from its digit runs. A run of exactly five digits is a draw wherever it
// stands; a longer run (an issue number "2026346") or a shorter one (a date's "16") is not.
// One-digit runs with only blanks and punctuation between them form a row:
//   - a row of fewer than five is no draw;
//   - a row of exactly five is a draw, whatever separates them ("2 3 3 5 8 跨度6" is 23358);
//   - in a longer row, a draw is five runs in a row with the same punctuation between each,
//     blanks left out (in "1、1 2 3 4 5" the marks are "、" "" "" "" "": only 1 2 3 4 5 has
//     four equal ones; in "1,2,3,4,5 6 3" only 1,2,3,4,5). Exactly one such place is the
//     draw; none or more than one ("1 2 0 3 0 6 3": a draw, its sum and its span) leave the
//     row ambiguous.
// The last of these on the line, a draw or an ambiguous row, decides: what stands before the
// draw is its name, as on a results page, so an ambiguous row before a five-digit run is part
// of the name, and an ambiguous row after a draw makes the line ambiguous.
LineReading readLine(const LineRuns &line)
{
    const std::vector<DigitRun> &runs = line.runs;
    LineReading reading;
    for (std::size_t i = 0; i < runs.size();) {
        if (runs[i].length != 1) {
            if (runs[i].length == 5)
                reading = {LineReading::Found, runs[i].nameEnd, runs[i].digits};
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < runs.size() && runs[end].length == 1 && runs[end].joined)
            ++end;
        int places = 0;
        std::size_t place = i;
        if (end - i == 5) {
            places = 1;
        } else {
            for (std::size_t w = i; w + 5 <= end; ++w) {
                const std::string_view mark = line.mark(w + 1);
                if (line.mark(w + 2) == mark && line.mark(w + 3) == mark &&
                    line.mark(w + 4) == mark) {
                    ++places;
                    place = w;
                }
            }
        }
        if (places == 1) {
            reading = {LineReading::Found, runs[place].nameEnd, {}};
            for (std::size_t k = 0; k < 5; ++k)
                reading.digits[k] = runs[place + k].digits[0];
        } else if (end - i > 5) {
            reading = {LineReading::Ambiguous, 0, {}};
        }
        i = end;
    }
    return reading;
}

} // namespace

std::string Draw::text() const
{
    std::string text;
    for (const int d : digits)
        text += static_cast<char>('0' + d);
    return text;
}

DrawList readDraws(std::string_view memo)
{
    DrawList list;
    LineRuns runs;
    int lineNumber = 0;
    forEachLine(memo, [&](std::string_view line) {
        ++lineNumber;
        readRuns(line, runs);
        if (runs.blank)
            return;
        const LineReading reading = readLine(runs);
        if (reading.kind == LineReading::Ambiguous) {
            list.ambiguousLines.push_back(lineNumber);
            return;
        }
        if (reading.kind == LineReading::None) {
            ++list.skippedLines;
            return;
        }
        Draw draw;
        draw.line = lineNumber;
        if (reading.nameEnd > runs.textFrom)
            draw.name = std::string(line.substr(runs.textFrom, reading.nameEnd - runs.textFrom));
        draw.digits = reading.digits;
        list.draws.push_back(std::move(draw));
    });
    return list;
}

} // namespace engine
