// SPDX-License-Identifier: MIT
#include "ui/controls/menubutton.h"

#include <QKeyEvent>
#include <QMenu>
#include <QStyleOptionButton>
#include <QStylePainter>

// Opens a menu from a push button: the clicked signal leads to dropDown, which pops the menu up at
// the button's lower left corner and returns without waiting for a choice. Until a menu is set, a
// click opens nothing and keys and drawing are those of a plain button.
MenuButton::MenuButton(const QString &caption, QWidget *parent)
    : PushButton(caption, parent)
{
    connect(this, &QPushButton::clicked, this, &MenuButton::dropDown);
}

void MenuButton::setDropDownMenu(QMenu *menu)
{
    m_menu = menu;
    update();
}

void MenuButton::keyPressEvent(QKeyEvent *event)
{
    // Handled before PushButton turns Enter into a click, which would open the menu with no item
    // highlighted.
    if (isEnter(event) && m_menu) {
        dropDown();
        // An empty menu has no first action to take.
        if (!m_menu->actions().isEmpty())
            m_menu->setActiveAction(m_menu->actions().constFirst());
        return;
    }
    PushButton::keyPressEvent(event);
}

void MenuButton::paintEvent(QPaintEvent *)
{
    // Drawn as a button with a menu, so the drop-down arrow shows.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (m_menu)
        option.features |= QStyleOptionButton::HasMenu;
    painter.drawControl(QStyle::CE_PushButton, option);
}

void MenuButton::dropDown()
{
    if (m_menu)
        m_menu->popup(mapToGlobal(rect().bottomLeft()));
}
