// SPDX-License-Identifier: MIT
// The typed-entry conditions: the sum-difference pair and the two opposite-code entries.
// An entry stands for the set of digits written in it.
#include "engine/digits.h"
#include "engine/filterrun_p.h"
#include "engine/text.h"

#include <utility>

namespace engine {

namespace {

// The digits an entry holds: a number's value matches when its one character occurs anywhere
// in the entry, so order, repeats and every other character have no effect.
ItemSet digitsIn(std::string_view entry)
{
    ItemSet digits = 0;
    for (char c : entry)
        if (isDigit(c))
            digits |= ItemSet{1} << (c - '0');
    return digits;
}

bool holds(ItemSet digits, int value)
{
    return (digits >> value & 1) != 0;
}

} // namespace

CleanedEntry CleanEvenDigits(const std::string &text)
{
    // Summation and difference values are always even, so only distinct even digits mean
    // anything in these entries: the even digits, each at its first appearance (what
    // UniqueChars leaves of them). At most five, so the cleaned text needs no heap.
    CleanedEntry cleaned;
    ItemSet seen = 0;
    for (char c : text) {
        if (c == '0' || c == '2' || c == '4' || c == '6' || c == '8') {
            const ItemSet digit = ItemSet{1} << (c - '0');
            if ((seen & digit) == 0)
                cleaned.text += c;
            seen |= digit;
        }
    }
    cleaned.alreadyClean = cleaned.text.size() == text.size();
    return cleaned;
}

bool FilterRun::TestSummationDifference(int n)
{
    if (firstNumberPass()) {
        const auto clean = [](std::string_view &entry, std::optional<std::string> &rewritten,
                              const std::string &typed) {
            CleanedEntry cleaned = CleanEvenDigits(typed);
            if (!cleaned.alreadyClean) {
                rewritten = std::move(cleaned.text);
                entry = *rewritten;
            }
        };
        clean(m_summation, m_summationRewritten, m_inputs.summation);
        EditActive(m_summation, SlotSummationDifference);
        // The difference entry is cleaned only when the summation entry left it alone.
        if (!m_activeFlags[SlotSummationDifference]) {
            clean(m_difference, m_differenceRewritten, m_inputs.difference);
            EditActive(m_difference, SlotSummationDifference);
        }
        // An empty entry (untrimmed) counts as holding every value.
        m_summationDigits = m_summation.empty() ? ~ItemSet{0} : digitsIn(m_summation);
        m_differenceDigits = m_difference.empty() ? ~ItemSet{0} : digitsIn(m_difference);
    }
    if (!m_activeFlags[SlotSummationDifference])
        return true;

    const int t = n / 10;
    const int u = n % 10;
    const int summationValue = (2 * pairSum(t, u)) % 10;
    const int differenceValue = (pairSum(t, u) + span(t, u)) % 10;
    return switched(holds(m_summationDigits, summationValue) &&
                        holds(m_differenceDigits, differenceValue),
                    m_inputs.summationDifferenceMode);
}

bool FilterRun::testEntry(const EntryInput &entry, int slot, ItemSet &digits, int value)
{
    if (firstNumberPass()) {
        EditActive(entry.text, slot);
        digits = digitsIn(entry.text);
    }
    if (!m_activeFlags[static_cast<std::size_t>(slot)])
        return true;
    return switched(holds(digits, value), entry.mode);
}

bool FilterRun::TestOppositeSum(int n)
{
    return testEntry(m_inputs.oppositeSum, SlotOppositeSum, m_oppositeSumDigits,
                     oppositeCode(n / 10) + oppositeCode(n % 10));
}

bool FilterRun::TestOppositeDiff(int n)
{
    return testEntry(m_inputs.oppositeDiff, SlotOppositeDiff, m_oppositeDiffDigits,
                     span(oppositeCode(n / 10), oppositeCode(n % 10)));
}

} // namespace engine
