// SPDX-License-Identifier: GPL-3.0-or-later
// A position set from outside, with the view that shows it.
#include "GameRules.h"

namespace quillmoor {

void GameRules::SetPosition(const GameState &state, bool shiftVisible) {
    static_cast<GameState &>(*this) = state;
    Dealing = false;
    for (int p = 1; p <= TablePiles; ++p) {
        const bool shown = p != ActiveRank && TableCount[p] > 0;
        SetCard(view_.Table[p], Place::Table, p, shown ? TablePile[p][TableCount[p]] : 0, shown);
        view_.Table[p].Raised = false;
    }
    for (int i = 1; i <= PileSlots; ++i) {
        const bool shown = ActiveRank != 0 && i <= PlayCount;
        SetCard(view_.Play[i], Place::Play, i, shown ? PlayPile[i] : 0, shown);
        view_.Play[i].Raised = false;
    }
    // A stack shows its last card, a back once complete, nothing while empty.
    for (int s = 1; s <= Stacks; ++s) {
        const TCardNum need = StackNeed[s];
        const bool started = need != StackStart[s];
        const TCardNum shown = need == 0 ? 0 : TCardNum(need - StackStep[s]);
        SetCard(view_.Stack[s], Place::Stack, s, started ? shown : 0, started);
    }
    SetCard(view_.DrawPile, Place::DrawPile, 0, 0, DrawCount > 0);
    ShowDrawCounter(DrawCount);
    SetFlag(view_.ShiftVisible, Place::ShiftPanel, shiftVisible && ActiveRank != 0 && PlayCount > 1);
    SetFlag(view_.UndoEnabled, Place::Undo, UndoKind != 0);
    if (TwoPlaces) SetRaised(true);
    EnableInput(true);
    SetFlag(view_.Hourglass, Place::Hourglass, false);
    CountPlays();
}

}  // namespace quillmoor
