// SPDX-License-Identifier: GPL-3.0-or-later
#include "SolverEngine.h"

namespace quillmoor {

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
};

}  // namespace

std::shared_ptr<SolverEngine> MakeSolverEngine() { return std::make_shared<LibrarySolver>(); }

}  // namespace quillmoor
