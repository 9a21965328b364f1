// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the solver's commands: the control on the table where each
// move of a hint or of a winning line is made, and what a mark must leave in view.
#pragma once

#include "AssistHost.h"

class QWidget;

namespace quillmoor {

struct TMainControls;

class TMainTargets : public AssistHost {
public:
    TMainTargets(const TMainControls &ctl, const QWidget *client) : ctl_(ctl), client_(client) {}
    QRect TargetOf(const solver::Action &action) const override;
    QList<QRect> KeepInView() const override;

private:
    QRect At(const QWidget *w) const;
    const TMainControls &ctl_;
    const QWidget *client_;
};

}  // namespace quillmoor
