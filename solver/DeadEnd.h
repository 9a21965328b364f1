// SPDX-License-Identifier: GPL-3.0-or-later
// A bound that proves a position lost: a closed pile whose rank is gone from the draw pile
// keeps its order for good and gives up its cards from the top only. Even with every
// other card always in reach, such piles can make a stack impossible to complete. Any
// line of the real game is a line of this easier one, so a lost easier game is a loss.
#pragma once

#include "Node.h"

#include <functional>

namespace quillmoor::solver {

// The easier game's start: piles that only give up their top (bottom first), every other
// card a free copy (how many of each code), the stacks' needs.
struct Chains {
    std::array<std::array<std::uint8_t, Slots>, Piles> piles{};
    std::array<int, Piles> heights{};
    int count = 0;
    std::array<int, 53> free{};
    std::array<std::uint8_t, StackCount> need{};
};
// The piles no draw will spread again, every other card free.
Chains ChainsOf(const Node &n, const Rules &rules);

// True when no line wins even with every card outside the piles fixed for good always in
// reach. A false answer proves nothing; neither does running out of `effort`.
// `stop`, asked now and then, ends a long look early (with no proof).
bool DeadEnd(const Node &n, const Rules &rules, int effort = 4000, const std::function<bool()> &stop = {});

}  // namespace quillmoor::solver
