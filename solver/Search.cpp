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

// The eager pass's part of the time.
constexpr double EagerShare = 0.5;
// Positions of the easier game the dead-end bound may try before it gives up.
constexpr int RootDeadEndEffort = 10000;
constexpr int DeadEndEffort = 300;

}  // namespace

Search::Search(const Rules &rules, const Budget &budget, const std::atomic<bool> *cancel)
    : rules_(rules), budget_(budget), cancel_(cancel), lost_(TableBytes(budget)),
      wallStart_(std::chrono::steady_clock::now()), cpuStart_(ThreadSeconds()) {}

double Search::Elapsed() const {
    if (budget_.threadTime) return ThreadSeconds() - cpuStart_;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
}

// The cancel is looked at in every position, the clock every 256.
bool Search::Stopped() {
    if (stopped_) return true;
    if ((cancel_ && cancel_->load(std::memory_order_relaxed)) ||
        (budget_.positions != 0 && positions_ >= stopPositions_) ||
        ((positions_ & 255) == 1 && Elapsed() >= stopAt_))
        stopped_ = true;
    return stopped_;
}

// The eager pass looks first at the lines that leave its first choice in few places
// (0, 1, 2 ... other choices anywhere in the line), so that a wrong turn early in the
// game costs no more than one late; each round's positions are told apart by the slack
// they had left.
Verdict Search::Run(const Node &root) {
    line_.clear();
    Node settled = root;   // the bound looks at the position as the safe plays leave it
    Step safe;
    while (FindSafePlay(settled, safe)) Play(settled, safe.pile, safe.index, safe.stack);
    if (budget_.proveLost && settled.left != 0 && DeadEnd(settled, rules_, RootDeadEndEffort)) {
        fewest_ = std::min<int>(fewest_, settled.left);
        return Verdict::Lost;
    }
    eager_ = true;
    stopAt_ = budget_.seconds * EagerShare;
    stopPositions_ = std::uint64_t(double(budget_.positions) * EagerShare);
    for (slack_ = 0; !stopped_; ++slack_) {
        narrowed_ = false;
        if (Explore(root, slack_)) return Verdict::Won;
        lost_.Clear();
        if (!narrowed_) break;   // the whole eager tree was seen
    }
    if (cancel_ && cancel_->load()) return Verdict::Unknown;
    // The eager pass proves nothing: its lost positions are lost only to eager play.
    eager_ = false;
    stopped_ = false;
    stopAt_ = budget_.seconds;
    stopPositions_ = budget_.positions;
    if (Explore(root, -1)) return Verdict::Won;
    return stopped_ ? Verdict::Unknown : Verdict::Lost;
}

// A draw that closes the row's pile for good (no card of its rank is left to draw) is
// where the dead-end bound can find something new.
bool Search::ClosesForGood(const Node &n, const Step &step) const {
    if (!step.draw || n.active == 0 || n.count[n.Row()] == 0) return false;
    for (int k = n.drawn; k < rules_.drawTotal; ++k)
        if (RankIndex(rules_.draws[k]) == n.Row()) return false;
    return true;
}

bool Search::TryStep(const Node &n, const Step &step, int slack) {
    Node child = n;
    Apply(child, step, rules_);
    line_.push_back(step);
    askDeadEnd_ = !eager_ && budget_.proveLost && ClosesForGood(n, step);
    if (Explore(child, slack)) return true;
    line_.pop_back();
    return false;
}

// `slack` < 0: the whole tree, and a position found lost is proved lost.
bool Search::Explore(const Node &start, int slack) {
    ++positions_;
    if (Stopped()) return false;
    const std::size_t depth = line_.size();
    Node n = start;
    Step safe;
    while (FindSafePlay(n, safe) || (eager_ && FindPlay(n, safe))) {
        Play(n, safe.pile, safe.index, safe.stack);
        line_.push_back(safe);
    }
    if (n.left < fewest_) fewest_ = n.left;
    if (n.left == 0) return true;
    Digest digest = DigestOf(n, rules_);
    if (slack >= 0) digest.a += std::uint64_t(slack + 1) * 0x9E3779B97F4A7C15ull;
    // The dead-end bound costs more than a position: it is asked where a draw has fixed
    // a pile for good (and at the root, once, by Run).
    const int effort = askDeadEnd_ ? DeadEndEffort : 0;
    askDeadEnd_ = false;
    if (!lost_.Contains(digest) && !(effort > 0 && DeadEnd(n, rules_, effort))) {
        std::vector<Step> choices;
        Choices(n, rules_, choices, eager_);
        for (std::size_t i = 0; i < choices.size(); ++i) {
            const int cost = int(i);
            if (slack >= 0 && cost > slack) {
                narrowed_ = true;
                break;
            }
            if (TryStep(n, choices[i], slack < 0 ? slack : slack - cost)) return true;
            if (stopped_) break;
        }
        if (!stopped_) lost_.Insert(digest);
    }
    line_.resize(depth);
    return false;
}

}  // namespace quillmoor::solver
