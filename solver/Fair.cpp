// SPDX-License-Identifier: GPL-3.0-or-later
// The fair hint: the draw pile's cards are known (a peek shows every other card), their
// order is not, so the hint is a vote over sampled orders of the unseen cards, the
// known-order search judging each candidate on each order.
#include "Sampling.h"

#include <algorithm>
#include <vector>

namespace quillmoor::solver {

namespace {

// The orders each round of a hint's vote judges its candidates on. Many orders, each
// searched briefly, choose better than a few searched far: what wins a choice is what
// suits most orders, and a brief search still says how near each came.
constexpr int OrdersPerRound = 24;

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
    Vote(const Node &root, const Rules &known, bool nextKnown, std::uint64_t seed, int threads)
        : root_(root), known_(known), nextKnown_(nextKnown), random_(seed), threads_(threads) {}

    void Add(const Step &step) { in_.push_back(Candidate{step}); }

    void Run(std::uint64_t positions, int perRound, const Deadline &deadline, const std::atomic<bool> *cancel) {
        int rounds = 1;
        while ((std::size_t(1) << rounds) < in_.size()) ++rounds;
        bool going = true;
        for (int round = 0; round < rounds && in_.size() > 1 && going; ++round) {
            const std::uint64_t each = positions / std::uint64_t(rounds) / std::uint64_t(perRound * int(in_.size()));
            going = JudgeRound(perRound, each, deadline, cancel);
            std::stable_sort(in_.begin(), in_.end(), std::greater<>());
            if (going) in_.resize((in_.size() + 1) / 2);
        }
    }

    const Candidate &Best() const { return in_.front(); }
    int Samples() const { return samples_; }

private:
    // Every candidate still in, judged on each of `orders` fresh orders, side by side;
    // false when the time is up or the hint was cancelled, and then an order the clock
    // cut short, which judged some candidates on less, is dropped.
    bool JudgeRound(int orders, std::uint64_t each, const Deadline &deadline, const std::atomic<bool> *cancel) {
        if (Cancelled(cancel) || deadline.Passed()) return false;
        std::vector<Rules> samples;
        for (int o = 0; o < orders; ++o) samples.push_back(Sampled(known_, nextKnown_, random_));
        const int n = int(in_.size());
        std::vector<Judged> judged(std::size_t(orders * n));
        ForEach(orders * n, threads_, [&](int j) {
            const Rules &sample = samples[std::size_t(j / n)];
            Node child = root_;
            Apply(child, in_[std::size_t(j % n)].step, sample);
            judged[std::size_t(j)] = Judge(child, sample, each, deadline, cancel);
        });
        bool whole = true;
        for (int o = 0; o < orders; ++o) {
            const auto of = judged.begin() + o * n;
            if (std::any_of(of, of + n, [](const Judged &j) { return j.cut; })) {
                whole = false;
                continue;
            }
            for (int c = 0; c < n; ++c) {
                in_[std::size_t(c)].wins += of[c].won;
                in_[std::size_t(c)].nearness += of[c].won ? 0 : 104 - of[c].fewestLeft;
            }
            ++samples_;
        }
        return whole && !Cancelled(cancel) && !deadline.Passed();
    }

    const Node &root_;
    const Rules &known_;
    bool nextKnown_;
    Random random_;
    int threads_;
    std::vector<Candidate> in_;
    int samples_ = 0;
};

}  // namespace

Hint FairHint(const GameState &position, const Seen &seen, std::uint64_t seed, double seconds,
              const std::atomic<bool> *cancel, bool clockStops, int threads) {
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

    Vote vote(root, known, seen.nextDrawKnown, seed, ThreadsFor(threads));
    for (const Step &step : choices) vote.Add(step);
    vote.Run(std::uint64_t(double(HintPositions) * seconds / HintSeconds), OrdersPerRound, deadline, cancel);
    hint.samples = vote.Samples();
    hint.wins = vote.Best().wins;
    hint.action = FirstAction(root, vote.Best().step, raised, position);
    return hint;
}

}  // namespace quillmoor::solver
