// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// An ordered list of distinct two-digit numbers (0-99) filled through the membership step:
/// every lookup first sorts the list ascending, then searches it; a collected number is
/// appended at the end. So the list is ascending except, possibly, for its last entry.
/// The order is visible in the base results. At most 100 appends can happen, so sorting is
/// rare and a lookup costs O(1).
class NumberList
{
public:
    /// Sorts the list, then returns whether it holds n (the membership step without adding).
    bool contains(int n);
    /// Appends n when the membership step does not find it; returns whether it was appended.
    bool collect(int n);
    /// Appends n without a lookup; n must not be in the list yet.
    void append(int n);
    /// Deletes the entry at index i; later entries move up by one.
    void removeAt(int i);
    /// Makes room for n entries, so appending up to n allocates nothing more.
    void reserve(int n) { m_items.reserve(static_cast<std::size_t>(n)); }
    /// Returns the entries in list order and leaves the list empty.
    std::vector<int> takeItems();

    /// Returns the entries in list order.
    const std::vector<int> &items() const { return m_items; }
    /// Returns the number of entries.
    int count() const { return static_cast<int>(m_items.size()); }

private:
    void sort();

    std::vector<int> m_items;
    std::array<bool, 100> m_present{};
    bool m_sorted = true;
};

} // namespace engine
