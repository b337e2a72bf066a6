// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

/// A push button that Enter and keypad Enter press when it has the focus, as Space does; a
/// plain push button takes Enter only in a dialog.
class PushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit PushButton(const QString &caption, QWidget *parent = nullptr);

    /// Returns whether the key event is Enter or keypad Enter with no other modifier.
    static bool isEnter(const QKeyEvent *event);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
