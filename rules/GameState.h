// SPDX-License-Identifier: GPL-3.0-or-later
// The whole state of the running game and of the current player, under the names the
// rules use. Bytes wrap as 8-bit unsigned; DrawCount, colours, StackStep and the history
// counters are 32-bit signed.
#pragma once

#include "Profile.h"

#include <QString>
#include <cstdint>

namespace quillmoor {

using TCardNum = std::uint8_t;   // 0 face down, 1..52 faces, 53 the joker

constexpr int DeckSize = 104;
constexpr int TablePiles = 13;
constexpr int PileSlots = 16;
constexpr int DrawPileSlots = 72;
constexpr int Stacks = 8;
constexpr TCardNum JokerCard = 53;

// While the value is greater than 13, subtract 13: 0 stays 0. Worked out in one step,
// which gives the same for every byte and costs the deal no unpredictable loop.
constexpr std::uint8_t RankOf(std::uint8_t code) {
    return code == 0 ? 0 : std::uint8_t((code - 1) % 13 + 1);
}

// The play-pile row as the undo record keeps it.
struct PlayRow {
    Array1<TCardNum, PileSlots> Cards{};
    std::uint8_t Count = 0;
    bool operator==(const PlayRow &) const = default;
};

struct GameState : Profile {
    // Deck and draw pile.
    Array1<TCardNum, DeckSize> Deck{};
    Array1<TCardNum, DrawPileSlots> DrawPile{};
    std::int32_t DrawCount = -1;

    // Table piles, bottom card first.
    Array1<Array1<TCardNum, PileSlots>, TablePiles> TablePile{};
    Array1<std::uint8_t, TablePiles> TableCount{};

    // The pile spread in the play-pile row.
    TCardNum DrawnCard = 0;
    std::uint8_t ActiveRank = 0;
    Array1<TCardNum, PileSlots> PlayPile{};
    std::uint8_t PlayCount = 0;

    // Stacks: 1..4 "Kings" build down, 5..8 "Aces" build up.
    Array1<TCardNum, Stacks> StackNeed{};
    Array1<TCardNum, Stacks> StackStart{};
    Array1<TCardNum, Stacks> StackEnd{};
    Array1<std::int32_t, Stacks> StackStep{};

    // Counters.
    std::uint8_t CardsLeft = 0;
    std::uint8_t StartDrawCount = 0;
    std::uint8_t PlaysCount = 0;

    // Selection.
    std::uint8_t SelSource = 0;   // 1 play-pile row, 2 table pile
    TCardNum SelCard = 0;
    std::uint8_t SelIndex = 0;
    bool TwoPlaces = false;

    // One-step undo record.
    std::uint8_t UndoKind = 0;    // 0 none, 1 draw, 2 right shift, 3 left shift, 4 table play, 5 row play
    TCardNum UndoCard = 0;
    std::uint8_t UndoPile = 0;
    std::uint8_t UndoStack = 0;
    TCardNum UndoStackNeed = 0;
    PlayRow UndoPlaySnapshot{};
    bool UndoShiftVisible = false;
    bool UndoDrawTop = false;

    // Flags.
    bool Dealing = false;
    bool ReplayRequested = false;
    bool DelayActive = false;
    bool WavCapable = false;
    std::uint8_t PeekPile = 0;
    std::uint8_t WinPos = 0;

    // Player and settings.
    QString PlayerName;
    QString SettingsFileName;

    bool operator==(const GameState &) const = default;
};

}  // namespace quillmoor
