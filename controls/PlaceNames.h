// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says about each place of the table: the card it shows, how many
// cards lie there, what a stack needs next. Read from the game as the player sees it.
#pragma once

#include "Carddeck.h"
#include "GameState.h"
#include "GameView.h"

#include <QString>

namespace quillmoor {

// "Kings stack 1" .. "Kings stack 4" for stacks 1..4, "Aces stack 1" .. 4 for 5..8.
QString StackTitle(int s);

QString TablePileName(const GameState &state, const GameView &view, int p);
QString DrawPileName(const GameState &state, const GameView &view);
QString PlaySlotName(const GameState &state, const GameView &view, int k);
QString StackName(const GameState &state, int s);
QString PeekCardName(const GameView &view, int k);
// Cards on stack s (0..13).
int StackHeight(const GameState &state, int s);

}  // namespace quillmoor
