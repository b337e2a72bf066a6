// SPDX-License-Identifier: MIT
#pragma once

#include "engine/draws.h"
#include "engine/killrules.h"

#include <QElapsedTimer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class HistoryWorkers;
class KillRecordModel;
class KillRuleChart;
class KillRuleModel;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTableView;
class TitledTable;
struct RuleRecord;
struct ScoredDraws;

/// The kill rules (杀号规律) scored on the draws pasted on the check page, in a window of its
/// own: the 52 rules' records as a sortable table, above it the luck of having picked the best
/// one, and the selected rule's record draw by draw as a table and a chart, with "用于下期" to
/// put its kill set for the next draw on the tabs. The luck is simulated on a worker thread the
/// window owns, on every core, while the table is already there; closing the window stops it.
class KillRuleWindow : public QWidget
{
    Q_OBJECT

public:
    explicit KillRuleWindow(QWidget *parent = nullptr);
    /// Stops the window's work and waits for its threads: none outlives the window.
    ~KillRuleWindow() override;

    /// Reads the draws of the memo as the check reads them, scores every rule on them in time
    /// order as `order` says the memo lists them, shows the records and starts working out the
    /// luck of the best; brings the window to the front. A long memo is read and scored on the
    /// worker too.
    void showDraws(const QString &memo, engine::DrawOrder order);
    /// Says that the draws of a long memo are being read, the records shown before dropped, and
    /// brings the window to the front; scoreMemo() follows with the memo's text.
    void showReading();
    /// Reads and scores the draws of the memo as showDraws() does, in the window as it stands:
    /// it is neither shown nor brought to the front.
    void scoreMemo(const QString &memo, engine::DrawOrder order);
    /// Returns whether the luck (or a long memo's records) is still being worked out.
    bool isWorking() const;

public slots:
    /// Stops working out the luck; the records stay, the luck is not worked out.
    void stopSimulation();
    /// Puts the selected rule's kill set for the next draw on the tabs ("用于下期").
    void applySelectedRule();
    /// Puts the whole table of rules on the clipboard, tab-separated.
    void copyRules();
    /// Puts the selected cells of the record (every cell when none is) on the clipboard.
    void copyRecord();
    /// Puts the chart's points on the clipboard, tab-separated.
    void copyChart();

signals:
    /// "用于下期": tick `items` (bit i: item i) of `group`, and only them, on "排除".
    void ruleChosen(engine::Group group, std::uint32_t items);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct Job;

    void createUi();
    QWidget *createRecords();
    void createConnections();
    void startJob(std::shared_ptr<const ScoredDraws> scored, const QString &memo,
                  engine::DrawOrder order);
    void showScores(std::shared_ptr<const ScoredDraws> scored);
    void showReadingMessage();
    void showRule(int rule);
    void showRecord(std::shared_ptr<const RuleRecord> record);
    void showProgress();
    void showLuck(const std::optional<engine::KillLuck> &luck);
    void endJob();
    void stopEveryJob();
    int selectedRule() const;

    std::shared_ptr<const ScoredDraws> m_scored;
    int m_selected = -1;                       ///< the rule last selected
    std::shared_ptr<const RuleRecord> m_shown; ///< its record, once worked out
    /// The work under way for the draws shown; a job dropped by a refresh may still be
    /// finishing beside it, stopped, its figures going nowhere.
    HistoryWorkers *m_workers = nullptr;
    QElapsedTimer m_simulating; ///< since the luck's simulation began

    QStackedWidget *m_pages = nullptr;
    QLabel *m_message = nullptr;
    QLabel *m_summary = nullptr;
    QLabel *m_best = nullptr;
    QLabel *m_luck = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_stop = nullptr;
    KillRuleModel *m_rules = nullptr;
    TitledTable *m_rulesPane = nullptr;
    QTableView *m_rulesTable = nullptr;
    KillRecordModel *m_record = nullptr;
    TitledTable *m_recordPane = nullptr;
    QLabel *m_recordTitle = nullptr;
    QTableView *m_recordTable = nullptr;
    KillRuleChart *m_chart = nullptr;
    QPushButton *m_copyChart = nullptr;
    QLabel *m_next = nullptr;
    QPushButton *m_apply = nullptr;
};
