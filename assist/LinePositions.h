// SPDX-License-Identifier: GPL-3.0-or-later
// The positions a winning line passes through, replayed by the rules from the position
// it was found for: where on the line the game now stands, so that a player who follows
// it step by step keeps the answer, and one who leaves it is told.
#pragma once

#include "GameState.h"
#include "Solver.h"

#include <vector>

namespace quillmoor {

// The same position for the search: draw pile, piles, row, stacks, a raised card and
// the options that change what a move does. Undo records, counters shown and the
// player's names do not count.
bool SamePosition(const GameState &a, const GameState &b);

class LinePositions {
public:
    LinePositions() = default;
    // `shiftVisible`: whether the window offers the Shift panel at `start`.
    LinePositions(const GameState &start, bool shiftVisible, const std::vector<solver::Action> &line);

    // How many of the line's actions lead to `now`; -1 when it is on no step of it.
    int Find(const GameState &now) const;

private:
    std::vector<GameState> positions_;
};

}  // namespace quillmoor
