// SPDX-License-Identifier: MIT
#include "ui/radiogroup.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

// Builds a grid of radio buttons and lets callers read and change the choice by item number. The
// button group holds the state: each button's id is its list position, and the other methods find
// buttons by it.
RadioGroup::RadioGroup(const QStringList &items, int columns, QWidget *parent)
    : QWidget(parent)
    , m_buttons(new QButtonGroup(this))
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(10);
    layout->setVerticalSpacing(2);
    // Zero would divide by zero in the placement below; with 3 columns, item 4 lands in row 1,
    // column 1.
    columns = qMax(1, columns);

    m_buttons->setExclusive(true);
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items.at(i), this);
        button->setAccessibleName(items.at(i));
        m_buttons->addButton(button, i);
        layout->addWidget(button, i / columns, i % columns);
    }
    select(0);
}

int RadioGroup::count() const
{
    return static_cast<int>(m_buttons->buttons().size());
}

bool RadioGroup::isSelected(int index) const
{
    const QAbstractButton *button = m_buttons->button(index);
    return button && button->isChecked();
}

int RadioGroup::selectedIndex() const
{
    // -1 when the item list was empty.
    return m_buttons->checkedId();
}

void RadioGroup::select(int index)
{
    // An index without a button leaves the choice as it was.
    if (QAbstractButton *button = m_buttons->button(index))
        button->setChecked(true);
}
