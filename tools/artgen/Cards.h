// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the 71 x 95 card pictures.
#pragma once

#include "CardFont.h"

namespace quillmoor::art {

inline constexpr int kCardW = 71;
inline constexpr int kCardH = 95;

// A card filled with inside, its outline and corners already in place.
QImage cardBlank(Colour inside);
// Redraws the outline (black, corners cut) and the three silver corner pixels at each corner.
void cardOutline(QImage &card);
// Rank and suit in the top-left corner and, turned, in the bottom-right.
void cardIndex(QImage &card, const Sprite &glyph, const Sprite &suitSign, Colour ink);

QImage pipFace(Suit s, int rank);           // 1..10
QImage courtFace(Suit s, int rank);         // 11..13
QImage cardBack(int n);                     // 1..12
QImage jokerFace();

}  // namespace quillmoor::art
