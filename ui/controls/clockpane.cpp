// SPDX-License-Identifier: MIT
#include "ui/controls/clockpane.h"

#include <QDateTime>
#include <QLocale>
#include <QTimer>

ClockPane::ClockPane(QWidget *parent)
    : QLabel(parent)
    , m_timer(new QTimer(this))
{
    setAlignment(Qt::AlignCenter);
    showNow();
    // Once a second keeps the minute right within a second of its turn.
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &ClockPane::showNow);
    m_timer->start();
}

void ClockPane::showNow()
{
    setText(QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
}
