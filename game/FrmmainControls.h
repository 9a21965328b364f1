// SPDX-License-Identifier: GPL-3.0-or-later
// Every panel and control of the main window's client area, built at their places in
// the layout table, with the arrays the game addresses them through (Tag = index).
#pragma once

#include "Profile.h"

class QLabel;
class QPushButton;
class QWidget;

namespace quillmoor {

class TCarddeck;
class TDigitImage;
class TLabel3d;
class TPanel;

struct TMainControls {
    TPanel *pan_Stack1 = nullptr;
    TPanel *pan_Table = nullptr;
    TPanel *pan_Stack2 = nullptr;
    TPanel *pan_PlayPile = nullptr;
    TPanel *panPeek = nullptr;
    TLabel3d *Label3d1 = nullptr;
    TLabel3d *Label3d2 = nullptr;
    TCarddeck *card_Drawpile = nullptr;
    TPanel *pan_Drawpile = nullptr;
    TDigitImage *img_Drawpile1 = nullptr;
    TDigitImage *img_Drawpile2 = nullptr;
    TPanel *pan_Plays = nullptr;
    QLabel *lbl_Plays = nullptr;
    TDigitImage *img_Plays1 = nullptr;
    TDigitImage *img_Plays2 = nullptr;
    TPanel *pan_Shift = nullptr;
    QLabel *lbl_Shift = nullptr;
    QPushButton *btn_Shiftleft = nullptr;
    QPushButton *btn_Shiftright = nullptr;

    Array1<TCarddeck *, 8> StackCardCtl{};
    Array1<TLabel3d *, 8> StackLabel{};
    Array1<TCarddeck *, 13> TableCardCtl{};
    Array1<TCarddeck *, 16> PlayCardCtl{};
    Array1<TCarddeck *, 16> PeekCardCtl{};

    // Builds everything inside `client` (634 x 435) in its initial state: the stack,
    // table and play-pile cards, the Plays and Shift panels and the peek panel hidden.
    void Build(QWidget *client);
    // Gives each stack label its stack card's rectangle (done once at start-up).
    void MoveStackLabels();
    // The seven panels whose background ends a peek.
    Array1<TPanel *, 7> PeekEndingPanels() const;
};

}  // namespace quillmoor
