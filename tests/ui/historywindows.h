// SPDX-License-Identifier: MIT
#pragma once

#include "engine/draws.h"
#include "windowsteps.h"

#include <QString>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

#include <memory>

// What the tests of the history windows (走势图, 杀号规律) share beside the window's steps: three
// draws worked by hand, a window opened on draws, and the check tab brought to the front as a
// player would.

/// Three draws as a results page lists them, newest on top: 35, then 00, then 45.
inline const QString threeDraws = QStringLiteral("第3期 12345\n第2期 00000\n9 8 7 3 5\n");

/// Returns a history window opened on the draws of `memo`, on screen.
template <typename Window>
std::unique_ptr<Window> openedOn(const QString &memo,
                                 engine::DrawOrder order = engine::DrawOrder::NewestFirst)
{
    auto window = std::make_unique<Window>();
    window->showDraws(memo, order);
    if (!QTest::qWaitForWindowExposed(window.get()))
        qFatal("window not exposed");
    return window;
}

/// Clicks the check tab's tab; returns whether it came to the front.
inline bool bringCheckTabToFront(QWidget *main)
{
    QWidget *page = control<QWidget>(main, QStringLiteral("tsCheck"));
    bringToFront(main, page);
    return control<QTabWidget>(main, QStringLiteral("pcFilter"))->currentWidget() == page;
}
