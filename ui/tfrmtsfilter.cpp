// SPDX-License-Identifier: MIT
#include "ui/tfrmtsfilter.h"

#include "bases/baseoperation.h"
#include "engine/digits.h"
#include "engine/filterrun.h"
#include "engine/resulttext.h"
#include "ui/applicationtitle.h"
#include "ui/checkgroup.h"
#include "ui/clockpane.h"
#include "ui/codepage.h"
#include "ui/memo.h"
#include "ui/menubutton.h"
#include "ui/noinputmethod.h"
#include "ui/pushbutton.h"
#include "ui/radiogroup.h"
#include "ui/rowlabel.h"
#include "ui/statusbar.h"
#include "ui/tooltipbackground.h"
#include "ui/windowfont.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

#include <limits>

// The clear of one tab: items unchecked step by step (for each index from `first` to `last`,
// that item of every listed group in turn), then the switches set back to "保留", then the
// texts emptied, each list in its order.
struct ClearOrder
{
    // One pass over groups that share an index range. Groups of different sizes need steps of
    // their own: the sum tab goes 0 to 18 for its values, then 0 to 1, 0 to 2 and 0 to 3 for its
    // quick-select groups.
    struct Step
    {
        // Full object names with the "cg" prefix, as checkGroup() looks them up.
        QStringList groups;
        int first = 0;
        // Inclusive, so a group of nine items is covered by 0 to 8. It has to follow the item
        // count when a caption is added to or taken from a group.
        int last = 0;
    };
    // Run in the order listed, which is how a tab puts its value group ahead of the groups that
    // act on it.
    std::vector<Step> steps;
    // Object names of keep/exclude switches, resolved by radioGroup(); item 0 is the state they go
    // back to.
    QStringList switches;
    // Object names of line edits or memos. emptyText() finds them in the widget tree, so they need
    // no entry in the group maps.
    QStringList texts;
};

// The stacked groups of the two pattern tabs: name, row label, items, columns.
struct PatternGroupRow
{
    // Without a prefix: addConditionGroup() makes "cg" and "rg" names of it, and createToolTips()
    // and the clear orders rely on the same result.
    const char *name;
    const char *label;
    // Split at single blanks, so a caption cannot hold a blank itself. The position of a caption
    // is its item index, and the checked flags go to the engine in that order.
    const char *items; // captions separated by blanks
    int columns;
};

namespace {

// Outer size 814 x 485 less a classic frame: 4-pixel borders and a 23-pixel caption.
constexpr QSize clientSize(806, 454);
constexpr QPoint startPosition(283, 145);
constexpr int pageWidth = 561;
// The y of the command strip within a page's panel, which the content above has to stay clear of.
// The junk tab fits exactly: 8 + 160 + 8 + 160 = 336, and one more gap of 8 gives 344.
constexpr int stripTop = 344;
constexpr int contentLeft = 12;
// The page width less the left inset on both sides: 561 - 2 × 12 = 537.
constexpr int contentWidth = 537;
// One gap between stacked groups and boxes, on every tab.
constexpr int groupGap = 8;

const QString windowCaption = QStringLiteral("Varnok二星缩水工具（后二直选号码过滤）");
const QString statusText = QStringLiteral("设好条件按“缩水”，或在“大底集合”中合并两组大底");
// The order matters: index 0 is keep and index 1 is exclude. filterInputs() tests for index 1,
// runClear() selects index 0, and createToolTips() words the two items by the same indexes.
const QStringList keepExclude{QStringLiteral("保留"), QStringLiteral("排除")};

// Captions "0" to count - 1, so in a value group the item index is the value itself.
// applyQuickSelect() depends on this when it hands an index to a value test. The sums take 19
// captions, for 0 to 18.
QStringList numberCaptions(int count)
{
    QStringList captions;
    for (int i = 0; i < count; ++i)
        captions << QString::number(i);
    return captions;
}

// The check groups that a filter run reads, each with its switch, in engine::Group order.
struct ConditionGroupRow
{
    // Picks the slot of the inputs that the row fills, so the flags land by this value and not by
    // the row's place in the table.
    engine::Group group;
    const char *checkGroup;
    const char *switchName;
};
// filterInputs() walks this table to read the check boxes. A condition group without a row would
// show in the window but have no effect on a run. The entries of the sum-and-difference tab, the
// junk memos and the previous draw are read separately.
const ConditionGroupRow conditionGroups[] = {
    {engine::Group::Decade, "cgDecade", "rgDecade"},
    {engine::Group::Entries, "cgEntries", "rgEntries"},
    {engine::Group::Dan, "cgDan", "rgDan"},
    {engine::Group::ModalityARoute, "cgModalityARoute", "rgModalityARoute"},
    {engine::Group::ModalityAJO, "cgModalityAJO", "rgModalityAJO"},
    {engine::Group::ModalityADX, "cgModalityADX", "rgModalityADX"},
    {engine::Group::ModalityAZH, "cgModalityAZH", "rgModalityAZH"},
    {engine::Group::ModalityBRoute, "cgModalityBRoute", "rgModalityBRoute"},
    {engine::Group::ModalityBDZX, "cgModalityBDZX", "rgModalityBDZX"},
    {engine::Group::ModalityBType, "cgModalityBType", "rgModalityBType"},
    {engine::Group::Sum, "cgSum", "rgSum"},
    {engine::Group::SumResidue, "cgSumResidue", "rgSumResidue"},
    {engine::Group::Span, "cgSpan", "rgSpan"},
};

// Positional pairs: the first character is the tens digit's class, the second the units digit's,
// so "01" and "10" are separate items. Three routes give nine items, and two classes give four.
const PatternGroupRow modalityAGroups[] = {
    {"ModalityARoute", "012路", "00 01 02 10 11 12 20 21 22", 6},
    {"ModalityAJO", "奇   偶", "偶偶 偶奇 奇偶 奇奇", 6},
    {"ModalityADX", "大   小", "大大 大小 小大 小小", 6},
    {"ModalityAZH", "质   合", "质质 质合 合质 合合", 6},
};
// Unordered pairs, so three classes give six items rather than nine: "01" stands for both orders.
// The captions of the last group are names of number types, not pairs of class characters.
const PatternGroupRow modalityBGroups[] = {
    {"ModalityBRoute", "012路", "01 02 12 00 11 22", 3},
    {"ModalityBDZX", "大中小", "大大 大小 大中 中中 中小 小小", 3},
    {"ModalityBType", "类   型", "对子 假对 连号 假连 杂号", 3},
};

// Tooltips that explain the jargon of captions: a control's own (item -1) or one item's. They
// add to the captions, which stay as they are, and are what assistive technology reads as the
// description.
struct ToolTipRow
{
    // The object name of the control, whatever its kind; createToolTips() looks it up among the
    // window's named widgets.
    const char *control;
    // -1 for the control as a whole, otherwise the 0-based item of a check or radio group.
    int item;
    const char *text;
};
// Item rows win over generated texts, since createToolTips() fills in just the pattern items that
// are still without one. The items of cgModalityBType need their rows for that reason: taking "对子"
// apart character by character would give nonsense.
const ToolTipRow toolTips[] = {
    {"cgDecade", -1, "十位胆：保留时只留十位是所勾数字的号码，排除时去掉它们"},
    {"cgEntries", -1, "个位胆：保留时只留个位是所勾数字的号码，排除时去掉它们"},
    {"cgDan", -1, "不定位胆：十位或个位任一位是所勾数字即命中"},
    {"edtPreHM", -1,
     "上期开奖的五位号码，如 12345。缩水时排除合尾等于这五位之和的尾数、或等于第一位的号码"},
    {"cgModalityARoute", -1,
     "定位 012 路：每位数字除以 3 的余数，前一位是十位、后一位是个位。0路 0 3 6 9，1路 1 4 7，"
     "2路 2 5 8"},
    {"cgModalityAJO", -1, "定位奇偶，前一字是十位、后一字是个位。奇数 1 3 5 7 9，偶数 0 2 4 6 8"},
    {"cgModalityADX", -1, "定位大小，前一字是十位、后一字是个位。大数 5–9，小数 0–4"},
    {"cgModalityAZH", -1,
     "定位质合，前一字是十位、后一字是个位。质数 1 2 3 5 7，合数 0 4 6 8 9（1 算质数，0 算合数）"},
    {"cgModalityBRoute", -1, "不定位 012 路：两位数字的路数，不分十位个位，如 10 与 01 都算“01”"},
    {"cgModalityBDZX", -1, "不定位大中小，不分十位个位。大 7 8 9，中 3 4 5 6，小 0 1 2"},
    {"cgModalityBType", -1, "按两位数字之差（跨度）分类"},
    {"cgModalityBType", 0, "对子：两位相同，跨度 0，如 33"},
    {"cgModalityBType", 1, "假对：两位的对应码相同（相差 5），如 05、16、27"},
    {"cgModalityBType", 2, "连号：两位相邻，跨度 1，如 12、21；09、90 不算"},
    {"cgModalityBType", 3, "假连：跨度 6，如 06、17、82"},
    {"cgModalityBType", 4, "杂号：其余号码，跨度 2、3、4、7、8、9"},
    {"cgSum", -1, "和值：十位与个位之和，0–18"},
    {"cgSumJO", -1, "勾选或取消全部奇数（偶数）和值"},
    {"cgSumRoute", -1, "按除以 3 的余数勾选或取消和值"},
    {"cgSumGroupA", -1, "分类一：和值分 A、B、C 三段，7 与 11 两段都含；勾选即选中该段和值"},
    {"cgSumGroupB", -1, "分类二：以中间段 7–11、6–12 和两头 0–5、13–18 分类"},
    {"cgSumGroupC", -1, "三分区：和值分为三个不重叠的区间"},
    {"cgSumGroupD", -1, "四分区：和值分为四个不重叠的区间"},
    {"cgSumResidue", -1, "合尾：十位与个位之和的个位数，如 58 的合尾是 3"},
    {"cgSpan", -1, "跨度：十位与个位之差的绝对值，如 58 的跨度是 3"},
    {"edtSummation", -1,
     "总和差（和）：填偶数字，如 024。每注取（十位+个位）×2 的个位数。缩水时整理为不重复的偶数字"},
    {"edtDifference", -1,
     "总和差（差）：填偶数字。每注取 十位+个位+跨度 的个位数（较大数字×2 的个位数）。"
     "“和”为空时，缩水也会整理这一栏"},
    {"edtOppositeSum", -1,
     "对码和：两位数字的对应码（除以 5 的余数）之和，0–8。填一个或多个数字，如 357"},
    {"edtOppositeDiff", -1, "对码差：两位数字的对应码之差，0–4。填一个或多个数字，如 02"},
    {"edtJunkA", -1,
     "一行一个复式：分隔符前是十位、后是个位，两两组合都排除。例：123/45 排除 14 15 24 25 34 35"},
    {"edtJunkB", -1, "逗号隔开的两位数，都排除。例：12,34,56 排除 12、34、56"},
    {"edtFundusA", -1, "大底 A：两位数号码。处理时只取其中的数字，两两成对，整理为每行十注"},
    {"edtFundusB", -1, "大底 B：两位数号码。处理时只取其中的数字，两两成对，整理为每行十注"},
    {"rgFundusJoinAnd", 0, "交集：两组大底都有的号码"},
    {"rgFundusJoinAnd", 1, "合并：任一组大底有的号码"},
    {"rgFundusJoinAnd", 2, "互斥：只在其中一组大底里的号码"},
    {"rgFundusJoinAnd", 3, "大底 A 有、大底 B 没有的号码"},
    {"rgFundusJoinAnd", 4, "大底 B 有、大底 A 没有的号码"},
    {"btnFundusJoinAnd", -1, "按所选方式合并大底 A 与 B，结果显示在右边"},
};

// The class that one character of a pattern item names: a route digit or a class word.
QString digitClass(QChar c)
{
    // "0" becomes "0路", while "大" becomes "大数".
    if (c.isDigit())
        return QString(c) + QStringLiteral("路");
    return QString(c) + QStringLiteral("数");
}

// "十位奇数，个位偶数" for a positional item, "一位大数、一位小数，不分十位个位" for an
// unordered one.
QString patternItemToolTip(const QString &caption, bool positional)
{
    // The caption must have at least two characters, as at() does not accept an index past the
    // end. Anything after the second is ignored.
    const QString first = digitClass(caption.at(0));
    const QString second = digitClass(caption.at(1));
    // "01" on the positional tab reads "十位0路，个位1路".
    if (positional)
        return QStringLiteral("十位%1，个位%2").arg(first, second);
    // An unordered pair of one class, such as "00", gets "两位都是0路"; the general wording would name
    // the same class twice.
    if (first == second)
        return QStringLiteral("两位都是%1").arg(first);
    return QStringLiteral("一位%1、一位%2，不分十位个位").arg(first, second);
}

// Value classes of the quick-select items, from the shared digit classes; the ranges and the
// listed sets are what their captions print.
using ValueTest = bool (*)(int);
// A named function because the tables store plain function pointers of type ValueTest.
bool isEven(int v)
{
    return !engine::isOdd(v);
}
// The route is a template argument, not a parameter, so that hasRoute<0>, hasRoute<1> and
// hasRoute<2> are three functions of the one-argument form that ValueTest points to.
template <int Route> bool hasRoute(int v)
{
    return engine::route(v) == Route;
}
template <engine::SizeClass Class> bool hasSizeClass(int v)
{
    return engine::sizeClass(v) == Class;
}
// Picks both digits of a pair that share a code: the item captioned "3" covers 3 and 8.
template <int Code> bool hasOppositeCode(int v)
{
    return engine::oppositeCode(v) == Code;
}
// Both ends belong to the range. The sum 7 therefore passes inRange<0, 7> as well as inRange<7,
// 11>, as the square-bracket captions of the first sum classification print.
template <int First, int Last> bool inRange(int v)
{
    return v >= First && v <= Last;
}
// Meaningful only together with the value group it runs on: among the sums 0 to 18,
// outsideRange<6, 12> leaves 0 to 5 and 13 to 18.
template <int First, int Last> bool outsideRange(int v)
{
    return !inRange<First, Last>(v);
}
// For sets that no range describes: oneOf<0, 3, 4, 8> holds for 3 and not for 5. The fold compares
// the value with the listed numbers from left to right and stops at the first match.
template <int... Values> bool oneOf(int v)
{
    return ((v == Values) || ...);
}

// One check box of a quick-select group and the values it stands for.
struct QuickSelectItem
{
    const char *caption;
    // Called with each item index of the value group, which equals the value shown there.
    ValueTest holds;
};
// Describes a group of shortcuts over a value group. The tab builders turn it into a CheckGroup
// plus a binding, and its full name must also appear in the change handler table and in the clear
// order of its tab.
struct QuickSelectGroup
{
    // "Route" becomes "cgSumRoute" on the sum tab and "cgSpanRoute" on the span tab.
    const char *suffix; // the group is the value group's name followed by this
    const char *label;  // "%1" stands for the tab's word on the digit tabs
    // Also decides the placing: groups of one column stand side by side, groups of more columns
    // are stacked with their labels on the left and lined up with the value group.
    int columns;
    std::vector<QuickSelectItem> items;
};

// The groups of the sum tab, over values 0 to 18. Groups of more than one column come first,
// because createSumTab() places the one-column groups under the last stacked one it has met.
const std::vector<QuickSelectGroup> &sumQuickSelects()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Item counts here must agree with the index ranges in clearOrder(): two for JO, three
    // for Route and GroupA to GroupC, four for GroupD.
    static const std::vector<QuickSelectGroup> groups{
        {"JO", "奇   偶", 4, {{"奇数", engine::isOdd}, {"偶数", isEven}}},
        {"Route", "除3 余", 4, {{"余0", hasRoute<0>}, {"余1", hasRoute<1>}, {"余2", hasRoute<2>}}},
        {"GroupA",
         "和值 分类一",
         1,
         {{"A [0 - 7]", inRange<0, 7>},
          {"B [7 - 11]", inRange<7, 11>},
          {"C [11 - 18]", inRange<11, 18>}}},
        {"GroupB",
         "和值 分类二",
         1,
         {{"A (7 - 11)", inRange<7, 11>},
          {"B (6 - 12)", inRange<6, 12>},
          {"C (0 - 5|13-18)", outsideRange<6, 12>}}},
        {"GroupC",
         "和值 三分区",
         1,
         {{"A (0 - 6) ", inRange<0, 6>},
          {"B (7 - 11)", inRange<7, 11>},
          {"C (12 - 18)", inRange<12, 18>}}},
        {"GroupD",
         "和值 四分区",
         1,
         {{"A (0 - 3)", inRange<0, 3>},
          {"B (4 - 8)", inRange<4, 8>},
          {"C (9 - 13)", inRange<9, 13>},
          {"E (14 - 18)", inRange<14, 18>}}},
    };
    return groups;
}

