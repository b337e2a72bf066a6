// SPDX-License-Identifier: MIT
#include "ui/app/startup.h"

#include "ui/platform/appicon.h"
#include "ui/platform/applicationtitle.h"
#include "ui/platform/windowfont.h"
#include "ui/platform/windowstyle.h"
#include "ui/window/tfrmtsfilter.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

void setUpApplication()
{
    // The title goes in as the application name, not the display name: on Linux Qt appends a
    // display name to every window caption, and the window's caption must read as it is.
    QApplication::setApplicationName(applicationTitle());
    // Lets a Wayland compositor or a task bar match the window to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.varnok.varnok"));
    QApplication::setWindowIcon(appIcon());
    if (!qobject_cast<WindowStyle *>(QApplication::style()))
        QApplication::setStyle(new WindowStyle);
    addTahomaStandIn();
    QApplication::setFont(windowFont());

    // Qt's own texts (the message box's button, the edit menus) in Chinese like the rest of the
    // window, whatever the system's language. Without the file they stay English.
    const QString qtTranslations = QStringLiteral("qtbase_zh_CN");
    QCoreApplication *application = QCoreApplication::instance();
    if (!application->findChild<QTranslator *>(qtTranslations)) {
        auto *translator = new QTranslator(application);
        translator->setObjectName(qtTranslations);
        if (translator->load(qtTranslations, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(translator);
    }
}

std::unique_ptr<TFrmTSFilter> startUp()
{
    setUpApplication();
    return std::make_unique<TFrmTSFilter>();
}
