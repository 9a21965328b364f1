// SPDX-License-Identifier: GPL-3.0-or-later
// Taking back the last draw, shift or play: one step only.
#include "GameRules.h"

namespace quillmoor {

void GameRules::mnu_UndoClick() {
    if (!Accepting() || !view_.UndoEnabled) return;
    host_.PlaySoundEvent(7);
    // The sound processed pending messages: an Undo given meanwhile has taken the step
    // back already, a game that ended meanwhile keeps its last move, and after a close of
    // the window nothing more happens in the game.
    if (ended_ || !view_.UndoEnabled) return;
    MoveGuard guard(*this);
    if (TwoPlaces) LowerCard();
    switch (UndoKind) {
    case 1: UndoDraw(); break;
    case 2:
    case 3:
        // The opposite shift, run as its button would run it; then the panel is offered
        // again, on either level, as long as the row still holds two cards to shift.
        if (UndoKind == 2) ShiftLeft();
        else ShiftRight();
        if (ActiveRank != 0 && PlayCount > 1) SetFlag(view_.ShiftVisible, Place::ShiftPanel, true);
        break;
    case 4: UndoTablePlay(); break;
    case 5: UndoPlayPilePlay(); break;
    default: break;
    }
    UndoKind = 0;
    SetFlag(view_.UndoEnabled, Place::Undo, false);
}

// Nothing undoable has happened since the draw, so the row is as the draw left it.
void GameRules::UndoDraw() {
    if (UndoDrawTop) {
        PlayPile[PlayCount] = 0;
    } else {
        for (int i = 2; i <= PlayCount; ++i) PlayPile[i - 1] = PlayPile[i];
        PlayPile[PlayCount] = 0;   // the slots after the row's last card hold 0
    }
    --PlayCount;
    ClosePlayPile();
    DrawnCard = UndoCard;
    ActiveRank = UndoPile;
    if (DrawnCard != 0) SpreadPile();
    ++DrawCount;   // the drawn card never left its slot
    ShowDrawCounter(DrawCount);
    SetCard(view_.DrawPile, Place::DrawPile, 0, 0, true);
    if (!UndoShiftVisible && Level == 2) SetFlag(view_.ShiftVisible, Place::ShiftPanel, false);
    CountPlays();
}

void GameRules::UndoTablePlay() {
    const int p = UndoPile;
    ++TableCount[p];
    TablePile[p][TableCount[p]] = UndoCard;
    ShowTableTop(p, false);
    RestoreStack();
    ++CardsLeft;
    CountPlays();
}

// The Shift panel is left alone: if the play hid it, it stays hidden until the next
// spread.
void GameRules::UndoPlayPilePlay() {
    PlayPile = UndoPlaySnapshot.Cards;
    PlayCount = UndoPlaySnapshot.Count;
    for (int i = 1; i <= PlayCount; ++i) SetCard(view_.Play[i], Place::Play, i, PlayPile[i], true);
    RestoreStack();
    ++CardsLeft;
    CountPlays();
}

void GameRules::RestoreStack() {
    const int s = UndoStack;
    StackNeed[s] = UndoStackNeed;
    if (UndoStackNeed == StackStart[s]) {
        // The undone card was the stack's first: its label shows the empty stack again.
        SetCard(view_.Stack[s], Place::Stack, s, view_.Stack[s].CardNum, false);
    } else {
        // The card beneath, face up, also where the undone card had completed the stack.
        SetCard(view_.Stack[s], Place::Stack, s, TCardNum(UndoStackNeed - StackStep[s]), true);
    }
}

}  // namespace quillmoor
