// SPDX-License-Identifier: GPL-3.0-or-later
// What the options dialog asks of the main window behind it. Every call acts on the
// current option values at once, while the dialog is still open. The main window
// implements it; tests use a recording fake.
#pragma once

#include <cstdint>

namespace quillmoor {

class OptionsHost {
public:
    virtual ~OptionsHost() = default;

    // Shows or hides the plays counter panel pan_Plays.
    virtual void ShowPlaysPanel(bool visible) = 0;
    // pan_Stack1 and pan_Stack2 in StackColor.
    virtual void ApplyStackColor() = 0;
    // pan_Table in TableColor.
    virtual void ApplyTableColor() = 0;
    // pan_PlayPile in PlayColor.
    virtual void ApplyPlayColor() = 0;
    // CardBack to the draw pile, the 8 stack, 13 table and 16 play-pile card controls.
    virtual void ApplyCardBacks() = 0;
    // CardColor to the 8 stack card controls.
    virtual void ApplyCardColor() = 0;
    // Repaint a counter in the digital colours; the value is the low 8 bits.
    virtual void ShowDrawCounter(std::uint8_t value) = 0;
    virtual void ShowPlaysCounter(std::uint8_t value) = 0;
};

}  // namespace quillmoor
