// SPDX-License-Identifier: MIT
// The thirteen check-group conditions: each maps a number to the items of its check group it
// lands on (engine/groupitems.h), and the group's keep/exclude switch decides what a hit means.
#include "engine/filterrun_p.h"
#include "engine/groupitems.h"

namespace engine {

bool FilterRun::testGroup(Group group, ItemSet items)
{
    const auto g = static_cast<std::size_t>(group);
    if (firstNumberPass())
        CheckGroupActive(group, static_cast<int>(group));
    if (!m_activeFlags[g])
        return true;
    return switched((m_checkedItems[g] & items) != 0, m_inputs.group(group).mode);
}

bool FilterRun::testNumber(Group group, int n)
{
    return testGroup(group, itemsOf(group, n));
}

bool FilterRun::TestDecade(int n)
{
    return testNumber(Group::Decade, n);
}

bool FilterRun::TestEntries(int n)
{
    return testNumber(Group::Entries, n);
}

bool FilterRun::TestDan(int n)
{
    return testNumber(Group::Dan, n);
}

bool FilterRun::TestModalityARoute(int n)
{
    return testNumber(Group::ModalityARoute, n);
}

bool FilterRun::TestModalityAJO(int n)
{
    return testNumber(Group::ModalityAJO, n);
}

bool FilterRun::TestModalityADX(int n)
{
    return testNumber(Group::ModalityADX, n);
}

bool FilterRun::TestModalityAZH(int n)
{
    return testNumber(Group::ModalityAZH, n);
}

bool FilterRun::TestModalityBRoute(int n)
{
    return testNumber(Group::ModalityBRoute, n);
}

bool FilterRun::TestModalityBDZX(int n)
{
    return testNumber(Group::ModalityBDZX, n);
}

bool FilterRun::TestModalityBType(int n)
{
    return testNumber(Group::ModalityBType, n);
}

bool FilterRun::TestSum(int n)
{
    return testNumber(Group::Sum, n);
}

bool FilterRun::TestSumResidue(int n)
{
    return testNumber(Group::SumResidue, n);
}

bool FilterRun::TestSpan(int n)
{
    return testNumber(Group::Span, n);
}

} // namespace engine
