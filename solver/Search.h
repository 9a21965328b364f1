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
#include <functional>
#include <vector>

namespace quillmoor::solver {

// What the searches working side by side on one position share: the positions proved
// lost, and the word that one of them has answered, which stops the others.
struct Shared {
    explicit Shared(std::size_t lostBytes) : lost(lostBytes) {}
    SharedLostSet lost;
    std::atomic<bool> answered{false};
};

class Search {
public:
    // With `shared`, the positions proved lost go to the shared set, and the search stops
    // once another has answered. A `seed` other than 0 shuffles the whole tree's choices,
    // so that searches side by side take different ways through it.
    Search(const Rules &rules, const Budget &budget, const std::atomic<bool> *cancel,
           Shared *shared = nullptr, std::uint64_t seed = 0);
    // Won: `Line()` holds the steps from the root to the win. With `proveLost`, first
    // the dead-end bound and a short whole search (a loss that a cheap bound shows is
    // proved at once); then the beam, which plays every card that fits at once and so
    // only turns rows and splits codes two stacks want (most wins are found so, fast),
    // then the whole search.
    Verdict Run(const Node &root);
    // The dead-end bound, then the whole search alone: the one way to prove a loss.
    Verdict Prove(const Node &root);
    // Only the beams of the kinds asked (bit 0 the eager one, bit 1 the other), from
    // `width` on, each pass twice as wide; then, with `thenTree`, the whole search (which
    // is left a fifth of the time). Without it, Unknown once wider passes would cost too
    // much memory, or find nothing new.
    Verdict Beams(const Node &root, unsigned kinds, std::size_t width, bool thenTree);
    const std::vector<Step> &Line() const { return line_; }
    int FewestLeft() const { return fewest_; }
    // The end of the plainest line that came nearest a win.
    const Node &Nearest() const { return nearest_; }
    std::uint64_t Positions() const { return positions_; }
    std::size_t PeakBytes() const { return std::max(lost_.PeakBytes(), beamBytes_); }
    std::size_t BeamBytes() const { return beamBytes_; }
    // On the budget's clock, since the search was made.
    double Elapsed() const;
    // The budget is spent, or the search cancelled.
    bool OutOfTime();
    // The last beams left no position out, so that no wider beam of their kinds finds
    // anything new.
    bool BeamsExhausted() const { return beamsExhausted_; }

private:
    bool RootDeadEnd(const Node &root);
    Verdict Tree(const Node &root, std::uint64_t positions, double seconds);
    bool BeamLadder(const Node &root, unsigned kinds, std::size_t width, double share);
    bool KnownLost(const Digest &d);
    void MarkLost(const Digest &d);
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
    Outcome BeamStep(BeamPass &pass, std::uint32_t at, const Step &choice);
    void BeamChild(BeamPass &pass, const BeamEntry &entry, const Step &choice, Node &child);
    std::vector<Step> LineTo(BeamPass &pass, std::uint32_t trace, const std::vector<Step> &last);
    Outcome Narrow(BeamPass &pass);
    // The plainest line from n to its end (every card played as soon as it fits, the
    // first choice at every draw), into `steps`: the cards it leaves; -1 when stopped.
    int Rollout(Node n, std::vector<Step> &steps);
    bool TryStep(const Node &n, const Step &step);
    bool ClosesForGood(const Node &n, const Step &step) const;
    bool Stopped();
    bool Cancelled() const;
    void Order(std::vector<Step> &choices);
    std::uint64_t Next();
    int Noise();

    const Rules &rules_;
    Budget budget_;
    const std::atomic<bool> *cancel_;
    Shared *shared_;
    std::uint64_t random_;
    LostSet lost_;
    std::vector<Step> line_;
    std::chrono::steady_clock::time_point wallStart_;
    double cpuStart_ = 0;
    std::uint64_t positions_ = 0;
    int fewest_ = 104;
    Node nearest_;
    bool stopped_ = false;
    bool askDeadEnd_ = false;   // the step just made fixed a pile for good
    double stopAt_ = 0;
    std::uint64_t stopPositions_ = 0;
    std::size_t beamBytes_ = 0;
    bool beamsExhausted_ = false;
    std::vector<Step> rollChoices_;
};

// The searches side by side (`budget.threads` of them): the first answer, with the
// steps of a won line that `check` has passed; the counts are over all of them.
struct SideBySide {
    Verdict verdict = Verdict::Unknown;
    std::vector<Step> line;
    int fewestLeft = 104;
    std::uint64_t positions = 0;
    std::size_t bytes = 0;   // the tables' peaks, added up
    double seconds = 0;      // the answering search's time to its answer (else the longest)
};
using LineCheck = std::function<bool(const std::vector<Step> &)>;
SideBySide SolveSideBySide(const Node &root, const Rules &rules, const Budget &budget,
                           const std::atomic<bool> *cancel, const LineCheck &check);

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
