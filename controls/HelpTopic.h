// SPDX-License-Identifier: GPL-3.0-or-later
// What F1 opens over a window (help/HelpKey.h installs the key): a topic of the help
// file, or, for a window whose help depends on more (the main window's menu, the Options
// dialog's page), an action of its own. Given to the window, or to a control in it.
#pragma once

class QAction;
class QWidget;

namespace quillmoor {

// The help file's topics that windows open, by context number.
namespace HelpTopics {
constexpr int Contents = 0;
constexpr int WinningAndLosing = 10;
constexpr int Players = 16;
constexpr int History = 17;
constexpr int Solver = 21;   // hints, the odds and "Can This Deal Be Won?"
}  // namespace HelpTopics

// F1 over `widget` or anything inside it opens the help at `context` ...
void SetHelpTopic(QWidget *widget, int context);
// ... or triggers `action` (while the action is enabled).
void SetHelpAction(QWidget *widget, QAction *action);

// What F1 does over `widget`: what it was given, or the nearest widget around it in its
// window; neither (topic -1, no action) when none was given anything.
struct HelpAnswer {
    int topic = -1;
    QAction *action = nullptr;
};
HelpAnswer HelpFor(const QWidget *widget);

}  // namespace quillmoor
