// SPDX-License-Identifier: MIT
#pragma once

#include "engine/draws.h"
#include "ui/app/startup.h"
#include "ui/window/tfrmtsfilter.h"

#include <QString>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

#include <memory>

// What the tests of the history windows (走势图, 杀号规律) share: finding a control by its name,
// three draws worked by hand, a window opened on draws, and the main window with the check tab
// brought to the front as a player would.

/// Returns the control named `name` in `window`; a missing one ends the test program.
template <typename T> T *control(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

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

/// Returns the main window as start-up makes it, on screen.
inline std::unique_ptr<TFrmTSFilter> shownMainWindow()
{
    std::unique_ptr<TFrmTSFilter> main = startUp();
    main->show();
    if (!QTest::qWaitForWindowExposed(main.get()))
        qFatal("window not exposed");
    return main;
}

/// Clicks the check tab's tab; returns whether it came to the front.
inline bool bringCheckTabToFront(QWidget *main)
{
    auto *tabs = control<QTabWidget>(main, "pcFilter");
    const int page = tabs->indexOf(control<QWidget>(main, "tsCheck"));
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(page).center());
    return tabs->currentIndex() == page;
}
