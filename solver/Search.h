// SPDX-License-Identifier: GPL-3.0-or-later
// The known-order search: depth first over the compact position, with the positions
// proved lost remembered, the plays that cannot be wrong made at once, and the row's
// turn chosen only at the draw that closes it.
#pragma once

#include "LostSet.h"
#include "Node.h"
#include "Solver.h"

#include <atomic>
#include <chrono>
#include <vector>

namespace quillmoor::solver {

class Search {
public:
    Search(const Rules &rules, const Budget &budget, const std::atomic<bool> *cancel);
    // Won: `Line()` holds the steps from the root to the win. First an eager pass, which
    // plays every card that fits at once and so only turns rows and splits codes two
    // stacks want (most wins are found so, fast), then the whole search.
    Verdict Run(const Node &root);
    const std::vector<Step> &Line() const { return line_; }
    int FewestLeft() const { return fewest_; }
    std::uint64_t Positions() const { return positions_; }
    std::size_t PeakBytes() const { return lost_.PeakBytes(); }

private:
    bool Explore(const Node &n, int slack);
    bool TryStep(const Node &n, const Step &step, int slack);
    bool ClosesForGood(const Node &n, const Step &step) const;
    bool Stopped();
    double Elapsed() const;

    const Rules &rules_;
    Budget budget_;
    const std::atomic<bool> *cancel_;
    LostSet lost_;
    std::vector<Step> line_;
    std::chrono::steady_clock::time_point wallStart_;
    double cpuStart_ = 0;
    std::uint64_t positions_ = 0;
    int fewest_ = 104;
    bool stopped_ = false;
    bool eager_ = false;
    int slack_ = 0;
    bool narrowed_ = false;
    bool askDeadEnd_ = false;   // this round left out a choice for want of slack
    double stopAt_ = 0;
    std::uint64_t stopPositions_ = 0;
};

Digest DigestOf(const Node &n, const Rules &rules);
// A play that no line can do better without: the only stack that will ever take the
// card, or one of two stacks that both need it while both copies are in reach.
bool FindSafePlay(const Node &n, Step &step);
// The search's choices at a position without a safe play, most promising first.
// With `eager`, the plays that fit are left out: the caller has made them. With
// `rowNow`, a draw turns the row at once instead of leaving its turn open, as a hint's
// first step must.
void Choices(const Node &n, const Rules &rules, std::vector<Step> &out, bool eager = false,
             bool rowNow = false);
// Any play that fits, for the eager pass.
bool FindPlay(const Node &n, Step &step);
void Apply(Node &n, const Step &step, const Rules &rules);
// Whether the Shift panel is offered at the position: as seen, or as the state implies.
bool ShiftOffered(const GameState &position, const Seen &seen);

}  // namespace quillmoor::solver
