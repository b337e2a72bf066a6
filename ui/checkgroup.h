// SPDX-License-Identifier: MIT
#pragma once

#include <QFrame>
#include <QStringList>

class QButtonGroup;
class QGridLayout;
class QLabel;

/// A framed group of check boxes laid out row by row in a fixed number of columns, with a navy
/// row label at its left (above the items when there is only one column). Items are numbered
/// from 0 in display order. A keep/exclude switch can sit in its top right corner.
/// The group is one stop of the Tab key; the arrow keys move between its items.
class CheckGroup : public QFrame
{
    Q_OBJECT

public:
    CheckGroup(const QString &label, const QStringList &items, int columns,
               QWidget *parent = nullptr);

    /// Returns the row label.
    QString label() const;
    /// Returns the number of items.
    int count() const;
    /// Returns whether item `index` is checked.
    bool isChecked(int index) const;
    /// Checks or unchecks item `index`; raises itemStateChanged only when its state changes.
    void setChecked(int index, bool checked);
    /// Returns the check states of all items in index order.
    QList<bool> checkedStates() const;
    /// Places `widget` in the top right corner, to the right of the items.
    void setCornerWidget(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    /// Raised at once for every real change of an item, by the user or by code.
    void itemStateChanged(int index, bool checked);

private:
    QLabel *m_label = nullptr;
    QButtonGroup *m_buttons = nullptr;
    QGridLayout *m_layout = nullptr;
    int m_columns = 1;
};
