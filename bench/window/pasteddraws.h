// SPDX-License-Identifier: MIT
#pragma once

#include "shownwindow.h"
#include "ui/controls/reportview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QTabWidget>
#include <QTest>

#include <random>

// Past draws as a player pastes them on the check tab, and one "验证" of them, for the
// measurements of the history features.

/// Returns `count` draws newest first, named by issue as results pages list them.
inline QString drawsByIssue(int count)
{
    std::mt19937 random(17);
    QString text;
    for (int issue = count; issue > 0; --issue) {
        QString digits;
        for (int i = 0; i < 5; ++i)
            digits += QChar(static_cast<char16_t>(u'0' + random() % 10));
        text += QStringLiteral("第%1期 %2\n").arg(issue).arg(digits);
    }
    return text;
}

/// Returns about `bytes` of draws newest first in the forms results pages use: date and issue
/// with spaced digits, issue and a five-digit run, the run alone; now and then a line with no
/// draw. `lines` is set to the number of lines.
inline QString pastedDraws(qsizetype bytes, int *lines)
{
    std::mt19937 random(11);
    QString text;
    text.reserve(bytes + 64);
    int issue = 9'999'999;
    *lines = 0;
    while (text.size() < bytes) {
        QString digits;
        for (int i = 0; i < 5; ++i)
            digits += QChar(static_cast<char16_t>(u'0' + random() % 10));
        switch (random() % 4) {
        case 0:
            text += QStringLiteral("2026-12-16 第%1期 %2 %3 %4 %5 %6\n")
                        .arg(issue)
                        .arg(digits[0])
                        .arg(digits[1])
                        .arg(digits[2])
                        .arg(digits[3])
                        .arg(digits[4]);
            break;
        case 1:
            text += QStringLiteral("%1 %2\n").arg(issue % 1000).arg(digits);
            break;
        case 2:
            text += digits + u'\n';
            break;
        default:
            text += random() % 8 == 0
                        ? QStringLiteral("第%1期\n").arg(issue)
                        : QStringLiteral("%1 和值%2\n").arg(digits).arg(random() % 46);
            break;
        }
        --issue;
        ++*lines;
    }
    return text;
}

/// Puts the draws in the check tab's memo, presses "验证" and returns the milliseconds from the
/// press to the report in its memo; then gives the event loop a second, as a player reads the
/// report before the next command.
inline double checkOnce(const ShownWindow &window, const QString &memoText)
{
    auto *tabs = window.control<QTabWidget>("pcFilter");
    tabs->setCurrentIndex(tabs->count() - 1);
    QApplication::processEvents();
    auto *memo = window.control<QPlainTextEdit>("edtCheckDraws");
    auto *report = window.control<ReportView>("edtCheckReport");
    memo->setPlainText(memoText);
    QApplication::processEvents();
    auto *button = window.control<QPushButton>("btnCheck");
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(button, Qt::LeftButton);
    while ((report->isEmpty() || !button->isEnabled()) && clock.elapsed() < 600'000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    const double took = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    clock.restart();
    while (clock.elapsed() < 1000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    return took;
}