// The sum tail and span tabs share these groups; only the word in the last two labels differs.
const std::vector<QuickSelectGroup> &digitQuickSelects()
{
    // The tests run on digits 0 to 9. Within a group the classes do not overlap and together cover
    // the ten digits; GroupA, for instance, splits them into 0 3 4 8, 2 6 7 and 1 5 9.
    static const std::vector<QuickSelectGroup> groups{
        {"JO", "奇   偶", 4, {{"奇数", engine::isOdd}, {"偶数", isEven}}},
        {"DX", "大   小", 4, {{"大数", engine::isBig}, {"小数", engine::isSmall}}},
        {"ZH", "质   合", 4, {{"质数", engine::isPrime}, {"合数", engine::isComposite}}},
        {"DZX",
         "大中小",
         4,
         {{"大数", hasSizeClass<engine::SizeClass::Big>},
          {"中数", hasSizeClass<engine::SizeClass::Middle>},
          {"小数", hasSizeClass<engine::SizeClass::Small>}}},
        {"Route", "012路", 4, {{"0路", hasRoute<0>}, {"1路", hasRoute<1>}, {"2路", hasRoute<2>}}},
        {"Opposite",
         "对应码",
         6,
         {{"0", hasOppositeCode<0>},
          {"1", hasOppositeCode<1>},
          {"2", hasOppositeCode<2>},
          {"3", hasOppositeCode<3>},
          {"4", hasOppositeCode<4>}}},
        {"GroupA",
         "%1 分类一",
         1,
         {{"A [0 3 4 8]", oneOf<0, 3, 4, 8>},
          {"B [2 6 7]", oneOf<2, 6, 7>},
          {"C [1 5 9]", oneOf<1, 5, 9>}}},
        {"GroupB",
         "%1 分类二",
         1,
         {{"A [2 4 9]", oneOf<2, 4, 9>},
          {"B [0 3 5 7]", oneOf<0, 3, 5, 7>},
          {"C [1 6 8]", oneOf<1, 6, 8>}}},
    };
    return groups;
}

// Returns the captions and value classes of a quick-select group's items.
QList<QPair<QString, ValueTest>> itemsOf(const QuickSelectGroup &quick)
{
    // Keeps the table's order, so that a position names the same item in the captions, in the
    // binding and in the change signal.
    QList<QPair<QString, ValueTest>> items;
    for (const QuickSelectItem &item : quick.items)
        items.append({QString::fromUtf8(item.caption), item.holds});
    return items;
}

