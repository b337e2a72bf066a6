// SPDX-License-Identifier: MIT
#include "engine/schemecheck.h"

#include "engine/digits.h"
#include "engine/filterrun_p.h"
#include "engine/text.h"

#include <algorithm>
#include <bit>
#include <cmath>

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

// The previous-draw condition after a draw depends only on the draw's sum tail and first
// digit: one of a hundred cases.
int previousDrawCase(const Draw &draw)
{
    int sum = 0;
    for (const int d : draw.digits)
        sum += d;
    return 10 * (sum % 10) + draw.digits[0];
}

// What the scheme keeps after a previous draw of one case: the numbers whose sum tail is the
// draw's sum tail or its first digit fail one condition more. A number stays when all it fails
// is within the tolerance, so one the draw removes must be within one less.
struct AfterDraw
{
    NumberSet removed;
    NumberSet survivors;
    int kept = 0;
    int removedCount = 0;
};

// `within` holds the numbers that fail at most the tolerance of the other conditions,
// `withinOneLess` those that fail at most one less (none with no tolerance).
std::array<AfterDraw, 100> afterEveryCase(const NumberSet &within, const NumberSet &withinOneLess)
{
    std::array<NumberSet, 10> byTail;
    for (int n = 0; n < 100; ++n)
        byTail[static_cast<std::size_t>(sumTail(n / 10, n % 10))].set(static_cast<std::size_t>(n));
    std::array<AfterDraw, 100> cases;
    for (int tail = 0; tail < 10; ++tail) {
        for (int first = 0; first < 10; ++first) {
            AfterDraw &after = cases[static_cast<std::size_t>(10 * tail + first)];
            after.removed =
                byTail[static_cast<std::size_t>(tail)] | byTail[static_cast<std::size_t>(first)];
            after.survivors = (within & ~after.removed) | (withinOneLess & after.removed);
            after.kept = static_cast<int>(after.survivors.count());
            after.removedCount = static_cast<int>(after.removed.count());
        }
    }
    return cases;
}

// Counted draws by 注数, the chance of a hit on each being 注数/100.
using DrawsByKept = std::array<int, 101>;

// Below this share of the largest, a term is left out of the carried counts; what was left
// out is kept as a bound.
constexpr double negligibleShare = 1e-30;

// Returns the power of ten of a positive value, or one below it: the power of two gives it, as
// the value lies in [2^(e-1), 2^e), less than a third of a decade.
int decadeAtMost(double value)
{
    int binary = 0;
    std::frexp(value, &binary);
    return static_cast<int>(std::floor((binary - 1) * std::log10(2.0)));
}

Probability scaled(double value, int exponent10)
{
    if (!(value > 0))
        return {};
    const int shift = decadeAtMost(value);
    double mantissa = value / std::pow(10.0, shift);
    int exponent = exponent10 + shift;
    if (mantissa >= 10) {
        mantissa /= 10;
        ++exponent;
    }
    return {mantissa, exponent};
}

// A sum of non-negative values that may lie far below what a double holds:
// value × 10^exponent10, the power of the first term. Every later term comes from carried
// counts that only fall, at a power at most a few above the first, so each is brought to the
// sum's power without overflow.
struct Tally
{
    double value = 0;
    int exponent10 = 0;

    // Returns the sum in units of 10^exponent: infinite when out of a double's reach above.
    double in(int exponent) const
    {
        return value > 0 ? value * std::pow(10.0, exponent10 - exponent) : 0.0;
    }
    void add(double term, int exponent)
    {
        if (!(term > 0))
            return;
        if (!(value > 0))
            exponent10 = exponent;
        value += term * std::pow(10.0, exponent - exponent10);
    }
};

// The chances of a binomial block (`trials` draws, each hitting with kept/100) for the counts
// from `first` on, as values × 10^exponent10; `below` and `above` bound what the counts left
// out on either side add up to (from `lowest` up, and up to `trials`), in the same units.
struct BinomialTerms
{
    int first = 0;
    std::vector<double> values;
    int exponent10 = 0;
    double below = 0;
    double above = 0;
    int last() const { return first + static_cast<int>(values.size()) - 1; }
};

