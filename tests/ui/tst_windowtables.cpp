// SPDX-License-Identifier: MIT
// The window's tables held against the engine and against each other: the condition groups in
// the engine's order with its item counts, each quick-select item against the values its caption
// prints or names, the clear orders covering every item of every check group and every switch,
// and the tooltips naming items that exist.
#include "ui/tables/windowtables.h"

#include "engine/groupitems.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <functional>
#include <span>

// Compares tables that have to agree with each other, mostly with one data row for each group or
// item so that a failure names the entry. The quick-select test takes two routes to one answer:
// valuesWhere runs an item's own predicate over the group's values, valuesNamedBy reads the same
// item's caption, and the two lists must be equal. keepExcludeSwitches and allCheckGroups collect
// the control names that the clear orders have to cover. No window is created.
class TstWindowTables : public QObject
{
    Q_OBJECT

private slots:
    void conditionGroups_data();
    void conditionGroups();
    void patternGroups_data();
    void patternGroups();
    void quickSelectItems_data();
    void quickSelectItems();
    void clearSteps_data();
    void clearSteps();
    void clearsCoverEveryGroupOnce();
    void toolTips_data();
    void toolTips();
};

namespace {

// Tries 0 to count - 1 in turn, so the result is ascending and without duplicates. The final
// comparison depends on that order.
QList<int> valuesWhere(int count, const std::function<bool(int)> &test)
{
    QList<int> values;
    for (int v = 0; v < count; ++v) {
        if (test(v))
            values << v;
    }
    return values;
}

// The values that a quick-select caption stands for, read the way a person reads it: the
// ranges ("A [0 - 7]", "C (0 - 5|13-18)") or the digits ("B [2 6 7]") it prints, or the class
// its words name within its group.
QList<int> valuesNamedBy(const QString &suffix, const QString &caption, int count)
{
    // Either kind of bracket matches, and the greedy middle runs to the last closing one: "A [0 -
    // 7]" captures "0 - 7".
    static const QRegularExpression printed(QStringLiteral(R"([\[(](.*)[\])])"));
    const QRegularExpressionMatch match = printed.match(caption);
    if (match.hasMatch()) {
        const QString inside = match.captured(1);
        QList<int> values;
        // A hyphen anywhere means ranges with both ends included: "0 - 5|13-18" splits into two
        // and gives 0 to 5 and 13 to 18, twelve values.
        if (inside.contains(u'-')) {
            for (const QString &range : inside.split(u'|')) {
                const QStringList ends = range.split(u'-');
                for (int v = ends.at(0).trimmed().toInt(); v <= ends.at(1).trimmed().toInt(); ++v)
                    values << v;
            }
        } else {
            // Without a hyphen the numbers are separated by spaces: "2 6 7" gives 2, 6 and 7.
            for (const QString &digit : inside.split(u' ', Qt::SkipEmptyParts))
                values << digit.toInt();
        }
        // Sorted to match the order of valuesWhere. Nothing is dropped, so a value printed twice,
        // or one not below count, makes the comparison fail.
        std::sort(values.begin(), values.end());
        return values;
    }
    // Goes through valuesWhere so that the result is ascending and limited to values below count.
    // The inner lambda copies only a view of the braced list, which is enough because the test
    // runs before the call returns.
    const auto in = [count](std::initializer_list<int> listed) {
        return valuesWhere(count, [listed](int v) {
            return std::find(listed.begin(), listed.end(), v) != listed.end();
        });
    };
    // Odd and even are read the same way in every group, so they come before the suffix is looked
    // at.
    if (caption == u"奇数")
        return valuesWhere(count, [](int v) { return v % 2 == 1; });
    if (caption == u"偶数")
        return valuesWhere(count, [](int v) { return v % 2 == 0; });
    if (suffix == u"Route") {
        // What is left after removing the two characters is the remainder by 3: a 1 stands for 1,
        // 4 and 7 among the digits.
        const int route = QString(caption).remove(u'余').remove(u'路').toInt();
        return valuesWhere(count, [route](int v) { return v % 3 == route; });
    }
    if (suffix == u"Opposite") {
        // A caption of 2 stands for 2 and 7, the pair five apart.
        const int code = caption.toInt();
        return in({code, code + 5});
    }
    if (suffix == u"DX")
        return caption == u"大数" ? in({5, 6, 7, 8, 9}) : in({0, 1, 2, 3, 4});
    // The split puts 1 with 质数 and 0 with the other class, unlike the arithmetic meaning of prime
    // and composite.
    if (suffix == u"ZH")
        return caption == u"质数" ? in({1, 2, 3, 5, 7}) : in({0, 4, 6, 8, 9});
    // Three classes of unequal size: 0 to 2, 3 to 6 and 7 to 9.
    if (suffix == u"DZX") {
        if (caption == u"大数")
            return in({7, 8, 9});
        return caption == u"中数" ? in({3, 4, 5, 6}) : in({0, 1, 2});
    }
    // A caption with no reading stops the whole program, so a new kind of caption needs a branch
    // above before its group can be tested.
    qFatal("no reading of the caption %s", qPrintable(caption));
}

QStringList keepExcludeSwitches()
{
    QStringList names;
    for (const tables::ConditionGroup &row : tables::conditionGroups)
        names << tables::switchName(row.group);
    for (const tables::EntryRow &row : tables::entryRows())
        names << QString::fromLatin1(row.switchName);
    return names;
}

// Names are kept as often as the tables give them, so a repeated name shows up when the sorted
// lists are compared.
QStringList allCheckGroups()
{
    QStringList names;
    for (const tables::ConditionGroup &row : tables::conditionGroups)
        names << tables::checkGroupName(row.group);
    for (const tables::QuickSelectTab &tab : tables::quickSelectTabs()) {
        for (const tables::QuickSelectGroup &group : tab.groups)
            names << tables::quickSelectName(tab.values, group);
    }
    return names;
}

} // namespace

