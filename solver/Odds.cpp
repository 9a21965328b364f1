// SPDX-License-Identifier: GPL-3.0-or-later
// The odds: the share of sampled orders of the unseen cards that the known-order search
// wins within a fixed count of positions, for each setting of level and drawn card, with
// the band that share and its error fall in. Every setting searches the same orders.
#include "DeadEnd.h"
#include "Sampling.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quillmoor::solver {

namespace {

// Positions of the easier game the dead-end bound may try on the position.
constexpr int ProofEffort = 100000;
// The bounds of the bands' shares, and the confidence of a bound on a share.
constexpr double NoneBelow = 0.02, CertainAbove = 0.98;
constexpr double PoorBelow = 1.0 / 3, FairBelow = 2.0 / 3;
constexpr double Risk = 0.05;
// From the share of orders won to the fair player's chance: chance = 1 / (1 + e^-(Lift +
// Steep * logit(share))), measured against the fair hint player's own games (bench_fair,
// deals 1..300, hard level, drawn card on top). The search, held to OddsPositions an
// order, misses many wins, so a deal whose orders it wins one time in five is one the
// fair player wins more often than not.
constexpr double Lift = 1.9, Steep = 1.1;

// One setting's start, and whether the dead-end bound proves it lost. The bound reads
// only which cards are still to draw, never their order (it is given them sorted), so a
// loss it proves holds for every order.
struct Setting {
    Node root;
    Rules rules;
    bool provedLost = false;
};

Setting SettingOf(const GameState &position, std::uint8_t level, bool drawTop, const Seen &seen) {
    GameState g = position;
    g.Level = level;
    g.DrawTop = drawTop;
    Setting s;
    s.root = FromState(g, ShiftOffered(g, seen), s.rules);
    Rules sorted = s.rules;
    std::sort(sorted.draws.begin(), sorted.draws.begin() + sorted.drawTotal);
    Node settled = s.root;
    Step safe;
    while (FindSafePlay(settled, safe)) Play(settled, safe.pile, safe.index, safe.stack);
    s.provedLost = settled.left != 0 && DeadEnd(settled, sorted, ProofEffort);
    return s;
}

Rules WithOrder(const Rules &setting, const Rules &order) {
    Rules r = setting;
    r.draws = order.draws;
    return r;
}

// One sampled order under one drawn-card rule: the hard level's search, then the easy
// level's only where the hard one did not win, since the clicks that win on the hard
// level win on the easy level too.
struct Trial {
    bool hardWon = false, easyWon = false, done = false;
};

struct Pair {
    bool drawTop = true;
    Setting hard, easy;
};

void RunTrial(const Pair &pair, bool easy, const Rules &order, std::uint64_t each, const Deadline &deadline,
              const std::atomic<bool> *cancel, Trial &t) {
    if (Cancelled(cancel) || deadline.Passed()) return;
    if (!pair.hard.provedLost) {
        const Judged h = Judge(pair.hard.root, WithOrder(pair.hard.rules, order), each, deadline, cancel);
        if (h.cut) return;
        t.hardWon = h.won;
    }
    if (easy && !t.hardWon && !pair.easy.provedLost) {
        const Judged e = Judge(pair.easy.root, WithOrder(pair.easy.rules, order), each, deadline, cancel);
        if (e.cut) return;
        t.easyWon = e.won;
    }
    t.easyWon = t.easyWon || t.hardWon;
    t.done = true;
}

Odds Finish(int won, int samples, bool provedLost) {
    Odds o;
    if (provedLost) {
        o.provedLost = true;
        o.band = Band::None;
        return o;
    }
    o.won = won;
    o.samples = samples;
    o.band = BandOf(won, samples);
    o.chance = ChanceOf(won, samples);
    return o;
}

// The hard level's estimate for each drawn-card rule asked, and with `easy` the easy
// level's, from OddsSamples orders searched side by side as far as `each` positions.
OddsTable Estimate(const GameState &position, const Seen &seen, std::uint64_t seed, std::uint64_t each,
                   const Deadline &deadline, const std::atomic<bool> *cancel, int threads,
                   const std::vector<bool> &drawTops, bool easy) {
    OddsTable table;
    if (!CheckPosition(position).empty()) return table;
    std::vector<Pair> pairs;
    for (bool top : drawTops) {
        Pair p{top, SettingOf(position, 2, top, seen), {}};
        if (easy) p.easy = SettingOf(position, 1, top, seen);
        pairs.push_back(p);
    }
    Random random(seed);
    std::vector<Rules> orders;
    for (int i = 0; i < OddsSamples; ++i) orders.push_back(Sampled(pairs[0].hard.rules, seen.nextDrawKnown, random));
    const int n = int(pairs.size());
    std::vector<Trial> trials(std::size_t(OddsSamples * n));
    // Order by order, so that a clock that stops the work leaves every setting about as
    // many orders.
    ForEach(OddsSamples * n, ThreadsFor(threads), [&](int j) {
        RunTrial(pairs[std::size_t(j % n)], easy, orders[std::size_t(j / n)], each, deadline, cancel,
                 trials[std::size_t(j)]);
    });
    for (int p = 0; p < n; ++p) {
        int samples = 0, hardWon = 0, easyWon = 0;
        for (int i = 0; i < OddsSamples; ++i) {
            const Trial &t = trials[std::size_t(i * n + p)];
            if (!t.done) continue;
            ++samples;
            hardWon += t.hardWon;
            easyWon += t.easyWon;
        }
        const Pair &pair = pairs[std::size_t(p)];
        table.At(2, pair.drawTop) = Finish(hardWon, samples, pair.hard.provedLost);
        if (easy) table.At(1, pair.drawTop) = Finish(easyWon, samples, pair.easy.provedLost);
    }
    return table;
}

// The chance of `won` or fewer wins in `samples` orders, each won with chance p.
double AtMost(int won, int samples, double p) {
    if (p <= 0) return 1;
    if (p >= 1) return won >= samples ? 1 : 0;
    double sum = 0;
    for (int i = 0; i <= won; ++i)
        sum += std::exp(std::lgamma(samples + 1.0) - std::lgamma(i + 1.0) - std::lgamma(samples - i + 1.0) +
                        i * std::log(p) + (samples - i) * std::log1p(-p));
    return sum;
}

}  // namespace

