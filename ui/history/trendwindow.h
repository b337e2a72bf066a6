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
class QThread;
class TrendModel;

namespace engine {
class GroupTrend;
enum class Group;
} // namespace engine

/// The trend chart (走势图) of the draws pasted on the check page, in a window of its own: a
/// check group chosen at the top, the draws as rows with each item marked or its 遗漏, the
/// items' figures under them, and what chance says about them below.
class TrendWindow : public QWidget
{
    Q_OBJECT

public:
    explicit TrendWindow(QWidget *parent = nullptr);
    /// Waits for the worker that reads a long memo: none outlives the window.
    ~TrendWindow() override;

    /// Reads the draws of the memo as the check reads them, charts them for the chosen group
    /// and brings the window to the front. A long memo is read and charted on a worker, the
    /// window left as it is meanwhile; the chart then comes to the front, unless the player
    /// closed the window in the meantime.
    void showDraws(const QString &memo, engine::DrawOrder order);

public slots:
    /// Puts the selected cells (every cell when none is) on the clipboard, tab-separated.
    void copyCells();

private slots:
    /// Charts the same draws for the group chosen in the list, the same draws kept in view.
    void showGroup();

private:
    struct Reading;

    void createUi();
    void createConnections();
    engine::Group chosenGroup() const;
    void startReading(const QString &memo, std::shared_ptr<const engine::DrawList> draws,
                      engine::DrawOrder order);
    void showChart();
    void showTrend(engine::GroupTrend trend);
    void showNewest();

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
    /// The worker reading the memo asked for last; one dropped by a later memo may still be
    /// finishing beside it, a child of the window too, its chart going nowhere.
    QThread *m_reader = nullptr;
    bool m_shownWhenAsked = false; ///< the window was on screen when that memo was asked for
};