void TstWindowTables::conditionGroups_data()
{
    QTest::addColumn<int>("index");
    // Runs to the engine's count, so the table needs a row at each index below it.
    for (int i = 0; i < engine::groupCount; ++i)
        QTest::newRow(tables::conditionGroups[static_cast<std::size_t>(i)].name) << i;
}

void TstWindowTables::conditionGroups()
{
    QFETCH(int, index);
    const tables::ConditionGroup &row = tables::conditionGroups[static_cast<std::size_t>(index)];
    QCOMPARE(static_cast<int>(row.group), index);
    QCOMPARE(tables::itemCount(tables::checkGroupName(row.group)),
             engine::groupItemCount(row.group));
    // Both control names are one stem with a different prefix. The tooltip test relies on "cg" to
    // recognise a check group.
    QCOMPARE(tables::checkGroupName(row.group), QStringLiteral("cg") + row.name);
    QCOMPARE(tables::switchName(row.group), QStringLiteral("rg") + row.name);
}

void TstWindowTables::patternGroups_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QStringList>("captions");
    // The two pattern tabs hold the pattern conditions, each once, in the engine's order.
    int expected = static_cast<int>(engine::Group::ModalityARoute);
    // The spans give both tables one type, so a single loop and one running counter cover them.
    for (const std::span<const tables::PatternGroup> groups :
         {std::span<const tables::PatternGroup>(tables::modalityAGroups),
          std::span<const tables::PatternGroup>(tables::modalityBGroups)}) {
        for (const tables::PatternGroup &row : groups) {
            // The counter advances with each row, so a skipped, repeated or swapped group fails
            // here.
            QCOMPARE(static_cast<int>(row.group), expected++);
            QTest::newRow(qPrintable(tables::checkGroupName(row.group)))
                << static_cast<int>(row.group) << tables::captionsOf(row);
        }
    }
    // Catches groups missing at the end, which the loop can't notice: the counter must stand one
    // past the last pattern group.
    QCOMPARE(expected, static_cast<int>(engine::Group::ModalityBType) + 1);
}

void TstWindowTables::patternGroups()
{
    QFETCH(int, group);
    QFETCH(QStringList, captions);
    QCOMPARE(captions.size(), engine::groupItemCount(static_cast<engine::Group>(group)));
    // A set drops repeats, so five captions with two alike would give 4 against 5.
    QCOMPARE(QSet<QString>(captions.begin(), captions.end()).size(), captions.size());
}

void TstWindowTables::quickSelectItems_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QList<int>>("named");
    for (const tables::QuickSelectTab &tab : tables::quickSelectTabs()) {
        // The value group's item count bounds the values tried for every quick-select item on this
        // tab.
        const int count = engine::groupItemCount(tab.values);
        for (const tables::QuickSelectGroup &group : tab.groups) {
            const QString name = tables::quickSelectName(tab.values, group);
            QCOMPARE(tables::itemCount(name), static_cast<int>(group.items.size()));
            for (const tables::QuickSelectItem &item : group.items) {
                const QString caption = QString::fromUtf8(item.caption);
                QTest::newRow(qPrintable(name + u' ' + caption))
                    << valuesWhere(count, item.holds)
                    << valuesNamedBy(QString::fromLatin1(group.suffix), caption, count);
            }
        }
    }
}

