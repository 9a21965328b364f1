// SPDX-License-Identifier: GPL-3.0-or-later
// A player's profile: options, history of results and sound assignments. Loaded when a
// player is chosen, saved at New Player and when the program ends.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace quillmoor {

// Arrays are indexed from 1, as the game counts piles, stacks, slots and rows: slot 0 is
// never used. The asan build turns on _GLIBCXX_ASSERTIONS, so an index past the end traps.
template <typename T, std::size_t N>
using Array1 = std::array<T, N + 1>;

constexpr int HistRows = 33;     // starting draw pile < 10, 10..40, > 40
constexpr int SoundEvents = 12;

// Colours are 0x00BBGGRR: red in the lowest byte.
using TColor = std::int32_t;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBlack = 0x000000;
constexpr TColor clAqua = 0xFFFF00;

struct Profile {
    // Options record.
    std::uint8_t MinDrawPile = 0;
    std::uint8_t CardBack = 8;
    std::uint8_t Level = 2;            // 1 easy, 2 hard
    TColor TableColor = clSilver;
    TColor StackColor = clSilver;
    TColor PlayColor = clSilver;
    TColor CardColor = clWhite;
    TColor DigitalBack = clBlack;
    TColor DigitalFore = clAqua;
    bool ShowPlays = true;
    bool DrawTop = true;
    bool SoundOn = false;
    bool PeekAll = true;
    // The window's scale, taken at the program's start: 0 the desktop's own rounded to a
    // whole factor, 1..3 that factor. Any other value (an edited file) counts as 0.
    std::uint8_t Scale = 0;
    // Every shuffled New Game deals a deal the solver has won with the order known.
    bool WinnableOnly = false;

    // History, rows 1..33.
    Array1<std::int32_t, HistRows> HistGames{};
    Array1<std::int32_t, HistRows> HistWon{};
    Array1<std::int32_t, HistRows> HistLeft{};

    // Sounds, events 1..12: the wave file's name without extension (at most 20
    // characters) and its folder, ending in "/" (at most 80 characters).
    Array1<QString, SoundEvents> SoundName{};
    Array1<QString, SoundEvents> SoundPath{};

    bool operator==(const Profile &) const = default;
};

}  // namespace quillmoor
