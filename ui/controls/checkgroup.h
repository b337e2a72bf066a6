// SPDX-License-Identifier: MIT
#pragma once

#include "ui/controls/itemgroup.h"

#include <QList>

/// A framed group of check items laid out row by row in a fixed number of columns, with a navy
/// row label at its left (above the items when there is only one column). Items are numbered
/// from 0 in display order. A keep/exclude switch can sit in its top right corner.
class CheckGroup : public ItemGroup
{
    Q_OBJECT

public:
    CheckGroup(const QString &label, const QStringList &items, int columns,
               QWidget *parent = nullptr);

    /// Returns whether item `index` is checked.
    bool isChecked(int index) const { return isOn(index); }
    /// Checks or unchecks item `index`; raises itemStateChanged only when its state changes.
    void setChecked(int index, bool checked) { setOn(index, checked); }
    /// Returns the check states of all items in index order.
    QList<bool> checkedStates() const;
    /// Places `widget` in the top right corner, to the right of the items.
    void setCornerWidget(QWidget *widget);

protected:
    void activate(int index) override;
    int cornerWidth() const override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_corner = nullptr;
};
