// SPDX-License-Identifier: GPL-3.0-or-later
// Our windows under a Wayland compositor. There a window can neither set nor read its
// place, and the toolkit draws its own title bar, whose maximise button it offers to every
// window: a fixed-size window that took a compositor's maximised state at its own size
// would break the protocol, and the compositor would cut the program off.
#pragma once

class QWidget;

namespace quillmoor {

// The program runs on a Wayland compositor (not on X, nor the tests' offscreen platform).
bool OnWayland();

// Keeps a fixed-size top-level window at its size under Wayland, whatever is asked of it:
// a maximised or full-screen state that comes anyway is taken at the size the compositor
// gives (so that the protocol holds) and handed straight back. A modal dialog that is
// minimised comes straight back. Does nothing elsewhere.
// Call at the window's showing, once its native window exists; again is harmless.
void KeepFixedOnWayland(QWidget *window);

}  // namespace quillmoor
