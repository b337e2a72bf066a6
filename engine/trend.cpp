// SPDX-License-Identifier: MIT
// The trend chart: which items each past draw lands on, how long every item has been away
// (遗漏), and the exact chances of those absences.
#include "engine/trend.h"

#include "engine/groupitems.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace engine {

Probability absenceChance(int draws, double share)
{
    if (draws <= 0)
        return {1, 0};
    return power(1 - share, draws).probability();
}

// With p the share and q = 1 − p, let A_k be the chance that k draws hold no absence of
// `run` (L) draws in a row. The first such absence ends on draw m > L exactly when draws
// m−L+1 .. m miss the item, draw m−L hits it and the m−L−1 draws before hold none:
// p·q^L·A_{m−L−1}; it ends on draw L with chance q^L. So the wanted chance is
//   B_n = q^L · C_n,  C_L = 1,  C_m = C_{m−1} + p·A_{m−L−1},
// with A_k = 1 for k < L and A_k = 1 − q^L·C_k after. B is a sum of non-negative terms, so
// a chance far out in the tail is summed directly, never as one minus nearly one, and q^L
// stands apart as a scaled factor, so it keeps its digits below a double's range (an absence
// of 1000 draws of an item holding half the numbers is about 10^-301).
Probability absenceRunChance(int draws, int run, double share)
{
    if (run <= 0)
        return {1, 0};
    if (run > draws)
        return {0, 0};
    const double p = std::clamp(share, 0.0, 1.0);
    const double q = 1 - p;
    if (q == 0)
        return {0, 0};
    if (p == 0)
        return {1, 0};
    const Scaled qL = power(q, run);
    const double qLValue = qL.value();
    // Up to draw 2L the draws before a run are too few to hold one (A = 1), so C grows by p a
    // draw; so it does all the way when q^L·C is too small to move 1 in a double.
    const int firstMoved = 2 * run + 1;
    double last = 1 + (std::min(draws, firstMoved - 1) - run) * p;
    if (draws >= firstMoved && qLValue * (1 + draws * p) < 0x1p-54) {
        last = 1 + (draws - run) * p;
    } else if (draws >= firstMoved) {
        // c[k − L] holds C_k for k = L .. draws.
        std::vector<double> c(static_cast<std::size_t>(draws - run + 1));
        for (int m = run; m < firstMoved; ++m)
            c[static_cast<std::size_t>(m - run)] = 1 + (m - run) * p;
        for (int m = firstMoved; m <= draws; ++m) {
            const double a =
                std::max(0.0, 1 - qLValue * c[static_cast<std::size_t>(m - firstMoved)]);
            c[static_cast<std::size_t>(m - run)] = c[static_cast<std::size_t>(m - run - 1)] + p * a;
        }
        last = c.back();
    }
    const Scaled chance = Scaled::of(last) * qL;
    if (chance.exponent10 >= 0)
        return {1, 0};
    return chance.probability();
}

double chiSquareUpperTail(double statistic, int degreesOfFreedom)
{
    if (degreesOfFreedom <= 0)
        return statistic > 0 ? 0.0 : 1.0;
    if (!(statistic > 0))
        return 1;
    // Q(k/2, y) with y = x/2 for whole k: the regularised upper gamma of a whole order is
    // e^−y Σ_{j<k/2} y^j / j!; of a half-whole order it is erfc(√y) plus
    // e^−y Σ_{j<(k−1)/2} y^{j+1/2} / Γ(j + 3/2). Each term is the one before times
    // y / (j + 1) or y / (j + 3/2), carried as a logarithm so that e^−y cannot underflow
    // while the powers of y overflow.
    const double y = statistic / 2;
    const double logY = std::log(y);
    double sum = 0;
    double logTerm = 0;
    double order = 0; // the order of the gamma function in the last term's denominator
    int terms = 0;
    if (degreesOfFreedom % 2 == 0) {
        sum = 0;
        logTerm = -y; // y^0 / 0!
        order = 1;
        terms = degreesOfFreedom / 2;
    } else {
        sum = std::erfc(std::sqrt(y));
        // y^{1/2} / Γ(3/2), Γ(3/2) = √π / 2.
        logTerm = 0.5 * logY - y + std::log(2.0) - 0.5 * std::log(std::acos(-1.0));
        order = 1.5;
        terms = (degreesOfFreedom - 1) / 2;
    }
    for (int j = 0; j < terms; ++j) {
        sum += std::exp(logTerm);
        logTerm += logY - std::log(order + j);
    }
    return std::clamp(sum, 0.0, 1.0);
}

