// SPDX-License-Identifier: MIT
#pragma once

#include "engine/conditionbreakdown.h"
#include "engine/draws.h"
#include "engine/filterrun.h"
#include "engine/probability.h"

#include <memory>
#include <optional>
#include <vector>

// The trend chart (走势图) of past draws: for one check group, each draw's row marks the items
// its last two digits fall in and shows under every other item how many draws it has been
// absent (遗漏); under the rows, each item's figures with the exact chance of what they show.
// groupTrend computes all of it in one call from the draws; the window only shows it.
namespace engine {

/// One item's figures over the draws of a chart.
struct ItemTrend
{
    int appearances = 0;    ///< draws whose number the item holds
    double share = 0;       ///< the share of the 100 numbers it holds
    double expected = 0;    ///< the appearances chance gives: share × draws
    int currentAbsence = 0; ///< draws since it last appeared; all of them when it never did
    /// Returns the chance that an item of its share stays away at least currentAbsence draws
    /// in a row: (1 − share)^currentAbsence.
    Probability currentAbsenceChance;
    int longestAbsence = 0; ///< the longest run of draws without it
    /// Returns the chance that over this many draws the longest absence of an item of its
    /// share is at least longestAbsence.
    Probability longestAbsenceChance;
};

/// Pearson's chi-square test of a group's counts against chance.
struct ChiSquare
{
    double statistic = 0;
    int degreesOfFreedom = 0;
    double pValue = 0; ///< the chance of a statistic at least this large
};

/// One check group charted over the draws, oldest draw first.
class GroupTrend
{
public:
    /// Returns the group charted.
    Group group() const { return m_group; }
    /// Returns the number of rows: one per draw.
    int rowCount() const { return m_rowCount; }
    /// Returns the number of item columns.
    int itemCount() const { return m_itemCount; }
    /// Returns the index into DrawList::draws of the draw in `row` (row 0 the oldest).
    int drawAt(int row) const { return m_drawAt[static_cast<std::size_t>(row)]; }
    /// Returns whether the number of the draw in `row` falls in `item`.
    bool marked(int row, int item) const;
    /// Returns the absence shown in an unmarked cell: the draws up to and including this one
    /// since the item last appeared (counted from the first draw when it had not); 0 when marked.
    int absence(int row, int item) const;
    /// Returns the figures of `item` over all the rows.
    const ItemTrend &item(int item) const { return m_items[static_cast<std::size_t>(item)]; }
    /// Returns whether every number 00-99 falls in exactly one item (和值, 跨度 ...).
    bool itemsSplitNumbers() const { return m_itemsSplitNumbers; }
    /// Returns the chi-square test of the counts: only when the items split the numbers and
    /// every item's expected count is at least 5.
    const std::optional<ChiSquare> &chiSquare() const { return m_chiSquare; }

private:
    friend GroupTrend groupTrend(const DrawList &, DrawOrder, Group);

    Group m_group = Group::Decade;
    int m_rowCount = 0;
    int m_itemCount = 0;
    std::vector<int> m_drawAt;
    std::vector<int> m_cells; ///< row-major; 0 marked, else the absence
    std::vector<ItemTrend> m_items;
    bool m_itemsSplitNumbers = false;
    std::optional<ChiSquare> m_chiSquare;
};

/// Charts one group over the draws, in time order as `order` says the memo lists them.
GroupTrend groupTrend(const DrawList &draws, DrawOrder order, Group group);

/// What a trend chart shows: the draws of a memo and their chart for one group. The draws are
/// read once and shared, unchanged, by the charts of every group a player steps through.
struct TrendChart
{
    std::shared_ptr<const DrawList> draws; ///< the draws `trend` is of; null when there are none
    GroupTrend trend;
};

/// Returns the chance that an item holding `share` of the numbers stays away `draws` draws in a
/// row: (1 − share)^draws.
Probability absenceChance(int draws, double share);

/// Returns the chance that over `draws` draws an item holding `share` of the numbers is absent
/// at least `run` draws in a row somewhere: worked exactly, also far below a double's range.
Probability absenceRunChance(int draws, int run, double share);

/// Returns the chance that a statistic with `degreesOfFreedom` degrees of freedom is at least
/// `statistic` under chance (the chi-square distribution's upper tail).
double chiSquareUpperTail(double statistic, int degreesOfFreedom);

} // namespace engine
