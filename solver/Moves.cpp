// SPDX-License-Identifier: GPL-3.0-or-later
// What the search may do at a position: the plays that cannot be wrong, the choices, and
// the digest that names the position in the lost set.
#include "Search.h"

#include <algorithm>
#include <cstring>

namespace quillmoor::solver {

namespace {

// Where a card of the given code lies within reach: pile and index.
struct Reach {
    int count = 0;
    Step at[2];
};

// For each stack, where its need lies within reach: the tops of the closed piles and
// every card of the row, in pile order. One pass over the piles serves all eight.
struct Reaches {
    std::array<Reach, StackCount> of{};
    explicit Reaches(const Node &n) {
        std::array<std::uint8_t, 53> wants{};   // the stacks that need each code, as bits
        for (int s = 0; s < StackCount; ++s) wants[n.need[s]] |= std::uint8_t(1u << s);
        wants[0] = 0;
        const int row = n.Row();
        for (int p = 0; p < Piles; ++p) {
            const int c = n.count[p];
            if (c == 0 || n.pend[p]) continue;   // a pending pile's top is not settled yet
            for (int i = p == row ? 0 : c - 1; i < c; ++i) {
                const std::uint8_t code = n.pile[p][i];
                for (unsigned bits = wants[code]; bits != 0; bits &= bits - 1) {
                    Reach &r = of[std::size_t(__builtin_ctz(bits))];
                    if (r.count < 2) r.at[r.count++] = Step{false, std::uint8_t(p), std::uint8_t(i), 0, 0};
                }
            }
        }
    }
};

// A closed pile with the code on top and again right beneath it.
bool DoubleOnTop(const Node &n, std::uint8_t code) {
    for (int p = 0; p < Piles; ++p) {
        const int c = n.count[p];
        if (p != n.Row() && !n.pend[p] && c >= 2 && n.pile[p][c - 1] == code && n.pile[p][c - 2] == code)
            return true;
    }
    return false;
}

std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

bool SafeIn(const Node &n, const Reaches &reach, Step &step) {
    for (int s = 0; s < StackCount; ++s) {
        const std::uint8_t code = n.need[s];
        if (code == 0) continue;
        const int t = Partner(s);
        const bool alone = !StillTakes(n, t, code);
        if (!alone && n.need[t] != code) continue;
        const Reach &r = reach.of[std::size_t(s)];
        if (r.count == 0) continue;
        if (alone || r.count == 2 || DoubleOnTop(n, code)) {
            step = r.at[0];
            step.stack = std::uint8_t(s);
            return true;
        }
    }
    return false;
}

// Once it is settled which copy of a code goes to which stack, playing each card as soon
// as it fits loses nothing. So a code that some stack needs, with a copy in reach that
// must go now to one of two places (both stacks need it, or one needs it and both copies
// are in reach), is decided at once between those two. Otherwise every play that fits,
// each a copy the stack may also leave for its partner, and then the draws.
bool PlayIn(const Node &n, const Reaches &reach, Step &step) {
    for (int s = 0; s < StackCount; ++s) {
        if (n.need[s] == 0) continue;
        const Reach &r = reach.of[std::size_t(s)];
        if (r.count == 0) continue;
        step = r.at[0];
        step.stack = std::uint8_t(s);
        return true;
    }
    return false;
}

bool SplitIn(const Node &n, const Reaches &reach, Step (&split)[2]) {
    for (int s = 0; s < StackCount; ++s) {
        const std::uint8_t code = n.need[s];
        if (code == 0) continue;
        const int t = Partner(s);
        const Reach &r = reach.of[std::size_t(s)];
        if (r.count == 0) continue;
        if (n.need[t] == code) {   // one copy in reach (two would be a safe play)
            split[0] = split[1] = r.at[0];
            split[0].stack = std::uint8_t(s);
            split[1].stack = std::uint8_t(t);
            return true;
        }
        if (r.count == 2) {
            split[0] = r.at[0];
            split[1] = r.at[1];
            split[0].stack = split[1].stack = std::uint8_t(s);
            return true;
        }
    }
    return false;
}

}  // namespace

bool FindSafePlay(const Node &n, Step &step) { return SafeIn(n, Reaches(n), step); }

bool FindSplit(const Node &n, Step (&split)[2]) { return SplitIn(n, Reaches(n), split); }

bool FindEagerPlay(const Node &n, Step &step, bool stopAtSplit) {
    const Reaches reach(n);
    Step split[2];
    return SafeIn(n, reach, step) || (!(stopAtSplit && SplitIn(n, reach, split)) && PlayIn(n, reach, step));
}

void Choices(const Node &n, const Rules &rules, std::vector<Step> &out, bool eager, bool rowNow) {
    out.clear();
    const Reaches reach(n);
    Step split[2];
    if (SplitIn(n, reach, split)) {
        out.assign({split[0], split[1]});
        return;
    }
    for (int s = 0; s < StackCount && !eager; ++s) {
        const std::uint8_t code = n.need[s];
        if (code == 0) continue;
        const Reach &r = reach.of[std::size_t(s)];
        for (int i = 0; i < r.count; ++i) {
            Step a = r.at[i];
            a.stack = std::uint8_t(s);
            out.push_back(a);
        }
    }
    // A closed pile whose turn is open: each turn that brings a wanted card to the top.
    std::uint8_t turns[Slots];
    for (int p = 0; p < Piles; ++p) {
        if (!n.pend[p]) continue;
        const int c = n.count[p];
        const int k = TurnsOf(n, p, rules.hard, turns);
        for (int j = 0; j < k; ++j) {
            const std::uint8_t top = n.pile[p][(c - 1 + turns[j]) % c];
            for (int s = 0; s < StackCount; ++s)
                if (n.need[s] == top) out.push_back(Step{false, std::uint8_t(p), std::uint8_t(c - 1), std::uint8_t(s), 0, turns[j], false});
        }
    }
    if (n.drawn >= rules.drawTotal) return;
    // The draw: the row's turn is chosen now when the drawn card joins the row's pile (or
    // when asked), else left open; a pile with an open turn that the card joins is settled.
    const int target = RankIndex(rules.draws[n.drawn]);
    std::uint8_t rowTurns[Slots] = {0}, pileTurns[Slots] = {0};
    int rows = 1, piles = 1;
    if (n.active != 0 && n.shift && (rowNow || target == n.Row())) rows = TurnsOf(n, n.Row(), rules.hard, rowTurns);
    if (n.pend[target]) piles = TurnsOf(n, target, rules.hard, pileTurns);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < piles; ++j)
            out.push_back(Step{true, 0, 0, 0, rowTurns[i], pileTurns[j], rowNow});
}

