// SPDX-License-Identifier: GPL-3.0-or-later
// The main window under a real X server (our own Xvfb), against a bare Qt Widgets
// program of the same shape built here:
//  - start-up, from exec to the player dialog being mapped, plain and with
//    XDG_CURRENT_DESKTOP=GNOME (target: at most 1.3 times the bare program's);
//  - one deal pass on screen against 104 bare repaint-and-process steps of one card
//    widget (target: at most 2 times);
//  - resident memory after the first deal, beside the bare program's.
#include "Carddeck.h"
#include "Frmmain.h"
#include "XServer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <thread>

using namespace quillmoor;
using namespace quillmoor::bench;

namespace {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];   // -1: nothing was measured
}

void verdict(const char *what, double ours, double bare, double target, const char *unit) {
    const double ratio = bare > 0 ? ours / bare : 0;
    std::printf("%-34s ours %8.1f %s  bare %8.1f %s  ratio %.2f  target <= %.1f  %s\n", what,
                ours, unit, bare, unit, ratio, target,
                ratio > 0 && ratio <= target ? "PASS (within target)" : "FAIL (over target)");
}

// One start: from exec to the window named `title` being mapped, in ms (-1 when it
// never maps).
double startUpOnce(const std::vector<std::string> &argv, const std::string &title,
                   const std::vector<std::string> &env) {
    MapWaiter waiter;
    const auto start = Clock::now();
    const pid_t pid = Spawn(argv, env);
    const auto mapped = waiter.WaitFor(title, 30000);
    Stop(pid);
    if (mapped == Clock::time_point{}) return -1;
    return std::chrono::duration<double, std::milli>(mapped - start).count();
}

struct Contender {
    std::vector<std::string> argv;
    std::string title;
    std::vector<double> ms;
};

// The programs take turns, run by run, so that a change in the machine's load during
// the measurement falls on all of them alike; the first round only warms the caches
// (files, fonts). Each gets the median of its runs.
void startUpRounds(std::vector<Contender> &all, const std::vector<std::string> &env) {
    constexpr int Rounds = 16;
    for (int round = 0; round <= Rounds; ++round)
        for (Contender &c : all) {
            const double ms = startUpOnce(c.argv, c.title, env);
            if (round > 0 && ms >= 0) c.ms.push_back(ms);
        }
}

struct Programs {
    QTemporaryDir dir;
    std::string game, bare = QUILLMOOR_BARE;
    Programs() {
        const QString copy = dir.path() + "/quillmoor";
        QFile::copy(QUILLMOOR_PROGRAM, copy);
        game = copy.toStdString();
        QFile ini(dir.path() + "/quillmoor.INI");
        if (ini.open(QIODevice::WriteOnly)) ini.write("[Settings]\r\nPrevious0=Bench\r\n");
    }
};

void startUpFigures(const Programs &p) {
    const std::vector<std::string> xcb = {"QT_QPA_PLATFORM=xcb", "XDG_CURRENT_DESKTOP="};
    std::vector<std::string> gnome = xcb;
    gnome[1] = "XDG_CURRENT_DESKTOP=GNOME";
    for (const auto &[label, env] : {std::pair{"start-up to player dialog", xcb},
                                     std::pair{"start-up to player dialog (GNOME)", gnome}}) {
        std::vector<Contender> all = {{{p.game}, "Enter Player Name", {}},
                                      {{p.bare}, "Bare Dialog", {}},
                                      {{p.bare, "--textless"}, "Bare Dialog", {}}};
        startUpRounds(all, env);
        const double ours = median(all[0].ms), bare = median(all[1].ms),
                     textless = median(all[2].ms);
        verdict(label, ours, bare, 1.3, "ms");
        // The same with a dialog that loads no font before it shows, for comparison.
        std::printf("%-34s ours %8.1f ms  bare textless dialog %8.1f ms  ratio %.2f\n", "",
                    ours, textless, textless > 0 ? ours / textless : 0);
    }
}

void memoryFigures(const Programs &p) {
    const std::vector<std::string> env = {"QT_QPA_PLATFORM=xcb", "XDG_CURRENT_DESKTOP="};
    long ours = -1, bare = -1;
    {
        MapWaiter waiter;
        const pid_t pid = Spawn({p.game}, env);
        if (waiter.WaitFor("Enter Player Name", 30000) != Clock::time_point{}) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if (std::system("xdotool key Return") != 0) std::printf("xdotool failed\n");
            if (waiter.WaitFor("Quillmoor - Bench", 30000) != Clock::time_point{}) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1000));
                ours = ResidentKb(pid);
            }
        }
        Stop(pid);
    }
    {
        MapWaiter waiter;
        const pid_t pid = Spawn({p.bare, "--deal"}, env);
        if (waiter.WaitFor("Bare", 30000) != Clock::time_point{}) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1000));
            bare = ResidentKb(pid);
        }
        Stop(pid);
    }
    std::printf("%-34s ours %8ld kB  bare %8ld kB  ratio %.2f (printed, no target)\n",
                "resident memory after first deal", ours, bare, bare > 0 ? double(ours) / bare : 0);
}

double dealNs = 0, bareNs = 0;

void settle() {
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// One pass: the table turned face down, the 104 cards dealt one by one, each painted.
void BM_DealPassOnScreen(benchmark::State &state) {
    Tfrm_Main w;
    w.move(10, 10);
    w.show();
    settle();
    std::vector<double> ns;
    for (auto _ : state) {
        const auto t = Clock::now();
        w.Rules().NewGame();
        ns.push_back(std::chrono::duration<double, std::nano>(Clock::now() - t).count());
    }
    dealNs = median(ns);
    state.counters["median_ms"] = dealNs / 1e6;
}

void BM_Bare104RepaintSteps(benchmark::State &state) {
    QWidget top;
    top.setFixedSize(634, 435);
    auto *card = new TCarddeck(&top);
    card->move(100, 100);
    top.move(10, 10);
    top.show();
    settle();
    std::vector<double> ns;
    for (auto _ : state) {
        const auto t = Clock::now();
        for (int k = 1; k <= 104; ++k) {
            card->setCardNum(TCardNum((k - 1) % 52 + 1));
            card->repaint();
            QApplication::processEvents();
        }
        ns.push_back(std::chrono::duration<double, std::nano>(Clock::now() - t).count());
    }
    bareNs = median(ns);
    state.counters["median_ms"] = bareNs / 1e6;
}

}  // namespace

int main(int argc, char **argv) {
    XServer x;
    if (!x.Ok()) {
        std::printf("window benchmarks: no Xvfb, nothing measured\n");
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("XDG_CURRENT_DESKTOP");
    {
        Programs programs;
        startUpFigures(programs);
        memoryFigures(programs);
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("DealPassOnScreen", BM_DealPassOnScreen)->Iterations(30)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Bare104RepaintSteps", BM_Bare104RepaintSteps)->Iterations(30)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    verdict("deal pass vs 104 bare steps", dealNs / 1e6, bareNs / 1e6, 2.0, "ms");
    benchmark::Shutdown();
    return 0;
}
