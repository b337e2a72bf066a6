// SPDX-License-Identifier: MIT
#include "ui/startup.h"

#include "ui/appicon.h"
#include "ui/applicationtitle.h"
#include "ui/tfrmtsfilter.h"
#include "ui/windowfont.h"

#include <QApplication>

void setUpApplication()
{
    // The title goes in as the application name, not the display name: on Linux Qt appends a
    // display name to every window caption, and the window's caption must read as it is.
    QApplication::setApplicationName(applicationTitle());
    // Lets a Wayland compositor or a task bar match the window to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.varnok.varnok"));
    QApplication::setWindowIcon(appIcon());
    QApplication::setFont(windowFont());
}

std::unique_ptr<TFrmTSFilter> startUp()
{
    setUpApplication();
    return std::make_unique<TFrmTSFilter>();
}
