// SPDX-License-Identifier: MIT
#include "ui/checkgroup.h"

#include "ui/rowlabel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>

CheckGroup::CheckGroup(const QString &label, const QStringList &items, int columns, QWidget *parent)
    : QFrame(parent)
    , m_label(createRowLabel(label, this))
    , m_buttons(new QButtonGroup(this))
    , m_layout(new QGridLayout(this))
    , m_columns(qMax(1, columns))
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setAccessibleName(label);

    m_layout->setContentsMargins(6, 3, 6, 3);
    m_layout->setHorizontalSpacing(8);
    m_layout->setVerticalSpacing(2);

    // A one-column group is narrow, so its label goes on a row of its own above the items.
    const bool labelAbove = m_columns == 1;
    const int firstItemRow = labelAbove ? 1 : 0;
    const int firstItemColumn = labelAbove ? 0 : 1;
    m_layout->addWidget(m_label, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    // Row labels beside their items share one width, so stacked groups line their items up.
    if (!labelAbove)
        m_label->setMinimumWidth(
            qMax(m_label->sizeHint().width(),
                 m_label->fontMetrics().horizontalAdvance(QStringLiteral("奇   偶"))));

    m_buttons->setExclusive(false);
    for (int i = 0; i < items.size(); ++i) {
        auto *box = new QCheckBox(items.at(i), this);
        box->setAccessibleName(items.at(i));
        m_buttons->addButton(box, i);
        box->installEventFilter(this);
        m_layout->addWidget(box, firstItemRow + i / m_columns, firstItemColumn + i % m_columns);
    }
    // The items keep their natural width; spare room gathers at the right.
    m_layout->setColumnStretch(firstItemColumn + m_columns, 1);

    // QAbstractButton::toggled fires only on a real change, from a click or from setChecked,
    // and synchronously: exactly what the quick-select groups and the clear commands rely on.
    connect(m_buttons, &QButtonGroup::idToggled, this, &CheckGroup::itemStateChanged);
}

QString CheckGroup::label() const
{
    return m_label->text();
}

int CheckGroup::count() const
{
    return static_cast<int>(m_buttons->buttons().size());
}

bool CheckGroup::isChecked(int index) const
{
    const QAbstractButton *box = m_buttons->button(index);
    return box && box->isChecked();
}

void CheckGroup::setChecked(int index, bool checked)
{
    if (QAbstractButton *box = m_buttons->button(index))
        box->setChecked(checked);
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
    widget->setParent(this);
    const int column = (m_columns == 1 ? 0 : 1) + m_columns + 1;
    m_layout->addWidget(widget, 0, column, Qt::AlignRight | Qt::AlignTop);
}

bool CheckGroup::eventFilter(QObject *watched, QEvent *event)
{
    // Buttons of one button group share a single Tab stop, and Qt moves the focus between
    // non-exclusive members only partly, so the arrows walk the grid here: left and right by
    // one item, up and down by one row.
    if (event->type() == QEvent::KeyPress) {
        const int index = m_buttons->id(qobject_cast<QAbstractButton *>(watched));
        int step = 0;
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Left:
            step = -1;
            break;
        case Qt::Key_Right:
            step = 1;
            break;
        case Qt::Key_Up:
            step = -m_columns;
            break;
        case Qt::Key_Down:
            step = m_columns;
            break;
        default:
            break;
        }
        if (index >= 0 && step != 0) {
            if (QAbstractButton *next = m_buttons->button(index + step))
                next->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}
