// SPDX-License-Identifier: GPL-3.0-or-later
// The program and the window system it starts on: why it can open no window at all (said
// in words and in the exit status rather than by the toolkit's abort), a Wayland seat
// without which the toolkit's text input must stay off, and the toolkit's own end when
// the compositor cuts the connection.
#pragma once

#include <QString>
#include <QStringList>

namespace quillmoor {

// The exit status when no window system could be opened (sysexits' "service unavailable").
constexpr int NoWindowSystemStatus = 69;

// What the program starts with: the environment's choice of window system, and whether
// the toolkit's Wayland support is installed.
struct WindowSystemEnv {
    QString platform;         // QT_QPA_PLATFORM
    QString waylandDisplay;   // WAYLAND_DISPLAY
    QString x11Display;       // DISPLAY
    QString sessionType;      // XDG_SESSION_TYPE
    bool waylandSupport = true;
};
WindowSystemEnv CurrentWindowSystemEnv();

// The toolkit will try Wayland first.
bool StartsOnWayland(const WindowSystemEnv &env);

// Why no window could be opened, one reason a line, for the player to read.
QStringList NoWindowSystemReasons(const WindowSystemEnv &env);

// Before the application exists: on a Wayland compositor that offers no seat (no keyboard,
// no pointer) the toolkit's text input would crash at the first text field it paints, so
// it is switched off there. The player's own input method choice is left alone.
void PrepareWaylandInput(const WindowSystemEnv &env);

// Installed before the application exists: a start that can open no window ends with the
// reasons on standard error and NoWindowSystemStatus; a lost Wayland connection (after
// which the toolkit ends the program at once, without the usual exit) first has
// `saveNow` called, on the GUI thread, whichever thread of the toolkit found it lost.
// WindowSystemStarted() says that the application exists.
void WatchWindowSystem(void (*saveNow)());
void WindowSystemStarted();

// The same save, once in all, for an exit() from inside the toolkit, from any thread.
void SaveBeforeAbruptEnd();

}  // namespace quillmoor
