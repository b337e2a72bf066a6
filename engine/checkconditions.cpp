// SPDX-License-Identifier: MIT
// The thirteen check-group conditions: each maps a number to an item of its check group,
// and the group's keep/exclude switch decides what a hit means.
#include "engine/digits.h"
#include "engine/filterrun_p.h"
#include "engine/text.h"

#include <string>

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

bool checkedItem(const GroupInput &group, int item)
{
    return static_cast<std::size_t>(item) < group.checked.size() &&
           group.checked[static_cast<std::size_t>(item)];
}

// The item whose caption equals the sorted two-character key; the last item takes the rest.
int itemOfKey(const std::string &key, std::initializer_list<const char *> captions)
{
    int index = 0;
    for (const char *caption : captions) {
        if (key == caption)
            return index;
        ++index;
    }
    return index;
}

char digitChar(int d)
{
    return static_cast<char>('0' + d);
}

char sizeClassChar(int d)
{
    switch (sizeClass(d)) {
    case SizeClass::Big:
        return '0';
    case SizeClass::Middle:
        return '1';
    case SizeClass::Small:
        break;
    }
    return '2';
}

} // namespace

bool FilterRun::testGroup(Group group, bool hit)
{
    const int slot = static_cast<int>(group);
    if (firstNumberPass())
        CheckGroupActive(group, slot);
    if (!m_activeFlags[static_cast<std::size_t>(slot)])
        return true;
    return switched(hit, m_inputs.group(group).mode);
}

bool FilterRun::testItem(Group group, int item)
{
    return testGroup(group, checkedItem(m_inputs.group(group), item));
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
    const GroupInput &input = m_inputs.group(Group::Dan);
    return testGroup(Group::Dan, checkedItem(input, tens(n)) || checkedItem(input, units(n)));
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
    const std::string key =
        SortChars(std::string{digitChar(route(tens(n))), digitChar(route(units(n)))});
    return testItem(Group::ModalityBRoute, itemOfKey(key, {"01", "02", "12", "00", "11"}));
}

bool FilterRun::TestModalityBDZX(int n)
{
    // Class characters big '0', middle '1', small '2' sort into the caption order
    // big, middle, small: 27 and 72 both give "02", "大小".
    const std::string key = SortChars(std::string{sizeClassChar(tens(n)), sizeClassChar(units(n))});
    return testItem(Group::ModalityBDZX, itemOfKey(key, {"00", "02", "01", "11", "12"}));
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