using ChangeHandler = void (TFrmTSFilter::*)(int, bool);
// Ties a quick-select group to the slot that runs when one of its items changes.
struct ChangeHandlerRow
{
    const char *group;
    ChangeHandler handler;
};
// Value groups such as cgSum are left out on purpose of the mechanism: with no handler on them, a
// quick-select item that changes values does not set off a second round of changes.
const ChangeHandlerRow changeHandlers[] = {
    {"cgSumJO", &TFrmTSFilter::cgSumJOChange},
    {"cgSumRoute", &TFrmTSFilter::cgSumRouteChange},
    {"cgSumGroupA", &TFrmTSFilter::cgSumGroupAChange},
    {"cgSumGroupB", &TFrmTSFilter::cgSumGroupBChange},
    {"cgSumGroupC", &TFrmTSFilter::cgSumGroupCChange},
    {"cgSumGroupD", &TFrmTSFilter::cgSumGroupDChange},
    {"cgSumResidueJO", &TFrmTSFilter::cgSumResidueJOChange},
    {"cgSumResidueDX", &TFrmTSFilter::cgSumResidueDXChange},
    {"cgSumResidueZH", &TFrmTSFilter::cgSumResidueZHChange},
    {"cgSumResidueDZX", &TFrmTSFilter::cgSumResidueDZXChange},
    {"cgSumResidueRoute", &TFrmTSFilter::cgSumResidueRouteChange},
    {"cgSumResidueOpposite", &TFrmTSFilter::cgSumResidueOppositeChange},
    {"cgSumResidueGroupA", &TFrmTSFilter::cgSumResidueGroupAChange},
    {"cgSumResidueGroupB", &TFrmTSFilter::cgSumResidueGroupBChange},
    {"cgSpanJO", &TFrmTSFilter::cgSpanJOChange},
    {"cgSpanDX", &TFrmTSFilter::cgSpanDXChange},
    {"cgSpanZH", &TFrmTSFilter::cgSpanZHChange},
    {"cgSpanDZX", &TFrmTSFilter::cgSpanDZXChange},
    {"cgSpanRoute", &TFrmTSFilter::cgSpanRouteChange},
    {"cgSpanOpposite", &TFrmTSFilter::cgSpanOppositeChange},
    {"cgSpanGroupA", &TFrmTSFilter::cgSpanGroupAChange},
    {"cgSpanGroupB", &TFrmTSFilter::cgSpanGroupBChange},
};

using ClickHandler = void (TFrmTSFilter::*)();
// Ties a button to its slot; both tables are worked off in createConnections().
struct ClickHandlerRow
{
    // Must be a name that addButton() has registered, since the lookup goes through m_buttons.
    const char *button;
    ClickHandler handler;
};
// The "全选" buttons of the tabs that have no such command are disabled and have no row. The copy
// button is missing too: it opens a menu, and the menu's actions are connected one by one.
const ClickHandlerRow clickHandlers[] = {
    {"btnFilter", &TFrmTSFilter::btnFilterClick},
    {"btnClear", &TFrmTSFilter::btnClearClick},
    {"btnDanClear", &TFrmTSFilter::btnDanClearClick},
    {"btnModalityAClear", &TFrmTSFilter::btnModalityAClearClick},
    {"btnModalityBClear", &TFrmTSFilter::btnModalityBClearClick},
    {"btnSumClear", &TFrmTSFilter::btnSumClearClick},
    {"btnSumResidueClear", &TFrmTSFilter::btnSumResidueClearClick},
    {"btnSpanClear", &TFrmTSFilter::btnSpanClearClick},
    {"btnOppositeClear", &TFrmTSFilter::btnOppositeClearClick},
    {"btnJunkClear", &TFrmTSFilter::btnJunkClearClick},
    {"btnSumAll", &TFrmTSFilter::btnSumAllClick},
    {"btnSumResidueAll", &TFrmTSFilter::btnSumResidueAllClick},
    {"btnSpanAll", &TFrmTSFilter::btnSpanAllClick},
    {"btnFundusClear", &TFrmTSFilter::btnFundusClearClick},
    {"btnFundusAClear", &TFrmTSFilter::btnFundusAClearClick},
    {"btnFundusBClear", &TFrmTSFilter::btnFundusBClearClick},
    {"btnFundusJoinAnd", &TFrmTSFilter::btnFundusJoinAndClick},
};

// The enumerators are indexes into the array in clearOrder(), so both lists must be kept in the
// same order. The last two are not tabs but the two halves of the base tab, each with its own
// button.
enum ClearTab {
    DanTab,
    ModalityATab,
    ModalityBTab,
    SumTab,
    SumResidueTab,
    SpanTab,
    OppositeTab,
    JunkTab,
    FundusTab,
    FundusATab,
    FundusBTab
};

// Every item of every check group of a tab is covered, value group first, so the nested
// quick-select changes that the clear raises find their values already unchecked.
const ClearOrder &clearOrder(ClearTab tab)
{
    // One entry per ClearTab value, as steps, switches, texts. The index ranges repeat the item
    // counts of the groups, for example 0 to 8 for the nine positional routes. The first entry
    // does not list edtPreHM, so clearing that tab leaves the previous draw in place.
    static const ClearOrder orders[] = {
        {{{{"cgDecade", "cgEntries", "cgDan"}, 0, 9}}, {"rgDecade", "rgEntries", "rgDan"}, {}},
        {{{{"cgModalityARoute"}, 0, 8},
          {{"cgModalityAJO", "cgModalityADX", "cgModalityAZH"}, 0, 3}},
         {"rgModalityARoute", "rgModalityAJO", "rgModalityADX", "rgModalityAZH"},
         {}},
        {{{{"cgModalityBRoute", "cgModalityBDZX"}, 0, 5}, {{"cgModalityBType"}, 0, 4}},
         {"rgModalityBRoute", "rgModalityBDZX", "rgModalityBType"},
         {}},
        {{{{"cgSum"}, 0, 18},
          {{"cgSumJO"}, 0, 1},
          {{"cgSumRoute", "cgSumGroupA", "cgSumGroupB", "cgSumGroupC"}, 0, 2},
          {{"cgSumGroupD"}, 0, 3}},
         {"rgSum"},
         {}},
        {{{{"cgSumResidue"}, 0, 9},
          {{"cgSumResidueJO", "cgSumResidueDX", "cgSumResidueZH"}, 0, 1},
          {{"cgSumResidueDZX", "cgSumResidueRoute", "cgSumResidueGroupA", "cgSumResidueGroupB"},
           0,
           2},
          {{"cgSumResidueOpposite"}, 0, 4}},
         {"rgSumResidue"},
         {}},
        {{{{"cgSpan"}, 0, 9},
          {{"cgSpanJO", "cgSpanDX", "cgSpanZH"}, 0, 1},
          {{"cgSpanDZX", "cgSpanRoute", "cgSpanGroupA", "cgSpanGroupB"}, 0, 2},
          {{"cgSpanOpposite"}, 0, 4}},
         {"rgSpan"},
         {}},
        {{},
         {"rgSummationDifference", "rgOppositeSum", "rgOppositeDiff"},
         {"edtSummation", "edtDifference", "edtOppositeSum", "edtOppositeDiff"}},
        {{}, {}, {"edtJunkA", "edtJunkB"}},
        {{}, {}, {"edtFundusA", "edtFundusB"}},
        {{}, {}, {"edtFundusA"}},
        {{}, {}, {"edtFundusB"}},
    };
    return orders[tab];
}

// The geometry is in the parent's coordinates, and the parent owns the label.
QLabel *addLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

// Leaves the edit without a position: callers either set a geometry or add it to a layout. A
// maximum length of 0 asks for no limit.
QLineEdit *addEdit(QWidget *parent, const QString &name, const QString &accessibleName,
                   int maxLength)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // An edit has no caption of its own, so assistive technology needs this name.
    edit->setAccessibleName(accessibleName);
    // 0: no limit, where Qt's own default would cut at 32,767 characters.
    edit->setMaxLength(maxLength > 0 ? maxLength : std::numeric_limits<int>::max());
    return edit;
}

// Like addEdit(), leaves placing to the caller; the object name is what emptyText() later searches
// for.
Memo *addMemo(QWidget *parent, const QString &name, const QString &accessibleName)
{
    auto *memo = new Memo(parent);
    memo->setObjectName(name);
    memo->setAccessibleName(accessibleName);
    return memo;
}

// Gives a widget its natural height at a fixed place and width; returns the y below it.
int place(QWidget *widget, int x, int y, int width)
{
    // Check and radio groups state their height through naturalHeight(); any other widget falls
    // back on its size hint.
    const auto *group = qobject_cast<const ItemGroup *>(widget);
    widget->setGeometry(x, y, width, group ? group->naturalHeight() : widget->sizeHint().height());
    // The plain lower edge, with no gap added; below() is the one that adds it.
    return y + widget->height();
}

// The top of whatever stacks under `widget`.
int below(const QWidget *widget)
{
    // QRect::bottom() is top + height - 1, hence the 1. A widget at y 12 with height 100 has
    // bottom 111, and the next one starts at 111 + 1 + 8 = 120. The result is in the coordinates
    // of the widget's parent, so it also serves as the height of an enclosing box with a margin of
    // one gap.
    return widget->geometry().bottom() + 1 + groupGap;
}

// A message box is as wide as its text, and a short message leaves too little room for the
// application title in its caption, which the title bar then cuts. Widens the box so the title
// fits beside the icon and the close button.
void keepCaptionWhole(QMessageBox &box)
{
    // The font Qt holds for this title bar class, or the application font when none is set for it;
    // the box's own font could measure the title wrongly.
    const QFont captionFont = QApplication::font("QMdiSubWindowTitleBar");
    const int titleWidth = QFontMetrics(captionFont).horizontalAdvance(box.windowTitle());
    // Room for the window icon, the close button and the caption's margins.
    constexpr int titleBarExtras = 120;
    // QMessageBox arranges its contents in a grid. Should the layout be of another kind, the box
    // is shown at its usual width.
    auto *layout = qobject_cast<QGridLayout *>(box.layout());
    if (!layout)
        return;
    // An invisible item of height 0 in a new row across all columns sets the least width without
    // moving anything. A title 200 pixels wide gives 200 + 120 = 320. The layout takes ownership
    // of the item, and the call has to come before the box is shown.
    layout->addItem(
        new QSpacerItem(titleWidth + titleBarExtras, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
        layout->rowCount(), 0, 1, layout->columnCount());
}

} // namespace

