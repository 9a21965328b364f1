// SPDX-License-Identifier: GPL-3.0-or-later
// "Deal Winnable Games Only" on the real solver, offscreen: New Game (F2) to a dealt
// winnable game, after the player has played the game before it for 10 s, against an
// ordinary New Game after as much play. Target: the median within twice the ordinary one's. Times are on
// the clock, from the command to the dealt game.
#include "BenchStart.h"
#include "Frmmain.h"
#include "Solver.h"
#include "WinnableDeals.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace quillmoor;

namespace {

constexpr int Rounds = 10;
constexpr int PlayMs = 10000;

double Ms(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

double Median(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// The player plays for `ms`: a card drawn every second, the window busy as in play.
void Play(Tfrm_Main &w, int ms) {
    QElapsedTimer t;
    t.start();
    qint64 next = 1000;
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (t.elapsed() >= next && w.State().DrawCount > 0) {
            w.Rules().card_DrawpileMouseDown(MouseButton::Left);
            next += 1000;
        }
    }
}

double TimedNewGame(Tfrm_Main &w) {
    QElapsedTimer t;
    t.start();
    w.Menu.mnu_Newgame->trigger();   // what F2 does
    return Ms(t);
}

}  // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    Tfrm_Main w(bench::BenchServices(dir));
    bench::StartAsBench(w);

    // Both kinds of New Game come after the same 10 s of play, so that neither is timed on
    // a warmer machine than the other.
    std::vector<double> ordinary, winnable;
    for (int round = 0; round < Rounds; ++round) {
        Play(w, PlayMs);
        ordinary.push_back(TimedNewGame(w));
    }

    w.SolveMenu.mnu_WinnableOnly->trigger();
    TimedNewGame(w);   // the first may wait for the search, which started just now
    int waited = 0;
    int unsolved = 0;
    for (int round = 0; round < Rounds; ++round) {
        Play(w, PlayMs);
        waited += !w.Winnable().Ready();
        winnable.push_back(TimedNewGame(w));
        // The dealt game, searched again: the solver wins it with the order known.
        solver::Budget budget;
        budget.seconds = 10;
        budget.proveLost = false;
        solver::Seen seen;
        seen.shiftVisible = false;
        if (solver::Solve(w.State(), seen, budget).verdict != solver::Verdict::Won) ++unsolved;
    }
    const double base = Median(ordinary);
    const double median = Median(winnable);
    std::printf("Ordinary New Game after %d s of play, command to dealt game: median %.1f ms of %d\n",
                PlayMs / 1000, base, Rounds);
    std::printf("Winnable New Game after %d s of play: median %.1f ms of %d (worst %.1f ms, %d "
                "waited for the search; %llu deal numbers tried), target within 2x the "
                "ordinary (%.1f ms): %s\n",
                PlayMs / 1000, median, Rounds, *std::max_element(winnable.begin(), winnable.end()),
                waited, static_cast<unsigned long long>(w.Winnable().Tried()), 2 * base,
                median <= 2 * base ? "PASS, within target" : "FAIL, outside target");
    std::printf("Winnable deals the solver won again within 10 s: %d of %d\n", Rounds - unsolved,
                Rounds);
    w.EndProgram();
    return 0;
}
