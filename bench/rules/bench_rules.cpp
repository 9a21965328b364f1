// SPDX-License-Identifier: GPL-3.0-or-later
// The rules' two speed targets: one whole deal pass (shuffle and deal of 104 cards, the
// host's message processing a no-op) under 5 microseconds, and at least 1,000,000
// player actions per second on one core in random play.
#include "QuietHost.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

using namespace quillmoor;

namespace {

class BenchRules : public GameRules {
public:
    using GameRules::GameRules;
    using GameRules::Deal;
    using GameRules::Shuffle;
};

void DealPass(benchmark::State &state) {
    NullHost host;
    BenchRules rules(host);
    rules.Seed(1);
    for (auto _ : state) {
        rules.Shuffle();
        rules.Dealing = true;
        rules.Deal();
        benchmark::DoNotOptimize(rules.DrawCount);
    }
}
BENCHMARK(DealPass);

// Random clicks of every kind, a new game whenever one ends; each handler call is one
// player action.
void RandomPlay(benchmark::State &state) {
    QuietHost host;
    GameRules rules(host);
    host.Attach(rules);
    rules.Seed(2);
    rules.NewGame();
    Random random(3);
    std::int64_t actions = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            const int tag = int(random.Below(16)) + 1;
            switch (random.Below(10)) {
            case 0: case 1: rules.card_DrawpileMouseDown(MouseButton::Left); break;
            case 2: rules.btn_ShiftleftClick(); break;
            case 3: rules.mnu_UndoClick(); break;
            case 4: case 5: rules.TableMouseDown(tag > 13 ? tag - 13 : tag, MouseButton::Left); break;
            case 6: case 7: rules.CardPlaypileMouseDown(tag, MouseButton::Left); break;
            case 8: rules.LabelStackClick(tag > 8 ? tag - 8 : tag); break;
            default:
                rules.TableMouseDown(tag > 13 ? tag - 13 : tag, MouseButton::Right);
                rules.TableMouseUp(1, MouseButton::Right);
                ++actions;
                break;
            }
            ++actions;
            const bool over = rules.CardsLeft == 0 ||
                              (rules.DrawCount == 0 && rules.PlaysCount == 0 && !rules.View().UndoEnabled);
            if (over) {
                rules.mnu_NewgameClick();
                ++actions;
            }
        }
    }
    state.SetItemsProcessed(actions);
}
BENCHMARK(RandomPlay);

// Keeps each run so that the figures can be set against their targets at the end.
class TargetReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) results[run.benchmark_name()] = run;
    }
    std::map<std::string, Run> results;
};

double Microseconds(const benchmark::BenchmarkReporter::Run &run) {
    const double perUnit = benchmark::GetTimeUnitMultiplier(run.time_unit);   // units per second
    return run.GetAdjustedRealTime() / perUnit * 1e6;
}

}  // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (auto it = reporter.results.find("DealPass"); it != reporter.results.end()) {
        const double us = Microseconds(it->second);
        std::printf("Deal pass (shuffle and deal of 104 cards): %.2f us, target under 5 us: %s\n", us,
                    us < 5.0 ? "PASS, within target" : "FAIL, outside target");
    }
    if (auto it = reporter.results.find("RandomPlay"); it != reporter.results.end()) {
        const double rate = it->second.counters.at("items_per_second").value;
        std::printf("Random play: %.0f player actions per second, target at least 1,000,000: %s\n", rate,
                    rate >= 1e6 ? "PASS, within target" : "FAIL, outside target");
    }
    return 0;
}
