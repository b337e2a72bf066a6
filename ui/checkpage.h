// SPDX-License-Identifier: MIT
#pragma once

#include "engine/filterrun.h"

#include <QFrame>

#include <functional>
#include <memory>

class Memo;
class QPushButton;
class QTimer;
class RadioGroup;
struct CheckOutcome;

/// The page that checks the scheme against past draws: the draws and their order on the left,
/// the report on the right, "验证" and the page's own "全清". Its controls are made when it
/// first comes to the front (build()), so a window never asked to check pays nothing for them.
/// The scheme comes from the window, read as "缩水" reads it; a previous draw that does not
/// convert is handed back to the window to show. A long memo is checked on a worker, and its
/// report goes in a piece at a time, so that the window keeps answering.
class CheckPage : public QFrame
{
    Q_OBJECT

public:
    /// Reads the scheme from the window's controls.
    using SchemeSource = std::function<engine::FilterInputs()>;

    /// `tabPredecessor` is the control after which the page's controls take their turn in the
    /// Tab cycle.
    CheckPage(SchemeSource scheme, QWidget *tabPredecessor, QWidget *parent = nullptr);
    ~CheckPage() override;

    /// Makes the page's controls, once; later calls do nothing.
    void build();

public slots:
    void btnCheckClick();
    void btnCheckClearClick();

signals:
    /// The previous-draw entry does not convert: the check gives no report.
    void conversionFailed(const engine::ConversionError &error);

private:
    // A check running on a worker thread, and what it gives once it is done.
    struct PendingCheck;

    void collectCheck();
    void endCheck();
    void showCheckOutcome(const CheckOutcome &outcome);

    SchemeSource m_scheme;
    QWidget *m_tabPredecessor;
    bool m_built = false;
    Memo *m_draws = nullptr;
    RadioGroup *m_order = nullptr;
    QPushButton *m_check = nullptr;
    Memo *m_report = nullptr;
    QPushButton *m_clear = nullptr;
    std::shared_ptr<PendingCheck> m_pendingCheck;
    QTimer *m_checkPoll = nullptr; ///< looks for the worker's outcome while a check runs
};
