// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

class QTimer;

/// A status bar pane that shows the local date and time in the system's short format and
/// keeps it current.
class ClockPane : public QLabel
{
    Q_OBJECT

public:
    explicit ClockPane(QWidget *parent = nullptr);

private:
    void showNow();

    QTimer *m_timer = nullptr;
};
