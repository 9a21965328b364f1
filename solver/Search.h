// SPDX-License-Identifier: GPL-3.0-or-later
// The known-order search: depth first over the compact position, with the positions
// proved lost remembered, the plays that cannot be wrong made at once, and the row's
// turn chosen only once it matters; before it, a beam that follows many lines at once.
#pragma once

#include "LostSet.h"
#include "Node.h"
#include "Solver.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <vector>

namespace quillmoor::solver {

class Search {
public:
    Search(const Rules &rules, const Budget &budget, const std::atomic<bool> *cancel);
    // Won: `Line()` holds the steps from the root to the win. First the beam, which plays
    // every card that fits at once and so only turns rows and splits codes two stacks
    // want (most wins are found so, fast), then the whole search.
    Verdict Run(const Node &root);
    const std::vector<Step> &Line() const { return line_; }
    int FewestLeft() const { return fewest_; }
    std::uint64_t Positions() const { return positions_; }
    std::size_t PeakBytes() const { return std::max(lost_.PeakBytes(), beamBytes_); }

private:
    bool Explore(const Node &n);
    // One pass of the beam, keeping the `width` most promising positions after each
    // draw; `eager`: every card that fits is played at once. `complete`: no position was
    // left out, so a wider beam of the kind finds nothing new.
    bool Beam(const Node &root, std::size_t width, bool eager, bool &complete);
    struct BeamEntry;
    struct BeamCandidate;
    struct BeamPass;
    enum class Outcome : std::uint8_t { Open, Won, Stopped };
    Outcome BeamLayer(BeamPass &pass);
    Outcome BeamStep(BeamPass &pass, const BeamEntry &entry, const Step &choice);
    void Narrow(BeamPass &pass);
    // The plainest line from n to its end (every card played as soon as it fits, the
    // first choice at every draw), into `steps`: the cards it leaves; -1 when stopped.
    int Rollout(Node n, std::vector<Step> &steps);
    bool TryStep(const Node &n, const Step &step);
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
    bool askDeadEnd_ = false;   // the step just made fixed a pile for good
    double stopAt_ = 0;
    std::uint64_t stopPositions_ = 0;
    std::size_t beamBytes_ = 0;
    std::vector<Step> rollChoices_;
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
// Without a safe play: a code that must go now to one of two places (one copy and both
// stacks need it, or one stack needs it and both copies are in reach), both ways.
bool FindSplit(const Node &n, Step (&split)[2]);
// A safe play, else any play that fits; with `stopAtSplit`, none while a code must go one
// of two ways (FindSplit).
bool FindEagerPlay(const Node &n, Step &step, bool stopAtSplit);
void Apply(Node &n, const Step &step, const Rules &rules);
// Whether the Shift panel is offered at the position: as seen, or as the state implies.
bool ShiftOffered(const GameState &position, const Seen &seen);

}  // namespace quillmoor::solver
