// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmmainTargets.h"

#include "Carddeck.h"
#include "FrmmainControls.h"
#include "FrmmainPanel.h"
#include "Label3d.h"

#include <QPushButton>

namespace quillmoor {

QRect TMainTargets::At(const QWidget *w) const {
    return w && w->isVisibleTo(client_) ? QRect(w->mapTo(client_, QPoint(0, 0)), w->size())
                                         : QRect();
}

QRect TMainTargets::TargetOf(const solver::Action &action) const {
    const int i = action.index;
    switch (action.verb) {
    case solver::Verb::Draw: return At(ctl_.card_Drawpile);
    case solver::Verb::ShiftLeft: return At(ctl_.btn_Shiftleft);
    case solver::Verb::ShiftRight: return At(ctl_.btn_Shiftright);
    case solver::Verb::Table: return i >= 1 && i <= TablePiles ? At(ctl_.TableCardCtl[i]) : QRect();
    case solver::Verb::Play: {
        if (i < 1 || i > PileSlots) return {};
        QRect r = At(ctl_.PlayCardCtl[i]);
        // The next card of the row covers all but a strip of this one.
        if (!r.isNull() && i < PileSlots && ctl_.PlayCardCtl[i + 1]->isVisibleTo(client_))
            r.setWidth(ctl_.PlayCardCtl[i + 1]->x() - ctl_.PlayCardCtl[i]->x());
        return r;
    }
    case solver::Verb::Stack:
        if (i < 1 || i > Stacks) return {};
        return ctl_.StackCardCtl[i]->isVisibleTo(client_) ? At(ctl_.StackCardCtl[i])
                                                          : At(ctl_.StackLabel[i]);
    }
    return {};
}

}  // namespace quillmoor
