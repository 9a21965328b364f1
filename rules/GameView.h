// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window shows, kept by the rules; the window only mirrors it.
#pragma once

#include "GameState.h"

#include <QString>

namespace quillmoor {

// One card control: the code it shows (0 shows the chosen back), whether it is visible,
// and whether it sits RaisePixels higher than its place, waiting for a stack to be chosen.
struct CardPlace {
    TCardNum CardNum = 0;
    bool Visible = false;
    bool Raised = false;
    bool operator==(const CardPlace &) const = default;
};

constexpr int RaisePixels = 7;

// The peek panel, placed directly on the main window. Its height stays 128.
struct PeekPanelPlace {
    bool Visible = false;
    int Width = 449;
    int Left = 85;
    int Top = 41;
    bool operator==(const PeekPanelPlace &) const = default;
};

// The few layout figures the peek panel is placed from (main window coordinates).
struct PeekLayout {
    int TableLeft = 92;       // pan_Table
    int TableTop = 0;
    int TableWidth = 449;
    int SecondRowTop = 118;   // card_Table6 within pan_Table
    int CardLeft = 9;         // cardPeek1 within panPeek
    int CardStep = 24;        // each peek card 24 pixels right of the one before
    int CardWidth = 71;
    int Margin = 9;           // right of the last peek card
    int Overhang = 7;         // the panel starts this far above the second row
};
inline constexpr PeekLayout ThePeekLayout{};

struct GameView {
    Array1<CardPlace, TablePiles> Table{};
    Array1<CardPlace, PileSlots> Play{};
    Array1<CardPlace, Stacks> Stack{};
    Array1<CardPlace, PileSlots> Peek{};
    CardPlace DrawPile{0, true, false};   // card_Drawpile and pan_Drawpile; never raised
    Array1<QString, Stacks> StackCaption{};
    std::uint8_t DrawCounter = 0;         // value shown on the draw counter
    std::uint8_t PlaysCounter = 0;        // value shown on the Plays counter
    bool ShiftVisible = false;
    bool UndoEnabled = false;
    bool InputEnabled = false;            // see Place::Input
    bool MenusEnabled = false;            // File, Options, History, Help
    bool Hourglass = false;
    bool WonTimerEnabled = false;
    bool DelayTimerEnabled = false;
    PeekPanelPlace PeekPanel{};
    bool operator==(const GameView &) const = default;
};

}  // namespace quillmoor
