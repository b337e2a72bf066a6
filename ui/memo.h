// SPDX-License-Identifier: MIT
#pragma once

#include <QPlainTextEdit>

/// A multi-line text box: Enter starts a new line, long lines wrap at the edge, and there are
/// no scroll bars. Tab moves the focus on, so the keyboard can leave it.
class Memo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit Memo(QWidget *parent = nullptr);

protected:
    void insertFromMimeData(const QMimeData *source) override;
};
