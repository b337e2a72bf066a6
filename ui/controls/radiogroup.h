// SPDX-License-Identifier: MIT
#pragma once

#include "ui/controls/itemgroup.h"

/// Radio items laid out row by row in a fixed number of columns, exactly one selected.
/// Item 0 is selected at start.
class RadioGroup : public ItemGroup
{
    Q_OBJECT

public:
    RadioGroup(const QStringList &items, int columns, QWidget *parent = nullptr);

    /// Returns whether item `index` is selected.
    bool isSelected(int index) const { return isOn(index); }
    /// Returns the index of the selected item.
    int selectedIndex() const { return m_selected; }
    /// Selects item `index`, which deselects the others.
    void select(int index);

protected:
    void activate(int index) override;

private:
    int m_selected = -1;
};