void TstWindowTables::quickSelectItems()
{
    QFETCH(QList<int>, values);
    QFETCH(QList<int>, named);
    QCOMPARE(values, named);
}

void TstWindowTables::clearSteps_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("stepItems");
    for (std::size_t tab = 0; tab < tables::clearTabCount; ++tab) {
        const tables::ClearOrder &order = tables::clearOrder(static_cast<tables::ClearTab>(tab));
        for (const tables::ClearOrder::Step &step : order.steps) {
            for (const QString &group : step.groups)
                QTest::newRow(qPrintable(QStringLiteral("tab %1 %2").arg(tab).arg(group)))
                    << static_cast<int>(tab) << group << step.itemCount;
        }
    }
}

// A step unchecks items 0 to its count - 1 of each of its groups: every group of the step has
// exactly that many.
void TstWindowTables::clearSteps()
{
    QFETCH(QString, group);
    QFETCH(int, stepItems);
    QVERIFY(stepItems > 0);
    // With a step count of 5 and a group of 6, item 5 would stay checked after the clear.
    QCOMPARE(tables::itemCount(group), stepItems);
}

// Gathers what the clear orders touch and compares it, sorted, with the full lists of names.
// Sorting removes the order but keeps repeats, so a group missed and a group cleared twice both
// fail.
void TstWindowTables::clearsCoverEveryGroupOnce()
{
    QStringList cleared;
    QStringList reset;
    for (std::size_t tab = 0; tab < tables::clearTabCount; ++tab) {
        // The whole clear of the base tab repeats its two single clears.
        if (tab == static_cast<std::size_t>(tables::ClearTab::FundusA) ||
            tab == static_cast<std::size_t>(tables::ClearTab::FundusB))
            continue;
        const tables::ClearOrder &order = tables::clearOrder(static_cast<tables::ClearTab>(tab));
        for (const tables::ClearOrder::Step &step : order.steps)
            cleared += step.groups;
        reset += order.switches;
    }
    QStringList groups = allCheckGroups();
    std::sort(cleared.begin(), cleared.end());
    std::sort(groups.begin(), groups.end());
    QCOMPARE(cleared, groups);
    QStringList switches = keepExcludeSwitches();
    std::sort(reset.begin(), reset.end());
    std::sort(switches.begin(), switches.end());
    QCOMPARE(reset, switches);

    // A value group is cleared before its quick-select groups, whose nested changes then find
    // the values already unchecked.
    for (const tables::QuickSelectTab &tab : tables::quickSelectTabs()) {
        const QString values = tables::checkGroupName(tab.values);
        bool found = false;
        for (std::size_t t = 0; t < tables::clearTabCount && !found; ++t) {
            const tables::ClearOrder &order = tables::clearOrder(static_cast<tables::ClearTab>(t));
            // The emptiness test has to come first, since front() on an empty list is undefined.
            if (!order.steps.empty() && order.steps.front().groups.contains(values)) {
                // The value group must be alone in the first step; a quick-select group beside it
                // would fail.
                QCOMPARE(order.steps.front().groups, QStringList{values});
                found = true;
            }
        }
        QVERIFY2(found, qPrintable(values));
    }
}

void TstWindowTables::toolTips_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("text");
    for (const tables::ToolTip &tip : tables::toolTips())
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(tip.control).arg(tip.item)))
            << tip.control << tip.item << tip.text;
}

// Each tooltip is one, not empty, and an item's names an item its group has.
void TstWindowTables::toolTips()
{
    QFETCH(QString, control);
    QFETCH(int, item);
    QFETCH(QString, text);
    QVERIFY(!text.isEmpty());
    int same = 0;
    // The row under test counts itself, so 1 means unique and 2 a second tooltip for the same
    // place.
    for (const tables::ToolTip &tip : tables::toolTips())
        same += tip.control == control && tip.item == item ? 1 : 0;
    QCOMPARE(same, 1);
    // A negative item is no index into a group, so there is no upper bound to check.
    if (item < 0)
        return;
    // The switches share one list of captions, while a check group has its own item count. Items
    // start at 0, so the count itself is already out of range.
    if (keepExcludeSwitches().contains(control))
        QVERIFY(item < tables::keepExcludeCaptions().size());
    else if (control.startsWith(u"cg"))
        QVERIFY(item < tables::itemCount(control));
}

// The tests read tables and create no widgets, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TstWindowTables)
#include "tst_windowtables.moc"