// Counts below `lowest` can no longer reach the hits and are not asked for. The terms are
// worked out from the block's most likely count by the ratio of neighbours, each step one
// rounding; that count's own chance is one over the sum of the terms around it, so no
// factorial of a hundred thousand is ever rounded. Out from the largest term asked for the terms
// fall off faster and faster (the binomial is log-concave), so the ones left out are bounded by a
// geometric series from the first of them. With every number kept the most likely count is
// every draw, and the one below it has no chance: a single term of one.
BinomialTerms binomialTerms(int trials, int kept, int lowest)
{
    BinomialTerms terms;
    // up(k) = P(k + 1) / P(k), down(k) = P(k - 1) / P(k).
    auto up = [&](int k) {
        return (double(trials - k) * kept) / (double(k + 1) * (100 - kept));
    };
    auto down = [&](int k) {
        return (double(k) * (100 - kept)) / (double(trials - k + 1) * kept);
    };
    auto leftOut = [](double first, double ratio, int count) {
        return first * (ratio < 1 ? std::min<double>(count, 1 / (1 - ratio)) : count);
    };
    const int mode = static_cast<int>(std::min<long long>(trials, (trials + 1LL) * kept / 100));
    double around = 1;
    double t = 1;
    for (int k = mode; k < trials && t > negligibleShare; ++k)
        around += t *= up(k);
    t = 1;
    for (int k = mode; k > 0 && t > negligibleShare; --k)
        around += t *= down(k);

    // The largest term asked for, carried down by powers of ten as it falls.
    const int peak = std::max(mode, lowest);
    double head = 1 / around;
    int exponent10 = 0;
    for (int k = mode; k < peak; ++k) {
        head *= up(k);
        if (head < 1e-200) {
            head *= 1e200;
            exponent10 -= 200;
        }
    }
    terms.exponent10 = exponent10;

    std::vector<double> lower;
    t = head;
    for (int k = peak; k > lowest; --k) {
        t *= down(k);
        if (t < negligibleShare * head) {
            terms.below = leftOut(t, down(k - 1), k - lowest);
            break;
        }
        lower.push_back(t);
    }
    terms.first = peak - static_cast<int>(lower.size());
    terms.values.assign(lower.rbegin(), lower.rend());
    terms.values.push_back(head);
    t = head;
    for (int k = peak; k < trials; ++k) {
        t *= up(k);
        if (t < negligibleShare * head) {
            terms.above = leftOut(t, up(k + 1), trials - k);
            break;
        }
        terms.values.push_back(t);
    }
    return terms;
}

