// SPDX-License-Identifier: MIT
#include "ui/platform/threadpriority.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <pthread.h>
#include <sched.h>
#endif

void giveWayToTheWindow()
{
#ifdef Q_OS_WIN
    // A thread of a higher priority that is ready always runs first on Windows.
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
#elif defined(SCHED_IDLE)
    // Linux gives a thread of this class a core only when no ordinary thread wants it, and
    // takes the core back the moment the window's thread wakes.
    sched_param parameters{};
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &parameters);
#endif
}
