// SPDX-License-Identifier: GPL-3.0-or-later
// The window's scale: a whole factor, so that every pixel of the cards, the digits and
// the bevels becomes a square of whole device pixels. The toolkit takes its factor before
// the application exists, so the program reads the last player's choice from the
// settings file first; a choice made in the View menu takes effect at the next start.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

namespace quillmoor {

constexpr int AutomaticScale = 0;   // the desktop's own factor, rounded to a whole one
constexpr int MaxScale = 3;

// A stored choice as the program takes it: anything but 1..3 is the automatic scale.
int ScaleChoice(int stored);

// The last player's choice (the automatic scale when there is no player or no file).
int LastPlayersScale(const QString &programPath);

// The toolkit's environment for a choice: a chosen factor replaces the desktop's and
// keeps the fonts at the sizes of a 96-dpi desktop, so the window is the 1x window times
// the factor. The automatic scale rounds the desktop's factor (UseScale: 1.5 at 144 dpi
// becomes 2) without shrinking the fonts to make up the difference; a QT_SCALE_FACTOR
// or QT_DPI_ADJUSTMENT_POLICY of the user's own then still applies.
QList<std::pair<QByteArray, QByteArray>> ScaleEnvironment(int choice);

// Puts ScaleEnvironment(choice) in place; before the application is made.
void UseScale(int choice);

}  // namespace quillmoor
