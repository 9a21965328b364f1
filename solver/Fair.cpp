// SPDX-License-Identifier: GPL-3.0-or-later
// The fair hint and the odds: the draw pile's cards are known (a peek shows every other
// card), their order is not, so each answer is a vote over sampled orders of the unseen
// cards, the known-order search judging each.
#include "Search.h"

#include "Random.h"

#include <algorithm>
#include <chrono>

namespace quillmoor::solver {

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Positions the sampled searches may look at for each second of the budget: well under
// the search's speed (about 700,000 a second on one core here, with or without debug
// information), so that the count, not the clock, ends them and the answer depends on the
// seed alone; the clock stops them only on a far slower build, a sanitizer's.
constexpr double PositionsPerSecond = 450000;
// The orders each round of a hint's vote judges its candidates on.
constexpr int OrdersPerRound = 8;

// The draw order with the unseen cards shuffled: all but the next card when it is known.
// They are sorted first, so the real order beyond what was seen cannot show through.
Rules Sampled(const Rules &known, bool nextKnown, Random &random) {
    Rules r = known;
    const int from = nextKnown ? 1 : 0;
    if (from < r.drawTotal) std::sort(r.draws.begin() + from, r.draws.begin() + r.drawTotal);
    for (int i = r.drawTotal - 1; i > from; --i) {
        const int j = from + int(random.Below(std::uint32_t(i - from + 1)));
        std::swap(r.draws[i], r.draws[j]);
    }
    return r;
}

bool Cancelled(const std::atomic<bool> *cancel) { return cancel && cancel->load(std::memory_order_relaxed); }

// When the answer is due. Without `clockStops` there is none: the counts alone end the
// searches, so that the answer depends on the position and the seed.
struct Deadline {
    Clock::time_point start = Clock::now();
    double seconds = 0;
    bool clockStops = true;
    bool Passed() const { return clockStops && Since(start) >= seconds; }
    double Left() const { return clockStops ? std::max(0.0, seconds - Since(start)) : 1e9; }
};

// A sampled order's judgement of a position: won, and else how near the search came.
struct Judged {
    bool won = false;
    int fewestLeft = 104;
};

Judged Judge(const Node &n, const Rules &rules, std::uint64_t positions, const Deadline &deadline,
             const std::atomic<bool> *cancel) {
    Budget b;
    b.seconds = deadline.Left();   // a backstop; the count of positions ends the search
    b.positions = std::max<std::uint64_t>(64, positions);
    b.memoryBytes = std::size_t(16) << 20;
    b.proveLost = false;           // a sample only asks for a win, and quickly
    Search search(rules, b, cancel);
    const bool won = search.Run(n) == Verdict::Won;
    return {won, won ? 0 : search.FewestLeft()};
}

// The player's first click of a step.
Action FirstAction(const Node &n, const Step &step, bool raised, const GameState &g) {
    if (step.draw) {
        if (step.turn == 0) return {Verb::Draw, 0};
        const int c = n.count[n.Row()];
        return {step.turn <= c - step.turn ? Verb::ShiftRight : Verb::ShiftLeft, 0};
    }
    const bool row = step.pile == n.Row();
    // The card already raised between its two stacks: choose the stack.
    if (raised && ((row && g.SelSource == 1 && g.SelIndex == step.index + 1) ||
                   (!row && g.SelSource == 2 && g.SelIndex == step.pile + 1)))
        return {Verb::Stack, step.stack + 1};
    return row ? Action{Verb::Play, step.index + 1} : Action{Verb::Table, step.pile + 1};
}

// A candidate first step and what the sampled orders said of it so far.
struct Candidate {
    Step step;
    int wins = 0;
    int nearness = 0;   // cards taken off, summed over the samples not won
    bool operator>(const Candidate &o) const {
        return wins != o.wins ? wins > o.wins : nearness > o.nearness;
    }
};

// Successive halving: every round judges the candidates still in on the same fresh
// orders, then keeps the better half, so the budget goes where the choice is close. The
// tallies run on over the rounds, every candidate still in having seen every order.
class Vote {
public:
    Vote(const Node &root, const Rules &known, bool nextKnown, std::uint64_t seed)
        : root_(root), known_(known), nextKnown_(nextKnown), random_(seed) {}

    void Add(const Step &step) { in_.push_back(Candidate{step}); }