// CustomizeWindowHint drops the default title bar set, so just the hints listed here apply. There
// is no maximize button among them, in keeping with the fixed size set below.
TFrmTSFilter::TFrmTSFilter(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmTSFilter"));
    setWindowTitle(windowCaption);
    // Set before createUi(), because place() fixes heights from what the controls measure while
    // they are being built, and children take the font from the window.
    setFont(windowFont());
    // The window and its pages in the button face, which some platforms' window colour is not.
    QPalette face = palette();
    // The three colour groups are set separately so that the background does not change when the
    // window loses focus or is disabled.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        face.setColor(group, QPalette::Window, face.color(group, QPalette::Button));
    setPalette(face);
    // Builds and connects the controls. The pages and the result panel have fixed geometry, so the
    // fixed client size that follows does not rearrange them.
    createUi();
    setFixedSize(clientSize);
    move(startPosition);
}

// Qt deletes the controls through their parents. The maps and m_widgets hold plain pointers to
// them and own nothing.
TFrmTSFilter::~TFrmTSFilter() = default;

// The order is binding. The tab widget must exist before pages are added, and the central widget
// before the result panel, which takes it as parent. Tooltips and connections come last because
// they find the controls by name, in the maps or the widget tree that the earlier calls fill.
void TFrmTSFilter::createUi()
{
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("pnlMain"));
    setCentralWidget(central);

    m_widgets.pcFilter = new QTabWidget(central);
    m_widgets.pcFilter->setObjectName(QStringLiteral("pcFilter"));
    m_widgets.pcFilter->setGeometry(4, 4, 565, 425);
    m_widgets.pcFilter->setAccessibleName(QStringLiteral("条件"));

    // The order of these calls is the order of the tabs.
    createCodeTab();
    createModalityATab();
    createModalityBTab();
    createSumTab();
    createSumResidueTab();
    createSpanTab();
    createOppositeTab();
    createJunkTab();
    createFundusTab();
    createResultPanel();
    createStatusBar();
    m_widgets.pcFilter->setCurrentIndex(0);
    createToolTips();
    createConnections();
}

// Works in passes from the particular to the general: the table first, then generated texts for
// pattern items still without one, then the code pairs and the keep/exclude switches, whose
// wording is the same throughout.
void TFrmTSFilter::createToolTips()
{
    // One walk over the controls rather than one per row.
    QHash<QString, QWidget *> controls;
    // Searches the whole tree below the window. Widgets without an object name, such as Qt's
    // internal ones, are skipped because no table row could refer to them.
    for (QWidget *control : findChildren<QWidget *>()) {
        if (!control->objectName().isEmpty())
            controls.insert(control->objectName(), control);
    }
    for (const ToolTipRow &row : toolTips) {
        QWidget *control = controls.value(QString::fromUtf8(row.control));
        // A name in the table that matches no control stops a debug build here and prints the
        // name.
        Q_ASSERT_X(control, "createToolTips", row.control);
        const QString text = QString::fromUtf8(row.text);
        // A row with an item index reaches just that item; the cast is needed because
        // setItemToolTip() belongs to ItemGroup.
        if (row.item < 0)
            control->setToolTip(text);
        else if (auto *group = qobject_cast<ItemGroup *>(control))
            group->setItemToolTip(row.item, text);
    }
    // Pairs each table with whether its order of digits counts, which decides the wording in
    // patternItemToolTip().
    for (const auto &[rows, positional] :
         {std::pair{std::span<const PatternGroupRow>(modalityAGroups), true},
          std::pair{std::span<const PatternGroupRow>(modalityBGroups), false}}) {
        for (const PatternGroupRow &row : rows) {
            CheckGroup *group = checkGroup(QStringLiteral("cg") + QString::fromUtf8(row.name));
            for (int i = 0; i < group->count(); ++i) {
                // Keeps the texts that the table has already given, so this loop has to stay after
                // the table's.
                if (group->itemToolTip(i).isEmpty())
                    group->setItemToolTip(i, patternItemToolTip(group->itemText(i), positional));
            }
        }
    }
    // The same five codes appear on the sum tail and the span tab, where their captions are bare
    // digits.
    for (const char *name : {"cgSumResidueOpposite", "cgSpanOpposite"}) {
        CheckGroup *group = checkGroup(QString::fromUtf8(name));
        group->setToolTip(QStringLiteral("对应码：相差 5 的两个数字是一对，0 与 5、1 与 6、2 与 7、"
                                         "3 与 8、4 与 9"));
        // Item i stands for the digits i and i + 5: item 3 reads "勾选或取消 3 和 8".
        for (int i = 0; i < group->count(); ++i)
            group->setItemToolTip(i, QStringLiteral("勾选或取消 %1 和 %2").arg(i).arg(i + 5));
    }
    // Covers the switches made by addConditionGroup() and those of the sum-and-difference tab, as
    // both kinds are registered in the same map.
    for (RadioGroup *keepSwitch : std::as_const(m_radioGroups)) {
        // This one is registered there too but chooses among five base operations, and its items
        // have rows in the table.
        if (keepSwitch == m_widgets.rgFundusJoinAnd)
            continue;
        keepSwitch->setItemToolTip(0, QStringLiteral("保留：只留下命中所勾选项（所填数字）的号码"));
        keepSwitch->setItemToolTip(1, QStringLiteral("排除：去掉命中所勾选项（所填数字）的号码"));
    }
}

// Adds a tab and returns the panel inside it, not the page. Callers parent their controls to the
// panel and position them in its coordinates.
QFrame *TFrmTSFilter::addPage(const QString &caption, const QString &pageName,
                              const QString &panelName)
{
    // Created without a parent; addTab() below hands it to the tab widget.
    auto *page = new QWidget;
    page->setObjectName(pageName);
    page->setAccessibleName(caption);
    // The page in the window's button face, not in the lighter colour that some styles give a
    // tab's pane.
    page->setAutoFillBackground(true);
    // With no margins the panel fills the page, so positions in the panel are positions on the
    // page.
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *panel = new QFrame(page);
    panel->setObjectName(panelName);
    layout->addWidget(panel);
    m_widgets.pcFilter->addTab(page, caption);
    return panel;
}

// Creates a button and registers it under its name. The returned pointer lets callers add a
// tooltip or disable it in the same statement.
QPushButton *TFrmTSFilter::addButton(QWidget *parent, const QString &name, const QString &caption,
                                     const QRect &geometry)
{
    // Assistive technology names a button by its caption.
    auto *button = new PushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    // createConnections() and the filter shortcuts find the button through this map, so names must
    // be unique; a second insert under a name would replace the first.
    m_buttons.insert(name, button);
    return button;
}

// An empty raised frame at the same place on every tab that calls this. The prefix goes into the
// name: "Sum" gives "pnlSumButtons".
QFrame *TFrmTSFilter::addBottomStrip(QFrame *panel, const QString &prefix)
{
    auto *strip = new QFrame(panel);
    strip->setObjectName(QStringLiteral("pnl%1Buttons").arg(prefix));
    strip->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    strip->setGeometry(contentLeft, stripTop, contentWidth, 45);
    strip->setAccessibleName(QStringLiteral("命令"));
    return strip;
}

// The strip of a condition tab: "全清", and "全选", which has a command on the value tabs only.
void TFrmTSFilter::addClearAndSelectAll(QFrame *panel, const QString &prefix, bool selectAllEnabled)
{
    QFrame *strip = addBottomStrip(panel, prefix);
    // The name made here, such as "btnSumClear", has to match the click handler table letter for
    // letter.
    addButton(strip, QStringLiteral("btn%1Clear").arg(prefix), QStringLiteral("全清"),
              QRect(10, 10, 75, 25));
    // Shown on condition tabs even where it has no command, so that the strip looks alike; there
    // it is disabled.
    addButton(strip, QStringLiteral("btn%1All").arg(prefix), QStringLiteral("全选"),
              QRect(95, 10, 75, 25))
        ->setEnabled(selectAllEnabled);
}

// A check group at its natural height for the given place and width.
CheckGroup *TFrmTSFilter::addCheckGroup(QWidget *parent, const QString &name, const QString &label,
                                        const QStringList &items, int columns,
                                        const QRect &geometry)
{
    auto *group = new CheckGroup(label, items, columns, parent);
    group->setObjectName(name);
    // The name under which checkGroup() finds it for connections, clears and tooltips.
    m_checkGroups.insert(name, group);
    // The height of the given rectangle is not used, which is why callers pass 0.
    place(group, geometry.x(), geometry.y(), geometry.width());
    return group;
}

// A check group "cg<name>" with its keep/exclude switch "rg<name>" in the top right corner.
CheckGroup *TFrmTSFilter::addConditionGroup(QWidget *parent, const QString &name,
                                            const QString &label, const QStringList &items,
                                            int columns, const QRect &geometry)
{
    auto *group = new CheckGroup(label, items, columns, parent);
    group->setObjectName(QStringLiteral("cg") + name);
    m_checkGroups.insert(group->objectName(), group);

    // A child of the group, so it moves and is deleted with it. Two columns put both choices on
    // one line.
    auto *keepSwitch = new RadioGroup(keepExclude, 2, group);
    keepSwitch->setObjectName(QStringLiteral("rg") + name);
    keepSwitch->setAccessibleName(QStringLiteral("保留/排除"));
    group->setCornerWidget(keepSwitch);
    // Registered as "rg" plus the name, for the condition table and the clear orders.
    m_radioGroups.insert(keepSwitch->objectName(), keepSwitch);

    place(group, geometry.x(), geometry.y(), geometry.width());
    return group;
}

// A quick-select group whose items tick and untick their classes in `values`.
CheckGroup *TFrmTSFilter::addQuickSelectGroup(QWidget *parent, const QString &name,
                                              const QString &label,
                                              const QList<QPair<QString, bool (*)(int)>> &items,
                                              int columns, CheckGroup *values,
                                              const QRect &geometry)
{
    // Captions and tests are collected in the same loop, so index i of the change signal finds the
    // test of the item with caption i.
    QStringList captions;
    // Points to the value group without owning it. That group therefore has to be created first,
    // as the tab builders do.
    QuickSelectBinding binding{values, {}};
    for (const auto &[caption, holds] : items) {
        captions << caption;
        binding.holds.push_back(holds);
    }
    // Stored under the group's object name, which its change handler passes to applyQuickSelect().
    m_quickSelects.insert(name, binding);
    return addCheckGroup(parent, name, label, captions, columns, geometry);
}