void Apply(Node &n, const Step &step, const Rules &rules) {
    if (!step.draw) {
        int index = step.index;
        if (n.pend[step.pile]) {
            Turn(n, step.pile, step.resolve);
            index = n.count[step.pile] - 1;
        }
        Play(n, step.pile, index, step.stack);
        return;
    }
    const int target = RankIndex(rules.draws[n.drawn]);
    if (n.active != 0) {
        const int row = n.Row();
        if (step.now || row == target) {
            Turn(n, row, step.turn);
        } else if (n.shift) {
            std::uint8_t turns[Slots];
            if (TurnsOf(n, row, rules.hard, turns) > 1) n.pend[row] = std::uint8_t(n.drawn + 1);
        }
    }
    if (n.pend[target]) Turn(n, target, step.resolve);
    Draw(n, rules);
}

// The piles (the row by its live order; on the easy level, where any turn of it can
// still be made, by its smallest rotation), the stacks, the draws made, the row's pile
// and whether it can still be turned.
Digest DigestOf(const Node &n, const Rules &rules) {
    std::uint8_t bytes[256] = {};
    int k = 0;
    bytes[k++] = n.drawn;
    bytes[k++] = n.active;
    const bool anyTurn = n.active != 0 && n.shift && !rules.hard;
    bytes[k++] = std::uint8_t(n.shift && !anyTurn);
    for (int s = 0; s < StackCount; ++s) bytes[k++] = n.need[s];
    for (int p = 0; p < Piles; ++p) {
        const int c = n.count[p];
        bytes[k++] = std::uint8_t(c + (n.pend[p] ? 32 : 0));
        const auto &cards = n.pile[p];
        int from = 0;
        if ((anyTurn && p == n.Row()) || (n.pend[p] && !rules.hard)) {
            for (int r = 1; r < c; ++r) {
                for (int i = 0; i < c; ++i) {
                    const auto x = cards[(r + i) % c], y = cards[(from + i) % c];
                    if (x != y) {
                        if (x < y) from = r;
                        break;
                    }
                }
            }
        }
        for (int i = 0; i < c; ++i) bytes[k++] = cards[(from + i) % c];
    }
    std::uint64_t a = 0x243F6A8885A308D3ull, b = 0x13198A2E03707344ull;
    for (int i = 0; i < k; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, bytes + i, 8);
        a = Mix(a ^ w) + 0x9E3779B97F4A7C15ull;
        b = (b ^ (w * 0xC2B2AE3D27D4EB4Full));
        b = ((b << 31) | (b >> 33)) * 0x9E3779B185EBCA87ull + 0x27D4EB2F165667C5ull;
    }
    return Digest{Mix(a ^ std::uint64_t(k)), Mix(b + std::uint64_t(k))};
}

}  // namespace quillmoor::solver
