// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>
#include <QWidget>

class QButtonGroup;

/// Radio items laid out row by row in a fixed number of columns, exactly one selected.
/// Item 0 is selected at start.
class RadioGroup : public QWidget
{
    Q_OBJECT

public:
    RadioGroup(const QStringList &items, int columns, QWidget *parent = nullptr);

    /// Returns the number of items.
    int count() const;
    /// Returns whether item `index` is selected.
    bool isSelected(int index) const;
    /// Returns the index of the selected item.
    int selectedIndex() const;
    /// Selects item `index`, which deselects the others.
    void select(int index);

private:
    QButtonGroup *m_buttons = nullptr;
};
