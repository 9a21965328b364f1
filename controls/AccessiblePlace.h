// SPDX-License-Identifier: GPL-3.0-or-later
// How the program's own controls appear to assistive technology (a screen reader reading
// the window through AT-SPI). A control marked as a place is one object with a role, a
// name the window keeps up to date (with the cards of a pile, a counter's value) and the
// keyboard's focus; what it contains (a counter's digits) is not read on its own.
// Bevelled labels read as their caption, bevels as separators.
#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

namespace quillmoor {

// Registers the controls' accessibility; call before the first window is shown.
void InstallAccessibleControls();

void SetAccessibleRole(QWidget *control, QAccessible::Role role);
// A new name is announced (name changed); an equal one does nothing.
void SetAccessibleText(QWidget *control, const QString &name);
// The control has (or loses) the keyboard's focus; gaining it is announced.
void SetAccessibleFocus(QWidget *control, bool focused);
// Says the focused control again (after an action changed it while it kept the focus).
void AnnounceFocus(QWidget *control);

}  // namespace quillmoor