// Builds the tab of the digit conditions and the previous draw. The three groups sit in two boxes
// but share one grid, and the boxes get their heights from the groups in them.
void TFrmTSFilter::createCodeTab()
{
    QFrame *panel =
        addPage(QStringLiteral("胆码"), QStringLiteral("tsCode"), QStringLiteral("pnlCode"));
    const QStringList digits = numberCaptions(10);
    // Leaves 8 pixels on either side within a box: 537 - 16 = 521.
    const int innerWidth = contentWidth - 16;

    auto *fixedBox = new QGroupBox(QStringLiteral("定位胆"), panel);
    fixedBox->setObjectName(QStringLiteral("gbFixedDan"));
    CheckGroup *decade =
        addConditionGroup(fixedBox, QStringLiteral("Decade"), QStringLiteral("十位"), digits, 5,
                          QRect(8, 22, innerWidth, 0));
    CheckGroup *entries =
        addConditionGroup(fixedBox, QStringLiteral("Entries"), QStringLiteral("个位"), digits, 5,
                          QRect(8, below(decade), innerWidth, 0));
    // Set after the groups are placed: below(entries) is measured from the top of the box and so
    // gives its height, including a gap at the bottom.
    fixedBox->setGeometry(contentLeft, groupGap, contentWidth, below(entries));

    auto *floatBox = new QGroupBox(QStringLiteral("不定位胆"), panel);
    floatBox->setObjectName(QStringLiteral("gbFloatDan"));
    CheckGroup *dan = addConditionGroup(floatBox, QStringLiteral("Dan"), QStringLiteral("胆码"),
                                        digits, 5, QRect(8, 22, innerWidth, 0));
    floatBox->setGeometry(contentLeft, below(fixedBox), contentWidth, below(dan));
    // One call for the three groups, across both boxes, so that their columns agree from one box
    // to the next.
    ItemGroup::lineUp({decade, entries, dan});

    const int preTop = below(floatBox) + 4;
    QLabel *preLabel = addLabel(panel, QStringLiteral("lblPreHM"), QStringLiteral("上期五星"),
                                QRect(contentLeft + 8, preTop, 64, 22));
    // The 0 means no length limit, so a longer paste is not cut.
    m_widgets.edtPreHM = addEdit(panel, QStringLiteral("edtPreHM"), QStringLiteral("上期五星"), 0);
    m_widgets.edtPreHM->setGeometry(contentLeft + 76, preTop, 150, 22);
    preLabel->setBuddy(m_widgets.edtPreHM);

    // No select-all command here, so its button is disabled.
    addClearAndSelectAll(panel, QStringLiteral("Dan"), false);
}

// Stacks the condition groups of a pattern tab one under the other.
void TFrmTSFilter::addPatternGroups(QFrame *panel, std::span<const PatternGroupRow> rows)
{
    // Each group starts one gap below the one before it, and its height depends on its items and
    // columns; y therefore has to be worked out while building.
    int y = 12;
    std::vector<ItemGroup *> groups;
    for (const PatternGroupRow &row : rows) {
        CheckGroup *group =
            addConditionGroup(panel, QString::fromUtf8(row.name), QString::fromUtf8(row.label),
                              QString::fromUtf8(row.items).split(u' '), row.columns,
                              QRect(contentLeft, y, contentWidth, 0));
        y = below(group);
        groups.push_back(group);
    }
    // Needs the finished groups, hence the list collected in the loop.
    ItemGroup::lineUp(groups);
}

// Names here use the prefix "ModalityA", which must agree with btnModalityAClear in the click
// handler table.
void TFrmTSFilter::createModalityATab()
{
    QFrame *panel = addPage(QStringLiteral("定位形态"), QStringLiteral("tsModalityA"),
                            QStringLiteral("pnlModalityA"));
    addPatternGroups(panel, modalityAGroups);
    addClearAndSelectAll(panel, QStringLiteral("ModalityA"), false);
}

void TFrmTSFilter::createModalityBTab()
{
    QFrame *panel = addPage(QStringLiteral("不定位形态"), QStringLiteral("tsModalityB"),
                            QStringLiteral("pnlModalityB"));
    addPatternGroups(panel, modalityBGroups);
    addClearAndSelectAll(panel, QStringLiteral("ModalityB"), false);
}

// Places the sums at the top and the quick-select groups below in two arrangements, taken from the
// column count in sumQuickSelects().
void TFrmTSFilter::createSumTab()
{
    QFrame *panel =
        addPage(QStringLiteral("和值"), QStringLiteral("tsSum"), QStringLiteral("pnlSum"));
    // Created first because each quick-select group is bound to it.
    CheckGroup *sum =
        addConditionGroup(panel, QStringLiteral("Sum"), QStringLiteral("和   值"),
                          numberCaptions(19), 6, QRect(contentLeft, 12, contentWidth, 0));

    // The label-left groups stacked under the sum on its grid, then the four one-column groups
    // side by side.
    std::vector<ItemGroup *> stacked{sum};
    int y = below(sum);
    int x = contentLeft;
    // Four columns with three gaps: (537 - 24) / 4 = 128 in whole pixels, so the row takes 4 × 128
    // + 24 = 536 and stays within the content width. A fifth one-column group would not fit.
    constexpr int oneColumnWidth = (contentWidth - 3 * groupGap) / 4;
    for (const QuickSelectGroup &quick : sumQuickSelects()) {
        const bool oneColumn = quick.columns == 1;
        // Both kinds are bound to the same sums; just the rectangle differs.
        CheckGroup *group = addQuickSelectGroup(
            panel, QStringLiteral("cgSum") + QString::fromUtf8(quick.suffix),
            QString::fromUtf8(quick.label), itemsOf(quick), quick.columns, sum,
            oneColumn ? QRect(x, y, oneColumnWidth, 0) : QRect(contentLeft, y, contentWidth, 0));
        // Moves x on and leaves y alone, which keeps the one-column groups on one line.
        if (oneColumn) {
            x += oneColumnWidth + groupGap;
        } else {
            stacked.push_back(group);
            y = below(group);
        }
    }
    ItemGroup::lineUp(stacked);
    addClearAndSelectAll(panel, QStringLiteral("Sum"), true);
}

// Builds the sum tail and the span tab alike. The prefix makes the object names, the word fills
// "%1" in the labels, and the value label is passed separately because it is spaced out to line
// up.
void TFrmTSFilter::createDigitValueTab(QFrame *panel, const QString &prefix, const QString &word,
                                       const QString &valueLabel)
{
    CheckGroup *values = addConditionGroup(panel, prefix, valueLabel, numberCaptions(10), 7,
                                           QRect(contentLeft, 12, contentWidth, 0));

    // Label-left groups stacked on the left on the values' grid, the two one-column groups
    // side by side at the right.
    constexpr int leftWidth = 320;
    // Two columns at the right with a gap before each: (537 - 320 - 16) / 2 = 100 in whole pixels.
    constexpr int rightWidth = (contentWidth - leftWidth - 2 * groupGap) / 2;
    const int top = below(values);
    int leftY = top;
    // The first right-hand column starts at 12 + 320 + 8 = 340 and the second at 340 + 100 + 8 =
    // 448.
    int rightX = contentLeft + leftWidth + groupGap;
    std::vector<ItemGroup *> stacked{values};
    for (const QuickSelectGroup &quick : digitQuickSelects()) {
        QString label = QString::fromUtf8(quick.label);
        // Labels without the marker pass through unchanged, where QString::arg() would print a
        // warning about a missing place marker.
        label.replace(QStringLiteral("%1"), word);
        const bool oneColumn = quick.columns == 1;
        // Left and right use separate running positions, so unlike on the sum tab the one-column
        // groups start level with the first stacked group.
        const QRect geometry =
            oneColumn ? QRect(rightX, top, rightWidth, 0) : QRect(contentLeft, leftY, leftWidth, 0);
        // Yields names such as "cgSpanJO", which the change handler table and the clear orders
        // spell out in full.
        CheckGroup *group = addQuickSelectGroup(
            panel, QStringLiteral("cg") + prefix + QString::fromUtf8(quick.suffix), label,
            itemsOf(quick), quick.columns, values, geometry);
        if (oneColumn) {
            rightX += rightWidth + groupGap;
        } else {
            stacked.push_back(group);
            leftY = below(group);
        }
    }
    ItemGroup::lineUp(stacked);
    addClearAndSelectAll(panel, prefix, true);
}

// The prefix "SumResidue" is what joins this tab to its rows in the handler tables and to its
// clear order.
void TFrmTSFilter::createSumResidueTab()
{
    QFrame *panel = addPage(QStringLiteral("合尾"), QStringLiteral("tsSumResidue"),
                            QStringLiteral("pnlSumResidue"));
    createDigitValueTab(panel, QStringLiteral("SumResidue"), QStringLiteral("合尾"),
                        QStringLiteral("合   尾"));
}

void TFrmTSFilter::createSpanTab()
{
    QFrame *panel =
        addPage(QStringLiteral("跨度"), QStringLiteral("tsSpan"), QStringLiteral("pnlSpan"));
    createDigitValueTab(panel, QStringLiteral("Span"), QStringLiteral("跨度"),
                        QStringLiteral("跨   度"));
}

