// SPDX-License-Identifier: GPL-3.0-or-later
// "Deal Winnable Games Only": each shuffled deal (New Game, the first game, a new
// player's) is one the solver has won with the order known, found in the background
// while the player plays. New Game waits only while none has been found yet, the table
// saying so meanwhile. Replay Same Deck and Select Deal deal as ever, and a player who
// never turns the option on gets the deals drawn exactly as before.
#include "Frmmain.h"

#include "FrmmainSolve.h"
#include "FrmmainTargets.h"
#include "HintMark.h"
#include "WinnableDeals.h"

#include <QAction>
#include <QEventLoop>

namespace quillmoor {

void Tfrm_Main::mnu_WinnableOnlyClick(bool on) {
    State().WinnableOnly = on;
    WantWinnable();
}

// The search works for the player's options as they stand; the test order has no
// shuffle to choose.
void Tfrm_Main::WantWinnable() {
    const GameState &s = State();
    solver::DealOptions options;
    options.level = s.Level;
    options.drawTop = s.DrawTop;
    options.minimum = s.MinDrawPile;
    winnable_->Want(s.WinnableOnly && s.PlayerName != QLatin1String(TestOrderName), options);
}

void Tfrm_Main::NewShuffledGame() {
    const std::optional<std::uint32_t> number = WinnableDealNumber();
    if (!number) return;
    rules_->NewGameOf(*number);
    // The search for the next one starts once this deal is on the table, so that it
    // never slows the deal.
    WantWinnable();
}

// 0 for a deal drawn at random; nothing when the program was told to end while it
// waited.
std::optional<std::uint32_t> Tfrm_Main::WinnableDealNumber() {
    WantWinnable();
    if (!State().WinnableOnly || State().PlayerName == QLatin1String(TestOrderName)) return 0;
    if (!WaitForWinnableDeal()) return std::nullopt;
    return winnable_->Take();
}

// Input is off as during a deal, so that nothing but the end can happen meanwhile; the
// end stops the search, and with it the wait.
bool Tfrm_Main::WaitForWinnableDeal() {
    if (winnable_->Ready()) return true;
    rules_->EnableInput(false);
    Menu.mnu_Undo->setEnabled(false);   // New Game drops the move it would undo
    SetHourglass(true);
    const QString searching = tr("Looking for a winnable deal\u2026");
    solve_->Mark->Note(searching, targets_->KeepInView());
    solve_->Mark->setAccessibleName(searching);   // a note of the game's, not a hint
    QEventLoop loop;
    connect(winnable_.get(), &TWinnableDeals::Changed, &loop, &QEventLoop::quit);
    loop.exec();   // until a deal is found or the search stops
    solve_->Mark->Clear();
    return winnable_->Ready() && !rules_->Ended() && !ended_;
}

}  // namespace quillmoor
