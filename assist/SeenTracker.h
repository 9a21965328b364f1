// SPDX-License-Identifier: GPL-3.0-or-later
// What the player has seen of the draw pile's order: a draw taken back with Undo leaves
// its card known on top of the pile until the next draw. Told of every change the game
// shows; a deal forgets it.
#pragma once

#include "GameState.h"
#include "Solver.h"

namespace quillmoor {

class SeenTracker {
public:
    void Observe(const GameState &s) {
        if (s.Dealing || s.DrawCount < 0) {
            known_ = false;
            last_ = -1;
            return;
        }
        // Outside a deal only Undo of a draw gives the pile a card back.
        if (last_ >= 0 && s.DrawCount == last_ + 1) known_ = true;
        else if (s.DrawCount < last_) known_ = false;
        last_ = s.DrawCount;
    }
    solver::Seen Seen() const { return {known_, {}}; }

private:
    bool known_ = false;
    std::int32_t last_ = -1;
};

}  // namespace quillmoor
