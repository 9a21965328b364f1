// SPDX-License-Identifier: GPL-3.0-or-later
// A deal named on one line of text, dealt by the game's own rules: a deal number, or the
// 104 codes of a deck.
#pragma once

#include "GameState.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quillmoor::solver {

struct DealOptions {
    std::uint8_t level = 2;
    bool drawTop = true;
    std::uint8_t minimum = 0;   // the minimum draw pile a deal number is dealt with
};

// What ReadDeal says of a line with nothing on it.
inline const std::string BlankLine = "blank";

// Empty when `deal` holds the fresh game the line names; otherwise what is wrong with it.
std::string ReadDeal(std::string_view line, const DealOptions &options, GameState &deal);
// The fresh game a deal number gives with these options (a number of 0: the test order).
GameState DealNumbered(std::uint32_t number, const DealOptions &options);

}  // namespace quillmoor::solver