// The chance that the counted draws score at least `hits`, draws with the same 注数 taken
// together as one binomial block. The distribution of the hits so far is carried block by
// block (convolved with the block's binomial terms), and what reaches `hits` is added up on
// the way from the binomial's own tail sums: every step adds non-negative products, so an
// unlikely result is summed directly, never as one minus a sum that is nearly one. Kept quick
// and exact:
//   - a count that can no longer reach `hits` with the draws left is dropped, which changes
//     nothing;
//   - a count or a binomial term below 10^-30 of the largest is dropped too, and its mass
//     (bounded, for the binomial's) is kept apart: the answer lies between what reached
//     `hits` and that plus what was dropped.
// When the dropped mass is not negligible beside the answer (a chance far out in the tail),
// the figure is given as the bound it is. After each block the carried counts are brought
// back by a power of ten to a largest of 1 to 100, and what reached `hits` and what was
// dropped keep powers of ten of their own, so a chance far below a double's range keeps its
// digits. The blocks that spread the most go first, while the carried counts are still few.
Probability atLeast(const DrawsByKept &draws, int hits)
{
    if (hits <= 0)
        return {1, 0};
    std::vector<int> blocks;
    int left = 0;
    for (int kept = 1; kept <= 100; ++kept) {
        if (draws[static_cast<std::size_t>(kept)] > 0) {
            blocks.push_back(kept);
            left += draws[static_cast<std::size_t>(kept)];
        }
    }
    auto spread = [&](int kept) {
        return static_cast<long long>(draws[static_cast<std::size_t>(kept)]) * kept * (100 - kept);
    };
    std::stable_sort(blocks.begin(), blocks.end(),
                     [&](int a, int b) { return spread(a) > spread(b); });

    std::vector<double> mass(static_cast<std::size_t>(hits), 0.0);
    std::vector<double> next(mass.size(), 0.0);
    std::vector<double> tail;
    mass[0] = 1;
    int lo = 0; // the band of counts still carried, as mass × 10^exponent10
    int hi = 0;
    int exponent10 = 0;
    Tally reached;
    Tally dropped;
    auto at = [](std::vector<double> &v, int j) -> double & {
        return v[static_cast<std::size_t>(j)];
    };
    for (const int kept : blocks) {
        const int trials = draws[static_cast<std::size_t>(kept)];
        left -= trials;
        // After the block a count below hits - left can no longer reach hits. The band
        // starts at or above hits minus the draws it had left, so `lowest` is at most `trials`.
        const int lowest = std::max(0, hits - left - hi);
        const BinomialTerms terms = binomialTerms(trials, kept, lowest);
        const int first = terms.first;
        const int last = terms.last();
        auto term = [&](int k) {
            return terms.values[static_cast<std::size_t>(k - first)];
        };
        // tail[k - first]: the terms from k to the last, summed smallest first.
        tail.assign(terms.values.size() + 1, 0.0);
        for (int k = last; k >= first; --k)
            at(tail, k - first) = at(tail, k - first + 1) + term(k);

        const int from = std::max(lo + first, hits - left);
        const int to = std::min(hi + last, hits - 1);
        for (int i = from; i <= to; ++i)
            at(next, i) = 0;
        double reachedNow = 0;
        double carried = 0;
        for (int j = lo; j <= hi; ++j) {
            const double m = at(mass, j);
            carried += m;
            const int kFrom = std::max(first, from - j);
            const int kTo = std::min(last, to - j);
            if (kFrom <= kTo) {
                double *out = next.data() + (j + kFrom);
                const double *in = terms.values.data() + (kFrom - first);
                for (int n = 0; n <= kTo - kFrom; ++n)
                    out[n] += m * in[n];
            }
            const int kReach = std::max(first, hits - j);
            if (kReach <= last)
                reachedNow += m * at(tail, kReach - first);
        }
        exponent10 += terms.exponent10;
        reached.add(reachedNow, exponent10);
        dropped.add(carried * (terms.below + terms.above), exponent10);
        std::swap(mass, next);
        lo = from;
        hi = to;
        if (lo > hi)
            break;

        double largest = 0;
        for (int j = lo; j <= hi; ++j)
            largest = std::max(largest, at(mass, j));
        const int shift = decadeAtMost(largest);
        const double unit = std::pow(10.0, -shift);
        for (int j = lo; j <= hi; ++j)
            at(mass, j) *= unit;
        largest *= unit;
        exponent10 += shift;

        const double negligible = negligibleShare * std::max(largest, reached.in(exponent10));
        double droppedNow = 0;
        while (lo < hi && at(mass, lo) < negligible)
            droppedNow += at(mass, lo++);
        while (hi > lo && at(mass, hi) < negligible)
            droppedNow += at(mass, hi--);
        dropped.add(droppedNow, exponent10);
    }
    if (dropped.in(reached.exponent10) <= 1e-12 * reached.value)
        return scaled(reached.value, reached.exponent10);
    // Summed at the power of what was dropped: not negligible beside what reached `hits`, so
    // that cannot overflow it.
    Tally bound = dropped;
    bound.add(reached.value, reached.exponent10);
    Probability figure = scaled(bound.value, bound.exponent10);
    figure.upperBound = true;
    return figure;
}

} // namespace

std::string Draw::text() const
{
    std::string text;
    for (const int d : digits)
        text += static_cast<char>('0' + d);
    return text;
}

