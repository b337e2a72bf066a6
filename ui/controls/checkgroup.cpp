// SPDX-License-Identifier: MIT
#include "ui/controls/checkgroup.h"

// Specialises the item group for check marks: a click or Space reaches activate, which flips the
// item through setChecked, while the states themselves stay in the base class. The optional corner
// widget claims its width through cornerWidth, which the base adds to its size hint, and is placed
// again on each resize.
CheckGroup::CheckGroup(const QString &label, const QStringList &items, int columns, QWidget *parent)
    : ItemGroup(Mark::Check, label, items, columns, parent)
{
    setFramed(true);
}

QList<bool> CheckGroup::checkedStates() const
{
    QList<bool> states;
    for (int i = 0; i < count(); ++i)
        states.append(isChecked(i));
    return states;
}

void CheckGroup::setCornerWidget(QWidget *widget)
{
    // A child made for this group shows with it; only a widget moved here needs showing.
    if (widget->parentWidget() != this) {
        widget->setParent(this);
        widget->show();
    }
    m_corner = widget;
    updateGeometry();
}

int CheckGroup::cornerWidth() const
{
    return m_corner ? m_corner->sizeHint().width() + 8 : 0;
}

void CheckGroup::activate(int index)
{
    setChecked(index, !isChecked(index));
}

void CheckGroup::resizeEvent(QResizeEvent *event)
{
    if (m_corner) {
        const QSize size = m_corner->sizeHint();
        const QRect first = itemRect(0);
        // Centred on the first row: a row 21 high and a widget 17 high leave 2 pixels above it.
        m_corner->setGeometry(width() - margins().right() - size.width(),
                              first.top() + (first.height() - size.height()) / 2, size.width(),
                              size.height());
    }
    ItemGroup::resizeEvent(event);
}
