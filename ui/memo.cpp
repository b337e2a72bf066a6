// SPDX-License-Identifier: MIT
#include "ui/memo.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

Memo::Memo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
}

namespace {

bool isCtrlEnter(const QKeyEvent *event)
{
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
           (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

} // namespace

bool Memo::event(QEvent *event)
{
    // Claim Ctrl+Enter before the window's shortcut sees it.
    if (event->type() == QEvent::ShortcutOverride && !isReadOnly() &&
        isCtrlEnter(static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QPlainTextEdit::event(event);
}

void Memo::keyPressEvent(QKeyEvent *event)
{
    if (!isReadOnly() && isCtrlEnter(event)) {
        QKeyEvent enter(QEvent::KeyPress, event->key(), event->modifiers() & ~Qt::ControlModifier,
                        event->text());
        QPlainTextEdit::keyPressEvent(&enter);
        event->setAccepted(enter.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void Memo::insertFromMimeData(const QMimeData *source)
{
    // Qt builds a whole second document from pasted plain text and then copies it in, line by
    // line; a base of ten megabytes took three seconds that way. Inserting the text at the
    // cursor as one edit gives the same lines, one undo step, in a quarter of the time.
    if (!source || !source->hasText() || isReadOnly())
        return;
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.insertText(source->text());
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}
