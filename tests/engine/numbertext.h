// SPDX-License-Identifier: MIT
#pragma once

#include "engine/filterrun.h"
#include "engine/groupitems.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Numbers as the user reads them ("06 17 28"), so a failing comparison prints both lists.
inline QString numbersText(const std::vector<int> &numbers)
{
    QStringList texts;
    for (int n : numbers)
        texts << QString::asprintf("%02d", n);
    return texts.join(' ');
}

// The numbers 00-99 for which `pred` holds, ascending.
inline QString numbersWhere(const std::function<bool(int)> &pred)
{
    std::vector<int> numbers;
    for (int n = 0; n < 100; ++n)
        if (pred(n))
            numbers.push_back(n);
    return numbersText(numbers);
}

// The complement of a space-separated list within 00-99, ascending.
inline QString allBut(const QString &excluded)
{
    const QStringList gone = excluded.split(' ', Qt::SkipEmptyParts);
    // Membership is tested on the two-digit text, so the list must write 5 as "05"; its order and
    // repeats make no difference.
    return numbersWhere([&](int n) { return !gone.contains(QString::asprintf("%02d", n)); });
}

// Inputs in which just this group is set. Each checked item is an index that must lie below the
// group's item count, as it is written without a bounds check; an empty list leaves the group with
// nothing ticked.
inline engine::FilterInputs groupInputs(engine::Group group, const QList<int> &checkedItems,
                                        engine::Switch mode = engine::Switch::Keep)
{
    engine::FilterInputs inputs;
    auto &g = inputs.group(group);
    g.checked.assign(static_cast<std::size_t>(engine::groupItemCount(group)), false);
    for (int i : checkedItems)
        g.checked[static_cast<std::size_t>(i)] = true;
    g.mode = mode;
    return inputs;
}

// The engine's own order is kept, so comparing with numbersWhere also checks that survivors come
// out ascending.
inline QString survivorsOf(const engine::FilterInputs &inputs)
{
    return numbersText(engine::runFilter(inputs).survivors);
}

// Lets test tables carry these types through addColumn and QFETCH.
Q_DECLARE_METATYPE(engine::Group)
Q_DECLARE_METATYPE(engine::Switch)
Q_DECLARE_METATYPE(engine::FilterInputs)
