// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing, the play-pile row and the two shift buttons.
#include "GameRules.h"

namespace quillmoor {

void GameRules::card_DrawpileMouseDown(MouseButton button) {
    if (button != MouseButton::Left || !Accepting() || !view_.InputEnabled ||
        !view_.DrawPile.Visible || DrawCount < 1)
        return;
    host_.PlaySoundEvent(3);
    // The sound processed pending messages: a second draw may have taken the last card,
    // or the window may have been closed, after which nothing more happens in the game.
    if (ended_ || DrawCount < 1) return;
    MoveGuard guard(*this);
    Draw();
}

void GameRules::Draw() {
    UndoKind = 1;
    UndoCard = DrawnCard;
    UndoPile = ActiveRank;
    UndoDrawTop = DrawTop;
    SetFlag(view_.UndoEnabled, Place::Undo, true);
    UndoShiftVisible = view_.ShiftVisible;
    if (TwoPlaces) LowerCard();
    if (DrawnCard != 0) {
        ClosePlayPile();
        DrawnCard = 0;
        ActiveRank = 0;
    }
    DrawnCard = DrawPile[DrawCount];
    ActiveRank = RankOf(DrawnCard);
    --DrawCount;
    ShowDrawCounter(DrawCount);
    if (DrawCount == 0) SetCard(view_.DrawPile, Place::DrawPile, 0, 0, false);

    auto &pile = TablePile[ActiveRank];
    const int n = ++TableCount[ActiveRank];
    if (DrawTop) {
        pile[n] = DrawnCard;
    } else {
        for (int i = n; i >= 2; --i) pile[i] = pile[i - 1];
        pile[1] = DrawnCard;
    }
    SpreadPile();
    CountPlays();
    CheckGameEnd();
}

void GameRules::ClosePlayPile() {
    const int p = ActiveRank;
    SetFlag(view_.ShiftVisible, Place::ShiftPanel, false);
    TableCount[p] = PlayCount;
    for (int i = 1; i <= PileSlots; ++i) {
        TablePile[p][i] = PlayPile[i];
        SetCard(view_.Play[i], Place::Play, i, view_.Play[i].CardNum, false);
    }
    // A pile emptied by plays stays hidden.
    if (TableCount[p] > 0) ShowTableTop(p, false);
}

void GameRules::SpreadPile() {
    const int p = ActiveRank;
    PlayPile.fill(0);
    PlayCount = TableCount[p];
    SetCard(view_.Table[p], Place::Table, p, view_.Table[p].CardNum, false);
    if (PlayCount > 1) SetFlag(view_.ShiftVisible, Place::ShiftPanel, true);
    for (int i = 1; i <= PlayCount; ++i) {
        PlayPile[i] = TablePile[p][i];
        SetCard(view_.Play[i], Place::Play, i, PlayPile[i], true);
    }
}

void GameRules::btn_ShiftleftClick() {
    if (Accepting() && view_.ShiftVisible) ShiftLeft();
}

void GameRules::btn_ShiftrightClick() {
    if (Accepting() && view_.ShiftVisible) ShiftRight();
}

// The button with the left arrow moves the row's cards to the right, and the other way.
void GameRules::ShiftLeft() { Shift(3, true); }
void GameRules::ShiftRight() { Shift(2, false); }

void GameRules::Shift(std::uint8_t undoKind, bool toRight) {
    host_.PlaySoundEvent(4);
    if (ended_) return;   // the window was closed during the sound
    MoveGuard guard(*this);
    if (TwoPlaces) LowerCard();
    UndoKind = undoKind;
    SetFlag(view_.UndoEnabled, Place::Undo, true);
    if (Level == 2) SetFlag(view_.ShiftVisible, Place::ShiftPanel, false);
    Rotate(toRight);
}

// One place to the right: the last card goes to slot 1; to the left: slot 1 goes last.
// Clicks during the shift's sound may have shortened the row or closed it: then the
// row stays as it is.
void GameRules::Rotate(bool toRight) {
    const int n = PlayCount;
    if (ActiveRank == 0 || n < 2) return;
    if (toRight) {
        const TCardNum last = PlayPile[n];
        for (int i = n; i >= 2; --i) PlayPile[i] = PlayPile[i - 1];
        PlayPile[1] = last;
    } else {
        const TCardNum first = PlayPile[1];
        for (int i = 1; i < n; ++i) PlayPile[i] = PlayPile[i + 1];
        PlayPile[n] = first;
    }
    for (int i = 1; i <= n; ++i) SetCard(view_.Play[i], Place::Play, i, PlayPile[i], true);
}

}  // namespace quillmoor
