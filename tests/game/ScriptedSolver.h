// SPDX-License-Identifier: GPL-3.0-or-later
// A solver double for the window's tests: each search gives the answer a test sets, or,
// with `Block`, runs until it is cancelled. It notes what it was asked and whether each
// search has returned, so that a test can tell a cancelled search was waited for.
#pragma once

#include "SolverEngine.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quillmoor::test {

class ScriptedSolver : public SolverEngine {
public:
    // Set before the searches start.
    bool Block = false;
    solver::Result SolveAnswer;
    // When set, the answer to each Solve in place of SolveAnswer (called on the worker).
    std::function<solver::Result(const GameState &position)> SolveRule;
    solver::Hint HintAnswer;
    std::function<solver::Odds(std::uint8_t level, bool drawTop)> OddsAnswer = [](std::uint8_t, bool) {
        return solver::Odds{};
    };

    // What came back.
    std::atomic<int> Running{0};   // searches that have not returned yet
    std::atomic<int> Cancelled{0};   // searches that returned because they were cancelled

    std::vector<solver::Seen> HintsSeen() {
        std::lock_guard lock(mutex_);
        return hintsSeen_;
    }
    std::vector<GameState> SolvesAsked() {
        std::lock_guard lock(mutex_);
        return solvesAsked_;
    }

    solver::Result Solve(const GameState &position, const solver::Seen &, const solver::Budget &,
                         const std::atomic<bool> *cancel) override {
        {
            std::lock_guard lock(mutex_);
            solvesAsked_.push_back(position);
        }
        return Search(cancel, SolveRule ? SolveRule(position) : SolveAnswer);
    }
    solver::Hint FairHint(const GameState &, const solver::Seen &seen, std::uint64_t, double,
                          const std::atomic<bool> *cancel) override {
        {
            std::lock_guard lock(mutex_);
            hintsSeen_.push_back(seen);
        }
        return Search(cancel, HintAnswer);
    }
    solver::Odds EstimateOdds(const GameState &, std::uint8_t level, bool drawTop,
                              const solver::Seen &, std::uint64_t, double,
                              const std::atomic<bool> *cancel) override {
        return Search(cancel, OddsAnswer(level, drawTop));
    }

private:
    // A blocked search winds down for a while after its cancel, as a deep search would:
    // a window that did not wait for it would find it still running.
    template <class R>
    R Search(const std::atomic<bool> *cancel, R answer) {
        ++Running;
        if (Block) {
            while (!cancel->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ++Cancelled;
            answer = R{};
        }
        --Running;
        return answer;
    }

    std::mutex mutex_;
    std::vector<solver::Seen> hintsSeen_;
    std::vector<GameState> solvesAsked_;
};

}  // namespace quillmoor::test
