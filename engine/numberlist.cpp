// SPDX-License-Identifier: MIT
#include "engine/numberlist.h"

#include <algorithm>
#include <utility>

namespace engine {

void NumberList::sort()
{
    // Entries are distinct, so the ascending order is unique and a plain sort gives exactly
    // what the membership step leaves. Only an append unsorts the list, and a list holds at
    // most 100 numbers, so this runs at most 100 times in a list's life.
    if (!m_sorted) {
        std::sort(m_items.begin(), m_items.end());
        m_sorted = true;
    }
}

bool NumberList::contains(int n)
{
    sort();
    return m_present[static_cast<std::size_t>(n)];
}

bool NumberList::collect(int n)
{
    if (contains(n))
        return false;
    append(n);
    return true;
}

void NumberList::append(int n)
{
    if (!m_items.empty() && m_items.back() > n)
        m_sorted = false;
    m_items.push_back(n);
    m_present[static_cast<std::size_t>(n)] = true;
}

void NumberList::removeAt(int i)
{
    m_present[static_cast<std::size_t>(m_items[static_cast<std::size_t>(i)])] = false;
    m_items.erase(m_items.begin() + i);
}

std::vector<int> NumberList::takeItems()
{
    std::vector<int> items = std::move(m_items);
    m_items.clear();
    m_present = {};
    m_sorted = true;
    return items;
}

} // namespace engine
