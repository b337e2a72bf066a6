// SPDX-License-Identifier: MIT
#include "bases/baseoperation.h"

#include "engine/numberlist.h"
#include "engine/text.h"

namespace bases {

namespace {

// Reads one trimmed line in steps of three: a pair at p and p + 1, then a separator at p + 2
// that is never looked at. Counted from 0, the pair starts at i = p - 1, and p < L means
// i + 1 < L, so both characters of the pair always exist.
void readLine(std::string_view line, engine::NumberList &list)
{
    for (std::size_t i = 0; i + 1 < line.size(); i += 3) {
        const std::string_view pair = line.substr(i, 2);
        if (engine::IsTwoDigits(pair))
            list.collect((pair[0] - '0') * 10 + (pair[1] - '0'));
    }
}

// Builds a base's list from its memo text, first line to last, walking the lines in place so
// a pasted megabyte costs no list of lines.
engine::NumberList readBase(std::string_view memoText)
{
    engine::NumberList list;
    engine::forEachLine(memoText,
                        [&list](std::string_view line) { readLine(engine::trimmed(line), list); });
    return list;
}

// Every search goes through the membership step, which sorts the searched list in place;
// that is what fixes the order the user sees. Only the union collects into the result;
// the other operations append directly, as their results cannot repeat a number.
engine::NumberList combine(engine::NumberList &listA, engine::NumberList &listB,
                           Operation operation)
{
    engine::NumberList result;
    switch (operation) {
    case Operation::Intersection:
        for (int a : listA.items()) {
            if (listB.contains(a))
                result.append(a);
        }
        break;
    case Operation::Union:
        for (int a : listA.items())
            result.collect(a);
        for (int b : listB.items())
            result.collect(b);
        break;
    case Operation::MutualExclusion:
        for (int a : listA.items()) {
            if (!listB.contains(a))
                result.append(a);
        }
        // List B is walked in its order of this moment: ascending whenever the first half
        // searched it, that is whenever list A has an entry.
        for (int b : listB.items()) {
            if (!listA.contains(b))
                result.append(b);
        }
        break;
    case Operation::AMinusB:
        for (int a : listA.items()) {
            if (!listB.contains(a))
                result.append(a);
        }
        break;
    case Operation::BMinusA:
        for (int b : listB.items()) {
            if (!listA.contains(b))
                result.append(b);
        }
        break;
    }
    return result;
}

} // namespace

Operation operationFromIndex(int index)
{
    switch (index) {
    case 0:
        return Operation::Intersection;
    case 1:
        return Operation::Union;
    case 2:
        return Operation::MutualExclusion;
    case 3:
        return Operation::AMinusB;
    default:
        // Item 4, and a selector with no item checked, both take the last branch.
        return Operation::BMinusA;
    }
}

std::optional<BaseResult> combineBases(std::string_view baseA, std::string_view baseB,
                                       Operation operation)
{
    // Any character at all, a blank or a line break too, lets the operation run.
    if (baseA.empty() || baseB.empty())
        return std::nullopt;

    BaseResult result;
    result.baseA = engine::NormalizeMemo(baseA, 2);
    result.baseB = engine::NormalizeMemo(baseB, 2);

    // The lists are read from the rewritten memos, as the user now sees them.
    engine::NumberList listA = readBase(result.baseA);
    engine::NumberList listB = readBase(result.baseB);
    // The lists hold each number once, so their lengths are the bases' distinct counts.
    result.distinctA = listA.count();
    result.distinctB = listB.count();
    result.numbers = combine(listA, listB, operation).items();
    return result;
}

} // namespace bases