double Probability::value() const
{
    return mantissa * std::pow(10.0, exponent10);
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

double SchemeCheck::hitRate() const
{
    return m_checked ? double(m_hits) / m_checked : 0.0;
}

double SchemeCheck::averageKept() const
{
    return m_checked ? double(m_keptTotal) / m_checked : 0.0;
}

int SchemeCheck::missesRemovedBy(int n) const
{
    return m_missesRemovedBy[static_cast<std::size_t>(std::clamp(n, 1, 3) - 1)];
}

const ConditionRecord &SchemeCheck::condition(int position) const
{
    return m_conditions[static_cast<std::size_t>(position)];
}

SchemeCheck checkScheme(const FilterInputs &inputs, const DrawList &draws, DrawOrder order)
{
    SchemeCheck check;
    const PreviousDraw entry = readPreviousDraw(inputs.preHM);
    if (entry.use == PreviousDraw::Use::Error) {
        check.m_error = entry.error;
        return check;
    }

    // Every condition but the previous draw is asked once, for the whole history.
    const FilterResult run = runFilter(inputs);
    const ConditionBreakdown &breakdown = run.breakdown;
    const int tolerance = breakdown.tolerance;
    check.m_tolerance = tolerance;
    std::array<std::uint32_t, 100> rejecting{};
    for (int position = 0; position < ConditionPreviousDraw; ++position) {
        const NumberSet &rejected =
            breakdown.conditions[static_cast<std::size_t>(position)].rejected;
        for (int n = 0; n < 100; ++n)
            if (rejected.test(static_cast<std::size_t>(n)))
                rejecting[static_cast<std::size_t>(n)] |= std::uint32_t{1} << position;
    }
    // The numbers within the tolerance of the other conditions, and within one less: the
    // second are those a moving previous draw may still take away one condition from.
    NumberSet kept;
    NumberSet keptOneLess;
    for (std::size_t n = 0; n < 100; ++n) {
        const int failed = std::popcount(rejecting[n]);
        kept.set(n, failed <= tolerance);
        keptOneLess.set(n, failed < tolerance);
    }
    const bool follows = entry.use == PreviousDraw::Use::Digits;
    check.m_followsPreviousDraw = follows;

    const int keptAlways = static_cast<int>(kept.count());
    std::array<AfterDraw, 100> afterCase{};
    if (follows)
        afterCase = afterEveryCase(kept, keptOneLess);

    // Draws in time order, oldest first.
    const int count = static_cast<int>(draws.draws.size());
    auto drawAt = [&](int time) {
        return order == DrawOrder::NewestLast ? time : count - 1 - time;
    };

    // Verdicts are kept newest first, as the report lists them; the walk goes oldest first.
    check.m_verdicts.resize(static_cast<std::size_t>(count));
    auto verdictAt = [&](int time) -> DrawVerdict & {
        return check.m_verdicts[static_cast<std::size_t>(count - 1 - time)];
    };
    DrawsByKept drawsByKept{};
    long long previousDrawRemoved = 0;
    for (int time = 0; time < count; ++time) {
        DrawVerdict &verdict = verdictAt(time);
        verdict.draw = drawAt(time);
        const int number = draws.draws[static_cast<std::size_t>(verdict.draw)].number();
        verdict.survivors = kept;
        verdict.rejecting = rejecting[static_cast<std::size_t>(number)];
        verdict.tolerance = tolerance;
        int keptNow = keptAlways;
        if (follows) {
            // The oldest draw has no draw before it in the list: listed, not counted.
            if (time == 0) {
                verdict.counted = false;
                continue;
            }
            const AfterDraw &after = afterCase[static_cast<std::size_t>(
                previousDrawCase(draws.draws[static_cast<std::size_t>(drawAt(time - 1))]))];
            verdict.survivors = after.survivors;
            keptNow = after.kept;
            if (after.removed.test(static_cast<std::size_t>(number)))
                verdict.rejecting |= std::uint32_t{1} << ConditionPreviousDraw;
            previousDrawRemoved += after.removedCount;
        }
        ++check.m_checked;
        check.m_keptTotal += keptNow;
        ++drawsByKept[static_cast<std::size_t>(keptNow)];
        if (verdict.hit()) {
            ++check.m_hits;
        } else {
            // A miss failed more conditions than the tolerance: counted by how many more.
            const int by = std::popcount(verdict.rejecting);
            ++check.m_missesRemovedBy[static_cast<std::size_t>(std::min(by - tolerance, 3) - 1)];
            for (std::uint32_t bits = verdict.rejecting; bits != 0; bits &= bits - 1)
                ++check.m_conditions[static_cast<std::size_t>(std::countr_zero(bits))]
                      .removedWinning;
            if (by == 1)
                ++check.m_conditions[static_cast<std::size_t>(std::countr_zero(verdict.rejecting))]
                      .removedAlone;
        }
    }

    for (int position = 0; position < conditionCount; ++position) {
        ConditionRecord &record = check.m_conditions[static_cast<std::size_t>(position)];
        if (position == ConditionPreviousDraw) {
            record.active = follows;
            record.shareRemoved =
                check.m_checked ? double(previousDrawRemoved) / 100 / check.m_checked : 0.0;
        } else {
            record.active = breakdown.conditions[static_cast<std::size_t>(position)].active;
            record.shareRemoved = breakdown.removedAlone(position) / 100.0;
        }
    }

    // Streaks over the counted draws, oldest to newest.
    int missStreak = 0;
    for (int time = 0; time < count; ++time) {
        const DrawVerdict &verdict = verdictAt(time);
        if (!verdict.counted)
            continue;
        missStreak = verdict.hit() ? 0 : missStreak + 1;
        check.m_longestMissStreak = std::max(check.m_longestMissStreak, missStreak);
        Streak &current = check.m_currentStreak;
        if (current.length > 0 && current.hits == verdict.hit()) {
            ++current.length;
        } else {
            current.hits = verdict.hit();
            current.length = 1;
        }
    }

    check.m_expectedHits = static_cast<double>(check.m_keptTotal) / 100;
    check.m_chance = atLeast(drawsByKept, check.m_hits);

    return check;
}

} // namespace engine
