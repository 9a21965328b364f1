// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the rules do outside their own state goes through this one interface: the
// main window implements it, tests fake it with a recorder. Calls come in the order the
// rules make them, and the points where messages are processed are part of the game.
#pragma once

#include <cstdint>

namespace quillmoor {

// What a change notification is about. Indexed places pass their index (table 1..13,
// play row 1..16, stacks and stack labels 1..8, peek cards 1..16); the others pass 0.
enum class Place : std::uint8_t {
    Table,          // card_Table1..13
    Play,           // card_playpile1..16
    Stack,          // card_Stack1..8
    StackCaption,   // lbl_Stack1..8
    Peek,           // cardPeek1..16
    DrawPile,       // card_Drawpile together with the counter's panel pan_Drawpile
    DrawCounter,    // img_Drawpile1/2
    PlaysCounter,   // img_Plays1/2
    ShiftPanel,     // pan_Shift
    PeekPanel,      // panPeek: visibility, width, left, top
    Undo,           // mnu_Undo enabled
    Input,          // EnableInput: draw pile, counter digits, table, stacks, stack labels
    Menus,          // mnu_File, mnu_Options, mnu_History, mnu_Help enabled
    Hourglass,      // the program-wide hourglass pointer
};

class GameHost {
public:
    virtual ~GameHost() = default;

    // Process pending window messages. Any handler of the rules may run inside, and the
    // window may be closed (the window then calls GameRules::EndProgram).
    virtual void ProcessMessages() = 0;
    // Sound event n (1..12): processes pending messages first, as ProcessMessages does,
    // then plays the event's sound, if any, to its end.
    virtual void PlaySoundEvent(int n) = 0;
    // The game-over dialog, centred over the main window and shown modally; returns once
    // the player has closed it with OK.
    virtual void ShowGameOver(std::uint8_t startDrawCount, std::uint8_t cardsLeft) = 0;
    // wonTimer (100 ms, calls wonTimerTimer) and delayTimer (500 ms, delayTimerTimer).
    virtual void EnableWonTimer(bool on) = 0;
    virtual void EnableDelayTimer(bool on) = 0;
    // The window's part of the end of the program: sound event 10 (unless the player
    // left with Exit at start-up), save the profile, release the settings file and the
    // dialogs once the message loop has ended, tell the application to end. Reached only
    // through GameRules::EndProgram, which first stops a running deal.
    virtual void EndProgram() = 0;
    // A place or panel of GameRules::View() changed. With repaintNow the window draws it
    // before returning; otherwise at its next paint.
    virtual void Changed(Place place, int index, bool repaintNow) = 0;
    // Redraw the whole window at once.
    virtual void RedrawWindow() = 0;
};

// A host that does nothing: for benchmarks and for rules that run unseen.
class NullHost : public GameHost {
public:
    void ProcessMessages() override {}
    void PlaySoundEvent(int) override {}
    void ShowGameOver(std::uint8_t, std::uint8_t) override {}
    void EnableWonTimer(bool) override {}
    void EnableDelayTimer(bool) override {}
    void EndProgram() override {}
    void Changed(Place, int, bool) override {}
    void RedrawWindow() override {}
};

}  // namespace quillmoor
