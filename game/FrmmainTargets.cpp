// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmmainTargets.h"

#include "Carddeck.h"
#include "DigitalCounter.h"
#include "FrmmainControls.h"
#include "FrmmainPanel.h"
#include "Label3d.h"

#include <QLabel>
#include <QPushButton>

#include <initializer_list>

namespace quillmoor {

// Gives a control's rectangle in client_'s coordinates. A null pointer or a hidden control gives a
// null rectangle, which callers test with isNull(). isVisibleTo asks whether the control would
// show if client_ did, so the answer holds even before the window itself is shown.
QRect TMainTargets::At(const QWidget *w) const {
    return w && w->isVisibleTo(client_) ? QRect(w->mapTo(client_, QPoint(0, 0)), w->size())
                                         : QRect();
}

// Indexes count from 1 and are checked before an array is read; one out of range gives the null
// rectangle, as a hidden control does. Draw and the two shifts ignore the index.
QRect TMainTargets::TargetOf(const solver::Action &action) const {
    const int i = action.index;
    switch (action.verb) {
    case solver::Verb::Draw: return At(ctl_.card_Drawpile);
    case solver::Verb::ShiftLeft: return At(ctl_.btn_Shiftleft);
    case solver::Verb::ShiftRight: return At(ctl_.btn_Shiftright);
    case solver::Verb::Table: return i >= 1 && i <= TablePiles ? At(ctl_.TableCardCtl[i]) : QRect();
    case solver::Verb::Play: {
        if (i < 1 || i > PileSlots) return {};
        // With this card at x 100 and a visible next one at x 118, the target is 18 wide.
        // Otherwise the card keeps its full width. The test i < PileSlots below keeps i + 1 inside
        // the array.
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

// A spread row shows each card's top-left corner and only the last card's other one.
QList<QRect> TMainTargets::KeepInView() const {
    QList<QRect> keep;
    auto whole = [&](const QWidget *w) {
        if (const QRect r = At(w); !r.isNull()) keep << r;
    };
    // index is relative to the card's own corner, so it is moved to where the card lies in
    // client_. A card number of 0 adds nothing.
    auto corner = [&](const TCarddeck *card, const QRect &index) {
        const QRect r = At(card);
        const TCardNum n = card->CardNum();
        if (!r.isNull() && n != 0) keep << index.translated(r.topLeft());
    };
    auto card = [&](const TCarddeck *c) {
        corner(c, CardIndexTopLeft);
        corner(c, CardIndexBottomRight);
    };
    auto row = [&](const Array1<TCarddeck *, PileSlots> &cards) {
        // Stays 0 when every slot is hidden, and then no bottom corner is added.
        int last = 0;
        for (int k = 1; k <= PileSlots; ++k) {
            if (!cards[k]->isVisibleTo(client_)) continue;
            corner(cards[k], CardIndexTopLeft);
            last = k;
        }
        if (last) corner(cards[last], CardIndexBottomRight);
    };
    for (int p = 1; p <= TablePiles; ++p) card(ctl_.TableCardCtl[p]);
    for (int s = 1; s <= Stacks; ++s) {
        card(ctl_.StackCardCtl[s]);
        if (!ctl_.StackLabel[s]->Caption().isEmpty()) whole(ctl_.StackLabel[s]);
    }
    row(ctl_.PlayCardCtl);
    row(ctl_.PeekCardCtl);
    // Hidden controls in this list add nothing, since whole() drops null rectangles.
    for (const QWidget *w : std::initializer_list<const QWidget *>{
             ctl_.Label3d1, ctl_.Label3d2, ctl_.pan_Drawpile, ctl_.lbl_Plays, ctl_.img_Plays1,
             ctl_.img_Plays2, ctl_.lbl_Shift, ctl_.btn_Shiftleft, ctl_.btn_Shiftright})
        whole(w);
    return keep;
}

}  // namespace quillmoor