// Builds three rows from a local table, each with one or two edits and a switch. The controls are
// both stored in m_widgets, which filterInputs() reads, and given names, which the clear order
// uses.
void TFrmTSFilter::createOppositeTab()
{
    QFrame *panel = addPage(QStringLiteral("和差"), QStringLiteral("tsOpposite"),
                            QStringLiteral("pnlOpposite"));

    struct Entry
    {
        // Address of the m_widgets member that receives the edit once it has been created.
        QLineEdit **target;
        const char *name;
        const char *accessibleName;
        int maxLength; // as many characters as the condition has values
    };
    struct EntryRow
    {
        const char *row;
        const char *label;
        // The first entry becomes the buddy of the row label and sets the row's height, so the
        // list must not be empty.
        std::vector<Entry> entries;
        // Address of the m_widgets member for the row's switch. One switch serves the whole row,
        // so sum and difference of the first row share theirs.
        RadioGroup **keepSwitch;
        const char *switchName;
    };
    // The length limits follow the possible digits: five even digits for the first row, nine
    // values 0 to 8 for the second, five values 0 to 4 for the third.
    const EntryRow rows[] = {
        {"pnlSummationDifference",
         "总和差",
         {{&m_widgets.edtSummation, "edtSummation", "总和差（和）", 5},
          {&m_widgets.edtDifference, "edtDifference", "总和差（差）", 5}},
         &m_widgets.rgSummationDifference,
         "rgSummationDifference"},
        {"pnlOppositeSum",
         "对码和",
         {{&m_widgets.edtOppositeSum, "edtOppositeSum", "对码和", 9}},
         &m_widgets.rgOppositeSum,
         "rgOppositeSum"},
        {"pnlOppositeDiff",
         "对码差",
         {{&m_widgets.edtOppositeDiff, "edtOppositeDiff", "对码差", 5}},
         &m_widgets.rgOppositeDiff,
         "rgOppositeDiff"},
    };

    // Each row keeps label, entries and switch together, so the row names them all.
    int y = 12;
    for (const EntryRow &quick : rows) {
        auto *row = new QFrame(panel);
        row->setObjectName(QString::fromUtf8(quick.row));
        row->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        row->setAccessibleName(QString::fromUtf8(quick.label));
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(8, 6, 8, 6);
        layout->setSpacing(8);

        QLabel *rowLabel = createRowLabel(QString::fromUtf8(quick.label), row);
        layout->addWidget(rowLabel);
        for (const Entry &entry : quick.entries) {
            QLineEdit *edit = addEdit(row, QString::fromUtf8(entry.name),
                                      QString::fromUtf8(entry.accessibleName), entry.maxLength);
            edit->setFixedWidth(entry.maxLength > 5 ? 130 : 90);
            layout->addWidget(edit);
            *entry.target = edit;
        }
        rowLabel->setBuddy(*quick.entries.front().target);
        // Takes up the spare width and so pushes the switch to the right edge, whatever the number
        // of edits.
        layout->addStretch(1);

        auto *keepSwitch = new RadioGroup(keepExclude, 2, row);
        keepSwitch->setObjectName(QString::fromUtf8(quick.switchName));
        keepSwitch->setAccessibleName(QStringLiteral("保留/排除"));
        layout->addWidget(keepSwitch);
        *quick.keepSwitch = keepSwitch;
        // Registered so that radioGroup() finds it when the tab is cleared and the tooltip pass
        // reaches it.
        m_radioGroups.insert(keepSwitch->objectName(), keepSwitch);
        // The entries are the tallest in the row; asking the row's layout instead would
        // measure every caption of a tab that is not in front.
        const int rowHeight =
            (*quick.entries.front().target)->sizeHint().height() + 2 * 6 + 2 * row->frameWidth();
        row->setGeometry(contentLeft, y, contentWidth, rowHeight);
        y += rowHeight + groupGap;
    }

    addClearAndSelectAll(panel, QStringLiteral("Opposite"), false);
}

// Two boxes of equal height, each with a format hint and a memo; the texts go to the run as typed,
// without a switch.
void TFrmTSFilter::createJunkTab()
{
    QFrame *panel =
        addPage(QStringLiteral("垃圾组合"), QStringLiteral("tsJunk"), QStringLiteral("pnlJunk"));
    struct JunkBox
    {
        const char *box;
        const char *caption;
        const char *hintName;
        const char *hint;
        const char *memo;
        Memo **target;
    };
    const JunkBox boxes[] = {
        {"gbJunkA", "垃圾组合A", "lblJunkAHint", "格式：(123/123)一行一个垃圾复式", "edtJunkA",
         &m_widgets.edtJunkA},
        {"gbJunkB", "垃圾组合B", "lblJunkBHint", "格式：(12,34,56,78)", "edtJunkB",
         &m_widgets.edtJunkB},
    };
    int y = groupGap;
    for (const JunkBox &quick : boxes) {
        const QString caption = QString::fromUtf8(quick.caption);
        auto *box = new QGroupBox(caption, panel);
        box->setObjectName(QString::fromUtf8(quick.box));
        box->setGeometry(contentLeft, y, contentWidth, 160);
        QLabel *hint =
            addLabel(box, QString::fromUtf8(quick.hintName), QString::fromUtf8(quick.hint),
                     QRect(10, 22, contentWidth - 20, 18));
        Memo *memo = addMemo(box, QString::fromUtf8(quick.memo), caption);
        // Ends at 42 + 110 = 152, which leaves 8 pixels to the box's lower edge at 160.
        memo->setGeometry(8, 42, contentWidth - 16, 110);
        // Ties the hint to the memo, so assistive technology can relate the two.
        hint->setBuddy(memo);
        *quick.target = memo;
        y += 160 + groupGap;
    }

    addClearAndSelectAll(panel, QStringLiteral("Junk"), false);
}

// Builds the tab that combines two lists of numbers. It takes no part in a filter run, but its
// result goes to the same panel.
void TFrmTSFilter::createFundusTab()
{
    QFrame *panel = addPage(QStringLiteral("大底集合"), QStringLiteral("tsFundusJoinAnd"),
                            QStringLiteral("pnlFundusJoinAnd"));
    // Two boxes and a gap of 8: (537 - 8) / 2 = 264 in whole pixels.
    const int boxWidth = (contentWidth - 8) / 2;
    struct BaseBox
    {
        const char *box;
        const char *caption;
        const char *memo;
        Memo **target;
    };
    const BaseBox boxes[] = {
        {"gbFundusA", "大底A", "edtFundusA", &m_widgets.edtFundusA},
        {"gbFundusB", "大底B", "edtFundusB", &m_widgets.edtFundusB},
    };
    int x = contentLeft;
    for (const BaseBox &quick : boxes) {
        const QString caption = QString::fromUtf8(quick.caption);
        auto *box = new QGroupBox(caption, panel);
        box->setObjectName(QString::fromUtf8(quick.box));
        box->setGeometry(x, 8, boxWidth, 282);
        Memo *memo = addMemo(box, QString::fromUtf8(quick.memo), caption);
        memo->setGeometry(8, 22, boxWidth - 16, 252);
        *quick.target = memo;
        x += boxWidth + 8;
    }

    // The position of an item is passed to bases::operationFromIndex(), and the tooltip table
    // refers to the items by the same numbers. Reordering the captions alone would make a choice
    // run another operation.
    m_widgets.rgFundusJoinAnd = new RadioGroup({QStringLiteral("AB交集"), QStringLiteral("AB合并"),
                                                QStringLiteral("AB互斥"), QStringLiteral("A排除B"),
                                                QStringLiteral("B排除A")},
                                               5, panel);
    m_widgets.rgFundusJoinAnd->setObjectName(QStringLiteral("rgFundusJoinAnd"));
    m_widgets.rgFundusJoinAnd->setAccessibleName(QStringLiteral("大底运算"));
    m_radioGroups.insert(QStringLiteral("rgFundusJoinAnd"), m_widgets.rgFundusJoinAnd);
    // Reaches from x 20 to 440, clear of the button, which starts at 12 + 537 - 85 = 464.
    place(m_widgets.rgFundusJoinAnd, contentLeft + 8, 306, 420);
    addButton(panel, QStringLiteral("btnFundusJoinAnd"), QStringLiteral("处理"),
              QRect(contentLeft + contentWidth - 85, 302, 80, 25));

    QFrame *strip = addBottomStrip(panel, QStringLiteral("Fundus"));
    addButton(strip, QStringLiteral("btnFundusClear"), QStringLiteral("全清"),
              QRect(10, 10, 75, 25));
    addButton(strip, QStringLiteral("btnFundusAClear"), QStringLiteral("清除A"),
              QRect(95, 10, 75, 25));
    addButton(strip, QStringLiteral("btnFundusBClear"), QStringLiteral("清除B"),
              QRect(180, 10, 75, 25));
}

