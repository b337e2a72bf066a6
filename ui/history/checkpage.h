// SPDX-License-Identifier: MIT
#pragma once

#include "engine/filterrun.h"
#include "engine/schemecheck.h"

#include <QFrame>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class KillRuleWindow;
class Memo;
class MemoReader;
class PlanWindow;
class QPushButton;
class QThread;
class RadioGroup;
class ReportView;
class TrendWindow;
struct CheckOutcome;
template <typename T> class QFuture;
template <typename T> class QPromise;

/// The page that checks the scheme against past draws: the draws and their order on the left,
/// the report on the right, "验证", "走势图" beside it, and in the page's own strip "全清",
/// "杀号规律", which opens the kill rules' window that the page owns, and "倍投计划", which opens
/// the staking plan's window of the scheme's numbers. Its controls are made when
/// it first comes to the front (build()), so a window never asked to check pays nothing for
/// them. The scheme comes from the window, read as "缩水" reads it; a previous draw that does
/// not convert is handed back to the window to show. A long memo's text is taken a slice at a
/// time, for every command pressed meanwhile at once; it is checked on a worker, which also finds
/// its report's lines, so that the report goes in at once and the window keeps answering. The trend
/// chart of the same draws is a window of the page's own, made on the first "走势图" and kept for
/// the next.
class CheckPage : public QFrame
{
    Q_OBJECT

public:
    /// Reads the scheme from the window's controls.
    using SchemeSource = std::function<engine::FilterInputs()>;

    /// `tabPredecessor` is the control after which the page's controls take their turn in the
    /// Tab cycle.
    CheckPage(SchemeSource scheme, QWidget *tabPredecessor, QWidget *parent = nullptr);
    /// Stops the page's workers and waits for them: none outlives the page.
    ~CheckPage() override;

    /// Makes the page's controls, once; later calls do nothing.
    void build();

public slots:
    /// Checks the scheme against the draws ("验证").
    void runCheck();
    /// Charts the draws in the trend window ("走势图"), made on the first call and kept.
    void showTrend();
    /// Scores the kill rules on the draws in their window ("杀号规律"), made on the first call
    /// and kept.
    void showKillRules();
    /// Tables the staking plan of the numbers the scheme keeps now and plays it on the draws in
    /// its window ("倍投计划"), made on the first call and kept.
    void showPlan();
    /// Empties the draws and the report ("全清" of the page).
    void clearPage();

signals:
    /// The previous-draw entry does not convert: the check gives no report.
    void conversionFailed(const engine::ConversionError &error);
    /// "用于下期" in the kill rules' window: tick `items` (bit i: item i) of `group`, and only
    /// them, on "排除".
    void killRuleChosen(engine::Group group, std::uint32_t items);

private:
    /// What a history window's command pressed on a long memo read at its press, kept while the
    /// memo's text is taken.
    struct Pressed
    {
        engine::DrawOrder order = engine::DrawOrder::NewestFirst;
        bool windowShown = false; ///< the command's window was on screen
    };

    bool isMemoShort() const;
    void takeMemo();
    void memoTaken(const QString &memo);
    void chartDraws(const QString &memo, engine::DrawOrder order);
    void startWorker(const engine::FilterInputs &inputs, QFuture<QString> memo,
                     engine::DrawOrder order);
    engine::DrawOrder drawOrder() const;
    void takeOutcome(CheckOutcome outcome);
    void endCheck();
    void showCheckOutcome(CheckOutcome outcome);

    SchemeSource m_scheme;
    QWidget *m_tabPredecessor;
    bool m_built = false;
    Memo *m_draws = nullptr;
    RadioGroup *m_order = nullptr;
    QPushButton *m_check = nullptr;
    QPushButton *m_trend = nullptr;
    ReportView *m_report = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_killRules = nullptr;
    QPushButton *m_plan = nullptr;
    /// The kill rules' window, made on the first press of "杀号规律" and kept for the next ones.
    KillRuleWindow *m_killRuleWindow = nullptr;
    /// The worker of the running check; a worker dropped by "全清" may still be finishing, a
    /// child of the page like this one, its outcome going nowhere.
    QThread *m_worker = nullptr;
    TrendWindow *m_trendWindow = nullptr; ///< the chart's window, once "走势图" has been pressed
    /// Takes a long memo's text a slice at a time for the commands pressed on it.
    MemoReader *m_memoReader = nullptr;
    /// The memo's text promised to the running check's worker, which waits for it from the press
    /// of "验证" on; dropped, the worker is told that none is coming.
    std::unique_ptr<QPromise<QString>> m_checkMemo;
    std::optional<Pressed> m_trendPressed; ///< "走势图" waits for the memo's text
    std::optional<Pressed> m_killPressed;  ///< "杀号规律" waits for it
    std::optional<Pressed> m_planPressed;  ///< "倍投计划" waits for it
    /// The staking plan's window, made on the first press of "倍投计划" and kept for the next.
    PlanWindow *m_planWindow = nullptr;
};
