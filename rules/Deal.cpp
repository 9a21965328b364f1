// SPDX-License-Identifier: GPL-3.0-or-later
// Shuffle, deal and new game.
#include "GameRules.h"

#include <bit>

namespace quillmoor {

void GameRules::Shuffle() {
    Deck.fill(0);
    if (PlayerName == QLatin1String(TestOrderName)) {
        for (int k = 1; k <= 52; ++k) {
            Deck[k] = TCardNum(k);
            Deck[k + 52] = TCardNum(k);
        }
        return;
    }
    // First pack, then second: each card goes to a random slot, or the next free one
    // upward from it, wrapping from 104 to 1. A bit per taken slot finds that next free
    // slot in a step or two instead of probing slot by slot.
    std::uint64_t taken[2] = {0, ~std::uint64_t(0) << (DeckSize - 64)};
    auto nextFree = [&taken](int from) {   // 0-based; the deck is never full here
        for (int i = from, pass = 0; pass < 3; ++pass) {
            const int word = i / 64;
            const std::uint64_t free = ~taken[word] & (~std::uint64_t(0) << (i % 64));
            if (free != 0) return word * 64 + std::countr_zero(free);
            i = word == 0 ? 64 : 0;
        }
        return -1;
    };
    for (int n = 0; n < DeckSize; ++n) {
        const int slot = nextFree(int(dealRandom_.Below(DeckSize)));
        taken[slot / 64] |= std::uint64_t(1) << (slot % 64);
        Deck[slot + 1] = TCardNum(n % 52 + 1);
    }
}

void GameRules::Deal() {
    for (int p = 1; p <= TablePiles; ++p) {
        TableCount[p] = 0;
        TablePile[p].fill(0);
    }
    DrawCount = 0;
    CardsLeft = DeckSize;
    int c = 0;
    int p = 0;
    do {
        if (!Dealing) return;
        ++c;
        p = p == TablePiles ? 1 : p + 1;
        const TCardNum card = Deck[c];
        ++TableCount[p];
        TablePile[p][TableCount[p]] = card;
        SetCard(view_.Table[p], Place::Table, p, card, view_.Table[p].Visible);
        // A card on its own rank's pile (an ace on 1, a king on 13 included) sends the
        // next two cards to the draw pile, any other ace or king the next one.
        const int rank = RankOf(card);
        const int divert = rank == p ? 2 : (rank == 1 || rank == 13) ? 1 : 0;
        for (int i = 0; i < divert; ++i) {
            ++c;
            if (c <= DeckSize) DrawPile[++DrawCount] = Deck[c];
        }
        host_.ProcessMessages();
    } while (c < DeckSize);
}

// A deal made without a fresh shuffle (Replay Same Deck, or the test order, which every
// shuffle gives again) comes out the same on every pass.
bool GameRules::DealRepeats() const {
    return ReplayRequested || PlayerName == QLatin1String(TestOrderName);
}

void GameRules::NewGame() {
    SetWonTimer(false);
    if (TwoPlaces) LowerCard();
    SetFlag(view_.Hourglass, Place::Hourglass, true);
    SetFlag(view_.ShiftVisible, Place::ShiftPanel, false);
    EnableInput(false);
    SetFlag(view_.UndoEnabled, Place::Undo, false);
    ShowDrawCounter(0);
    if (ShowPlays) ShowPlaysCounter(0);

    DrawCount = -1;
    DrawnCard = 0;
    ActiveRank = 0;
    SelIndex = 0;
    UndoKind = 0;
    for (int i = 1; i <= PileSlots; ++i) SetCard(view_.Play[i], Place::Play, i, 0, false, true);
    for (int s = 1; s <= Stacks; ++s) {
        SetCard(view_.Stack[s], Place::Stack, s, 0, false, true);
        SetCaption(s, QString());
        StackNeed[s] = StackStart[s];
    }
    for (int p = 1; p <= TablePiles; ++p)
        SetCard(view_.Table[p], Place::Table, p, view_.Table[p].CardNum, false);
    SetCard(view_.DrawPile, Place::DrawPile, 0, 0, true, true);
    host_.PlaySoundEvent(2);
    // The window closed during the sound, before any deal ran: the program has ended, and
    // nothing is dealt after that.
    if (ended_) return;

    // Passes until the draw pile holds the player's minimum. Two minimums no pass can
    // reach would loop for ever: when the deal repeats itself (no fresh shuffle), the
    // first pass is accepted, since every further one would give the same deal; and a
    // minimum above the largest draw pile any deal leaves is ignored after one pass.
    // A minimum above the dialog's choices that few deals reach (an edited file may hold
    // up to 255) ends at the pass budget with the last deal.
    ChooseDealNumber();
    Dealing = true;
    int passes = 0;
    while (int(MinDrawPile) > DrawCount) {
        for (int p = 1; p <= TablePiles; ++p) SetCard(view_.Table[p], Place::Table, p, 0, true, true);
        host_.ProcessMessages();
        if (!ReplayRequested) Shuffle();
        Deal();
        if (!Dealing) {
            // The window was closed during the deal: the game is not finished.
            EndProgram();
            return;
        }
        ShowDrawCounter(DrawCount);
        if (DealRepeats() || MinDrawPile > MaxDealtDrawPile) break;
        if (MinDrawPile > LargestOfferedMinimum && ++passes == MaxDealPasses) break;
    }
    Dealing = false;
    ReplayRequested = false;
    CountPlays();
    EnableInput(true);
    SetFlag(view_.Hourglass, Place::Hourglass, false);
    StartDrawCount = std::uint8_t(DrawCount);
    // A minimum of 5 (only an edited settings file holds it) ends the program as soon as
    // this deal is complete.
    if (MinDrawPile == 5) EndProgram();
}

void GameRules::mnu_NewgameClick() {
    if (!Accepting() || !view_.MenusEnabled) return;
    NewGame();
}

void GameRules::ReplayClick() {
    if (!Accepting() || !view_.MenusEnabled) return;
    ReplayRequested = true;
    NewGame();
}

}  // namespace quillmoor
