// SPDX-License-Identifier: MIT
#include "ui/app/startup.h"
#include "ui/window/tfrmtsfilter.h"

#include <QApplication>

// Shows the main window and runs the event loop; app, declared first, outlives the window.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const std::unique_ptr<TFrmTSFilter> window = startUp();
    window->show();
    return app.exec();
}
