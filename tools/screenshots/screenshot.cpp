// SPDX-License-Identifier: MIT
// Starts the window as the tool does, shows it and saves a picture of it.
// Usage: varnok-screenshot FILE.png [TAB]   (TAB: index of the tab to bring to the front)
#include "ui/app/startup.h"
#include "ui/window/tfrmtsfilter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>
#include <QTextStream>
#include <QWindow>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: varnok-screenshot FILE.png [TAB]\n");
        return 2;
    }
    const std::unique_ptr<TFrmTSFilter> window = startUp();
    if (args.size() > 2)
        window->findChild<QTabWidget *>(QStringLiteral("pcFilter"))
            ->setCurrentIndex(args.at(2).toInt());
    window->show();

    // Let the window be mapped, laid out and painted before it is grabbed.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1500) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        if (window->windowHandle() && window->windowHandle()->isExposed() && clock.elapsed() > 600)
            break;
    }
    window->repaint();
    QApplication::processEvents();

    // Grab the screen under the window so that any frame the window manager drew comes along;
    // a platform without screen grabs falls back on the window's own painting.
    QPixmap picture;
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        picture = window->grab();
    else if (QScreen *screen = window->screen())
        picture =
            screen->grabWindow(0, window->frameGeometry().x(), window->frameGeometry().y(),
                               window->frameGeometry().width(), window->frameGeometry().height());
    if (picture.isNull())
        picture = window->grab();
    if (!picture.save(args.at(1), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args.at(1)));
        return 1;
    }
    QTextStream(stdout) << "window title: " << window->windowTitle() << '\n';
    return 0;
}
