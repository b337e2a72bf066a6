// SPDX-License-Identifier: MIT
#pragma once

#include "engine/digits.h"
#include "engine/filterrun.h"

#include "engine/conditionbreakdown.h"

#include <algorithm>
#include <array>
#include <cstdint>

// The facts of the check groups' items, in one place: how many items each group has, which
// items a number lands on and which numbers an item holds. The filter run's check-group
// conditions, the trend chart, the kill rules and the window's tables all read them here.
namespace engine {

/// The items of the largest check group (和值, "0"-"18").
inline constexpr int maxGroupItems = 19;

/// Returns the number of items of a group's check group.
constexpr int groupItemCount(Group group)
{
    constexpr int counts[groupCount] = {10, 10, 10, 9, 4, 4, 4, 6, 6, 5, maxGroupItems, 10, 10};
    return counts[static_cast<int>(group)];
}

namespace groupitems {

// The unordered patterns sort a two-character key and take the item whose caption equals it.
// With the characters '0' to '2' the sorted key is (smaller, larger); these tables give the
// item of each such key, by 3 x smaller + larger (keys with smaller > larger never occur).
//   routes: captions "01" "02" "12" "00" "11" "22"
inline constexpr int routeItemOfKey[9] = {3, 0, 1, -1, 4, 2, -1, -1, 5};
//   big/middle/small, class characters big '0', middle '1', small '2', which sort into the
//   caption order big, middle, small: keys "00" "02" "01" "11" "12" "22", so 27 and 72 both
//   give "02", "大小".
inline constexpr int sizeItemOfKey[9] = {0, 2, 1, -1, 3, 4, -1, -1, 5};

constexpr int unorderedItem(const int (&itemOfKey)[9], int a, int b)
{
    return itemOfKey[3 * std::min(a, b) + std::max(a, b)];
}

constexpr int sizeClassIndex(int d)
{
    switch (sizeClass(d)) {
    case SizeClass::Big:
        return 0;
    case SizeClass::Middle:
        return 1;
    case SizeClass::Small:
        break;
    }
    return 2;
}

// Pair, false pair (shared opposite code), consecutive, false consecutive, mixed. Only span 1
// is consecutive (09 is mixed) and only span 6 false consecutive.
constexpr int typeItem(int t, int u)
{
    switch (span(t, u)) {
    case 0:
        return 0;
    case 5:
        return 1;
    case 1:
        return 2;
    case 6:
        return 3;
    default:
        return 4;
    }
}

} // namespace groupitems

/// Returns the items (bit i: item i) of `group` that number `n` (00-99) lands on: one item, or
/// two for the floating banker when the digits differ.
constexpr std::uint32_t itemsOf(Group group, int n)
{
    using namespace groupitems;
    const int t = n / 10;
    const int u = n % 10;
    auto one = [](int item) {
        return std::uint32_t{1} << item;
    };
    switch (group) {
    case Group::Decade:
        return one(t);
    case Group::Entries:
        return one(u);
    case Group::Dan:
        return one(t) | one(u);
    case Group::ModalityARoute:
        return one(3 * route(t) + route(u));
    // Even, big and prime come first in their captions ("偶偶", "大大", "质质" are item 0), so
    // an odd, small or composite digit adds.
    case Group::ModalityAJO:
        return one(2 * isOdd(t) + isOdd(u));
    case Group::ModalityADX:
        return one(2 * isSmall(t) + isSmall(u));
    case Group::ModalityAZH:
        return one(2 * isComposite(t) + isComposite(u));
    case Group::ModalityBRoute:
        return one(unorderedItem(routeItemOfKey, route(t), route(u)));
    case Group::ModalityBDZX:
        return one(unorderedItem(sizeItemOfKey, sizeClassIndex(t), sizeClassIndex(u)));
    case Group::ModalityBType:
        return one(typeItem(t, u));
    case Group::Sum:
        return one(pairSum(t, u));
    case Group::SumResidue:
        return one(sumTail(t, u));
    case Group::Span:
        return one(span(t, u));
    }
    return 0;
}

/// Returns itemsOf(group, n) for every number n, worked out once.
const std::array<std::uint32_t, 100> &itemsOfEveryNumber(Group group);

/// Returns the numbers 00-99 that item `item` of `group` holds: those it keeps when it alone
/// is ticked and its switch is "保留". Empty for an item the group does not have.
NumberSet itemNumbers(Group group, int item);

/// Returns whether every number 00-99 lands on exactly one item of `group` (和值, 跨度 ...).
bool itemsSplitNumbers(Group group);

} // namespace engine
