// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a card and playing it to the stacks.
#include "GameRules.h"

namespace quillmoor {

// Playable refuses the pile spread in the row, an empty pile and a face-down top, so both the peek
// and the play below can rely on a real top card.
void GameRules::TableMouseDown(int tag, MouseButton button) {
    if (tag < 1 || tag > TablePiles || !Accepting() || !view_.InputEnabled ||
        !view_.Table[tag].Visible || !Playable(tag))
        return;
    if (button == MouseButton::Right) {
        MoveGuard guard(*this);
        StartPeek(tag);
        return;
    }
    if (button != MouseButton::Left) return;
    MoveGuard guard(*this);
    // Lowering comes before the new selection is stored: SetRaised finds the raised control
    // through SelSource and SelIndex, and overwriting them first would leave the old card raised.
    if (TwoPlaces) LowerCard();
    SelSource = 2;
    SelIndex = std::uint8_t(tag);
    SelCard = TablePile[tag][TableCount[tag]];
    TryPlay();
}

void GameRules::CardPlaypileMouseDown(int tag, MouseButton button) {
    if (button != MouseButton::Left || tag < 1 || tag > PlayCount || !Accepting() ||
        ActiveRank == 0 || !view_.Play[tag].Visible)
        return;
    MoveGuard guard(*this);
    if (TwoPlaces) LowerCard();
    SelSource = 1;
    SelIndex = std::uint8_t(tag);
    SelCard = PlayPile[tag];
    TryPlay();
}

void GameRules::CardStackClick(int tag) {
    if (tag < 1 || tag > Stacks || !view_.Stack[tag].Visible) return;
    LabelStackClick(tag);
}

void GameRules::LabelStackClick(int tag) {
    // Needs a raised card waiting for its stack; a click on a stack that does not need it is
    // turned away by PlayToStack, and the card stays raised.
    if (tag < 1 || tag > Stacks || !Accepting() || !view_.InputEnabled || !TwoPlaces) return;
    MoveGuard guard(*this);
    PlayToStack(tag);
}

// A suit's two stacks run in opposite directions, so both can need the same card: stack 1 going
// down from 52 and stack 5 going up from 40 meet at 46. One match plays at once, two wait for the
// player's choice.
void GameRules::TryPlay() {
    if (SelCard == 0) return;   // a complete stack "needs" 0
    int first = 0;
    int count = 0;
    for (int s = 1; s <= Stacks; ++s) {
        if (StackNeed[s] != SelCard) continue;
        if (count++ == 0) first = s;
    }
    if (count == 1) PlayToStack(first);
    else if (count == 2) RaiseCard();
}

void GameRules::PlayToStack(int s) {
    if (s < 1 || s > Stacks || SelCard == 0 || StackNeed[s] != SelCard) return;
    // The undo record is filled before the card is removed, because closing up the row loses the
    // slot it came from.
    UndoStack = std::uint8_t(s);
    UndoCard = SelCard;
    UndoStackNeed = StackNeed[s];
    if (SelSource == 1) {
        UndoKind = 5;
        UndoPlaySnapshot.Cards = PlayPile;
        UndoPlaySnapshot.Count = PlayCount;
        SetFlag(view_.UndoEnabled, Place::Undo, true);
        RemoveFromPlayPile();
    } else {
        UndoKind = 4;
        UndoPile = SelIndex;
        SetFlag(view_.UndoEnabled, Place::Undo, true);
        RemoveFromTable();
    }
    SetCard(view_.Stack[s], Place::Stack, s, SelCard, true);
    MoveSound(5);
    // The last card sets the need to 0 instead of stepping on: after 40, stack 1 would otherwise
    // ask for 39, a card of another suit.
    if (StackNeed[s] == StackEnd[s]) {
        StackNeed[s] = 0;
        SetCard(view_.Stack[s], Place::Stack, s, 0, true);
        MoveSound(6);
    } else {
        StackNeed[s] = TCardNum(StackNeed[s] + StackStep[s]);
    }
    // Must precede clearing SelIndex, since SetRaised ignores index 0.
    if (TwoPlaces) LowerCard();
    SelIndex = 0;
    SelCard = 0;
    --CardsLeft;
    // CheckGameEnd reads the new CardsLeft and PlaysCount, so both are updated first.
    CountPlays();
    CheckGameEnd();
}

void GameRules::RaiseCard() {
    MoveSound(11);
    SetRaised(true);
    TwoPlaces = true;
}

void GameRules::LowerCard() {
    SetRaised(false);
    TwoPlaces = false;
}

void GameRules::RemoveFromTable() {
    const int p = SelIndex;
    TablePile[p][TableCount[p]] = 0;
    --TableCount[p];
    if (TableCount[p] > 0) ShowTableTop(p, true);
    else SetCard(view_.Table[p], Place::Table, p, 0, false, true);
}

// The cards behind the played one close up to the left; when all 16 slots were full the
// 16th simply empties.
void GameRules::RemoveFromPlayPile() {
    const int k = SelIndex;
    const int n = PlayCount;
    PlayPile[k] = 0;
    // With five cards and slot 2 played, slots 3 to 5 move to 2 to 4 and slot 5 is emptied below.
    // Stopping before n keeps j + 1 within the row.
    for (int j = k; j < n; ++j) {
        PlayPile[j] = PlayPile[j + 1];
        SetCard(view_.Play[j], Place::Play, j, PlayPile[j], true);
    }
    PlayPile[n] = 0;
    SetCard(view_.Play[n], Place::Play, n, 0, false);
    --PlayCount;
    if (PlayCount < 2) SetFlag(view_.ShiftVisible, Place::ShiftPanel, false);
}

}  // namespace quillmoor
