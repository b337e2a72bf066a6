// SPDX-License-Identifier: MIT
#pragma once

#include "engine/draws.h"
#include "engine/filterrun.h"
#include "engine/stakingplan.h"

#include <QWidget>

#include <memory>
#include <optional>

class HistoryWorkers;
struct BalanceSeries;
class PlanChart;
class PlanStepModel;
class PlayRecordModel;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QProgressBar;
class QStackedWidget;
class TitledTable;
struct CheckedDraws;
struct PlayedPlan;

namespace engine {
struct BustChance;
}

/// What the check page hands the 倍投计划 window: the scheme as "缩水" reads it, and what it
/// keeps now.
struct PlanScheme
{
    engine::FilterInputs inputs;
    /// The count line's figure; none when the previous-draw entry does not convert.
    std::optional<int> kept;
    std::optional<engine::ConversionError> error; ///< why the scheme does not run
};

/// The 倍投计划 (staking plan) for the numbers the scheme keeps, in a window of its own: the
/// plan's inputs, checked as they are typed; the plan table step by step with what it costs
/// when it fails and the share the game pays back, which no plan changes; and the plan played
/// over the draws pasted on the check page, the scheme checked on each of them as "验证" checks
/// it: its figures, its busts against chance, the draws one by one and the balance as a chart.
/// The draws are read and checked, and the plan played, on workers the window owns; closing
/// the window stops them.
class PlanWindow : public QWidget
{
    Q_OBJECT

public:
    explicit PlanWindow(QWidget *parent = nullptr);
    /// Stops the window's work and waits for its threads: none outlives the window.
    ~PlanWindow() override;

    /// Takes the scheme, its count as 注数, tables the plan, plays it on the draws of the memo
    /// (listed in `order`) and brings the window to the front. A long memo is read and checked
    /// on a worker.
    void showScheme(const PlanScheme &scheme, const QString &memo, engine::DrawOrder order);
    /// Takes the scheme as showScheme() does and brings the window to the front, saying that
    /// the draws of a long memo are being read; playMemo() follows with the memo's text.
    void showReading(const PlanScheme &scheme);
    /// Plays the plan on the draws of the memo as showScheme() does, in the window as it stands.
    void playMemo(const QString &memo, engine::DrawOrder order);
    /// Returns whether the draws are being taken, read and checked, or the plan played on them.
    bool isWorking() const;

public slots:
    /// Puts the plan table on the clipboard, tab-separated.
    void copyPlan();
    /// Puts the selected cells of the draw-by-draw record (every cell when none is) on the
    /// clipboard.
    void copyRecord();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct PlayJob;

    void createUi();
    QWidget *createInputs();
    QWidget *createPlan();
    QWidget *createPlay();
    void createConnections();
    void takeScheme(const PlanScheme &scheme);
    void refresh();
    void showPlan(const engine::PlanInputs &inputs);
    void play();
    void startPlay(const engine::PlanInputs &inputs);
    void showChecked(std::shared_ptr<const CheckedDraws> checked);
    void showPlay(std::shared_ptr<const PlayedPlan> played, BalanceSeries series);
    void showBustChance(const engine::BustChance &chance);
    void showPlayMessage(const QString &text);
    void showProgress();
    QLineEdit *field(engine::PlanField field) const;

    std::optional<PlanScheme> m_scheme;
    /// The inputs as last read, when they are all in range.
    std::optional<engine::PlanInputs> m_inputs;
    /// The draws, checked; null until they are in, or with none.
    std::shared_ptr<const CheckedDraws> m_checked;
    /// The play shown, and the inputs it was played with.
    std::shared_ptr<const PlayedPlan> m_played;
    std::optional<engine::PlanInputs> m_playedWith;
    bool m_settingUp = false; ///< the window sets its own fields: no refresh for each
    bool m_reading = false;   ///< a long memo's text is being taken for playMemo()

    HistoryWorkers *m_checking = nullptr; ///< reads and checks a long memo
    HistoryWorkers *m_playing = nullptr;  ///< plays the plan and works out its busts' chance
    QButtonGroup *m_modes = nullptr;
    QStackedWidget *m_pages = nullptr;
    QLabel *m_message = nullptr;
    QStackedWidget *m_planPages = nullptr;
    QLabel *m_planMessage = nullptr;
    PlanStepModel *m_steps = nullptr;
    TitledTable *m_planTable = nullptr;
    QLabel *m_end = nullptr;
    QLabel *m_bust = nullptr;
    QLabel *m_hit = nullptr;
    QLabel *m_expected = nullptr;
    QLabel *m_payback = nullptr;
    QLabel *m_spread = nullptr;
    QProgressBar *m_progress = nullptr;
    QStackedWidget *m_playPages = nullptr;
    QLabel *m_playMessage = nullptr;
    QWidget *m_playContent = nullptr;
    QLabel *m_figures = nullptr;
    QLabel *m_busts = nullptr;
    PlayRecordModel *m_record = nullptr;
    TitledTable *m_recordTable = nullptr;
    PlanChart *m_chart = nullptr;
};
