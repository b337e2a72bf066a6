// SPDX-License-Identifier: MIT
#include "ui/history/historyworkers.h"

#include "ui/platform/threadpriority.h"

#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {

// How often a job's progress is brought up to date.
constexpr int progressMs = 100;

} // namespace

HistoryWorkers::HistoryWorkers(QObject *parent)
    : QObject(parent)
    , m_progress(new QTimer(this))
{
    m_progress->setInterval(progressMs);
    connect(m_progress, &QTimer::timeout, this, &HistoryWorkers::progressDue);
}

HistoryWorkers::~HistoryWorkers()
{
    stopAll();
    waitFor([](const HistoryJob &) { return true; });
}

// The thread is a child of this object, so that it is deleted, waited for first, with it at the
// latest; what it hands over goes to the window's thread through the finished signal.
void HistoryWorkers::start(std::shared_ptr<HistoryJob> job, std::function<void()> work,
                           std::function<void()> ended)
{
    drop();
    QThread *thread = QThread::create([work = std::move(work)] {
        giveWayToTheWindow();
        work();
    });
    thread->setParent(this);
    job->thread = thread;
    connect(thread, &QThread::finished, this, [this, job, ended = std::move(ended)] {
        std::erase(m_running, job);
        QThread *finished = job->thread;
        job->thread = nullptr;
        if (job == m_current) {
            m_current.reset();
            m_progress->stop();
            ended();
        }
        finished->deleteLater();
    });
    m_current = job;
    m_running.push_back(job);
    m_progress->start();
    thread->start();
}

void HistoryWorkers::drop()
{
    if (m_current) {
        m_current->stop = true;
        m_current.reset();
    }
    m_progress->stop();
}

void HistoryWorkers::stopAll()
{
    drop();
    for (const std::shared_ptr<HistoryJob> &job : m_running)
        job->stop = true;
}

void HistoryWorkers::waitFor(const std::function<bool(const HistoryJob &)> &which)
{
    for (const std::shared_ptr<HistoryJob> &job : m_running) {
        if (job->thread && which(*job))
            job->thread->wait();
    }
}
