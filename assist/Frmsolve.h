// SPDX-License-Identifier: GPL-3.0-or-later
// "Can This Deal Be Won?": a window beside the game, never modal, that shows the deal's
// number and the search for the position it was asked about: searching (Stop), "Yes"
// with the winning line's next move one step at a time, a proved "No", or no win found
// within the time. What it shows is set by the window's solver commands.
#pragma once

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QPushButton;
class QTimer;

namespace quillmoor {

class Tfrm_Solve : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_Solve(QWidget *parent);

    void ShowDeal(std::uint32_t number);
    void ShowSearching();
    // An answer in words; `canStep` offers the line's moves.
    void ShowAnswer(const QString &answer, bool canStep);
    // The line's next move, number `step` of `steps`, as it is marked on the table.
    void ShowNextMove(int step, int steps, const QString &move);
    // The game stands on the line with `played` of its moves made.
    void ShowOnLine(int played, int steps);
    // The game is no longer at the position (or options) of the answer.
    void ShowMovedOn();
    // Seconds since the search began.
    int Elapsed() const { return int(clock_.elapsed() / 1000); }

    QLabel *lbl_Deal = nullptr;
    QLabel *lbl_Answer = nullptr;
    QLabel *lbl_Move = nullptr;
    QPushButton *btn_Stop = nullptr;
    QPushButton *btn_Next = nullptr;
    QPushButton *btn_Again = nullptr;
    QPushButton *btn_Close = nullptr;

signals:
    void StopClicked();
    void NextClicked();
    void AgainClicked();

private:
    void Tick();
    QTimer *ticker_ = nullptr;
    QElapsedTimer clock_;
};

}  // namespace quillmoor
