// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a screen reader reads it: every card place named after what it
// shows, the counters with their numbers, renamed (and so announced) whenever the game
// changes them.
#include "Frmmain.h"

#include "AccessiblePlace.h"
#include "Carddeck.h"
#include "DigitalCounter.h"
#include "FrmmainPanel.h"
#include "Label3d.h"
#include "PlaceNames.h"

#include <QLabel>
#include <QPushButton>

namespace quillmoor {

void Tfrm_Main::NameControls() {
    InstallAccessibleControls();
    centralWidget()->setAccessibleName(tr("Game"));
    Ctl.pan_Stack1->setAccessibleName(tr("Kings stacks"));
    Ctl.pan_Stack2->setAccessibleName(tr("Aces stacks"));
    Ctl.pan_Table->setAccessibleName(tr("Table"));
    Ctl.pan_PlayPile->setAccessibleName(tr("Play pile"));
    Ctl.panPeek->setAccessibleName(tr("Peek"));
    Ctl.pan_Shift->setAccessibleName(tr("Shift"));
    Ctl.btn_Shiftleft->setAccessibleName(tr("Shift left"));
    Ctl.btn_Shiftright->setAccessibleName(tr("Shift right"));
    const auto button = QAccessible::Button;
    SetAccessibleRole(Ctl.card_Drawpile, button);
    for (int p = 1; p <= TablePiles; ++p) SetAccessibleRole(Ctl.TableCardCtl[p], button);
    for (int k = 1; k <= PileSlots; ++k) {
        SetAccessibleRole(Ctl.PlayCardCtl[k], button);
        SetAccessibleRole(Ctl.PeekCardCtl[k], QAccessible::Graphic);
    }
    for (int s = 1; s <= Stacks; ++s) {
        SetAccessibleRole(Ctl.StackCardCtl[s], button);
        SetAccessibleRole(Ctl.StackLabel[s], button);
    }
    SetAccessibleRole(Ctl.pan_Drawpile, QAccessible::StaticText);
    SetAccessibleRole(Ctl.pan_Plays, QAccessible::StaticText);
    NamePlaces();
}

// After the move is done: a move changes a place before the counts its name tells.
void Tfrm_Main::NamePlaces() {
    for (Place p : {Place::Table, Place::Stack, Place::Peek, Place::DrawPile, Place::PlaysCounter})
        NamePlace(p);
}

// Names follow the counts too ("3 of 9"), so a change renames the whole group; equal
// names are not announced again.
void Tfrm_Main::NamePlace(Place place) {
    const GameState &s = State();
    const GameView &v = rules_->View();
    switch (place) {
    case Place::Table:
    case Place::Play:
        for (int p = 1; p <= TablePiles; ++p) SetAccessibleText(Ctl.TableCardCtl[p], TablePileName(s, v, p));
        for (int k = 1; k <= PileSlots; ++k) SetAccessibleText(Ctl.PlayCardCtl[k], PlaySlotName(s, v, k));
        return;
    case Place::Stack:
        for (int st = 1; st <= Stacks; ++st) {
            const QString name = StackName(s, st);
            SetAccessibleText(Ctl.StackCardCtl[st], name);
            SetAccessibleText(Ctl.StackLabel[st], name);
        }
        return;
    case Place::Peek:
        for (int k = 1; k <= PileSlots; ++k) SetAccessibleText(Ctl.PeekCardCtl[k], PeekCardName(v, k));
        return;
    case Place::DrawPile:
    case Place::DrawCounter:
        SetAccessibleText(Ctl.card_Drawpile, DrawPileName(s, v));
        SetAccessibleText(Ctl.pan_Drawpile, tr("Draw pile counter, %1").arg(v.DrawCounter));
        return;
    case Place::PlaysCounter:
        SetAccessibleText(Ctl.pan_Plays, tr("Plays, %1").arg(v.PlaysCounter));
        return;
    default: return;
    }
}

}  // namespace quillmoor
