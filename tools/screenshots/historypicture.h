// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <random>

// What the pictures of the history windows (走势图, 杀号规律) share: a fixed history of draws, so
// that a picture only changes with its window, and the window grabbed once it is on screen.

/// Returns `count` draws newest first, named as a results page names them, the newest
/// 第2026346期; the same draws on every run.
inline QString fixedHistory(int count)
{
    std::mt19937 random(346);
    QStringList lines;
    for (int issue = 2026346; issue > 2026346 - count; --issue) {
        QString digits;
        for (int i = 0; i < 5; ++i)
            digits += QChar(static_cast<char16_t>(u'0' + random() % 10));
        lines << QStringLiteral("第%1期 %2").arg(issue).arg(digits);
    }
    return lines.join(u'\n');
}

/// Waits until `window` is on screen and painted, or `until` says it is ready, and saves its
/// picture to `file`; returns the program's exit code.
template <typename Ready> int savePicture(QWidget &window, const QString &file, Ready until)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 60'000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        if (window.windowHandle() && window.windowHandle()->isExposed() && clock.elapsed() > 600 &&
            until())
            break;
    }
    if (!window.grab().save(file, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}
