// SPDX-License-Identifier: GPL-3.0-or-later
// The places of the main window the keyboard can reach, where each lies, and which one
// an arrow key or Tab leads to. Plain geometry over what the game shows: no widget.
#pragma once

#include "GameState.h"
#include "GameView.h"

#include <QRect>
#include <cstdint>
#include <optional>
#include <vector>

namespace quillmoor {

enum class FocusKind : std::uint8_t { Table, DrawPile, ShiftLeft, ShiftRight, Play, Stack };
// The groups Tab and Shift+Tab move between, in Tab's order.
enum class FocusArea : std::uint8_t { Table, DrawPile, Shift, Play, Kings, Aces };

struct FocusPlace {
    FocusKind Kind = FocusKind::DrawPile;
    int Index = 0;   // table pile 1..13, play-pile slot 1..16, stack 1..8; else 0
    bool operator==(const FocusPlace &) const = default;
};

enum class FocusDirection : std::uint8_t { Left, Right, Up, Down };

FocusArea AreaOf(FocusPlace place);

// Every place a player can click now, in Tab's order within each area, with its
// rectangle in the client area: a raised card where it is raised to, a play-pile card
// by the strip of it that shows.
struct FocusCandidate {
    FocusPlace Place;
    QRect Rect;
};
std::vector<FocusCandidate> FocusCandidates(const GameState &state, const GameView &view);
QRect FocusRect(FocusPlace place, const GameState &state, const GameView &view);

// The nearest place in that direction, what lies straight ahead counting most; none at
// the window's edge.
std::optional<FocusPlace> FocusStep(const std::vector<FocusCandidate> &places, FocusPlace from,
                                    const QRect &fromRect, FocusDirection d);
// The first place of the next area that has one (the previous with `back`), round the end.
std::optional<FocusPlace> FocusNextArea(const std::vector<FocusCandidate> &places,
                                        FocusPlace from, bool back);
// Where the focus goes when its place is no longer there: onto the top of a pile that
// was spread into the play pile, to the play pile's last card from a short row or gone
// Shift buttons, else to the nearest place. Stays when the place is still there.
std::optional<FocusPlace> FocusFollow(const std::vector<FocusCandidate> &places,
                                      FocusPlace focus, const QRect &lastRect,
                                      const GameState &state);

// A card that two stacks want waits for the choice: the focus goes to the first of them.
std::optional<FocusPlace> FocusForChoice(const GameState &state);

}  // namespace quillmoor
