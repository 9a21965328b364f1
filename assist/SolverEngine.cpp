// SPDX-License-Identifier: GPL-3.0-or-later
#include "SolverEngine.h"

namespace quillmoor {

// Joins the engine interface to the solver library. The base class builds an odds table from
// single EstimateOdds calls, so an engine that supplies only those still has one; LibrarySolver
// replaces that with the library's own table and forwards the other calls unchanged. Callers get
// it from MakeSolverEngine as a shared pointer to the interface.
solver::OddsTable SolverEngine::EstimateOddsTable(const GameState &position, const solver::Seen &seen,
                                                 std::uint64_t seed, double seconds,
                                                 const std::atomic<bool> *cancel) {
    // With 8 seconds each setting gets 2, and time one leaves unused is not passed on. The flag is
    // read before each setting; a null one means no cancelling.
    solver::OddsTable table;
    for (std::uint8_t level : {std::uint8_t(1), std::uint8_t(2)})
        for (bool drawTop : {false, true})
            if (!(cancel && cancel->load()))
                table.At(level, drawTop) = EstimateOdds(position, level, drawTop, seen, seed, seconds / 4, cancel);
    // After a cancel, settings not reached keep the values the table was constructed with.
    return table;
}

namespace {

class LibrarySolver : public SolverEngine {
public:
    solver::Result Solve(const GameState &position, const solver::Seen &seen,
                         const solver::Budget &budget, const std::atomic<bool> *cancel) override {
        return solver::Solve(position, seen, budget, cancel);
    }
    solver::Hint FairHint(const GameState &position, const solver::Seen &seen, std::uint64_t seed,
                          double seconds, const std::atomic<bool> *cancel) override {
        return solver::FairHint(position, seen, seed, seconds, cancel);
    }
    solver::Odds EstimateOdds(const GameState &position, std::uint8_t level, bool drawTop,
                              const solver::Seen &seen, std::uint64_t seed, double seconds,
                              const std::atomic<bool> *cancel) override {
        return solver::EstimateOdds(position, level, drawTop, seen, seed, seconds, cancel);
    }
    // The same orders for every setting, on every core.
    solver::OddsTable EstimateOddsTable(const GameState &position, const solver::Seen &seen,
                                        std::uint64_t seed, double seconds,
                                        const std::atomic<bool> *cancel) override {
        // Gets the whole time, not a quarter per setting.
        return solver::EstimateOddsTable(position, seen, seed, seconds, cancel);
    }
};

}  // namespace

std::shared_ptr<SolverEngine> MakeSolverEngine() { return std::make_shared<LibrarySolver>(); }

}  // namespace quillmoor
