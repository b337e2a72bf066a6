// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

class QPlainTextEdit;
class QTimer;

/// Takes the whole text of a memo a slice at a time, on turns of the event loop, so that the
/// window keeps answering while a long memo is read: a turn takes slices until its few
/// milliseconds are spent, then lets the window answer before the next. The text given is the
/// memo's as toPlainText() gives it, and of one state of the memo: an edit while it is taken
/// starts the taking over, so that no text is ever part before and part after an edit.
class MemoReader : public QObject
{
    Q_OBJECT

public:
    /// Reads `memo`, which must outlive the reader.
    explicit MemoReader(QPlainTextEdit *memo, QObject *parent = nullptr);

    /// Starts taking the memo's text; while it is being taken already, the taking goes on.
    void start();
    /// Stops taking it; nothing is given.
    void stop();
    /// Returns whether the memo's text is being taken.
    bool isTaking() const { return m_taking; }

signals:
    /// The memo's whole text, taken.
    void taken(const QString &text);

private:
    void takeSlices();
    void restart();

    QPlainTextEdit *m_memo;
    QTimer *m_nextTurn;
    bool m_taking = false;
    QString m_text;     ///< the text taken so far
    int m_position = 0; ///< the memo's position up to which it is taken
};
