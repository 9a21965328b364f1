// SPDX-License-Identifier: GPL-3.0-or-later
#include "Search.h"

#include "DeadEnd.h"

#include <algorithm>
#include <ctime>

namespace quillmoor::solver {

namespace {

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The lost set takes what the budget leaves after the search's own small needs.
std::size_t TableBytes(const Budget &budget) {
    constexpr std::size_t reserve = std::size_t(4) << 20;
    return budget.memoryBytes > 2 * reserve ? budget.memoryBytes - reserve : budget.memoryBytes / 2;
}

// The beam's part of the time, and its first width (doubled at each pass). The whole
// tree seldom finds a win the beam missed; it is left the time to prove a small one lost.
constexpr double BeamShare = 0.8;
constexpr std::size_t FirstWidth = 2;
// Positions of the easier game the dead-end bound may try before it gives up.
constexpr int RootDeadEndEffort = 100000;
constexpr int DeadEndEffort = 300;
// The whole tree's first, short look, before the beam: where the dead-end bound proves
// a loss soon after the root, it does so at once.
constexpr std::uint64_t QuickTreePositions = 5000;

}  // namespace

Search::Search(const Rules &rules, const Budget &budget, const std::atomic<bool> *cancel, Shared *shared,
               std::uint64_t seed)
    : rules_(rules), budget_(budget), cancel_(cancel), shared_(shared), random_(seed),
      lost_(shared ? 0 : TableBytes(budget)), wallStart_(std::chrono::steady_clock::now()),
      cpuStart_(ThreadSeconds()) {}

double Search::Elapsed() const {
    if (budget_.threadTime) return ThreadSeconds() - cpuStart_;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
}

bool Search::Cancelled() const {
    return (cancel_ && cancel_->load(std::memory_order_relaxed)) ||
           (shared_ && shared_->answered.load(std::memory_order_relaxed));
}

// The cancel is looked at in every position, the clock every 256.
bool Search::Stopped() {
    if (stopped_) return true;
    if (Cancelled() || (stopPositions_ != 0 && positions_ >= stopPositions_) ||
        ((positions_ & 255) == 1 && Elapsed() >= stopAt_))
        stopped_ = true;
    return stopped_;
}

std::uint64_t Search::Next() {
    random_ ^= random_ << 13;
    random_ ^= random_ >> 7;
    random_ ^= random_ << 17;
    return random_;
}

bool Search::OutOfTime() {
    return Cancelled() || Elapsed() >= budget_.seconds ||
           (budget_.positions != 0 && positions_ >= budget_.positions);
}

bool Search::KnownLost(const Digest &d) { return shared_ ? shared_->lost.Contains(d) : lost_.Contains(d); }

void Search::MarkLost(const Digest &d) {
    if (shared_) shared_->lost.Insert(d);
    else lost_.Insert(d);
}

// The bound looks at the position as the safe plays leave it.
bool Search::RootDeadEnd(const Node &root) {
    Node settled = root;
    Step safe;
    while (FindSafePlay(settled, safe)) Play(settled, safe.pile, safe.index, safe.stack);
    if (!budget_.proveLost || settled.left == 0 || !DeadEnd(settled, rules_, RootDeadEndEffort, [this] { return Cancelled(); })) return false;
    fewest_ = std::min<int>(fewest_, settled.left);
    return true;
}

// The whole tree until `positions` (0: no such limit) or `seconds`.
Verdict Search::Tree(const Node &root, std::uint64_t positions, double seconds) {
    stopped_ = false;
    stopAt_ = seconds;
    stopPositions_ = positions;
    line_.clear();
    if (Explore(root)) return Verdict::Won;
    return stopped_ ? Verdict::Unknown : Verdict::Lost;
}

// Both kinds of beam in turn, each twice as wide as the last of its kind, until wider
// would find nothing new or cost too much, or the beam's share of the budget is spent.
bool Search::BeamLadder(const Node &root, unsigned kinds, std::size_t width, double share) {
    stopped_ = false;
    stopAt_ = budget_.seconds * share;
    stopPositions_ = std::uint64_t(double(budget_.positions) * share);
    bool done[2] = {(kinds & 1) == 0, (kinds & 2) == 0};
    bool complete[2] = {true, true};
    for (; !stopped_ && !(done[0] && done[1]); width *= 2) {
        for (int kind = 0; kind < 2 && !stopped_; ++kind) {
            if (done[kind]) continue;
            if (Beam(root, width, kind == 0, complete[kind])) return true;
            done[kind] = complete[kind] || beamBytes_ * 4 > budget_.memoryBytes;
        }
    }
    beamsExhausted_ = complete[0] && complete[1];
    return false;
}

Verdict Search::Run(const Node &root) {
    line_.clear();
    if (RootDeadEnd(root)) return Verdict::Lost;
    if (budget_.proveLost) {
        const std::uint64_t most = budget_.positions == 0 ? QuickTreePositions : std::min(QuickTreePositions, budget_.positions);
        const Verdict quick = Tree(root, positions_ + most, budget_.seconds);
        if (quick != Verdict::Unknown || Cancelled()) return quick;
    }
    return Beams(root, 3, FirstWidth, true);
}

Verdict Search::Prove(const Node &root) {
    line_.clear();
    if (RootDeadEnd(root)) return Verdict::Lost;
    return Tree(root, budget_.positions, budget_.seconds);
}

Verdict Search::Beams(const Node &root, unsigned kinds, std::size_t width, bool thenTree) {
    line_.clear();
    if (BeamLadder(root, kinds, width, thenTree ? BeamShare : 1.0)) return Verdict::Won;
    if (Cancelled() || !thenTree) return Verdict::Unknown;
    // The beam proves nothing: it leaves lines out.
    return Tree(root, budget_.positions, budget_.seconds);
}

// A draw that closes the row's pile for good (no card of its rank is left to draw) is
// where the dead-end bound can find something new.
bool Search::ClosesForGood(const Node &n, const Step &step) const {
    if (!step.draw || n.active == 0 || n.count[n.Row()] == 0) return false;
    for (int k = n.drawn; k < rules_.drawTotal; ++k)
        if (RankIndex(rules_.draws[k]) == n.Row()) return false;
    return true;
}

// A seeded search tries the choices in an order of its own: the most promising first
// half the time, then the others shuffled.
void Search::Order(std::vector<Step> &choices) {
    if (random_ == 0 || choices.size() < 2) return;
    const std::size_t keep = Next() & 1 ? 1 : 0;
    for (std::size_t i = choices.size() - 1; i > keep; --i)
        std::swap(choices[i], choices[keep + Next() % (i - keep + 1)]);
}

bool Search::TryStep(const Node &n, const Step &step) {
    Node child = n;
    Apply(child, step, rules_);
    line_.push_back(step);
    askDeadEnd_ = budget_.proveLost && ClosesForGood(n, step);
    if (Explore(child)) return true;
    line_.pop_back();
    return false;
}

// A position found lost is proved lost.
bool Search::Explore(const Node &start) {
    ++positions_;
    if (Stopped()) return false;
    const std::size_t depth = line_.size();
    Node n = start;
    Step safe;
    while (FindSafePlay(n, safe)) {
        Play(n, safe.pile, safe.index, safe.stack);
        line_.push_back(safe);
    }
    if (n.left < fewest_) fewest_ = n.left;
    if (n.left == 0) return true;
    const Digest digest = DigestOf(n, rules_);
    // The dead-end bound costs more than a position: it is asked where a draw has fixed
    // a pile for good (and at the root, once, by Run).
    const int effort = askDeadEnd_ ? DeadEndEffort : 0;
    askDeadEnd_ = false;
    if (!KnownLost(digest) && !(effort > 0 && DeadEnd(n, rules_, effort))) {
        std::vector<Step> choices;
        Choices(n, rules_, choices);
        Order(choices);
        for (const Step &choice : choices) {
            if (TryStep(n, choice)) return true;
            if (stopped_) break;
        }
        if (!stopped_) MarkLost(digest);
    }
    line_.resize(depth);
    return false;
}

}  // namespace quillmoor::solver
