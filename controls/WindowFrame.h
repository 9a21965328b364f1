// SPDX-License-Identifier: GPL-3.0-or-later
// What the window manager draws around our windows and where it puts them: the frame's
// size before a window is first shown, the title-bar buttons a window asks for, and a
// place for a window that keeps its title bar on a screen. Under X each of these talks
// to the window manager through the window's properties; on any other platform (the
// tests' offscreen one) a window has no frame and the hints are left out.
#pragma once

#include <QFlags>
#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <functional>

class QAbstractButton;
class QDialog;
class QWidget;

namespace quillmoor {

// The frame that will be drawn around a window not yet shown (left, top, right, bottom).
struct ExpectedFrame {
    QMargins margins;
    bool fromWindowManager = false;   // it answered; otherwise the toolkit's own idea
};
// Under X the window manager is asked (before the window is first mapped, so that a frame
// can be put at a point of the player's choosing); without one, or when it does not
// answer, or off X, the toolkit's own margins (none without a window manager).
ExpectedFrame FrameBeforeShow(QWidget *window);

// The corner of the frame round a shown window, as the window manager has drawn it.
QPoint FrameCornerNow(const QWidget *window);

// Puts the frame of a window not yet shown at `corner`.
void MoveFrameBeforeShow(QWidget *window, QPoint corner, const ExpectedFrame &frame);

// The top-left corner for a frame of `frame`'s size near `frame`'s own place. A frame whose
// title band (the top `titleHeight` pixels) touches a screen stays where it is; otherwise
// it moves to the nearest place where the whole frame lies on one screen (the corner of a
// screen for a frame larger than it). No screens at all leave it where it is.
QPoint PlaceOnScreen(const QRect &frame, int titleHeight, const QList<QRect> &screens);

// What a window asks the window manager to draw around it and to let the player do with
// it, in the bits of the Motif window manager hints that every X window manager reads.
enum class FramePart : std::uint32_t {
    Border = 1u << 1,
    ResizeHandle = 1u << 2,
    Title = 1u << 3,
    SystemMenu = 1u << 4,
    MinimiseButton = 1u << 5,
    MaximiseButton = 1u << 6,
};
enum class FrameAction : std::uint32_t {
    Resize = 1u << 1,
    Move = 1u << 2,
    Minimise = 1u << 3,
    Maximise = 1u << 4,
    Close = 1u << 5,
};
Q_DECLARE_FLAGS(FrameParts, FramePart)
Q_DECLARE_FLAGS(FrameActions, FrameAction)
Q_DECLARE_OPERATORS_FOR_FLAGS(FrameParts)
Q_DECLARE_OPERATORS_FOR_FLAGS(FrameActions)

// Asks for exactly these parts and actions at each showing of `window`. The toolkit's own
// hints cannot say it: they offer resizing to every window with a button, take a close box
// for a system menu, and send functions alone for a title without buttons (and a window
// manager then draws every button). A window manager still has the last word: openbox
// draws close and minimise on every titled window, and in its usual layout a disabled
// maximise between them, which its usual theme draws like the others.
void AskForFrame(QWidget *window, FrameParts parts, FrameActions actions);

// A dialog with a title bar and a border but no buttons on it: no close box, no system
// menu, no minimise or maximise; it can only be moved.
void MakeTitleOnlyFrame(QDialog *dialog);

// Where a window manager offers a close box or a minimise button anyway: a close (the box,
// Alt+F4, the window menu) acts as the button `wayOut` gives at that moment, and the
// dialog comes straight back from a minimise, since it is modal and the only way on. A
// null button leaves the close refused.
void KeepDialogInReach(QDialog *dialog, std::function<QAbstractButton *()> wayOut);

}  // namespace quillmoor
