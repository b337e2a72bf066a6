// SPDX-License-Identifier: MIT
// Draws the staking plan's window (倍投计划) of a fixed scheme over a fixed history of draws into
// a picture, for the user guide (docs/stakingplan.png), once the play and the chance of its
// busts are worked out; the same draws every time, so the picture only changes with the window.
// Usage: varnok-plan-screenshot FILE.png [DRAWS]   (DRAWS: how many draws, 300 unless given)
#include "engine/filterrun.h"
#include "historypicture.h"
#include "ui/app/startup.h"
#include "ui/history/planwindow.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: varnok-plan-screenshot FILE.png [DRAWS]\n");
        return 2;
    }
    const int draws = args.size() > 2 ? std::max(2, args.at(2).toInt()) : 300;
    // Tens digits 0-5 and units digits 0-4 kept: 30 numbers a draw.
    PlanScheme scheme;
    scheme.inputs.group(engine::Group::Decade).checked = {true, true, true, true, true, true};
    scheme.inputs.group(engine::Group::Entries).checked = {true, true, true, true, true};
    scheme.kept = static_cast<int>(engine::runFilter(scheme.inputs).survivors.size());
    PlanWindow window;
    window.showScheme(scheme, fixedHistory(draws), engine::DrawOrder::NewestFirst);
    return savePicture(window, args.at(1), [&window] { return !window.isWorking(); });
}
