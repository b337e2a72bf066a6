// SPDX-License-Identifier: MIT
#pragma once

#include <QStatusBar>

/// A status bar of sunken panes placed from the left edge, each at its set width. It lays the
/// panes out itself so that they use the whole height of a low bar.
class StatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit StatusBar(QWidget *parent = nullptr);

    /// Adds `pane` to the right of the panes before it; a width of 0 takes the pane's text width.
    void addPane(QWidget *pane, int width = 0);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layOutPanes();

    QList<QPair<QWidget *, int>> m_panes;
};
