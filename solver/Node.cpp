// SPDX-License-Identifier: GPL-3.0-or-later
// The moves of the search's compact position, as the rules make them.
#include "Node.h"

#include <algorithm>

namespace quillmoor::solver {

// Builds a Node from the game's state and changes it in place as cards are played, piles turned
// and cards drawn. FromState also fills the Rules that Draw reads, so it comes first. Each pile
// stays packed from slot 0, with its count marking the top. The moves check nothing, so the caller
// must pass a legal one.
const StackTable &Stacks() {
    static const StackTable table = [] {
        StackTable t;
        constexpr std::uint8_t kings[] = {52, 26, 13, 39};
        for (int s = 0; s < 4; ++s) {
            t.start[s] = kings[s];
            // Twelve below the king is its suit's ace: stack 0 runs from 52 down to 40, stack 4
            // from 40 up to 52.
            t.end[s] = std::uint8_t(kings[s] - 12);
            t.step[s] = -1;
            t.start[s + 4] = t.end[s];
            t.end[s + 4] = t.start[s];
            t.step[s + 4] = +1;
        }
        return t;
    }();
    return table;
}

void Play(Node &n, int p, int index, int s) {
    auto &cards = n.pile[p];
    const int c = n.count[p];
    for (int i = index; i + 1 < c; ++i) cards[i] = cards[i + 1];
    cards[c - 1] = 0;
    --n.count[p];
    if (p == n.Row() && n.count[p] < 2) n.shift = false;
    const StackTable &t = Stacks();
    // After its last card a stack needs 0, which marks it complete: stack 0 goes from 40 to 0.
    n.need[s] = n.need[s] == t.end[s] ? 0 : std::uint8_t(n.need[s] + t.step[s]);
    --n.left;
}

void Turn(Node &n, int p, int turn) {
    // Cleared even for turn 0, since choosing no turn also settles the pile.
    n.pend[p] = 0;
    const int c = n.count[p];
    if (turn == 0 || c < 2) return;
    auto &cards = n.pile[p];
    std::rotate(cards.begin(), cards.begin() + turn, cards.begin() + c);
}

int TurnsOf(const Node &n, int p, bool hard, std::uint8_t *turns) {
    const int c = n.count[p];
    const auto &cards = n.pile[p];
    int k = 0;
    auto add = [&](int turn) {
        for (int j = 0; j < k; ++j) {
            bool same = true;
            // Turns count as the same when they give the same card order: with 5, 18, 5, 18 a turn
            // of 2 repeats turn 0 and is dropped.
            for (int i = 0; i < c && same; ++i) same = cards[(i + turns[j]) % c] == cards[(i + turn) % c];
            if (same) return;
        }
        turns[k++] = std::uint8_t(turn);
    };
    add(0);
    if (c < 2) return k;
    if (hard) {
        add(1);
        add(c - 1);
    } else {
        for (int turn = 1; turn < c; ++turn) add(turn);
    }
    return k;
}

// The row closes into its pile as it stands; the drawn card joins its rank's pile,
// which is spread.
void Draw(Node &n, const Rules &rules) {
    const std::uint8_t card = rules.draws[n.drawn++];
    const int p = RankIndex(card);
    auto &cards = n.pile[p];
    const int c = n.count[p]++;
    if (rules.drawTop) {
        cards[c] = card;
    } else {
        // Moves from the top down, so no card is overwritten before it is copied.
        for (int i = c; i > 0; --i) cards[i] = cards[i - 1];
        cards[0] = card;
    }
    n.active = std::uint8_t(p + 1);
    n.shift = n.count[p] > 1;
}

Node FromState(const GameState &state, bool shiftVisible, Rules &rules) {
    Node n;
    for (int p = 0; p < Piles; ++p) {
        const bool row = state.ActiveRank == p + 1;
        const int c = row ? state.PlayCount : state.TableCount[p + 1];
        n.count[p] = std::uint8_t(c);
        for (int i = 0; i < c; ++i) n.pile[p][i] = row ? state.PlayPile[i + 1] : state.TablePile[p + 1][i + 1];
    }
    for (int s = 0; s < StackCount; ++s) n.need[s] = state.StackNeed[s + 1];
    n.active = state.ActiveRank;
    n.shift = shiftVisible && n.active != 0 && n.count[n.Row()] > 1;
    n.left = state.CardsLeft;
    rules.drawTotal = state.DrawCount;
    // Draws come from the pile's end: with three cards, draws[0] is DrawPile[3].
    for (int k = 0; k < state.DrawCount; ++k) rules.draws[k] = state.DrawPile[state.DrawCount - k];
    rules.hard = state.Level == 2;
    rules.drawTop = state.DrawTop;
    return n;
}

}  // namespace quillmoor::solver
