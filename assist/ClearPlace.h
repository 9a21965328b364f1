// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window that belongs beside the game opens: plain geometry of frames on a
// screen, in the toolkit's coordinates.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace quillmoor {

// The top-left corner for a frame of `size` on `screen` (its available area) that covers
// neither `game` (the main window's frame) nor any of `others`, `gap` pixels away from
// them: to the right of the game, else to its left, else below it, else above it, level
// with the game's edge or next to one of the others. Where the screen has no such
// place, the one on it that covers none of the others, nor the game's top `titleBand`
// (its title bar and menus), and the least of the rest of the game, as far as it can.
QPoint ClearPlace(QSize size, const QRect &game, int titleBand, const QList<QRect> &others,
                  const QRect &screen, int gap);

}  // namespace quillmoor
