// SPDX-License-Identifier: MIT
// The typed-entry conditions: the sum-difference pair and the two opposite-code entries.
// An entry stands for the set of digits written in it.
#include "engine/digits.h"
#include "engine/filterrun_p.h"
#include "engine/text.h"

namespace engine {

namespace {

bool entryHolds(const std::string &entry, int value)
{
    return entry.find(static_cast<char>('0' + value)) != std::string::npos;
}

} // namespace

CleanedEntry CleanEvenDigits(const std::string &text)
{
    // Summation and difference values are always even, so only distinct even digits mean
    // anything in these entries.
    std::string even;
    for (char c : text)
        if (c == '0' || c == '2' || c == '4' || c == '6' || c == '8')
            even += c;
    CleanedEntry cleaned;
    cleaned.text = UniqueChars(even, static_cast<int>(text.size()));
    cleaned.alreadyClean = cleaned.text.size() == text.size();
    return cleaned;
}

bool FilterRun::TestSummationDifference(int n)
{
    if (firstNumberPass()) {
        const auto clean = [](std::string &entry, bool &rewritten) {
            CleanedEntry cleaned = CleanEvenDigits(entry);
            if (!cleaned.alreadyClean) {
                entry = std::move(cleaned.text);
                rewritten = true;
            }
        };
        clean(m_summation, m_summationRewritten);
        EditActive(m_summation, SlotSummationDifference);
        // The difference entry is cleaned only when the summation entry left it alone.
        if (!m_activeFlags[SlotSummationDifference]) {
            clean(m_difference, m_differenceRewritten);
            EditActive(m_difference, SlotSummationDifference);
        }
    }
    if (!m_activeFlags[SlotSummationDifference])
        return true;

    const int t = n / 10;
    const int u = n % 10;
    const int summationValue = (2 * pairSum(t, u)) % 10;
    const int differenceValue = (pairSum(t, u) + span(t, u)) % 10;
    // An empty entry (untrimmed) counts as holding every value.
    const bool summationMatches = m_summation.empty() || entryHolds(m_summation, summationValue);
    const bool differenceMatches =
        m_difference.empty() || entryHolds(m_difference, differenceValue);
    return switched(summationMatches && differenceMatches, m_inputs.summationDifferenceMode);
}

bool FilterRun::testEntry(const EntryInput &entry, int slot, int value)
{
    if (firstNumberPass())
        EditActive(entry.text, slot);
    if (!m_activeFlags[static_cast<std::size_t>(slot)])
        return true;
    return switched(entryHolds(entry.text, value), entry.mode);
}

bool FilterRun::TestOppositeSum(int n)
{
    return testEntry(m_inputs.oppositeSum, SlotOppositeSum,
                     oppositeCode(n / 10) + oppositeCode(n % 10));
}

bool FilterRun::TestOppositeDiff(int n)
{
    return testEntry(m_inputs.oppositeDiff, SlotOppositeDiff,
                     span(oppositeCode(n / 10), oppositeCode(n % 10)));
}

} // namespace engine
