// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

#include <sys/mman.h>
#include <sys/resource.h>

// How the window's measurements time a step and print what they check: a line a check, "yes"
// or "NO", and whether every one held for the program's exit code.

/// Whether every check so far held.
inline bool allHold = true;

/// Returns the milliseconds since `clock` started, to the nanosecond.
inline double msSince(const QElapsedTimer &clock)
{
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

/// Prints a check and whether it held.
inline void check(bool ok, const char *what)
{
    std::printf("  %-62s %s\n", what, ok ? "yes" : "NO");
    allHold = allHold && ok;
}

/// Returns the processor time the calling thread has had, in milliseconds.
inline double threadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Returns how many times the calling thread has touched memory for the first time (minor page
/// faults): a fresh page costs the system a fault and a page of zeros.
inline long threadFirstTouches()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

/// Returns what a first touch of a fresh page costs on this machine, in microseconds: the
/// time to touch 64 MB of fresh memory, a page at a time, over the pages. A virtual machine
/// charges many times what the same processor does on its own.
inline double firstTouchMicroseconds()
{
    constexpr std::size_t size = std::size_t{64} << 20;
    constexpr std::size_t page = 4096;
    void *block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        return 0;
    QElapsedTimer clock;
    clock.start();
    auto *bytes = static_cast<volatile char *>(block);
    for (std::size_t at = 0; at < size; at += page)
        bytes[at] = 1;
    const double us = static_cast<double>(clock.nsecsElapsed()) / 1e3 / (size / page);
    munmap(block, size);
    return us;
}

/// Returns how long the calling thread has waited for a core while it was ready to run, in
/// milliseconds (the kernel's scheduler statistics; 0 where it keeps none).
inline double threadWaitingMs()
{
    std::FILE *file = std::fopen("/proc/thread-self/schedstat", "r");
    if (!file)
        return 0;
    unsigned long long running = 0;
    unsigned long long waiting = 0;
    const int read = std::fscanf(file, "%llu %llu", &running, &waiting);
    std::fclose(file);
    return read == 2 ? static_cast<double>(waiting) / 1e6 : 0;
}

/// How long the window's thread goes without answering, measured the same way for every
/// command: a timer ticks on that thread every millisecond while the watch runs, and the longest
/// gap between two ticks is the longest the window could not have taken a key or painted. A
/// frame is 16 ms; a gap longer than that is a frame the window missed. On a busy machine a gap
/// can last long while the thread waits for a core, so the most processor time the thread spent
/// within one gap is kept too: that is the window's own work.
class AnswerWatch : public QObject
{
public:
    AnswerWatch()
    {
        m_ticks.setTimerType(Qt::PreciseTimer);
        m_ticks.setInterval(1);
        connect(&m_ticks, &QTimer::timeout, this, &AnswerWatch::tick);
    }

    /// Starts watching, from a tick taken now.
    void start()
    {
        m_longest = 0;
        m_mostWorking = 0;
        m_overFrame = 0;
        m_mostWorkingTouches = 0;
        m_longestWaiting = 0;
        m_working = threadMs();
        m_waiting = threadWaitingMs();
        m_touches = threadFirstTouches();
        m_gap.start();
        m_ticks.start();
    }
    /// Stops watching; the time since the last tick counts as a gap too.
    void stop()
    {
        tick();
        m_ticks.stop();
    }
    /// Returns the longest gap between two ticks, in milliseconds.
    double longestMs() const { return m_longest; }
    /// Returns the most processor time the window's thread spent within one gap, in
    /// milliseconds.
    double mostWorkingMs() const { return m_mostWorking; }
    /// Returns how long the window's thread waited for a core within the longest gap.
    double longestWaitingMs() const { return m_longestWaiting; }
    /// Returns how many fresh pages the window's thread touched in the gap where it worked most.
    long mostWorkingFirstTouches() const { return m_mostWorkingTouches; }
    /// Returns how many gaps were longer than a frame.
    int framesMissed() const { return m_overFrame; }

    /// Runs the event loop, sleeping between events, until `done` holds or `limitMs` have
    /// passed; returns whether `done` holds. The ticks wake it every millisecond.
    static bool waitFor(const std::function<bool()> &done, qint64 limitMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > limitMs)
                return false;
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return true;
    }

private:
    void tick()
    {
        const double gap = msSince(m_gap);
        m_gap.restart();
        const double working = threadMs();
        const long touches = threadFirstTouches();
        const double waiting = threadWaitingMs();
        if (gap > m_longest)
            m_longestWaiting = waiting - m_waiting;
        m_waiting = waiting;
        if (working - m_working > m_mostWorking) {
            m_mostWorking = working - m_working;
            m_mostWorkingTouches = touches - m_touches;
        }
        m_working = working;
        m_touches = touches;
        m_longest = std::max(m_longest, gap);
        m_overFrame += gap > 16 ? 1 : 0;
    }

    QTimer m_ticks;
    QElapsedTimer m_gap;
    double m_working = 0; ///< the thread's processor time at the last tick
    double m_longest = 0;
    double m_waiting = 0;        ///< the thread's wait for a core at the last tick
    double m_longestWaiting = 0; ///< its wait for a core within the longest gap
    double m_mostWorking = 0;
    long m_touches = 0;            ///< the thread's first touches at the last tick
    long m_mostWorkingTouches = 0; ///< its first touches in the gap where it worked most
    int m_overFrame = 0;
};

/// Prints the watch's figures after `what` and how long it took, and checks that the window's
/// own work never kept it from answering for more than a frame.
inline void printAnswering(const char *what, double tookMs, const AnswerWatch &watch)
{
    std::printf("  %s: %.0f ms\n"
                "    the longest the window went without answering: %.1f ms, %.1f ms of it waiting "
                "for a core (its thread working %.1f ms at most within one gap, touching %ld "
                "fresh pages there; %d gaps over 16 ms)\n",
                what, tookMs, watch.longestMs(), watch.longestWaitingMs(), watch.mostWorkingMs(),
                watch.mostWorkingFirstTouches(), watch.framesMissed());
    check(watch.mostWorkingMs() <= 16, "the window's own work fits a frame throughout");
}

/// Closes a history window, prints how long closing took and how much longer its threads ran
/// after the press of close, and checks that the window's work stopped.
template <typename HistoryWindow> void closeAndTime(HistoryWindow *window, const char *when)
{
    const auto threadsEnded = [window] {
        const QList<QThread *> threads = window->template findChildren<QThread *>();
        return std::none_of(threads.begin(), threads.end(),
                            [](const QThread *thread) { return thread->isRunning(); });
    };
    QElapsedTimer clock;
    clock.start();
    window->close();
    const double closing = msSince(clock);
    while (!threadsEnded() && clock.elapsed() < 60'000)
        QThread::msleep(1);
    std::printf("  closing the window %s: returns in %.1f ms, its work ended %.0f ms after the "
                "press of close\n",
                when, closing, msSince(clock));
    check(!window->isWorking(), "closing stops the work");
    QApplication::processEvents();
}
