// SPDX-License-Identifier: MIT
#include "ui/controls/pushbutton.h"

#include <QKeyEvent>

// Lets Enter press the focused button by routing it through click(), which emits the usual signals
// and does nothing on a disabled button; other keys go to QPushButton.
PushButton::PushButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{}

bool PushButton::isEnter(const QKeyEvent *event)
{
    // Qt sets KeypadModifier on keypad Enter, so it is masked out before the test for no
    // modifiers.
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
           (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

void PushButton::keyPressEvent(QKeyEvent *event)
{
    if (isEnter(event)) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
