// SPDX-License-Identifier: GPL-3.0-or-later
// The solver as the window calls it: from a worker thread, on a copy of the game. The
// program uses the real search; window tests put a double of their own in its place.
#pragma once

#include "Solver.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace quillmoor {

class SolverEngine {
public:
    virtual ~SolverEngine() = default;
    // Each may be called from any thread, several at once; each returns soon after
    // `cancel` is set.
    virtual solver::Result Solve(const GameState &position, const solver::Seen &seen,
                                 const solver::Budget &budget,
                                 const std::atomic<bool> *cancel) = 0;
    virtual solver::Hint FairHint(const GameState &position, const solver::Seen &seen,
                                  std::uint64_t seed, double seconds,
                                  const std::atomic<bool> *cancel) = 0;
    virtual solver::Odds EstimateOdds(const GameState &position, std::uint8_t level, bool drawTop,
                                      const solver::Seen &seen, std::uint64_t seed,
                                      double seconds, const std::atomic<bool> *cancel) = 0;
    // The four settings of level and drawn card, `seconds` for them all. Unless an engine
    // knows better, one setting after the other, each with a quarter of the time.
    virtual solver::OddsTable EstimateOddsTable(const GameState &position, const solver::Seen &seen,
                                                std::uint64_t seed, double seconds,
                                                const std::atomic<bool> *cancel);
};

// The search of the solver library.
std::shared_ptr<SolverEngine> MakeSolverEngine();

}  // namespace quillmoor
