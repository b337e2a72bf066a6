// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QThread;
class QTimer;

/// A piece of a history window's work on a worker thread, shared by the window and the thread:
/// the window asks it to stop, the thread says how far it got. A window's own jobs derive from
/// it to carry their figures.
struct HistoryJob
{
    virtual ~HistoryJob() = default;

    std::atomic<bool> stop{false}; ///< set by the window: the work ends at its next stretch
    std::atomic<int> done{0};      ///< set by the thread: how far it got, in the job's own units
    QThread *thread = nullptr;     ///< the thread it runs on, until that thread is deleted
};

/// The worker threads of a history window (杀号规律, 倍投计划). One job at a time is the window's
/// current one, whose end the window hears of on its own thread and whose progress it is asked
/// to show every tenth of a second; a job dropped by a refresh is told to stop and ends unheard,
/// its figures going nowhere. Destroyed, it stops every job and waits for its thread, so no
/// thread outlives the window.
class HistoryWorkers : public QObject
{
    Q_OBJECT

public:
    explicit HistoryWorkers(QObject *parent);
    ~HistoryWorkers() override;

    /// Runs `work` on a thread of its own as the current job, dropping the one before; `ended`
    /// runs on this object's thread when the work is over, only if the job is still current.
    void start(std::shared_ptr<HistoryJob> job, std::function<void()> work,
               std::function<void()> ended);
    /// Returns the current job, or null.
    const std::shared_ptr<HistoryJob> &current() const { return m_current; }
    /// Returns whether a current job is under way.
    bool isWorking() const { return m_current != nullptr; }
    /// Returns every job whose thread has not finished, the current one among them.
    const std::vector<std::shared_ptr<HistoryJob>> &running() const { return m_running; }
    /// Drops the current job: it is told to stop, and its end goes unheard.
    void drop();
    /// Drops the current job and tells every other one to stop.
    void stopAll();
    /// Waits for the threads of every job `which` picks.
    void waitFor(const std::function<bool(const HistoryJob &)> &which);

signals:
    /// The current job's progress is due to be shown.
    void progressDue();

private:
    std::shared_ptr<HistoryJob> m_current;
    std::vector<std::shared_ptr<HistoryJob>> m_running;
    QTimer *m_progress;
};
