// SPDX-License-Identifier: GPL-3.0-or-later
// The window's solver commands on the real solver, offscreen, against their targets:
// Hint marks its move within 150 ms of the command, Odds shows all four settings within
// 1 s, and a running search is stopped, its worker joined, within 50 ms (what New Game,
// Replay, New Player and Exit wait for); and how long the window takes to answer an
// event while "Can This Deal Be Won?" searches on every core, beside the same with no
// search running. Times are on the clock, from the command to what the player sees.
#include "BenchStart.h"
#include "Frmmain.h"
#include "FrmmainSolve.h"
#include "HintMark.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace quillmoor;

namespace {

constexpr int Deals = 20;
constexpr int HintsPerDeal = 10;

double Ms(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

// Waits, processing messages, until `done`; the milliseconds it took.
template <class F>
double Until(F done) {
    QElapsedTimer t;
    t.start();
    while (!done()) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    return Ms(t);
}

// The time from posting an event to the window's thread until it is handled.
double EventDelay() {
    bool handled = false;
    QElapsedTimer t;
    t.start();
    QTimer::singleShot(0, [&handled] { handled = true; });
    while (!handled) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    return Ms(t);
}

void Report(const char *what, std::vector<double> ms, double target) {
    std::sort(ms.begin(), ms.end());
    const double worst = ms.back();
    std::printf("%s: median %.1f ms, worst %.1f ms of %zu, target under %.0f ms: %s\n", what,
                ms[ms.size() / 2], worst, ms.size(), target,
                worst < target ? "PASS, within target" : "FAIL, outside target");
}

}  // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    Tfrm_Main w(bench::BenchServices(dir));
    bench::StartAsBench(w);
    TSolveCommands &solve = w.Solve();

    std::vector<double> hints, odds, idle;
    std::vector<double> cancels[2], busy[2];   // one search, then one on every core
    for (std::uint32_t deal = 1; deal <= Deals; ++deal) {
        w.Rules().SelectDealClick(deal);
        for (int i = 0; i < HintsPerDeal && w.State().DrawCount > 0; ++i) {
            QElapsedTimer t;
            t.start();
            w.SolveMenu.mnu_Hint->trigger();
            Until([&] { return solve.Mark->Marking(); });
            hints.push_back(Ms(t));
            w.Rules().card_DrawpileMouseDown(MouseButton::Left);
        }
        if (deal % 2 == 0) {
            QElapsedTimer t;
            t.start();
            w.SolveMenu.mnu_Odds->trigger();
            Until([&] { return !solve.Searching(); });
            odds.push_back(Ms(t));
        }
        for (int i = 0; i < 20; ++i) idle.push_back(EventDelay());
        // A search given time to get deep into the deal, then stopped.
        for (int every = 0; every < 2; ++every) {
            solve.SolveThreads = every ? 0 : 1;
            w.SolveMenu.mnu_CanWin->trigger();
            QElapsedTimer deep;
            deep.start();
            while (deep.elapsed() < 100 + 10 * int(deal) && solve.Searching()) busy[every].push_back(EventDelay());
            if (!solve.Searching()) continue;   // answered already: nothing to stop
            QElapsedTimer t;
            t.start();
            solve.CancelSearches();
            cancels[every].push_back(Ms(t));
        }
    }
    Report("Hint, command to mark", hints, 150);
    Report("Odds of four settings, command to table", odds, 1000);
    Report("An event to the window, no search running", idle, 50);
    const char *how[2] = {"one search", "a search on every core"};
    for (int every = 0; every < 2; ++every) {
        const std::string what = std::string("An event to the window while ") + how[every] + " runs";
        if (!busy[every].empty()) Report(what.c_str(), busy[every], 50);
        const std::string stop = std::string("Stopping ") + how[every] + ", worker joined";
        if (cancels[every].empty()) std::printf("%s: every search answered before it could be stopped\n", stop.c_str());
        else Report(stop.c_str(), cancels[every], 50);
    }
    w.EndProgram();
    return 0;
}
