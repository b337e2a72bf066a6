// SPDX-License-Identifier: MIT
#include "ui/tables/windowtables.h"

#include "engine/digits.h"
#include "engine/groupitems.h"

#include <span>

namespace tables {

// Supplies the window's fixed texts and the tables its controls are described by: captions,
// control names, quick-select classes, clear orders and tooltips. Control names tie the tables
// together: a prefix and a table's suffix make a name such as "cgSum", and item counts, clear
// orders and tooltips refer to controls by that string. A renamed suffix therefore has to be
// changed in the written-out names too. Item positions matter as much, since tooltips and the
// scheme text address items by index. The larger tables are built on first use and then kept, so
// callers get references that stay valid.
QString windowCaption()
{
    return QStringLiteral("Varnok二星缩水工具（后二直选号码过滤）");
}

QString statusText()
{
    return QStringLiteral("设好条件按“缩水”，或在“大底集合”中合并两组大底");
}

// The position is the value of engine::Switch: the scheme text indexes this list with it, and
// toolTips() describes item 0 as keeping and item 1 as excluding. The order must not change.
QStringList keepExcludeCaptions()
{
    return {QStringLiteral("保留"), QStringLiteral("排除")};
}

// The same text as the label of the odd-even groups, its three blanks included.
QString spacedLabelSample()
{
    return QStringLiteral("奇   偶");
}

// A count of 3 gives "0", "1", "2"; zero or less gives an empty list.
QStringList numberCaptions(int count)
{
    QStringList captions;
    for (int i = 0; i < count; ++i)
        captions << QString::number(i);
    return captions;
}

// Rows stand in the order of engine::Group, because checkGroupName() and switchName() use the
// group's value as the index and never look at the row's own group. A row out of place would give
// two groups each other's control names.
const std::array<ConditionGroup, engine::groupCount> conditionGroups{{
    {engine::Group::Decade, "Decade"},
    {engine::Group::Entries, "Entries"},
    {engine::Group::Dan, "Dan"},
    {engine::Group::ModalityARoute, "ModalityARoute"},
    {engine::Group::ModalityAJO, "ModalityAJO"},
    {engine::Group::ModalityADX, "ModalityADX"},
    {engine::Group::ModalityAZH, "ModalityAZH"},
    {engine::Group::ModalityBRoute, "ModalityBRoute"},
    {engine::Group::ModalityBDZX, "ModalityBDZX"},
    {engine::Group::ModalityBType, "ModalityBType"},
    {engine::Group::Sum, "Sum"},
    {engine::Group::SumResidue, "SumResidue"},
    {engine::Group::Span, "Span"},
}};

// Decade gives "cgDecade". The index is not checked, so the group must be one that has a row in
// conditionGroups.
QString checkGroupName(engine::Group group)
{
    return QStringLiteral("cg") +
           QString::fromLatin1(conditionGroups[static_cast<std::size_t>(group)].name);
}

// Takes the same suffix as checkGroupName(), so a group and its keep/exclude switch differ only in
// the prefix: "cgDan" and "rgDan".
QString switchName(engine::Group group)
{
    return QStringLiteral("rg") +
           QString::fromLatin1(conditionGroups[static_cast<std::size_t>(group)].name);
}

// Indexed by condition position. The value groups come first, in the order of conditionGroups, so
// that a group's value is also its condition's position; killRuleReplaceQuestion() and the scheme
// text rely on that. The scheme text writes these names before the colon of each condition line.
const std::array<const char *, engine::conditionCount> conditionNames{
    "定位胆 十位",
    "定位胆 个位",
    "不定位胆 胆码",
    "定位形态 012路",
    "定位形态 奇偶",
    "定位形态 大小",
    "定位形态 质合",
    "不定位形态 012路",
    "不定位形态 大中小",
    "不定位形态 类型",
    "和值",
    "合尾",
    "跨度",
    "总和差",
    "对码和",
    "对码差",
    "垃圾组合",
    "上期五星",
};

// Items are parted by exactly one blank, since captionsOf() splits there and a second blank would
// make an empty caption. Each caption's first character stands for the tens digit and the second
// for the units digit, so "01" and "10" are separate items.
const std::array<PatternGroup, 4> modalityAGroups{{
    {engine::Group::ModalityARoute, "012路", "00 01 02 10 11 12 20 21 22", 6},
    {engine::Group::ModalityAJO, "奇   偶", "偶偶 偶奇 奇偶 奇奇", 6},
    {engine::Group::ModalityADX, "大   小", "大大 大小 小大 小小", 6},
    {engine::Group::ModalityAZH, "质   合", "质质 质合 合质 合合", 6},
}};

// The digits' places do not count here, so a mixed pair is listed once: "01" but no "10". The
// captions of the last row are names of kinds, not pairs of digit classes, and need written-out
// tooltips.
const std::array<PatternGroup, 3> modalityBGroups{{
    {engine::Group::ModalityBRoute, "012路", "01 02 12 00 11 22", 3},
    {engine::Group::ModalityBDZX, "大中小", "大大 大小 大中 中中 中小 小小", 3},
    {engine::Group::ModalityBType, "类   型", "对子 假对 连号 假连 杂号", 3},
}};

// Keeps the order of the table, so the position of a caption is the item's index.
QStringList captionsOf(const PatternGroup &group)
{
    return QString::fromUtf8(group.items).split(u' ');
}

// Pattern groups get the captions of their row; a group without one is a plain number group,
// captioned from 0 to its item count less one. The scheme text pairs these captions with the
// ticked flags by index.
QStringList itemCaptions(engine::Group group)
{
    // The two tables differ in length and so in type; as spans they go through one loop.
    for (std::span<const PatternGroup> rows : {std::span<const PatternGroup>(modalityAGroups),
                                               std::span<const PatternGroup>(modalityBGroups)}) {
        for (const PatternGroup &row : rows) {
            if (row.group == group)
                return captionsOf(row);
        }
    }
    return numberCaptions(engine::groupItemCount(group));
}

namespace {

// Value classes of the quick-select items, from the shared digit classes; the ranges and the
// listed sets are what their captions print.
bool isEven(int v)
{
    // The complement of isOdd, so every value falls under exactly one of the two items.
    return !engine::isOdd(v);
}
// The class is a template argument, not a captured value, so each instantiation is a plain
// function that a table row can name.
template <int Route> bool hasRoute(int v)
{
    return engine::route(v) == Route;
}
template <engine::SizeClass Class> bool hasSizeClass(int v)
{
    return engine::sizeClass(v) == Class;
}
// Two digits that differ by 5 share a code, so hasOppositeCode<2> takes in 2 and 7.
template <int Code> bool hasOppositeCode(int v)
{
    return engine::oppositeCode(v) == Code;
}
// Both ends belong to the range: inRange<7, 11> holds for 7 and for 11.
template <int First, int Last> bool inRange(int v)
{
    return v >= First && v <= Last;
}
// Has no outer limits of its own: outsideRange<6, 12> means 0 to 5 and 13 to 18 only because sums
// run from 0 to 18.
template <int First, int Last> bool outsideRange(int v)
{
    return !inRange<First, Last>(v);
}
template <int... Values> bool oneOf(int v)
{
    // Folds the comparisons with "or": for oneOf<2, 6, 7> and v = 6 the second one matches and the
    // third is not evaluated.
    return ((v == Values) || ...);
}

// Quick selects over the sums 0 to 18. GroupA and GroupB overlap on purpose of their captions: 7
// is in both A and B of GroupA, and 7 to 11 lies inside 6 to 12 in GroupB. GroupC and GroupD split
// the sums without overlap. A range and the caption that prints it have to be changed together.
const std::vector<QuickSelectGroup> &sumQuickSelects()
{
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
    // Classes of a single digit, 0 to 9. GroupA and GroupB each split the ten digits into three
    // sets, with no digit left out or repeated. The captions "大数" and "小数" occur twice with
    // different meanings: DX halves the digits, while DZX has a middle class between them. "%1" is
    // filled in by quickSelectLabel().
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

} // namespace

// The sum tail and the span take the same groups, so an edit in digitQuickSelects() reaches both
// tabs. Their control names still differ, because the tab's value group supplies the front part:
// "cgSumResidueJO" and "cgSpanJO".
const std::array<QuickSelectTab, 3> &quickSelectTabs()
{
    static const std::array<QuickSelectTab, 3> tabs{{
        {engine::Group::Sum, "和值", sumQuickSelects()},
        {engine::Group::SumResidue, "合尾", digitQuickSelects()},
        {engine::Group::Span, "跨度", digitQuickSelects()},
    }};
    return tabs;
}

// Sum with the suffix "GroupA" gives "cgSumGroupA". The result must not equal a value group's
// name: a suffix "Residue" under Sum would give "cgSumResidue", and itemCount() would answer for
// the wrong group.
QString quickSelectName(engine::Group values, const QuickSelectGroup &group)
{
    return checkGroupName(values) + QString::fromLatin1(group.suffix);
}

// "%1 分类一" with the word "跨度" becomes "跨度 分类一"; a label without the marker comes back unchanged,
// whatever the word.
QString quickSelectLabel(const QuickSelectGroup &group, const char *word)
{
    QString label = QString::fromUtf8(group.label);
    label.replace(QStringLiteral("%1"), QString::fromUtf8(word));
    return label;
}

// In table order, so caption i belongs to the class at position i.
QStringList captionsOf(const QuickSelectGroup &group)
{
    QStringList captions;
    for (const QuickSelectItem &item : group.items)
        captions << QString::fromUtf8(item.caption);
    return captions;
}

// Sum and difference are two edits under one switch, so they are kept or excluded together and
// form one condition, as the scheme text shows. The edit and switch names recur in clearOrder(),
// and toolTips() takes the switch names from here.
const std::vector<EntryRow> &entryRows()
{
    static const std::vector<EntryRow> rows{
        {"pnlSummationDifference",
         "总和差",
         {{"edtSummation", "总和差（和）", 5}, {"edtDifference", "总和差（差）", 5}},
         "rgSummationDifference"},
        {"pnlOppositeSum", "对码和", {{"edtOppositeSum", "对码和", 9}}, "rgOppositeSum"},
        {"pnlOppositeDiff", "对码差", {{"edtOppositeDiff", "对码差", 5}}, "rgOppositeDiff"},
    };
    return rows;
}

// The edit names are repeated in the junk entry of clearOrder() and in toolTipRows. No switch is
// listed, as junk numbers are always excluded.
const std::array<JunkBox, 2> junkBoxes{{
    {"gbJunkA", "垃圾组合A", "lblJunkAHint", "格式：(123/123)一行一个垃圾复式", "edtJunkA"},
    {"gbJunkB", "垃圾组合B", "lblJunkBHint", "格式：(12,34,56,78)", "edtJunkB"},
}};

// The edit names are repeated in clearOrder(), once for both boxes together and once for each
// alone, and in toolTipRows.
const std::array<BaseBox, 2> baseBoxes{{
    {"gbFundusA", "大底A", "edtFundusA"},
    {"gbFundusB", "大底B", "edtFundusB"},
}};

// The order is tied to the "rgFundusJoinAnd" rows of toolTipRows, which describe items 0 to 4 by
// position; a caption moved here alone would show another operation's tooltip.
QStringList baseOperationCaptions()
{
    return {QStringLiteral("AB交集"), QStringLiteral("AB合并"), QStringLiteral("AB互斥"),
            QStringLiteral("A排除B"), QStringLiteral("B排除A")};
}

QStringList checkOrderCaptions()
{
    return {QStringLiteral("新号在上"), QStringLiteral("新号在下")};
}

QString checkDrawsToolTip()
{
    return QStringLiteral("贴入往期开奖，每行一期，如“2026-12-16 第2026346期 1 2 3 4 5”或“12345”；"
                          "五位号码前面的文字作这一期的名称");
}

QString checkButtonToolTip()
{
    return QStringLiteral("用各页签现在的条件逐期缩水，看每期的后二是否在结果里，"
                          "并与随机选同样多的号码比较");
}

QString checkTrendToolTip()
{
    return QStringLiteral("把左边的开奖号码按所选顺序画成走势图");
}

QString checkKillRulesToolTip()
{
    return QStringLiteral("在开奖号码上逐期检验 52 条常见杀号规律，看最好的一条是否超出挑选的运气");
}

QString checkPlanToolTip()
{
    return QStringLiteral("为方案留下的号码排一个倍投计划，看它爆掉时亏多少，以及在开奖号码上"
                          "逐期演示的结果");
}

const std::array<CopyAction, 5> copyActions{{
    {"mnuCopyTo", "复制"},
    {"mnuCopyToA", "复制到大底A"},
    {"mnuCopyToB", "复制到大底B"},
    // The scheme copies more than the result, so it stands apart from the result's commands.
    {"mnuCopyScheme", "复制方案", true},
    // Its counterpart: a scheme copied out of a chat sets every condition.
    {"mnuPasteScheme", "粘贴方案"},
}};

// schemeText() writes this as its first line and readScheme() starts at it, so with a changed
// wording, schemes already copied elsewhere would no longer be recognized by it.
QString schemeHeading()
{
    return QStringLiteral("后二缩水方案");
}

QString toleranceCaption()
{
    return QStringLiteral("容错");
}

QString toleranceText(int count)
{
    return QStringLiteral("%1 个条件").arg(count);
}

// Takes the place of the condition lines when schemeText() has collected nothing but the heading.
// The 100 are all two-digit numbers, 00 to 99.
QString nothingActiveText()
{
    return QStringLiteral("没有起作用的条件，100 注全部保留");
}

QString schemeAgreesText(int count)
{
    return QStringLiteral("已粘贴方案：缩出 %1 注，与方案相符").arg(count);
}

QString schemeDiffersText()
{
    return QStringLiteral("已粘贴方案：缩出的号码与方案不符");
}

// `given` is what the run yields, `listed` what the text contains. Both are integers, so swapped
// arguments would compile and turn the message round. The two may be equal, since lists of the
// same length can hold different numbers.
QString schemeDiffersMessage(int given, int listed)
{
    return QStringLiteral("条件已按方案设好，但缩水得 %1 注，方案文字列出 %2 注，号码对不上："
                          "方案可能被改过，或没有复制完整。")
        .arg(given)
        .arg(listed);
}

QString killRuleReplaceQuestion(engine::Group group)
{
    // Names the condition by using the group's value as its position, which holds because
    // conditionNames begins with the groups in their own order.
    return QStringLiteral("“%1”已经勾选了项或选了“排除”。要换成这条杀号规律的下期杀号吗？"
                          "（只改这一组，其余设置不变）")
        .arg(QString::fromUtf8(conditionNames[static_cast<std::size_t>(group)]));
}

// Finds the size of a group by its control name: "cgSumGroupD" gives 4 and "cgSpanOpposite" gives
// 5. Value groups are searched before quick selects. An unknown name gives 0 and no error, so a
// misspelt name in clearOrder() would only show as a step without items.
int itemCount(const QString &checkGroup)
{
    for (const ConditionGroup &row : conditionGroups) {
        if (checkGroupName(row.group) == checkGroup)
            return engine::groupItemCount(row.group);
    }
    for (const QuickSelectTab &tab : quickSelectTabs()) {
        for (const QuickSelectGroup &group : tab.groups) {
            if (quickSelectName(tab.values, group) == checkGroup)
                return static_cast<int>(group.items.size());
        }
    }
    return 0;
}

// Every item of every check group of a tab is covered, value group first, so the nested
// quick-select changes that the clear raises find their values already unchecked.
const ClearOrder &clearOrder(ClearTab tab)
{
    // Filled on the first call, not at program start, as the steps need itemCount() and through it
    // the quick-select tables, which are themselves built when first asked for.
    static const std::array<ClearOrder, clearTabCount> orders = [] {
        // One step holds groups with the same number of items, since the count is taken from the
        // first name and stands for all of them. A step needs at least one name, as front() of an
        // empty list is undefined.
        const auto steps = [](std::initializer_list<QStringList> groupsOfSteps) {
            std::vector<ClearOrder::Step> built;
            for (const QStringList &groups : groupsOfSteps)
                built.push_back({groups, itemCount(groups.front())});
            return built;
        };
        std::array<ClearOrder, clearTabCount> built;
        // Returns a reference, so each assignment below fills the array in place; a tab without an
        // assignment would keep an empty order.
        const auto at = [&built](ClearTab clearTab) -> ClearOrder & {
            return built[static_cast<std::size_t>(clearTab)];
        };
        at(ClearTab::Dan) = {
            steps({{"cgDecade", "cgEntries", "cgDan"}}), {"rgDecade", "rgEntries", "rgDan"}, {}};
        // The routes have nine items and the other three groups four each, hence two steps.
        at(ClearTab::ModalityA) = {
            steps({{"cgModalityARoute"}, {"cgModalityAJO", "cgModalityADX", "cgModalityAZH"}}),
            {"rgModalityARoute", "rgModalityAJO", "rgModalityADX", "rgModalityAZH"},
            {}};
        // Routes and size classes have six items each, the kinds five.
        at(ClearTab::ModalityB) = {
            steps({{"cgModalityBRoute", "cgModalityBDZX"}, {"cgModalityBType"}}),
            {"rgModalityBRoute", "rgModalityBDZX", "rgModalityBType"},
            {}};
        // Steps follow the item counts: the values themselves, then groups of two, three and four
        // items. GroupD cannot join the others, because its fourth item would lie beyond their
        // count of 3.
        at(ClearTab::Sum) = {steps({{"cgSum"},
                                    {"cgSumJO"},
                                    {"cgSumRoute", "cgSumGroupA", "cgSumGroupB", "cgSumGroupC"},
                                    {"cgSumGroupD"}}),
                             {"rgSum"},
                             {}};
        // After the values come groups of two, three and five items. A quick select added to
        // digitQuickSelects() has to be entered here and under Span, in a step of its own size.
        at(ClearTab::SumResidue) = {steps({{"cgSumResidue"},
                                           {"cgSumResidueJO", "cgSumResidueDX", "cgSumResidueZH"},
                                           {"cgSumResidueDZX", "cgSumResidueRoute",
                                            "cgSumResidueGroupA", "cgSumResidueGroupB"},
                                           {"cgSumResidueOpposite"}}),
                                    {"rgSumResidue"},
                                    {}};
        at(ClearTab::Span) = {steps({{"cgSpan"},
                                     {"cgSpanJO", "cgSpanDX", "cgSpanZH"},
                                     {"cgSpanDZX", "cgSpanRoute", "cgSpanGroupA", "cgSpanGroupB"},
                                     {"cgSpanOpposite"}}),
                              {"rgSpan"},
                              {}};
        // No items to untick, only switches and edits: three switches for four edits, because sum
        // and difference share one.
        at(ClearTab::Opposite) = {
            {},
            {"rgSummationDifference", "rgOppositeSum", "rgOppositeDiff"},
            {"edtSummation", "edtDifference", "edtOppositeSum", "edtOppositeDiff"}};
        at(ClearTab::Junk) = {{}, {}, {"edtJunkA", "edtJunkB"}};
        // Both boxes at once; the two entries after it clear one box and leave the other.
        at(ClearTab::Fundus) = {{}, {}, {"edtFundusA", "edtFundusB"}};
        at(ClearTab::FundusA) = {{}, {}, {"edtFundusA"}};
        at(ClearTab::FundusB) = {{}, {}, {"edtFundusB"}};
        return built;
    }();
    return orders[static_cast<std::size_t>(tab)];
}

namespace {

// Tooltips written out: a control's own (item -1) or one item's.
struct ToolTipRow
{
    // Must equal the control's name exactly; it is read as Latin-1, the text as UTF-8.
    const char *control;
    int item;
    const char *text;
};
// These rows go into the list first and take precedence over the generated pattern tooltips. All
// five items of "cgModalityBType" are written out for that reason: read as a pair of digit
// classes, a caption such as "对子" would give a meaningless text.
const ToolTipRow toolTipRows[] = {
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
    {"btnFilter", -1, "按各页的条件缩水（F5 或 Ctrl+Enter）"},
    {"cbTolerance", -1, "号码最多可以不满足几个条件而仍然保留：0 是全部满足；和差算一个条件"},
};

// The class that one character of a pattern item names: a route digit or a class word.
QString digitClass(QChar c)
{
    // "0" becomes "0路" and "大" becomes "大数", so one function serves the route captions and the
    // word captions.
    if (c.isDigit())
        return QString(c) + QStringLiteral("路");
    return QString(c) + QStringLiteral("数");
}

// "十位奇数，个位偶数" for a positional item, "一位大数、一位小数，不分十位个位" for an
// unordered one.
QString patternItemToolTip(const QString &caption, bool positional)
{
    // Needs a caption of at least two characters, since at() does not allow an index past the end.
    const QString first = digitClass(caption.at(0));
    const QString second = digitClass(caption.at(1));
    if (positional)
        return QStringLiteral("十位%1，个位%2").arg(first, second);
    // Only the unordered form needs this case: "11" reads "两位都是1路" instead of naming the same
    // class twice.
    if (first == second)
        return QStringLiteral("两位都是%1").arg(first);
    return QStringLiteral("一位%1、一位%2，不分十位个位").arg(first, second);
}

// Matches control and item together, so a tooltip for the whole control (item -1) does not keep
// its items from getting their own.
bool hasItemToolTip(const std::vector<ToolTip> &tips, const QString &control, int item)
{
    for (const ToolTip &tip : tips) {
        if (tip.control == control && tip.item == item)
            return true;
    }
    return false;
}

} // namespace

// Builds the list once, in a fixed order: written-out rows, pattern items, opposite codes,
// switches. The pattern step looks at what is already there, so the written-out rows have to come
// before it.
const std::vector<ToolTip> &toolTips()
{
    static const std::vector<ToolTip> tips = [] {
        std::vector<ToolTip> built;
        for (const ToolTipRow &row : toolTipRows)
            built.push_back(
                {QString::fromLatin1(row.control), row.item, QString::fromUtf8(row.text)});
        // Pattern items whose captions are classes of the two digits say which digit is which.
        for (const auto &[groups, positional] :
             {std::pair{std::span<const PatternGroup>(modalityAGroups), true},
              std::pair{std::span<const PatternGroup>(modalityBGroups), false}}) {
            // The flag paired with the table decides the wording: "大小" reads "十位大数，个位小数" in a
            // positional group and "一位大数、一位小数，不分十位个位" in an unordered one.
            for (const PatternGroup &group : groups) {
                const QString name = checkGroupName(group.group);
                const QStringList captions = captionsOf(group);
                for (int i = 0; i < captions.size(); ++i) {
                    // Fills the gaps only; without the test, an item with a written-out text would
                    // get a second entry.
                    if (!hasItemToolTip(built, name, i))
                        built.push_back({name, i, patternItemToolTip(captions.at(i), positional)});
                }
            }
        }
        // The sum tail and the span are the tabs that have the opposite-code group; the name is
        // put together as quickSelectName() does it.
        for (const engine::Group values : {engine::Group::SumResidue, engine::Group::Span}) {
            const QString name = checkGroupName(values) + QStringLiteral("Opposite");
            built.push_back({name, -1,
                             QStringLiteral("对应码：相差 5 的两个数字是一对，0 与 5、1 与 6、"
                                            "2 与 7、3 与 8、4 与 9")});
            // Counted once: the count looks the name up among every group's.
            const int count = itemCount(name);
            // Item i stands for the digits i and i + 5, so the five items run from "0 和 5" to "4 和
            // 9".
            for (int i = 0; i < count; ++i)
                built.push_back({name, i, QStringLiteral("勾选或取消 %1 和 %2").arg(i).arg(i + 5)});
        }
        // Collects the switches of the value groups and of the entry rows first, so that one loop
        // gives them all the same pair of texts.
        QStringList keepExcludeSwitches;
        for (const ConditionGroup &row : conditionGroups)
            keepExcludeSwitches << switchName(row.group);
        for (const EntryRow &row : entryRows())
            keepExcludeSwitches << QString::fromLatin1(row.switchName);
        // as_const keeps the loop from detaching the Qt list, which a range-for over a non-const
        // one may do. Items 0 and 1 follow keepExcludeCaptions().
        for (const QString &name : std::as_const(keepExcludeSwitches)) {
            built.push_back(
                {name, 0, QStringLiteral("保留：只留下命中所勾选项（所填数字）的号码")});
            built.push_back({name, 1, QStringLiteral("排除：去掉命中所勾选项（所填数字）的号码")});
        }
        return built;
    }();
    return tips;
}

} // namespace tables