// Builds the panel to the right of the tabs, which stays visible whichever tab is in front: result
// memo, count line and the commands to filter, copy and clear.
void TFrmTSFilter::createResultPanel()
{
    auto *panel = new QFrame(centralWidget());
    panel->setObjectName(QStringLiteral("gbResult"));
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    // Starts at x 572, just past the tab widget, which ends at 4 + 565 = 569.
    panel->setGeometry(572, 4, 229, 421);
    panel->setAccessibleName(QStringLiteral("缩水结果"));
    m_widgets.gbResult = panel;

    // The caption is a banner across the top rather than a frame title.
    QLabel *banner = addLabel(panel, QStringLiteral("lblResultBanner"), QStringLiteral("缩水结果"),
                              QRect(2, 2, 225, 20));
    banner->setAlignment(Qt::AlignCenter);
    // A label does not paint its background by itself; without this the white caption would have
    // no dark ground.
    banner->setAutoFillBackground(true);
    QPalette bannerPalette = banner->palette();
    bannerPalette.setColor(QPalette::Window, QColor(0x00, 0x00, 0x80));
    bannerPalette.setColor(QPalette::WindowText, Qt::white);
    banner->setPalette(bannerPalette);

    m_widgets.edtResult = addMemo(panel, QStringLiteral("edtResult"), QStringLiteral("缩水结果"));
    m_widgets.edtResult->setReadOnly(true);
    // Adds selection by keyboard. The call has to follow setReadOnly(), which sets the interaction
    // flags anew.
    m_widgets.edtResult->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                                 Qt::TextSelectableByKeyboard);
    useTooltipBackground(m_widgets.edtResult);
    m_widgets.edtResult->setGeometry(4, 24, 221, 339);

    // Shows the whole count line, not just a number, and so has no length limit.
    m_widgets.edtResultCount =
        addEdit(panel, QStringLiteral("edtResultCount"), QStringLiteral("本次投注"), 0);
    m_widgets.edtResultCount->setReadOnly(true);
    useTooltipBackground(m_widgets.edtResultCount);
    m_widgets.edtResultCount->setGeometry(4, 366, 221, 22);
    // Only the system writes the result: no input method either.
    refuseInputMethod(m_widgets.edtResult);
    refuseInputMethod(m_widgets.edtResultCount);

    addButton(panel, QStringLiteral("btnFilter"), QStringLiteral("缩水"), QRect(4, 392, 70, 25))
        ->setToolTip(QStringLiteral("按各页的条件缩水（F5 或 Ctrl+Enter）"));
    // Kept in m_widgets and not in m_buttons, because its work is done by the menu's actions.
    m_widgets.btnCopy = new MenuButton(QStringLiteral("复制"), panel);
    m_widgets.btnCopy->setObjectName(QStringLiteral("btnCopy"));
    m_widgets.btnCopy->setAccessibleName(QStringLiteral("复制"));
    m_widgets.btnCopy->setAccessibleDescription(QStringLiteral("弹出复制菜单"));
    m_widgets.btnCopy->setGeometry(79, 392, 71, 25);
    addButton(panel, QStringLiteral("btnClear"), QStringLiteral("全清"), QRect(155, 392, 70, 25));

    m_widgets.mnuCopy = new QMenu(m_widgets.btnCopy);
    m_widgets.mnuCopy->setObjectName(QStringLiteral("mnuCopy"));
    m_widgets.mnuCopy->setAccessibleName(QStringLiteral("复制"));
    // Set explicitly because a menu is a window of its own, and a window does not take over its
    // parent's font by default.
    m_widgets.mnuCopy->setFont(windowFont());
    const std::pair<QAction **, const char *> actions[] = {
        {&m_widgets.mnuCopyTo, "复制"},
        {&m_widgets.mnuCopyToA, "复制到大底A"},
        {&m_widgets.mnuCopyToB, "复制到大底B"},
    };
    // Runs parallel to the table above: entry i names action i, so both need the same length and
    // order.
    const char *actionNames[] = {"mnuCopyTo", "mnuCopyToA", "mnuCopyToB"};
    for (std::size_t i = 0; i < std::size(actions); ++i) {
        QAction *action = m_widgets.mnuCopy->addAction(QString::fromUtf8(actions[i].second));
        action->setObjectName(QString::fromUtf8(actionNames[i]));
        *actions[i].first = action;
    }
    m_widgets.btnCopy->setDropDownMenu(m_widgets.mnuCopy);
}

// Two panes: the message and the clock.
void TFrmTSFilter::createStatusBar()
{
    auto *bar = new StatusBar(this);
    bar->setObjectName(QStringLiteral("RzStatusBar1"));
    // Fixed because the rest is placed in absolute pixels: 454 - 19 = 435 remain above the bar,
    // and the tab widget ends at 429.
    bar->setFixedHeight(19);
    bar->setAccessibleName(QStringLiteral("状态栏"));
    setStatusBar(bar);

    m_widgets.RzStatusPane1 = new QLabel(statusText, bar);
    m_widgets.RzStatusPane1->setObjectName(QStringLiteral("RzStatusPane1"));
    m_widgets.RzStatusPane1->setIndent(3);
    bar->addPane(m_widgets.RzStatusPane1);

    m_widgets.RzClockStatus1 = new ClockPane(bar);
    m_widgets.RzClockStatus1->setObjectName(QStringLiteral("RzClockStatus1"));
    m_widgets.RzClockStatus1->setAccessibleName(QStringLiteral("日期时间"));
    // The clock gets a set width of 196, while the message pane above is added without one.
    bar->addPane(m_widgets.RzClockStatus1, 196);
}

// Connects buttons and quick-select groups from the tables, then the menu and the keys. It must
// run once after the tabs and panels are built. The filter keys click the button instead of
// calling its slot, so they take the same path as the mouse.
void TFrmTSFilter::createConnections()
{
    for (const ClickHandlerRow &row : clickHandlers)
        connect(m_buttons.value(QString::fromUtf8(row.button)), &QPushButton::clicked, this,
                row.handler);
    // checkGroup() asserts on an unknown name, so a mistake in the table shows up when a debug
    // build starts.
    for (const ChangeHandlerRow &row : changeHandlers)
        connect(checkGroup(QString::fromUtf8(row.group)), &CheckGroup::itemStateChanged, this,
                row.handler);
    connect(m_widgets.mnuCopyTo, &QAction::triggered, this, &TFrmTSFilter::mnuCopyToClick);
    connect(m_widgets.mnuCopyToA, &QAction::triggered, this, &TFrmTSFilter::mnuCopyToAClick);
    connect(m_widgets.mnuCopyToB, &QAction::triggered, this, &TFrmTSFilter::mnuCopyToBClick);

    // Keys that work wherever the focus is, the result panel included: F5 and Ctrl+Enter run
    // the filter, and the page control's own keys switch tabs, wrapping round at either end.
    const auto addShortcut = [this](const QKeySequence &keys, auto action) {
        // The window is the shortcut's parent and owner. A shortcut's default context is its
        // parent's window, which is why the focus may be on any control there.
        connect(new QShortcut(keys, this), &QShortcut::activated, this, action);
    };
    // Ctrl+Enter too, except in a memo, where it starts a new line.
    for (const QKeySequence &keys :
         {QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_Return),
          QKeySequence(Qt::CTRL | Qt::Key_Enter),
          QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Enter))})
        addShortcut(keys, [this] { m_buttons.value(QStringLiteral("btnFilter"))->click(); });
    // Adding the count keeps the left side of the remainder from going negative, as -1 % 9 is -1
    // in C++. With nine tabs, a step back from 0 gives (0 - 1 + 9) % 9 = 8, and a step on from 8
    // gives (8 + 1 + 9) % 9 = 0.
    const auto switchTab = [this](int step) {
        const int count = m_widgets.pcFilter->count();
        m_widgets.pcFilter->setCurrentIndex((m_widgets.pcFilter->currentIndex() + step + count) %
                                            count);
    };
    // The inner lambda copies switchTab, since the local one is gone by the time a key is pressed.
    for (const QKeySequence &keys :
         {QKeySequence(QKeySequence::NextChild), QKeySequence(Qt::CTRL | Qt::Key_PageDown)})
        addShortcut(keys, [switchTab] { switchTab(1); });
    for (const QKeySequence &keys :
         {QKeySequence(QKeySequence::PreviousChild), QKeySequence(Qt::CTRL | Qt::Key_PageUp)})
        addShortcut(keys, [switchTab] { switchTab(-1); });
}

// Lookup by full object name, "cg" included. The name must exist: callers use the pointer without
// testing it.
CheckGroup *TFrmTSFilter::checkGroup(const QString &name) const
{
    CheckGroup *group = m_checkGroups.value(name);
    Q_ASSERT_X(group, "checkGroup", qPrintable(name));
    return group;
}

// The same contract as checkGroup(), for names with the "rg" prefix.
RadioGroup *TFrmTSFilter::radioGroup(const QString &name) const
{
    RadioGroup *group = m_radioGroups.value(name);
    Q_ASSERT_X(group, "radioGroup", qPrintable(name));
    return group;
}

// ---- filter run and base operation ----

engine::FilterInputs TFrmTSFilter::filterInputs() const
{
    // Anything but the second item counts as keep, so a switch with nothing selected would read as
    // keep too.
    const auto modeOf = [](const RadioGroup *keepSwitch) {
        return keepSwitch->isSelected(1) ? engine::Switch::Exclude : engine::Switch::Keep;
    };
    // A snapshot of the controls; the run works on this and does not touch the window.
    engine::FilterInputs inputs;
    for (const ConditionGroupRow &row : conditionGroups) {
        const CheckGroup *group = checkGroup(QString::fromUtf8(row.checkGroup));
        // A reference into the inputs, so the flags and the mode below are written in place.
        engine::GroupInput &input = inputs.group(row.group);
        // One flag per item, checked or not, in item order. For a value group the position of a
        // flag is therefore the value itself.
        for (int i = 0; i < group->count(); ++i)
            input.checked.push_back(group->isChecked(i));
        input.mode = modeOf(radioGroup(QString::fromUtf8(row.switchName)));
    }
    // The engine takes the texts in the code page, so they are converted here and converted back
    // in showFilterResult(). Nothing is checked or tidied at this point.
    inputs.summation = toCodePage(m_widgets.edtSummation);
    inputs.difference = toCodePage(m_widgets.edtDifference);
    // One mode for both entries above, as the two share a switch.
    inputs.summationDifferenceMode = modeOf(m_widgets.rgSummationDifference);
    inputs.oppositeSum = {toCodePage(m_widgets.edtOppositeSum), modeOf(m_widgets.rgOppositeSum)};
    inputs.oppositeDiff = {toCodePage(m_widgets.edtOppositeDiff), modeOf(m_widgets.rgOppositeDiff)};
    inputs.junkA = toCodePage(m_widgets.edtJunkA);
    inputs.junkB = toCodePage(m_widgets.edtJunkB);
    inputs.preHM = toCodePage(m_widgets.edtPreHM);
    return inputs;
}

// Writes back what the run changed, then shows either the error or the survivors. An entry the run
// did not rewrite is not set, and its edit keeps what the user typed.
void TFrmTSFilter::showFilterResult(const engine::FilterResult &result)
{
    // The entries are cleaned on the first number, before anything can fail, so the rewrite
    // stands even when the run ends in an error.
    if (result.summation)
        m_widgets.edtSummation->setText(fromCodePage(*result.summation));
    if (result.difference)
        m_widgets.edtDifference->setText(fromCodePage(*result.difference));
    // Leaves before showResult(), so the panel still shows the numbers of the last successful run.
    if (result.error) {
        QMessageBox box(QMessageBox::Critical, applicationTitle(),
                        fromCodePage(result.error->message()), QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("msgError"));
        // Before exec(), which lays the box out and shows it.
        keepCaptionWhole(box);
        box.exec();
        return;
    }
    showResult(result.survivors);
}

