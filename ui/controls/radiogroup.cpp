// SPDX-License-Identifier: MIT
#include "ui/controls/radiogroup.h"

// Keeps a single radio item on: a user's action arrives through activate and code calls select,
// which switches the old item off and the new one on.
RadioGroup::RadioGroup(const QStringList &items, int columns, QWidget *parent)
    : ItemGroup(Mark::Radio, QString(), items, columns, parent)
{
    select(0);
}

void RadioGroup::select(int index)
{
    if (index < 0 || index >= count() || index == m_selected)
        return;
    const int previous = m_selected;
    // Stored before setOn raises its signals, so that a slot asking for selectedIndex() gets the
    // new item.
    m_selected = index;
    setOn(previous, false);
    setOn(index, true);
    setCurrentIndex(index);
}

void RadioGroup::activate(int index)
{
    select(index);
}
