// SPDX-License-Identifier: MIT
#pragma once

#include "engine/draws.h"

#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;
class TrendModel;

namespace engine {
enum class Group;
}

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

private slots:
    /// Charts the same draws for the group chosen in the list, the same draws kept in view.
    void showGroup();

private:
    void createUi();
    void createConnections();
    engine::Group chosenGroup() const;
    void showChart();

    TrendModel *m_model = nullptr;
    QComboBox *m_groups = nullptr;
    QPushButton *m_copy = nullptr;
    QStackedWidget *m_pages = nullptr;
    QTableView *m_table = nullptr;
    QLabel *m_empty = nullptr;
    QLabel *m_test = nullptr;
    /// The draws shown, read once from the memo and charted again for each group chosen.
    std::shared_ptr<const engine::DrawList> m_draws = std::make_shared<const engine::DrawList>();
    engine::DrawOrder m_order = engine::DrawOrder::NewestFirst;
    int m_drawRows = 0; ///< rows of the chart shown that hold draws
    int m_columns = 0;  ///< its columns
};
