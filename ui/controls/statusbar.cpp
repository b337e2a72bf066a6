// SPDX-License-Identifier: MIT
#include "ui/controls/statusbar.h"

#include <QFrame>

StatusBar::StatusBar(QWidget *parent)
    : QStatusBar(parent)
{
    setSizeGripEnabled(false);
}

void StatusBar::addPane(QWidget *pane, int width)
{
    pane->setParent(this);
    if (auto *frame = qobject_cast<QFrame *>(pane))
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_panes.append({pane, width});
    layOutPanes();
}

void StatusBar::resizeEvent(QResizeEvent *event)
{
    QStatusBar::resizeEvent(event);
    // QStatusBar does not place the panes, which never went through addWidget, so their heights
    // must follow the bar's here.
    layOutPanes();
}

void StatusBar::layOutPanes()
{
    int x = 0;
    for (const auto &[pane, width] : std::as_const(m_panes)) {
        // With a width of 0 and a hint of 60, the pane gets 68 and the next one starts at 70.
        const int paneWidth = width > 0 ? width : pane->sizeHint().width() + 8;
        pane->setGeometry(x, 0, paneWidth, height());
        x += paneWidth + 2;
    }
}
