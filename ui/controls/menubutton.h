// SPDX-License-Identifier: MIT
#pragma once

#include "ui/controls/pushbutton.h"

class QMenu;

/// A button whose click drops its menu down under it and does nothing else. The menu opens
/// without a nested event loop, so the button's press action returns at once, also when an
/// assistive tool invokes it. Enter opens the menu with its first item highlighted.
class MenuButton : public PushButton
{
    Q_OBJECT

public:
    explicit MenuButton(const QString &caption, QWidget *parent = nullptr);

    /// Sets the menu that a click drops down.
    void setDropDownMenu(QMenu *menu);
    /// Returns the menu that a click drops down.
    QMenu *dropDownMenu() const { return m_menu; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void dropDown();

    QMenu *m_menu = nullptr;
};
