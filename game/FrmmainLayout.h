// SPDX-License-Identifier: GPL-3.0-or-later
// Where every panel and control of the main window sits: left, top, width, height
// within its parent. The client area below the menu bar is 634 x 435.
#pragma once

#include "Profile.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace quillmoor::layout {

constexpr QSize ClientSize{634, 435};
constexpr QSize CardSize{71, 95};
constexpr QSize DigitSize{15, 25};
constexpr int RowStrip = 24;          // each card of a spread row shows a 24-pixel strip
constexpr int RaiseBy = 7;            // a card waiting for one of two stacks rises this far

constexpr QRect card(int left, int top) { return {left, top, CardSize.width(), CardSize.height()}; }

// Panels on the window.
constexpr QRect pan_Stack1{0, 0, 92, 434};
constexpr QRect pan_Table{92, 0, 449, 325};
constexpr QRect pan_Stack2{541, 0, 92, 434};
constexpr QRect pan_PlayPile{92, 325, 449, 109};
constexpr QRect panPeek{85, 41, 449, 128};

// Stack cards 1..4 in pan_Stack1, 5..8 in pan_Stack2; the stack labels are moved onto them.
constexpr Array1<QRect, 8> card_Stack{{
    {}, card(11, 8), card(11, 112), card(10, 216), card(10, 320),
    card(10, 8), card(10, 112), card(10, 216), card(10, 320)}};
constexpr QRect Label3d1{10, 416, 71, 17};   // "Kings", in pan_Stack1
constexpr QRect Label3d2{10, 416, 71, 17};   // "Aces", in pan_Stack2

// Table piles 1..13 in pan_Table.
constexpr Array1<QRect, 13> card_Table{{
    {}, card(15, 14), card(102, 14), card(189, 14), card(276, 14), card(363, 14),
    card(15, 118), card(102, 118), card(189, 118), card(276, 118), card(363, 118),
    card(15, 222), card(101, 222), card(189, 222)}};

// The draw pile, its counter and the Plays and Shift panels, in pan_Table.
constexpr QRect card_Drawpile = card(365, 219);
constexpr QRect pan_Drawpile{385, 284, 30, 25};
constexpr QRect img_Drawpile1{0, 0, 15, 25};
constexpr QRect img_Drawpile2{15, 0, 15, 25};
constexpr QRect pan_Plays{272, 221, 71, 48};
constexpr QPoint lbl_Plays{21, 2};
constexpr QRect img_Plays1{21, 20, 15, 25};
constexpr QRect img_Plays2{36, 20, 15, 25};
constexpr QRect pan_Shift{272, 269, 71, 47};
constexpr QPoint lbl_Shift{23, 2};
constexpr QRect btn_Shiftleft{6, 17, 27, 27};
constexpr QRect btn_Shiftright{38, 17, 27, 27};

// Slot k of the play-pile row (in pan_PlayPile) and of the peek panel.
constexpr QRect card_playpile(int k) { return card(9 + RowStrip * (k - 1), 7); }
constexpr QRect cardPeek(int k) { return card(9 + RowStrip * (k - 1), 15); }

// Fonts: pixel sizes.
constexpr int WindowFontPx = 13;      // "System"
constexpr int StackCaptionPx = 11;    // "Kings", "Aces"
constexpr int PanelCaptionPx = 12;    // "Plays", "Shift"
constexpr int StackLetterPx = 32;     // the win display's letters, bold

constexpr int WonInterval = 100;      // ms, the win animation
constexpr int DelayInterval = 500;    // ms, one pause of the win display

}  // namespace quillmoor::layout