bool GroupTrend::marked(int row, int item) const
{
    return absence(row, item) == 0;
}

int GroupTrend::absence(int row, int item) const
{
    return m_cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(m_itemCount) +
                   static_cast<std::size_t>(item)];
}

GroupTrend groupTrend(const DrawList &draws, DrawOrder order, Group group)
{
    const std::array<std::uint32_t, 100> &itemsOfNumber = itemsOfEveryNumber(group);
    GroupTrend trend;
    trend.m_group = group;
    trend.m_rowCount = static_cast<int>(draws.draws.size());
    trend.m_itemCount = groupItemCount(group);
    const int rows = trend.m_rowCount;
    const int items = trend.m_itemCount;
    const auto itemsSize = static_cast<std::size_t>(items);

    trend.m_drawAt.resize(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row)
        trend.m_drawAt[static_cast<std::size_t>(row)] = drawAtTime(row, rows, order);

    // Row by row, each item's cell is 0 where the draw lands on it, else the draws since it
    // last did; before its first appearance the count starts at the oldest draw.
    trend.m_cells.resize(static_cast<std::size_t>(rows) * itemsSize);
    std::vector<int> lastSeen(itemsSize, -1);
    std::vector<int> appearances(itemsSize, 0);
    std::vector<int> longest(itemsSize, 0);
    for (int row = 0; row < rows; ++row) {
        const int number =
            draws.draws[static_cast<std::size_t>(trend.m_drawAt[static_cast<std::size_t>(row)])]
                .number();
        const std::uint32_t landed = itemsOfNumber[static_cast<std::size_t>(number)];
        int *cells = trend.m_cells.data() + static_cast<std::size_t>(row) * itemsSize;
        // Without branches: whether a draw lands on an item is a coin toss for the predictor.
        for (std::size_t i = 0; i < itemsSize; ++i) {
            const int hit = static_cast<int>((landed >> i) & 1);
            lastSeen[i] = hit ? row : lastSeen[i];
            appearances[i] += hit;
            cells[i] = row - lastSeen[i];
            longest[i] = std::max(longest[i], cells[i]);
        }
    }

    trend.m_items.resize(itemsSize);
    for (int item = 0; item < items; ++item) {
        const auto i = static_cast<std::size_t>(item);
        ItemTrend &figures = trend.m_items[i];
        figures.appearances = appearances[i];
        figures.share = static_cast<double>(itemNumbers(group, item).count()) / 100;
        figures.expected = figures.share * rows;
        figures.currentAbsence = rows == 0 ? 0 : trend.absence(rows - 1, item);
        figures.currentAbsenceChance = absenceChance(figures.currentAbsence, figures.share);
        figures.longestAbsence = longest[i];
        figures.longestAbsenceChance =
            absenceRunChance(rows, figures.longestAbsence, figures.share);
    }

    trend.m_itemsSplitNumbers = itemsSplitNumbers(group);
    if (trend.m_itemsSplitNumbers && rows > 0) {
        const bool enough =
            std::all_of(trend.m_items.begin(), trend.m_items.end(),
                        [](const ItemTrend &figures) { return figures.expected >= 5; });
        if (enough) {
            ChiSquare test;
            for (const ItemTrend &figures : trend.m_items) {
                const double deviation = figures.appearances - figures.expected;
                test.statistic += deviation * deviation / figures.expected;
            }
            test.degreesOfFreedom = items - 1;
            test.pValue = chiSquareUpperTail(test.statistic, test.degreesOfFreedom);
            trend.m_chiSquare = test;
        }
    }
    return trend;
}

} // namespace engine
