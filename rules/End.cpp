// SPDX-License-Identifier: GPL-3.0-or-later
// Counting the possible plays, the end of a game, the history, the win display.
#include "GameRules.h"

#include <QCoreApplication>
#include <algorithm>

namespace quillmoor {

// Pairs of a stack and a card in reach that it needs: a card two stacks need counts
// twice, and both copies of a needed card count. The row counts for its pile.
void GameRules::CountPlays() {
    PlaysCount = 0;
    for (int s = 1; s <= Stacks; ++s) {
        const TCardNum need = StackNeed[s];
        if (need == 0) continue;
        for (int p = 1; p <= TablePiles; ++p) {
            if (TableCount[p] == 0) continue;
            if (p == ActiveRank) {
                for (int i = 1; i <= PlayCount; ++i) PlaysCount += PlayPile[i] == need;
            } else {
                PlaysCount += TablePile[p][TableCount[p]] == need;
            }
        }
    }
    ShowPlaysCounter(PlaysCount);
}

void GameRules::CheckGameEnd() {
    if (ended_) return;   // the program has ended: no dialog, no win display
    // The result is counted the moment the game ends, before the display that follows:
    // however the program ends during that display, the game is in the profile it saves.
    if (CardsLeft == 0) {
        RecordResult();
        WinSequence();
    } else if (PlaysCount == 0 && DrawCount == 0) {
        SetFlag(view_.UndoEnabled, Place::Undo, false);
        RecordResult();
        MoveSound(8);
        if (!Ending()) host_.ShowGameOver(StartDrawCount, CardsLeft);
    }
}

namespace {

// The history counters are 32-bit signed and wrap like every other count of the game:
// an edited settings file may hold the largest value.
void AddTo(std::int32_t &counter, std::int32_t add) {
    counter = std::int32_t(std::uint32_t(counter) + std::uint32_t(add));
}

}  // namespace

// Rows: a starting draw pile of 8 or 9 is row 1, 10..40 rows 2..32, 41 and more row 33.
void GameRules::RecordResult() {
    if (DrawCount != 0) return;
    const int row = std::clamp(int(StartDrawCount) - 8, 1, HistRows);
    AddTo(HistGames[row], 1);
    AddTo(HistLeft[row], CardsLeft);
    if (CardsLeft == 0) AddTo(HistWon[row], 1);
}

// One interval of delayTimer, the window staying responsive meanwhile.
void GameRules::Pause() {
    if (Ending()) return;
    DelayActive = true;
    SetDelayTimer(true);
    while (DelayActive && !Ending()) host_.ProcessMessages();
}

void GameRules::delayTimerTimer() {
    if (!view_.DelayTimerEnabled) return;
    DelayActive = false;
    SetDelayTimer(false);
}

void GameRules::WinSequence() {
    host_.RedrawWindow();
    // Undo and the menus go off before the first pause rather than after it, so that no
    // command runs in the middle of the display (the final play cannot be taken back
    // while it is on).
    SetFlag(view_.UndoEnabled, Place::Undo, false);
    SetFlag(view_.MenusEnabled, Place::Menus, false);
    Pause();
    MoveSound(9);
    for (int s = 1; s <= Stacks; ++s) SetCard(view_.Stack[s], Place::Stack, s, StackEnd[s], true, true);
    Pause();
    for (int p = 1; p <= TablePiles; ++p) SetCard(view_.Table[p], Place::Table, p, JokerCard, true, true);
    Pause();
    // Each "Kings" stack counts up from its ace while the row fills from place 1; each
    // "Aces" stack counts down from its king while the row fills from place 13.
    for (int s = 1; s <= Stacks; ++s) {
        const bool kings = s <= 4;
        const int step = kings ? 1 : -1;
        int place = kings ? 1 : TablePiles;
        TCardNum c = StackEnd[s];
        for (int i = 1; i <= 12; ++i, place += step) {
            SetCard(view_.Table[place], Place::Table, place, c, true, true);
            c = TCardNum(c + step);
            SetCard(view_.Stack[s], Place::Stack, s, c, true, true);
        }
        SetCard(view_.Table[place], Place::Table, place, c, true, true);
        SetCard(view_.Stack[s], Place::Stack, s, c, false, true);
    }
    // One letter a stack, down the left column and then the right.
    //: The win display's left column, a letter on each stack: at most four letters
    const QString left = QCoreApplication::translate("GameRules", "You");
    //: The win display's right column, a letter on each stack: at most four letters
    const QString right = QCoreApplication::translate("GameRules", "Won");
    for (int s = 1; s <= Stacks; ++s) {
        const QString &word = s <= 4 ? left : right;
        const int k = (s - 1) % 4;
        SetCaption(s, k < word.size() ? QString(word.at(k)) : QString());
    }
    SetFlag(view_.MenusEnabled, Place::Menus, true);
    WinPos = 1;
    SetWonTimer(true);
}

// The same rank in the next suit block, one place per tick, cycling through the suits.
void GameRules::wonTimerTimer() {
    if (ended_ || !view_.WonTimerEnabled || WinPos < 1 || WinPos > TablePiles) return;
    int c = view_.Table[WinPos].CardNum + 13;
    if (c > 52) c -= 52;
    SetCard(view_.Table[WinPos], Place::Table, WinPos, TCardNum(c), true);
    WinPos = WinPos == TablePiles ? 1 : std::uint8_t(WinPos + 1);
}

}  // namespace quillmoor
