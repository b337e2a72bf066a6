// SPDX-License-Identifier: MIT
#include "ui/text/countexplanation.h"

#include "ui/tables/windowtables.h"

#include <QStringList>

QString filterExplanation(const engine::ConditionBreakdown &breakdown)
{
    QStringList lines;
    for (int position = 0; position < engine::conditionCount; ++position) {
        if (!breakdown.conditions[static_cast<std::size_t>(position)].active)
            continue;
        // The second figure is the one that says which condition to relax: the numbers that
        // only this condition holds back.
        lines << QStringLiteral("%1：去掉 %2 注，只取消它多出 %3 注")
                     .arg(QString::fromUtf8(
                         tables::conditionNames[static_cast<std::size_t>(position)]))
                     .arg(breakdown.removedAlone(position))
                     .arg(breakdown.removedOnlyByIt(position));
    }
    if (lines.isEmpty())
        return tables::nothingActiveText();
    lines.prepend(QStringLiteral("100 注中各条件单独去掉的注数："));
    // The numbers the tolerance lets back stand before those that need none, so the two add
    // up to the count line.
    if (breakdown.tolerance > 0)
        lines << QStringLiteral("容错 %1 个条件：放回 %2 注")
                     .arg(breakdown.tolerance)
                     .arg(breakdown.letBack());
    lines << QStringLiteral("通过全部条件：%1 注").arg(breakdown.passingAll());
    return lines.join(u'\n');
}

QString baseExplanation(const bases::BaseResult &result, bases::Operation operation)
{
    const QStringList operations = tables::baseOperationCaptions();
    return QStringLiteral("%1：%2 个不同号码\n%3：%4 个不同号码\n%5：%6 注")
        .arg(QString::fromUtf8(tables::baseBoxes[0].caption))
        .arg(result.distinctA)
        .arg(QString::fromUtf8(tables::baseBoxes[1].caption))
        .arg(result.distinctB)
        .arg(operations.at(static_cast<int>(operation)))
        .arg(result.numbers.size());
}
