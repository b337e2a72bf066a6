// SPDX-License-Identifier: MIT
// Draws the trend chart window of a fixed history of draws into a picture, for the user guide
// (docs/trend-chart.png); the same draws every time, so the picture only changes with the window.
// Usage: varnok-trend-screenshot FILE.png [GROUP]   (GROUP: index of the check group)
#include "historypicture.h"
#include "ui/app/startup.h"
#include "ui/history/trendwindow.h"

#include <QApplication>
#include <QComboBox>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: varnok-trend-screenshot FILE.png [GROUP]\n");
        return 2;
    }
    TrendWindow window;
    if (args.size() > 2)
        window.findChild<QComboBox *>(QStringLiteral("cbTrendGroup"))
            ->setCurrentIndex(args.at(2).toInt());
    window.showDraws(fixedHistory(120), engine::DrawOrder::NewestFirst);
    return savePicture(window, args.at(1), [] { return true; });
}
