// SPDX-License-Identifier: MIT
// The tool's start-up as its main() does it, ending after the window's first paint.
#include "firstpaint.h"
#include "ui/app/startup.h"
#include "ui/window/tfrmtsfilter.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const std::unique_ptr<TFrmTSFilter> window = startUp();
    exitAfterFirstPaint(window.get());
    window->show();
    return app.exec();
}
