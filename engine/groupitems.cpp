// SPDX-License-Identifier: MIT
#include "engine/groupitems.h"

#include <bit>

namespace engine {

namespace {

// Every group's items as number sets, and every number's items as a bit set.
struct ItemTables
{
    std::array<std::array<std::uint32_t, 100>, groupCount> itemsOfNumber{};
    std::array<std::array<NumberSet, maxGroupItems>, groupCount> numbersOfItem{};
    std::array<bool, groupCount> splits{};
};

const ItemTables &itemTables()
{
    // Built on the first call and read-only afterwards; C++ makes other threads that arrive during
    // the build wait for it.
    static const ItemTables tables = [] {
        ItemTables built;
        for (int g = 0; g < groupCount; ++g) {
            const auto gi = static_cast<std::size_t>(g);
            bool splits = true;
            for (int n = 0; n < 100; ++n) {
                const std::uint32_t items = itemsOf(static_cast<Group>(g), n);
                built.itemsOfNumber[gi][static_cast<std::size_t>(n)] = items;
                // In the floating banker 33 sets one bit but 12 sets bits 1 and 2, so a single
                // such number clears the flag for the whole group.
                splits = splits && std::popcount(items) == 1;
                // Inverts the bits just stored, so the two tables cannot disagree.
                for (int item = 0; item < maxGroupItems; ++item)
                    if (items & (std::uint32_t{1} << item))
                        built.numbersOfItem[gi][static_cast<std::size_t>(item)].set(
                            static_cast<std::size_t>(n));
            }
            built.splits[gi] = splits;
        }
        return built;
    }();
    return tables;
}

} // namespace

const std::array<std::uint32_t, 100> &itemsOfEveryNumber(Group group)
{
    // The reference stays valid until program exit, so callers may keep it.
    return itemTables().itemsOfNumber[static_cast<std::size_t>(group)];
}

NumberSet itemNumbers(Group group, int item)
{
    // Guards the array bounds only: item 12 of a ten-item group passes, and reads a set that was
    // never filled, hence empty.
    if (item < 0 || item >= maxGroupItems)
        return {};
    return itemTables()
        .numbersOfItem[static_cast<std::size_t>(group)][static_cast<std::size_t>(item)];
}

bool itemsSplitNumbers(Group group)
{
    return itemTables().splits[static_cast<std::size_t>(group)];
}

} // namespace engine