// The share at which `won` or fewer wins would come no more often than the risk.
double UpperBound(int won, int samples) {
    if (samples <= 0 || won >= samples) return 1;
    double low = double(won) / samples, high = 1;
    for (int i = 0; i < 60; ++i) {
        const double mid = (low + high) / 2;
        (AtMost(won, samples, mid) > Risk ? low : high) = mid;
    }
    return high;
}

double LowerBound(int won, int samples) {
    if (samples <= 0 || won <= 0) return 0;
    return 1 - UpperBound(samples - won, samples);
}

double Corrected(double share) {
    const double s = std::clamp(share, 1e-6, 1 - 1e-6);
    return 1 / (1 + std::exp(-(Lift + Steep * std::log(s / (1 - s)))));
}

// The share with half a win and half a loss more, so that none won or all won of many
// orders reads nearer the end than of few.
double ChanceOf(int won, int samples) { return samples > 0 ? Corrected((won + 0.5) / (samples + 1)) : 0; }

Band BandOf(int won, int samples, bool provedLost) {
    if (provedLost) return Band::None;
    if (samples <= 0) return Band::Poor;
    if (Corrected(UpperBound(won, samples)) < NoneBelow) return Band::None;
    if (Corrected(LowerBound(won, samples)) > CertainAbove) return Band::Certain;
    const double chance = ChanceOf(won, samples);
    return chance < PoorBelow ? Band::Poor : chance < FairBelow ? Band::Fair : Band::Good;
}

BandRange RangeOf(Band band) {
    switch (band) {
    case Band::None: return {0, 100 * NoneBelow};
    case Band::Poor: return {100 * NoneBelow, 100 * PoorBelow};
    case Band::Fair: return {100 * PoorBelow, 100 * FairBelow};
    case Band::Good: return {100 * FairBelow, 100 * CertainAbove};
    case Band::Certain: return {100 * CertainAbove, 100};
    }
    return {};
}

Odds EstimateOdds(const GameState &position, std::uint8_t level, bool drawTop, const Seen &seen,
                  std::uint64_t seed, double seconds, const std::atomic<bool> *cancel, bool clockStops,
                  int threads) {
    const Deadline deadline{Clock::now(), seconds, clockStops};
    // A quarter of the table's time.
    const auto each = std::uint64_t(double(OddsPositions) * (seconds * 4) / OddsSeconds);
    return Estimate(position, seen, seed, each, deadline, cancel, threads, {drawTop}, level == 1)
        .At(level, drawTop);
}

OddsTable EstimateOddsTable(const GameState &position, const Seen &seen, std::uint64_t seed, double seconds,
                            const std::atomic<bool> *cancel, bool clockStops, int threads) {
    const Deadline deadline{Clock::now(), seconds, clockStops};
    const auto each = std::uint64_t(double(OddsPositions) * seconds / OddsSeconds);
    return Estimate(position, seen, seed, each, deadline, cancel, threads, {false, true}, true);
}

}  // namespace quillmoor::solver
