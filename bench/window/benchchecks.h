// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>

#include <cstdio>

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
