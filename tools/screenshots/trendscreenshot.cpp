// SPDX-License-Identifier: MIT
// Draws the trend chart window of a fixed history of draws into a picture, for the user guide
// (docs/trend-chart.png); the same draws every time, so the picture only changes with the window.
// Usage: varnok-trend-screenshot FILE.png [GROUP]   (GROUP: index of the check group)
#include "ui/app/startup.h"
#include "ui/history/trendwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPixmap>
#include <QStringList>
#include <QWindow>

#include <cstdio>
#include <random>

namespace {

// 120 draws newest first, named as a results page names them.
QString history()
{
    std::mt19937 random(346);
    QStringList lines;
    for (int issue = 2026346; issue > 2026346 - 120; --issue) {
        QString digits;
        for (int i = 0; i < 5; ++i)
            digits += QChar(static_cast<char16_t>(u'0' + random() % 10));
        lines << QStringLiteral("第%1期 %2").arg(issue).arg(digits);
    }
    return lines.join(u'\n');
}

} // namespace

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
    window.showDraws(history(), engine::DrawOrder::NewestFirst);

    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1500) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        if (window.windowHandle() && window.windowHandle()->isExposed() && clock.elapsed() > 600)
            break;
    }
    if (!window.grab().save(args.at(1), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args.at(1)));
        return 1;
    }
    return 0;
}
