// SPDX-License-Identifier: GPL-3.0-or-later
// "Odds": a window beside the game, never modal, with the chance of a win from the
// position by fair play, for the player's options and the other three settings of
// level and drawn card, as a band with the number of sampled orders behind it.
#pragma once

#include "Profile.h"
#include "Solver.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace quillmoor {

class Tfrm_Odds : public QDialog {
    Q_OBJECT
public:
    static constexpr int Rows = 4;   // easy and hard, each with the drawn card under and on top
    static std::uint8_t RowLevel(int row) { return row <= 2 ? 1 : 2; }
    static bool RowDrawTop(int row) { return row % 2 == 0; }

    explicit Tfrm_Odds(QWidget *parent);

    void ShowDeal(std::uint32_t number);
    void ShowWorking(std::uint8_t level, bool drawTop);
    void ShowOdds(int row, const solver::Odds &odds);
    void ShowDone();
    void ShowMovedOn();
    void ShowStopped();

    static QString BandName(solver::Band band);

    QLabel *lbl_Deal = nullptr;
    Array1<QLabel *, Rows> lbl_Setting{};
    Array1<QLabel *, Rows> lbl_Band{};
    Array1<QLabel *, Rows> lbl_Samples{};
    QLabel *lbl_Status = nullptr;
    QPushButton *btn_Again = nullptr;
    QPushButton *btn_Close = nullptr;

signals:
    void AgainClicked();
};

}  // namespace quillmoor
