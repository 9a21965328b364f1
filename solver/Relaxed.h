// SPDX-License-Identifier: GPL-3.0-or-later
// The dead-end bound's easier game, searched to the end within an effort.
#pragma once

#include "DeadEnd.h"

namespace quillmoor::solver {

// True when the easier game from these chains cannot be won. A false answer proves
// nothing; neither does running out of `effort` (positions of the easier game).
// `stop` is asked every thousand positions or so.
bool RelaxedLost(const Chains &chains, int effort, const std::function<bool()> &stop = {});

}  // namespace quillmoor::solver
