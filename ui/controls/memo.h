// SPDX-License-Identifier: MIT
#pragma once

#include <QPlainTextEdit>

/// A multi-line text box: Enter starts a new line, long lines wrap at the edge, and there are
/// no scroll bars. Tab moves the focus on, so the keyboard can leave it. Ctrl+Enter also starts
/// a new line in a memo the user types in, so the window's Ctrl+Enter does not take it there.
class Memo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit Memo(QWidget *parent = nullptr);

    /// Up to this many characters long lines wrap at blanks; beyond, anywhere.
    static constexpr int wordWrapLimit = 20000;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void chooseWrap(qsizetype characters);
};
