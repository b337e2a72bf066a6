// SPDX-License-Identifier: MIT
// The thirteen check-group conditions: each maps a number to an item of its check group,
// and the group's keep/exclude switch decides what a hit means.
#include "engine/digits.h"
#include "engine/filterrun_p.h"

#include <algorithm>

namespace engine {

namespace {

int tens(int n)
{
    return n / 10;
}
int units(int n)
{
    return n % 10;
}

// The unordered patterns sort a two-character key and take the item whose caption equals it.
// With the characters '0' to '2' the sorted key is (smaller, larger); these tables give the
// item of each such key, by 3 x smaller + larger (keys with smaller > larger never occur).
//   routes: captions "01" "02" "12" "00" "11" "22"
constexpr int routeItemOfKey[9] = {3, 0, 1, -1, 4, 2, -1, -1, 5};
//   big/middle/small, class characters big '0', middle '1', small '2', which sort into the
//   caption order big, middle, small: keys "00" "02" "01" "11" "12" "22", so 27 and 72 both
//   give "02", "大小".
constexpr int sizeItemOfKey[9] = {0, 2, 1, -1, 3, 4, -1, -1, 5};

int unorderedItem(const int (&itemOfKey)[9], int a, int b)
{
    return itemOfKey[3 * std::min(a, b) + std::max(a, b)];
}

int sizeClassIndex(int d)
{
    switch (sizeClass(d)) {
    case SizeClass::Big:
        return 0;
    case SizeClass::Middle:
        return 1;
    case SizeClass::Small:
        break;
    }
    return 2;
}

} // namespace

bool FilterRun::testGroup(Group group, ItemSet items)
{
    const auto g = static_cast<std::size_t>(group);
    if (firstNumberPass())
        CheckGroupActive(group, static_cast<int>(group));
    if (!m_activeFlags[g])
        return true;
    return switched((m_checkedItems[g] & items) != 0, m_inputs.group(group).mode);
}

bool FilterRun::TestDecade(int n)
{
    return testItem(Group::Decade, tens(n));
}

bool FilterRun::TestEntries(int n)
{
    return testItem(Group::Entries, units(n));
}

bool FilterRun::TestDan(int n)
{
    // The floating banker hits when either digit's item is checked.
    return testGroup(Group::Dan, ItemSet{1} << tens(n) | ItemSet{1} << units(n));
}

bool FilterRun::TestModalityARoute(int n)
{
    return testItem(Group::ModalityARoute, 3 * route(tens(n)) + route(units(n)));
}

bool FilterRun::TestModalityAJO(int n)
{
    // Even comes first in the captions ("偶偶" is item 0), so an odd digit adds.
    return testItem(Group::ModalityAJO, 2 * isOdd(tens(n)) + isOdd(units(n)));
}

bool FilterRun::TestModalityADX(int n)
{
    // Big comes first ("大大" is item 0), so a small digit adds.
    return testItem(Group::ModalityADX, 2 * isSmall(tens(n)) + isSmall(units(n)));
}

bool FilterRun::TestModalityAZH(int n)
{
    // Prime comes first ("质质" is item 0), so a composite digit adds.
    return testItem(Group::ModalityAZH, 2 * isComposite(tens(n)) + isComposite(units(n)));
}

bool FilterRun::TestModalityBRoute(int n)
{
    return testItem(Group::ModalityBRoute,
                    unorderedItem(routeItemOfKey, route(tens(n)), route(units(n))));
}

bool FilterRun::TestModalityBDZX(int n)
{
    return testItem(Group::ModalityBDZX, unorderedItem(sizeItemOfKey, sizeClassIndex(tens(n)),
                                                       sizeClassIndex(units(n))));
}

bool FilterRun::TestModalityBType(int n)
{
    // Pair, false pair (shared opposite code), consecutive, false consecutive, mixed.
    // Only span 1 is consecutive (09 is mixed) and only span 6 false consecutive.
    int item = 4;
    switch (span(tens(n), units(n))) {
    case 0:
        item = 0;
        break;
    case 5:
        item = 1;
        break;
    case 1:
        item = 2;
        break;
    case 6:
        item = 3;
        break;
    default:
        break;
    }
    return testItem(Group::ModalityBType, item);
}

bool FilterRun::TestSum(int n)
{
    return testItem(Group::Sum, pairSum(tens(n), units(n)));
}

bool FilterRun::TestSumResidue(int n)
{
    return testItem(Group::SumResidue, sumTail(tens(n), units(n)));
}

bool FilterRun::TestSpan(int n)
{
    return testItem(Group::Span, span(tens(n), units(n)));
}

} // namespace engine
