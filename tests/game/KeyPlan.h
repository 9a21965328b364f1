// SPDX-License-Identifier: GPL-3.0-or-later
// The keys that lead the keyboard's focus from one place of the table to another, found
// by trying every arrow and Tab from each place the focus can reach (fewest keys first).
#pragma once

#include "FrmmainFocus.h"

#include <optional>
#include <vector>

namespace quillmoor::test {

enum class PlanKey { Left, Right, Up, Down, Tab, Backtab };

// Empty when already there; nothing when `to` cannot be reached.
std::optional<std::vector<PlanKey>> KeysTo(const GameState &state, const GameView &view,
                                           FocusPlace from, FocusPlace to);
// The name xdotool knows the key by.
const char *XdotoolName(PlanKey key);

}  // namespace quillmoor::test
