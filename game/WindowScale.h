// SPDX-License-Identifier: GPL-3.0-or-later
// The window's scale: a whole factor, so that every pixel of the cards, the digits and
// the bevels becomes a square of whole device pixels. The toolkit takes its factor before
// the application exists, so the program reads the last player's choice from the
// settings file first; a choice made in the View menu takes effect at the next start.
// A factor at which the window with its frame would not fit the screen is not used: the
// window is shown at the largest one that fits, and the choice is kept for a larger screen.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMargins>
#include <QSize>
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

// The room the window has: the screen's available area and the frame the window manager
// draws round the window, both in device pixels, and the window's own size at 1x.
struct ScreenRoom {
    QSize available;
    QMargins frame;
    QSize window;
};
// The main window's size at 1x, measured before it exists: its client area and a menu
// bar of one row above it.
QSize MainWindowAtOne();
// The largest whole factor, 1..MaxScale, at which the window with its frame fits the
// room; 1 when not even that fits, since no window is smaller.
int LargestFittingScale(const ScreenRoom &room);
// The factor the window is shown at: the choice, or for the automatic scale the desktop's
// own (already a whole factor), but never more than `largestFit`.
int ScaleInUse(int choice, int desktopFactor, int largestFit);

// With the application made at UseScale(choice): where the window would not fit the
// screen at the factor in effect, puts in place the environment of the largest one that
// fits and returns true: the application is then to be made again. False when it fits
// (or when the factor is the user's own, set in the toolkit's environment).
bool ShrinkScaleToFit(int choice);

}  // namespace quillmoor
