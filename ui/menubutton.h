// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

class QMenu;

/// A button whose click drops its menu down under it and does nothing else. The menu opens
/// without a nested event loop, so the button's press action returns at once, also when an
/// assistive tool invokes it.
class MenuButton : public QPushButton
{
    Q_OBJECT

public:
    explicit MenuButton(const QString &caption, QWidget *parent = nullptr);

    /// Sets the menu that a click drops down.
    void setDropDownMenu(QMenu *menu);
    /// Returns the menu that a click drops down.
    QMenu *dropDownMenu() const { return m_menu; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void dropDown();

    QMenu *m_menu = nullptr;
};
