// SPDX-License-Identifier: GPL-3.0-or-later
// The game-over dialog: the starting draw-pile size and the cards left to play.
#pragma once

#include <QDialog>

#include <cstdint>

class QLabel;
class QPushButton;

namespace quillmoor {

class TCarddeck;

class Tfrm_lose : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_lose(QWidget *parent = nullptr);

    void SetFigures(std::uint8_t startDrawCount, std::uint8_t cardsLeft);

    TCarddeck *Carddeck1 = nullptr;
    QLabel *lbl_desc = nullptr;
    QLabel *lbl_drawbegin = nullptr;
    QLabel *lbl_desc2 = nullptr;
    QLabel *lbl_cardsleft = nullptr;
    QPushButton *BitBtn1 = nullptr;

protected:
    void reject() override {}   // it closes only with OK: Escape leaves it up
};

}  // namespace quillmoor
