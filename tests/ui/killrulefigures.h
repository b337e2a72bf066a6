// SPDX-License-Identifier: MIT
#pragma once

#include "engine/killrules.h"
#include "ui/tables/windowtables.h"

#include <QString>

#include <algorithm>
#include <cmath>

// The kill rules' window as its tests read it: a rule's name as the table shows it, and the
// figure of a column that the table sorts by, both from the engine's rule and record.

/// Returns a rule's name: the group as the count line names it, and what the rule kills.
inline QString killRuleTitle(int rule)
{
    static const char *const kinds[] = {"杀上期", "杀最冷", "杀最热10", "杀最热30"};
    return QString::fromUtf8(
               tables::conditionNames[static_cast<std::size_t>(rule / engine::killKindCount)]) +
           u' ' + QString::fromUtf8(kinds[rule % engine::killKindCount]);
}

/// Returns the rule whose name is `name`, -1 for none.
inline int killRuleNamed(const QString &name)
{
    for (int rule = 0; rule < engine::killRuleCount; ++rule) {
        if (killRuleTitle(rule) == name)
            return rule;
    }
    return -1;
}

/// Returns the figure of column `column` of a rule (the rule itself for its name), as the table
/// sorts by it: a chance by its power of ten.
inline double killRuleFigure(const engine::KillScores &scores, int rule, int column)
{
    const engine::KillRecord &record = scores.record(rule);
    switch (column) {
    case 0:
        return rule;
    case 1:
        return record.scored;
    case 2:
        return record.hits;
    case 3:
        return record.hitRate;
    case 4:
        return record.averageKept;
    case 5:
        return record.expectedHits;
    case 6:
        return record.z;
    default:
        return record.chance.mantissa > 0
                   ? record.chance.exponent10 + std::log10(record.chance.mantissa)
                   : -HUGE_VAL;
    }
}
