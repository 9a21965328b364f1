// SPDX-License-Identifier: GPL-3.0-or-later
// Which topic of the help file F1 opens over a window (help/HelpKey.h installs the key).
// A window, or a control in it, is given its topic once and may change it (the Options
// dialog does with its page).
#pragma once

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

// F1 over `widget` or anything inside it opens the help at `context`.
void SetHelpTopic(QWidget *widget, int context);
// The topic F1 opens over `widget`: its own, or that of the nearest widget around it in
// its window; -1 when none has one.
int HelpTopicOf(const QWidget *widget);

}  // namespace quillmoor