// Shared by the filter and the base operation. List and count are written together from the same
// numbers, so the two cannot drift apart.
void TFrmTSFilter::showResult(const std::vector<int> &numbers)
{
    m_widgets.edtResult->setPlainText(fromCodePage(engine::resultText(numbers)));
    m_widgets.edtResultCount->setText(
        fromCodePage(engine::countLine(static_cast<int>(numbers.size()))));
}

// Reads the controls, runs the engine and shows the outcome, in that order. The edits are
// rewritten after the run has finished and thus do not affect its input.
void TFrmTSFilter::btnFilterClick()
{
    showFilterResult(engine::runFilter(filterInputs()));
}

// Combines the two bases by the selected operation. On success both memos are replaced by the
// tidied texts and the numbers replace whatever the result panel held, a filter result included.
void TFrmTSFilter::btnFundusJoinAndClick()
{
    const std::optional<bases::BaseResult> result =
        bases::combineBases(toCodePage(m_widgets.edtFundusA), toCodePage(m_widgets.edtFundusB),
                            bases::operationFromIndex(m_widgets.rgFundusJoinAnd->selectedIndex()));
    // Without a result, the memos and the result panel stay untouched.
    if (!result)
        return;
    m_widgets.edtFundusA->setPlainText(fromCodePage(result->baseA));
    m_widgets.edtFundusB->setPlainText(fromCodePage(result->baseB));
    showResult(result->numbers);
}

// ---- quick-select groups ----

void TFrmTSFilter::applyQuickSelect(const QString &groupName, int index, bool checked)
{
    // An unknown name yields a default binding without tests, which the range check below turns
    // away before the value group is used.
    const QuickSelectBinding binding = m_quickSelects.value(groupName);
    if (index < 0 || index >= static_cast<int>(binding.holds.size()))
        return;
    const ValueTest holds = binding.holds[static_cast<std::size_t>(index)];
    // Sets the members of the class to the item's new state and leaves other values alone. Ticking
    // "C (0 - 5|13-18)" ticks the twelve sums 0 to 5 and 13 to 18. Where classes overlap the last
    // change decides: unticking "B [7 - 11]" also unticks 7, even while "A [0 - 7]" is ticked.
    for (int value = 0; value < binding.valueGroup->count(); ++value) {
        if (holds(value))
            binding.valueGroup->setChecked(value, checked);
    }
}

// The quick-select slots from here on differ only in the name they pass. That name is the key of
// the binding, so it must be the name of the group the slot is connected to.
void TFrmTSFilter::cgSumJOChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSumJO"), index, checked);
}
void TFrmTSFilter::cgSumRouteChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSumRoute"), index, checked);
}
void TFrmTSFilter::cgSumGroupAChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSumGroupA"), index, checked);
}
void TFrmTSFilter::cgSumGroupBChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSumGroupB"), index, checked);
}
void TFrmTSFilter::cgSumGroupCChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSumGroupC"), index, checked);
}
void TFrmTSFilter::cgSumGroupDChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSumGroupD"), index, checked);
}
// From here the bindings point to the sum tail values 0 to 9 instead of the sums.
void TFrmTSFilter::cgSumResidueJOChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSumResidueJO"), index, checked);
}
void TFrmTSFilter::cgSumResidueDXChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSumResidueDX"), index, checked);
}
void TFrmTSFilter::cgSumResidueZHChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSumResidueZH"), index, checked);
}
void TFrmTSFilter::cgSumResidueDZXChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSumResidueDZX"), index, checked);
}
void TFrmTSFilter::cgSumResidueRouteChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSumResidueRoute"), index, checked);
}
// Index 2 changes the digits 2 and 7 together.
void TFrmTSFilter::cgSumResidueOppositeChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSumResidueOpposite"), index, checked);
}
void TFrmTSFilter::cgSumResidueGroupAChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSumResidueGroupA"), index, checked);
}
void TFrmTSFilter::cgSumResidueGroupBChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSumResidueGroupB"), index, checked);
}
// From here the bindings point to the span values; the tests are the same as for the sum tail.
void TFrmTSFilter::cgSpanJOChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSpanJO"), index, checked);
}
void TFrmTSFilter::cgSpanDXChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSpanDX"), index, checked);
}
void TFrmTSFilter::cgSpanZHChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSpanZH"), index, checked);
}
void TFrmTSFilter::cgSpanDZXChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSpanDZX"), index, checked);
}
void TFrmTSFilter::cgSpanRouteChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSpanRoute"), index, checked);
}
void TFrmTSFilter::cgSpanOppositeChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSpanOpposite"), index, checked);
}
void TFrmTSFilter::cgSpanGroupAChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSpanGroupA"), index, checked);
}
void TFrmTSFilter::cgSpanGroupBChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSpanGroupB"), index, checked);
}

// ---- clear, select-all and copy commands ----

void TFrmTSFilter::runClear(const ClearOrder &order)
{
    // Works purely from the names in the order, so a tab's clear is changed in clearOrder() and
    // not here. Items go first, then switches, then texts.
    for (const ClearOrder::Step &step : order.steps) {
        for (int i = step.first; i <= step.last; ++i) {
            for (const QString &name : step.groups)
                checkGroup(name)->setChecked(i, false);
        }
    }
    // Item 0 is "保留", the starting choice of the condition switches' wording.
    for (const QString &name : order.switches)
        radioGroup(name)->select(0);
    for (const QString &name : order.texts)
        emptyText(name);
}

// Looks through the window's children for a line edit of that name and, failing that, a memo. A
// name that fits neither is passed over without a message, unlike in checkGroup().
void TFrmTSFilter::emptyText(const QString &name)
{
    if (auto *edit = findChild<QLineEdit *>(name))
        edit->clear();
    else if (auto *memo = findChild<Memo *>(name))
        memo->clear();
}

// Ticks the values themselves and leaves the quick-select boxes as they are, since value groups
// have no handler that reports back to them.
void TFrmTSFilter::selectAll(const QString &valueGroupName)
{
    CheckGroup *values = checkGroup(valueGroupName);
    for (int i = 0; i < values->count(); ++i)
        values->setChecked(i, true);
}

// Replaces the whole text of the base; nothing is appended or merged. An empty result therefore
// empties the base.
void TFrmTSFilter::copyResultTo(Memo *base)
{
    base->setPlainText(m_widgets.edtResult->toPlainText());
}

// Like the other clear slots below, just picks the order to run. btnClearClick() calls several of
// these directly, so whatever they clear is also part of the whole clear.
void TFrmTSFilter::btnDanClearClick()
{
    runClear(clearOrder(DanTab));
}
void TFrmTSFilter::btnModalityAClearClick()
{
    runClear(clearOrder(ModalityATab));
}
void TFrmTSFilter::btnModalityBClearClick()
{
    runClear(clearOrder(ModalityBTab));
}
void TFrmTSFilter::btnSumClearClick()
{
    runClear(clearOrder(SumTab));
}
void TFrmTSFilter::btnSumResidueClearClick()
{
    runClear(clearOrder(SumResidueTab));
}
void TFrmTSFilter::btnSpanClearClick()
{
    runClear(clearOrder(SpanTab));
}
// Empties four edits and sets three switches back, as the first two edits share one.
void TFrmTSFilter::btnOppositeClearClick()
{
    runClear(clearOrder(OppositeTab));
}
void TFrmTSFilter::btnJunkClearClick()
{
    runClear(clearOrder(JunkTab));
}
// Empties both memos and leaves the chosen operation as it is.
void TFrmTSFilter::btnFundusClearClick()
{
    runClear(clearOrder(FundusTab));
}
void TFrmTSFilter::btnFundusAClearClick()
{
    runClear(clearOrder(FundusATab));
}
void TFrmTSFilter::btnFundusBClearClick()
{
    runClear(clearOrder(FundusBTab));
}

// Ticks the 19 sums; the keep/exclude switch is not changed.
void TFrmTSFilter::btnSumAllClick()
{
    selectAll(QStringLiteral("cgSum"));
}
void TFrmTSFilter::btnSumResidueAllClick()
{
    selectAll(QStringLiteral("cgSumResidue"));
}
void TFrmTSFilter::btnSpanAllClick()
{
    selectAll(QStringLiteral("cgSpan"));
}

// The whole clear covers the condition tabs only: the bases, their operation and the previous
// draw stay as they are.
void TFrmTSFilter::btnClearClick()
{
    // Goes through the tabs' own slots, so their lists exist in one place. The base tab's slot is
    // missing here by the rule above.
    btnDanClearClick();
    btnModalityAClearClick();
    btnModalityBClearClick();
    btnSumClearClick();
    btnSumResidueClearClick();
    btnSpanClearClick();
    btnOppositeClearClick();
    btnJunkClearClick();
    // Emptied after the conditions, so the panel does not go on showing numbers for conditions
    // that are gone.
    m_widgets.edtResultCount->clear();
    m_widgets.edtResult->clear();
}

void TFrmTSFilter::mnuCopyToClick()
{
    // The whole text, as plain text only: a rich-text copy would carry the memo's font along.
    m_widgets.edtResult->selectAll();
    // Takes the text from the memo and not from the selection; selecting it beforehand shows the
    // user what was copied.
    QGuiApplication::clipboard()->setText(m_widgets.edtResult->toPlainText());
}

// Overwrites base A with the result, so that it can be combined with base B on the base tab. The
// operation does not start by itself.
void TFrmTSFilter::mnuCopyToAClick()
{
    copyResultTo(m_widgets.edtFundusA);
}
void TFrmTSFilter::mnuCopyToBClick()
{
    copyResultTo(m_widgets.edtFundusB);
}
