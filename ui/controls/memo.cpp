// SPDX-License-Identifier: MIT
#include "ui/controls/memo.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

Memo::Memo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    connect(document(), &QTextDocument::contentsChanged, this,
            [this] { chooseWrap(document()->characterCount()); });
}

void Memo::chooseWrap(qsizetype characters)
{
    // Qt lays out a line that may break only at blanks in time that grows with the square of
    // its length: a pasted run of a million digits froze the window for a minute. Breaking
    // anywhere is linear; a big memo gives up the nicer breaks for it.
    const QTextOption::WrapMode mode = characters > wordWrapLimit
                                           ? QTextOption::WrapAnywhere
                                           : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != mode)
        setWordWrapMode(mode);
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
    const QString text = source->text();
    // Before the text goes in, so that it is laid out once, in the mode its size asks for.
    chooseWrap(document()->characterCount() + text.size());
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.insertText(text);
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}
