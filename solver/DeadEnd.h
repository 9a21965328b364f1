// SPDX-License-Identifier: GPL-3.0-or-later
// A bound that proves a position lost: a closed pile whose rank is gone from the draw pile
// keeps its order for good and gives up its cards from the top only. Even with every
// other card always in reach, such piles can make a stack impossible to complete.
#pragma once

#include "Node.h"

namespace quillmoor::solver {

// True when no line wins even with every card outside the piles fixed for good always in
// reach. A false answer proves nothing; neither does running out of `effort`.
bool DeadEnd(const Node &n, const Rules &rules, int effort = 4000);

}  // namespace quillmoor::solver
