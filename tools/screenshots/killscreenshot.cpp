// SPDX-License-Identifier: MIT
// Draws the kill rules' window (杀号规律) of a fixed history of draws into a picture, for the user
// guide (docs/killrules.png), once the luck of the best rule is worked out; the same draws every
// time, so the picture only changes with the window.
// Usage: varnok-kill-screenshot FILE.png [DRAWS]   (DRAWS: how many draws, 300 unless given)
#include "historypicture.h"
#include "ui/app/startup.h"
#include "ui/history/killrulewindow.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: varnok-kill-screenshot FILE.png [DRAWS]\n");
        return 2;
    }
    const int draws = args.size() > 2 ? std::max(2, args.at(2).toInt()) : 300;
    KillRuleWindow window;
    window.showDraws(fixedHistory(draws), engine::DrawOrder::NewestFirst);
    return savePicture(window, args.at(1), [&window] { return !window.isWorking(); });
}
