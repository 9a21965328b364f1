// SPDX-License-Identifier: GPL-3.0-or-later
#include "WinnableDeals.h"

#include "Random.h"
#include "SolverEngine.h"

#include <QRandomGenerator>

#include <limits>

namespace quillmoor {

namespace {

bool operator==(const solver::DealOptions &a, const solver::DealOptions &b) {
    return a.level == b.level && a.drawTop == b.drawTop && a.minimum == b.minimum;
}

// What a search gives back: the number won (0: none, the search was stopped) and how
// many numbers it tried.
struct Outcome {
    std::uint32_t number = 0;
    std::uint64_t tried = 0;
};

}  // namespace

TWinnableDeals::TWinnableDeals(std::shared_ptr<SolverEngine> engine, QObject *parent)
    : QObject(parent), engine_(std::move(engine)) {}

TWinnableDeals::~TWinnableDeals() { task_.Cancel(); }

void TWinnableDeals::Want(bool on, const solver::DealOptions &options) {
    if (stopped_) return;
    const bool same = wanted_ && options == options_;
    wanted_ = on;
    options_ = options;
    if (!on || !same) {
        task_.Cancel();
        found_ = 0;
    }
    if (on && !found_ && !task_.Running()) Search();
}

std::uint32_t TWinnableDeals::Take() {
    const std::uint32_t number = found_;
    found_ = 0;
    return number;
}

void TWinnableDeals::Stop() {
    stopped_ = true;
    wanted_ = false;
    task_.Cancel();
    found_ = 0;
    emit Changed();
}

// The numbers come from a generator of the search's own, so that the deals of a player
// who never asks for winnable ones are drawn exactly as before.
void TWinnableDeals::Search() {
    const std::uint64_t seed = QRandomGenerator::global()->generate64();
    task_.Start<Outcome>(
        [engine = engine_, options = options_, seed](const SolverTask::Cancel_t &cancel) {
            Random random(seed);
            solver::Budget budget;
            budget.seconds = TrySeconds;
            budget.proveLost = false;   // only a win is wanted: a loss is just another miss
            solver::Seen seen;
            seen.shiftVisible = false;  // a fresh deal spreads no pile
            Outcome outcome;
            constexpr std::uint32_t largest = std::numeric_limits<std::uint32_t>::max();
            while (!cancel) {
                const std::uint32_t number = 1 + std::uint32_t(random.Below(largest));
                ++outcome.tried;
                const GameState deal = solver::DealNumbered(number, options);
                const solver::Result result = engine->Solve(deal, seen, budget, &cancel);
                if (result.verdict == solver::Verdict::Won) {
                    outcome.number = number;
                    break;
                }
            }
            return outcome;
        },
        [this](const Outcome &outcome) {
            tried_ += outcome.tried;
            found_ = outcome.number;
            // No number: the search failed (out of memory); it goes on with fresh ones.
            if (found_ == 0) return Search();
            emit Changed();
        });
}

}  // namespace quillmoor
