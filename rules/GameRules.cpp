// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up tables, input switching, the end of the program, and the view-model setters
// through which every rule tells the window what changed.
#include "GameRules.h"

namespace quillmoor {

GameRules::GameRules(GameHost &host) : host_(host) { SetStackTables(); }

// Stacks 1..4 ("Kings") build clubs, hearts, spades, diamonds down from the king;
// stacks 5..8 ("Aces") build the same suits up from the ace.
void GameRules::SetStackTables() {
    constexpr TCardNum kings[] = {52, 26, 13, 39};
    for (int s = 1; s <= 4; ++s) {
        StackStart[s] = kings[s - 1];
        StackEnd[s] = TCardNum(kings[s - 1] - 12);
        StackStep[s] = -1;
        StackStart[s + 4] = StackEnd[s];
        StackEnd[s + 4] = StackStart[s];
        StackStep[s + 4] = +1;
    }
}

void GameRules::EnableInput(bool on) {
    SetFlag(view_.MenusEnabled, Place::Menus, on);
    SetFlag(view_.InputEnabled, Place::Input, on);
}

void GameRules::EndProgram() {
    if (Dealing) {
        // The deal stops before its next card; NewGame then comes back here.
        Dealing = false;
        return;
    }
    if (ended_) return;
    if (inMove_) {
        endAsked_ = true;   // MoveGuard comes back here when the move is complete
        return;
    }
    ended_ = true;
    host_.EndProgram();
}

void GameRules::MoveSound(int n) {
    if (!Ending()) host_.PlaySoundEvent(n);
}

bool GameRules::Playable(int p) const {
    return p != ActiveRank && TableCount[p] > 0 && TablePile[p][TableCount[p]] != 0;
}

void GameRules::ShowTableTop(int p, bool repaintNow) {
    SetCard(view_.Table[p], Place::Table, p, TablePile[p][TableCount[p]], true, repaintNow);
}

void GameRules::SetCard(CardPlace &place, Place kind, int index, TCardNum code, bool visible,
                        bool repaintNow) {
    if (place.CardNum == code && place.Visible == visible && !repaintNow) return;
    place.CardNum = code;
    place.Visible = visible;
    host_.Changed(kind, index, repaintNow);
}

// The chosen card's control, found from SelSource and SelIndex as they stand.
void GameRules::SetRaised(bool raised) {
    const bool fromRow = SelSource == 1;
    const int limit = fromRow ? PileSlots : TablePiles;
    if (SelIndex < 1 || SelIndex > limit) return;
    CardPlace &place = fromRow ? view_.Play[SelIndex] : view_.Table[SelIndex];
    if (place.Raised == raised) return;
    place.Raised = raised;
    host_.Changed(fromRow ? Place::Play : Place::Table, SelIndex, false);
}

void GameRules::SetFlag(bool &flag, Place kind, bool on) {
    if (flag == on) return;
    flag = on;
    host_.Changed(kind, 0, false);
}

void GameRules::SetCaption(int s, const QString &caption) {
    if (view_.StackCaption[s] == caption) return;
    view_.StackCaption[s] = caption;
    host_.Changed(Place::StackCaption, s, false);
}

void GameRules::SetPeekPanel(const PeekPanelPlace &panel) {
    if (view_.PeekPanel == panel) return;
    view_.PeekPanel = panel;
    host_.Changed(Place::PeekPanel, 0, false);
}

void GameRules::SetWonTimer(bool on) {
    view_.WonTimerEnabled = on;
    host_.EnableWonTimer(on);
}

void GameRules::SetDelayTimer(bool on) {
    view_.DelayTimerEnabled = on;
    host_.EnableDelayTimer(on);
}

// Both counters repaint at once, so that a long action shows its progress.
void GameRules::ShowDrawCounter(std::int32_t value) {
    view_.DrawCounter = std::uint8_t(value);
    host_.Changed(Place::DrawCounter, 0, true);
}

void GameRules::ShowPlaysCounter(std::uint8_t value) {
    view_.PlaysCounter = value;
    host_.Changed(Place::PlaysCounter, 0, true);
}

}  // namespace quillmoor
