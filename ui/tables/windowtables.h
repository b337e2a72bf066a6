// SPDX-License-Identifier: MIT
#pragma once

#include "engine/conditionbreakdown.h"
#include "engine/filterrun.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <vector>

// The window's data, apart from how its pages are built (tfrmtsfilterpages.cpp) and how it acts
// (tfrmtsfilter.cpp): which check groups a filter run reads, the pattern groups, the quick-select
// groups with the classes of values their items stand for, the sum-difference entries, what each
// "全清" resets and in which order, every tooltip, and the window's own captions. Controls are
// named here by their object names; the window finds them by those names.
namespace tables {

/// Returns the window's caption.
QString windowCaption();
/// Returns the status bar's text.
QString statusText();
/// Returns the items of a keep/exclude switch, "保留" and "排除", in engine::Switch order.
QStringList keepExcludeCaptions();
/// Returns the caption whose width the row labels of stacked groups are spaced out to, so that
/// two- and three-character labels take one column.
QString spacedLabelSample();
/// Returns the captions "0" to count - 1 of a group of values.
QStringList numberCaptions(int count);

/// A check group that a filter run reads: "cg" + name, with its keep/exclude switch "rg" + name.
struct ConditionGroup
{
    engine::Group group;
    const char *name;
};
/// The condition groups, in engine::Group order.
extern const std::array<ConditionGroup, engine::groupCount> conditionGroups;
/// Returns the object name of a condition's check group, "cg" + its name.
QString checkGroupName(engine::Group group);
/// Returns the object name of a condition's keep/exclude switch, "rg" + its name.
QString switchName(engine::Group group);

/// The names of the eighteen conditions of a filter run, in condition order, as the window
/// shows them: the tab or box and the row ("定位胆 十位", "和值", "上期五星").
extern const std::array<const char *, engine::conditionCount> conditionNames;

/// A condition group of the two pattern tabs, stacked one under the other.
struct PatternGroup
{
    engine::Group group;
    const char *label;
    const char *items; ///< captions separated by blanks
    int columns;
};
/// The groups of the positional pattern tab, top to bottom.
extern const std::array<PatternGroup, 4> modalityAGroups;
/// The groups of the unordered pattern tab, top to bottom.
extern const std::array<PatternGroup, 3> modalityBGroups;
/// Returns the item captions of a pattern group.
QStringList captionsOf(const PatternGroup &group);
/// Returns the item captions of any condition group, in item order.
QStringList itemCaptions(engine::Group group);

/// Whether a value (a digit, or a sum 0-18) belongs to a class.
using ValueTest = bool (*)(int);
/// One item of a quick-select group: its caption and the class of values it stands for.
struct QuickSelectItem
{
    const char *caption;
    ValueTest holds;
};
/// A group whose items tick and untick their classes in the value group of their tab.
struct QuickSelectGroup
{
    const char *suffix; ///< the group is the value group's name followed by this
    const char *label;  ///< "%1" stands for the tab's word
    int columns;
    std::vector<QuickSelectItem> items;
};
/// A value tab: its value group and the quick-select groups under it, in the order they are
/// built.
struct QuickSelectTab
{
    engine::Group values;
    const char *word; ///< what "%1" in a label stands for
    const std::vector<QuickSelectGroup> &groups;
};
/// The three value tabs: sum, sum tail and span.
const std::array<QuickSelectTab, 3> &quickSelectTabs();
/// Returns the object name of a quick-select group of a value group.
QString quickSelectName(engine::Group values, const QuickSelectGroup &group);
/// Returns the row label of a quick-select group on the tab whose word is `word`.
QString quickSelectLabel(const QuickSelectGroup &group, const char *word);
/// Returns the item captions of a quick-select group.
QStringList captionsOf(const QuickSelectGroup &group);

/// One typed entry of the sum-difference tab.
struct Entry
{
    const char *name;
    const char *accessibleName;
    int maxLength; ///< as many characters as the condition has values
};
/// A row of the sum-difference tab: its label, its entries and their keep/exclude switch.
struct EntryRow
{
    const char *row;
    const char *label;
    std::vector<Entry> entries;
    const char *switchName;
};
/// The rows of the sum-difference tab, top to bottom.
const std::vector<EntryRow> &entryRows();

/// A box of the junk tab: its caption, its format hint and its memo.
struct JunkBox
{
    const char *box;
    const char *caption;
    const char *hintName;
    const char *hint;
    const char *memo;
};
/// The two boxes of the junk tab, top to bottom.
extern const std::array<JunkBox, 2> junkBoxes;

/// A box of the base tab: its caption and its memo.
struct BaseBox
{
    const char *box;
    const char *caption;
    const char *memo;
};
/// The two bases, left to right.
extern const std::array<BaseBox, 2> baseBoxes;
/// Returns the items of the base operation selector, in bases::Operation order.
QStringList baseOperationCaptions();

/// Returns the items of the check tab's order switch, in engine::DrawOrder order.
QStringList checkOrderCaptions();
/// Returns the tooltip of the check tab's memo of past draws: what a line of it holds.
QString checkDrawsToolTip();
/// Returns the tooltip of the button that checks the scheme.
QString checkButtonToolTip();
QString checkTrendToolTip();
/// Returns the tooltip of the button that scores the kill rules on the pasted draws.
QString checkKillRulesToolTip();
/// Returns the tooltip of the button that opens the staking plan of the scheme's numbers.
QString checkPlanToolTip();

/// A command of the copy menu.
struct CopyAction
{
    const char *name;
    const char *caption;
    bool separatorAbove = false; ///< set apart from the commands above it by a line
};
/// The copy menu, top to bottom.
extern const std::array<CopyAction, 5> copyActions;

/// Returns the heading line of a shared scheme.
QString schemeHeading();
/// Returns the caption of the tolerance: the panel's label, the scheme's line and the report's.
QString toleranceCaption();
/// Returns how a tolerance of `count` conditions reads after its caption, "2 个条件".
QString toleranceText(int count);
/// Returns the line that says no condition is active, so all 100 numbers stay.
QString nothingActiveText();
/// Returns the status bar's text after a pasted scheme gave the `count` numbers it lists.
QString schemeAgreesText(int count);
/// Returns the status bar's text after a pasted scheme gave other numbers than it lists.
QString schemeDiffersText();
/// Returns the message that a pasted scheme's conditions give `given` numbers where its text
/// lists `listed` (or the same count of other numbers).
QString schemeDiffersMessage(int given, int listed);

/// Returns the question asked before a kill rule replaces what `group` holds.
QString killRuleReplaceQuestion(engine::Group group);

/// Returns the number of items of a check group, by its object name; 0 for no such group.
int itemCount(const QString &checkGroup);

/// The tabs' "全清" commands (the base tab has three).
enum class ClearTab {
    Dan,
    ModalityA,
    ModalityB,
    Sum,
    SumResidue,
    Span,
    Opposite,
    Junk,
    Fundus,
    FundusA,
    FundusB,
};
inline constexpr std::size_t clearTabCount = static_cast<std::size_t>(ClearTab::FundusB) + 1;

/// The clear of one tab: items unchecked step by step (for each item index of a step, that item
/// of every group of the step in turn), then the switches set back to "保留", then the texts
/// emptied, each list in its order.
struct ClearOrder
{
    struct Step
    {
        QStringList groups; ///< check groups of one item count
        int itemCount = 0;  ///< that count, the first group's
    };
    std::vector<Step> steps;
    QStringList switches;
    QStringList texts;
};
/// Returns the clear of `tab`.
const ClearOrder &clearOrder(ClearTab tab);

/// A tooltip: a control's own (item -1) or one item's of a check or radio group.
struct ToolTip
{
    QString control;
    int item;
    QString text;
};
/// Every tooltip of the window. They explain the jargon of captions, add to the captions, which
/// stay as they are, and are what assistive technology reads as the description.
const std::vector<ToolTip> &toolTips();

} // namespace tables
