// SPDX-License-Identifier: GPL-3.0-or-later
// The card's own lettering and suit signs, drawn pixel by pixel.
#pragma once

#include "Draw.h"

namespace quillmoor::art {

enum class Suit { Club, Diamond, Heart, Spade };

// Rank 1..13 as printed in a card's corner ("A", "2".."10", "J", "Q", "K").
const Sprite &rankGlyph(int rank);
// Capital letters for the joker's corner (J, O, K, E, R).
const Sprite &letterGlyph(char letter);
// Suit sign for the corner index (7 wide).
const Sprite &smallPip(Suit s);
// Suit sign for the pip layouts (11 wide).
const Sprite &pip(Suit s);

Colour suitColour(Suit s);
const char *suitName(Suit s);

// A suit sign of any size, computed from its outline so that it is exactly symmetric
// about its vertical axis; (cx, cy) is its centre, size its height in pixels.
void bigPip(QImage &img, Suit s, double cx, double cy, double size, Colour c);

}  // namespace quillmoor::art
