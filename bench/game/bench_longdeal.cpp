// SPDX-License-Identifier: GPL-3.0-or-later
// New Game on screen (our own Xvfb) with the minimums an edited settings file may hold:
// every New Game must be over within 2 s, the highest byte included. The minimums of the
// Options dialog are timed beside them for comparison.
#include "Frmmain.h"
#include "XServer.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace quillmoor;
using namespace quillmoor::bench;

namespace {

struct Figures {
    double worstMs = 0, medianMs = 0;
    int reached = 0;
};

Figures TimeNewGames(Tfrm_Main &w, int minimum, int games) {
    GameState &s = w.State();
    s.MinDrawPile = std::uint8_t(minimum);
    std::vector<double> ms;
    Figures f;
    for (int g = 0; g < games; ++g) {
        w.Rules().Seed(std::uint64_t(1000 * minimum + g));
        QElapsedTimer t;
        t.start();
        w.Rules().NewGame();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        f.reached += s.DrawCount >= minimum;
    }
    std::sort(ms.begin(), ms.end());
    f.worstMs = ms.back();
    f.medianMs = ms[ms.size() / 2];
    return f;
}

}  // namespace

int main(int argc, char **argv) {
    XServer x;
    if (!x.Ok()) {
        std::printf("long deal benchmark: no Xvfb, nothing measured\n");
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication app(argc, argv);
    Tfrm_Main w;
    w.State().PlayerName = QStringLiteral("Bench");
    w.move(10, 10);
    w.show();
    for (int i = 0; i < 20; ++i) QApplication::processEvents();

    std::printf("%-30s %10s %10s %8s\n", "New Game, minimum", "median ms", "worst ms", "reached");
    for (const auto &[minimum, games] : {std::pair{20, 20}, std::pair{25, 20}, std::pair{30, 20},
                                         std::pair{36, 5}, std::pair{40, 5}, std::pair{44, 5},
                                         std::pair{69, 5}, std::pair{255, 3}}) {
        const Figures f = TimeNewGames(w, minimum, games);
        std::printf("%-30d %10.1f %10.1f %5d/%-3d target: worst <= 2000 ms  %s\n", minimum,
                    f.medianMs, f.worstMs, f.reached, games,
                    f.worstMs <= 2000 ? "PASS (within target)" : "FAIL (over target)");
    }
    // What one pass costs, from a minimum no deal reaches (the whole budget is dealt):
    // the budget of passes is chosen from it.
    const Figures all = TimeNewGames(w, MaxDealtDrawPile, 3);
    std::printf("one pass on screen: %.2f ms (%d passes in %.0f ms)\n",
                all.medianMs / MaxDealPasses, MaxDealPasses, all.medianMs);
    return 0;
}
