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

// Positions a sample's search may look at for each second of the budget: well under
// the search's speed on a slow machine, so that the count, not the clock, ends it and
// the answer depends on the seed alone.
constexpr double PositionsPerSecond = 400000;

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

bool SampleWins(const Node &n, const Rules &rules, double seconds, bool clockStops,
                const std::atomic<bool> *cancel) {
    Budget b;
    // A backstop; the count of positions ends the search.
    b.seconds = clockStops ? seconds * 4 : 1e9;
    b.positions = std::max<std::uint64_t>(64, std::uint64_t(seconds * PositionsPerSecond));
    b.memoryBytes = std::size_t(16) << 20;
    Search search(rules, b, cancel);
    return search.Run(n) == Verdict::Won;
}

bool Cancelled(const std::atomic<bool> *cancel) { return cancel && cancel->load(std::memory_order_relaxed); }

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

}  // namespace

Hint FairHint(const GameState &position, const Seen &seen, std::uint64_t seed, double seconds,
              const std::atomic<bool> *cancel, bool clockStops) {
    Hint hint;
    if (!CheckPosition(position).empty() || position.CardsLeft == 0) return hint;
    const Clock::time_point start = Clock::now();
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

    // Rounds of one sampled order each, every choice judged on the same order.
    Random random(seed);
    std::vector<int> wins(choices.size(), 0);
    constexpr int Rounds = 8;
    const double perSearch = seconds * 0.8 / double(Rounds * choices.size());
    // The count of positions ends each search; the clock only stops the rounds on a
    // machine far slower than the count assumes.
    const auto inTime = [&] { return !clockStops || Since(start) < seconds; };
    for (int round = 0; round < Rounds && !Cancelled(cancel) && inTime(); ++round) {
        const Rules sample = Sampled(known, seen.nextDrawKnown, random);
        for (std::size_t i = 0; i < choices.size(); ++i) {
            Node child = root;
            Apply(child, choices[i], sample);
            wins[i] += SampleWins(child, sample, perSearch, clockStops, cancel);
        }
        ++hint.samples;
    }
    const auto best = std::max_element(wins.begin(), wins.end()) - wins.begin();
    hint.wins = wins[std::size_t(best)];
    hint.action = FirstAction(root, choices[std::size_t(best)], raised, position);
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
    const Clock::time_point start = Clock::now();
    Rules known;
    const Node root = FromState(g, ShiftOffered(g, seen), known);
    Random random(seed);
    constexpr int Samples = 12;
    const double perSample = seconds * 0.8 / Samples;
    for (int i = 0; i < Samples && (!clockStops || Since(start) < seconds) && !Cancelled(cancel);
         ++i) {
        const Rules sample = Sampled(known, seen.nextDrawKnown, random);
        odds.won += SampleWins(root, sample, perSample, clockStops, cancel);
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
