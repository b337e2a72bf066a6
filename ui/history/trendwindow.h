// SPDX-License-Identifier: MIT
#pragma once

#include "engine/draws.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;
class TrendModel;

/// The trend chart (走势图) of the draws pasted on the check page, in a window of its own: a
/// check group chosen at the top, the draws as rows with each item marked or its 遗漏, the
/// items' figures under them, and what chance says about them below.
class TrendWindow : public QWidget
{
    Q_OBJECT

public:
    explicit TrendWindow(QWidget *parent = nullptr);

    /// Reads the draws of the memo as the check reads them, charts them for the chosen group
    /// and brings the window to the front.
    void showDraws(const QString &memo, engine::DrawOrder order);

public slots:
    /// Puts the selected cells (every cell when none is) on the clipboard, tab-separated.
    void copyCells();

private:
    void createUi();
    void createConnections();
    void chartChosenGroup();
    void showChart();

    TrendModel *m_model = nullptr;
    QComboBox *m_groups = nullptr;
    QPushButton *m_copy = nullptr;
    QStackedWidget *m_pages = nullptr;
    QTableView *m_table = nullptr;
    QLabel *m_empty = nullptr;
    QLabel *m_test = nullptr;
    engine::DrawOrder m_order = engine::DrawOrder::NewestFirst;
};
