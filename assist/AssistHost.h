// SPDX-License-Identifier: GPL-3.0-or-later
// What the solver's commands need of the main window beyond the game itself: where on
// the table a move is made, so that a hint or a line's next move can be marked there,
// and what such a mark must leave in view.
#pragma once

#include "Solver.h"

#include <QList>
#include <QRect>

namespace quillmoor {

class AssistHost {
public:
    virtual ~AssistHost() = default;
    // Where the control that `action` names lies, in the client area; empty when that
    // control is not shown.
    virtual QRect TargetOf(const solver::Action &action) const = 0;
    // What no mark may cover, in the client area: the rank and suit of every card that
    // shows one, every caption and counter, and the buttons.
    virtual QList<QRect> KeepInView() const = 0;
};

}  // namespace quillmoor