    void Run(std::uint64_t positions, int perRound, const Deadline &deadline, const std::atomic<bool> *cancel) {
        int rounds = 1;
        while ((std::size_t(1) << rounds) < in_.size()) ++rounds;
        bool going = true;
        for (int round = 0; round < rounds && in_.size() > 1 && going; ++round) {
            const std::uint64_t each = positions / std::uint64_t(rounds) / std::uint64_t(perRound * int(in_.size()));
            for (int s = 0; s < perRound && going; ++s) going = JudgeOne(each, deadline, cancel);
            std::stable_sort(in_.begin(), in_.end(), std::greater<>());
            if (going) in_.resize((in_.size() + 1) / 2);
        }
    }

    const Candidate &Best() const { return in_.front(); }
    int Samples() const { return samples_; }

private:
    // Every candidate still in, judged on one fresh order; false when the time is up or
    // the hint was cancelled, and then an order the clock cut short, which judged some
    // candidates on less, is dropped.
    bool JudgeOne(std::uint64_t each, const Deadline &deadline, const std::atomic<bool> *cancel) {
        if (Cancelled(cancel) || deadline.Passed()) return false;
        const Rules sample = Sampled(known_, nextKnown_, random_);
        judged_.clear();
        for (const Candidate &c : in_) {
            Node child = root_;
            Apply(child, c.step, sample);
            judged_.push_back(Judge(child, sample, each, deadline, cancel));
        }
        if (Cancelled(cancel) || deadline.Passed()) return false;
        for (std::size_t i = 0; i < in_.size(); ++i) {
            in_[i].wins += judged_[i].won;
            in_[i].nearness += judged_[i].won ? 0 : 104 - judged_[i].fewestLeft;
        }
        ++samples_;
        return true;
    }

    const Node &root_;
    const Rules &known_;
    bool nextKnown_;
    Random random_;
    std::vector<Candidate> in_;
    std::vector<Judged> judged_;
    int samples_ = 0;
};

}  // namespace

Hint FairHint(const GameState &position, const Seen &seen, std::uint64_t seed, double seconds,
              const std::atomic<bool> *cancel, bool clockStops) {
    Hint hint;
    if (!CheckPosition(position).empty() || position.CardsLeft == 0) return hint;
    const Deadline deadline{Clock::now(), seconds, clockStops};
    Rules known;
    const Node root = FromState(position, ShiftOffered(position, seen), known);
    const bool raised = position.TwoPlaces;
    // A play no line can do better without needs no vote.
    Step safe;
    if (FindSafePlay(root, safe)) {
        hint.found = true;
        hint.action = FirstAction(root, safe, raised, position);
        return hint;
    }
    std::vector<Step> choices;
    Choices(root, known, choices, false, true);
    if (choices.empty()) return hint;
    hint.found = true;
    hint.action = FirstAction(root, choices[0], raised, position);
    if (choices.size() == 1) return hint;

    Vote vote(root, known, seen.nextDrawKnown, seed);
    for (const Step &step : choices) vote.Add(step);
    vote.Run(std::uint64_t(seconds * PositionsPerSecond), OrdersPerRound, deadline, cancel);
    hint.samples = vote.Samples();
    hint.wins = vote.Best().wins;
    hint.action = FirstAction(root, vote.Best().step, raised, position);
    return hint;
}

Odds EstimateOdds(const GameState &position, std::uint8_t level, bool drawTop, const Seen &seen,
                  std::uint64_t seed, double seconds, const std::atomic<bool> *cancel,
                  bool clockStops) {
    Odds odds;
    if (!CheckPosition(position).empty()) return odds;
    GameState g = position;
    g.Level = level;
    g.DrawTop = drawTop;
    const Deadline deadline{Clock::now(), seconds, clockStops};
    Rules known;
    const Node root = FromState(g, ShiftOffered(g, seen), known);
    Random random(seed);
    const auto each = std::uint64_t(seconds * PositionsPerSecond / OddsSamples);
    for (int i = 0; i < OddsSamples && !deadline.Passed() && !Cancelled(cancel); ++i) {
        const Rules sample = Sampled(known, seen.nextDrawKnown, random);
        const bool won = Judge(root, sample, each, deadline, cancel).won;
        // A search the clock cut short is no sample.
        if (!won && (deadline.Passed() || Cancelled(cancel))) break;
        odds.won += won;
        ++odds.samples;
    }
    if (odds.samples == 0) return odds;
    const double share = double(odds.won) / odds.samples;
    odds.band = odds.won == 0 ? Band::None
              : odds.won == odds.samples ? Band::Certain
              : share < 1.0 / 3 ? Band::Poor
              : share < 2.0 / 3 ? Band::Fair : Band::Good;
    return odds;
}

}  // namespace quillmoor::solver
