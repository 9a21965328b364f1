// SPDX-License-Identifier: GPL-3.0-or-later
#include "Frmlose.h"

#include "Carddeck.h"
#include "FrmDialogParts.h"
#include "GameState.h"
#include "HelpTopic.h"
#include "WindowFrame.h"

#include <QLabel>
#include <QPushButton>

namespace quillmoor {

namespace {
// Lays out the game-over dialog with both figures at "0"; SetFigures replaces them and can be
// called again on the same dialog.
constexpr QPoint card1Pos{4, 5};
constexpr QRect bevel1Rect{80, 5, 181, 96};
constexpr QRect okRect{194, 112, 69, 32};
// Fixed here, so this card does not follow the back chosen in the player's options.
constexpr int LoseCardBack = 6;
}  // namespace

Tfrm_lose::Tfrm_lose(QWidget *parent) : QDialog(parent) {
    MakeFixedDialog(this, 268, 152, tr("Game Over!"));
    SetHelpTopic(this, HelpTopics::WinningAndLosing);
    Carddeck1 = new TCarddeck(this);
    Carddeck1->move(card1Pos);
    Carddeck1->setCardBack(LoseCardBack);
    Carddeck1->setCardNum(JokerCard);
    MakeBevel(this, bevel1Rect);
    lbl_desc = MakeLabel(this, 96, 12, tr("Draw Pile Start Number"), ArialPx(13));
    lbl_drawbegin = MakeLabel(this, 152, 32, "0", ArialPx(13, true));
    lbl_desc2 = MakeLabel(this, 112, 52, tr("Cards Left To Play"), ArialPx(13));
    lbl_cardsleft = MakeLabel(this, 152, 76, "0", ArialPx(13, true));
    BitBtn1 = MakeOkButton(this, okRect);
    KeepDialogInReach(this, [this] { return BitBtn1; });
}

// The labels were sized for "0", so adjustSize must follow each setText or a count such as 52
// would be cut off; the left edges stay put. The 8-bit counts are promoted to int, so 52 is
// written as digits and not as a character.
void Tfrm_lose::SetFigures(std::uint8_t startDrawCount, std::uint8_t cardsLeft) {
    lbl_drawbegin->setText(QString::number(startDrawCount));
    lbl_drawbegin->adjustSize();
    lbl_cardsleft->setText(QString::number(cardsLeft));
    lbl_cardsleft->adjustSize();
}

}  // namespace quillmoor
