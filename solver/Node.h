// SPDX-License-Identifier: GPL-3.0-or-later
// The search's own compact position: what decides the game from here on and nothing
// else (no selection, no undo record, no view). Piles and stacks count from 0 here;
// the player's actions count from 1 as the window numbers them.
#pragma once

#include "GameState.h"

#include <array>
#include <cstdint>

namespace quillmoor::solver {

constexpr int Piles = 13;
constexpr int Slots = 16;
constexpr int StackCount = 8;
constexpr int MaxDraws = 72;
constexpr int MaxDealtDraws = 69;   // the most a deal leaves in the draw pile

// Stacks 0..3 build down ("Kings"), 4..7 up ("Aces"); stack s and s ^ 4 share a suit.
struct StackTable {
    std::array<std::uint8_t, StackCount> start{}, end{};
    std::array<std::int8_t, StackCount> step{};
};
const StackTable &Stacks();

constexpr int Partner(int s) { return s ^ 4; }
constexpr int RankIndex(std::uint8_t code) { return (code - 1) % 13; }   // pile of a rank

// What stays fixed for a whole search.
struct Rules {
    std::array<std::uint8_t, MaxDraws> draws{};   // draws[k]: the card the k-th draw takes
    int drawTotal = 0;                            // cards in the draw pile at the root
    bool hard = true;                             // one shift per spread
    bool drawTop = true;                          // a drawn card goes on top of its pile
};

struct Node {
    std::array<std::array<std::uint8_t, Slots>, Piles> pile{};   // bottom first
    std::array<std::uint8_t, Piles> count{};
    std::array<std::uint8_t, StackCount> need{};
    std::uint8_t drawn = 0;    // cards drawn since the root
    std::uint8_t active = 0;   // pile spread in the row + 1; 0 when none
    bool shift = false;        // the Shift panel is offered
    std::uint8_t left = 0;     // cards off the stacks
    // A closed pile whose turn is still open: the row closed with the panel offered, and
    // which of its turns was made before that draw is chosen only once it matters (its
    // top is wanted, or it is spread again). 1 + the number of that draw from the root.
    std::array<std::uint8_t, Piles> pend{};

    int Row() const { return active - 1; }
    std::uint8_t Top(int p) const { return pile[p][count[p] - 1]; }
};

// Would stack s take the code some time from now (itself included)?
inline bool StillTakes(const Node &n, int s, std::uint8_t code) {
    const std::uint8_t need = n.need[s];
    if (need == 0) return false;
    return s < 4 ? code <= need : code >= need;
}

// One step of the search: a play of pile p's card at `index` (the row's slot for the
// spread pile, the top otherwise) to stack s, or a draw. A turn is a rotation to the left
// by that many places (slot turn + 1 comes first). `resolve` is the turn chosen for a
// closed pile whose turn was open: the played card's pile, or the pile the drawn card
// joins. A draw turns the row by `turn` when the drawn card joins the row's own pile or
// with `now`; otherwise the row's turn stays open.
struct Step {
    bool draw = false;
    std::uint8_t pile = 0, index = 0, stack = 0, turn = 0, resolve = 0;
    bool now = false;
};

void Play(Node &n, int p, int index, int s);
void Turn(Node &n, int p, int turn);
void Draw(Node &n, const Rules &rules);
// The distinct turns pile p can still be given (0 first): one place either way on the
// hard level, any on the easy level. Returns how many.
int TurnsOf(const Node &n, int p, bool hard, std::uint8_t *turns);

// From the game's own state; the Shift panel as given.
Node FromState(const GameState &state, bool shiftVisible, Rules &rules);

}  // namespace quillmoor::solver
