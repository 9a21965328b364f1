// SPDX-License-Identifier: GPL-3.0-or-later
// The history dialog: the player's results per starting draw-pile size, with totals, and
// a Zero button that wipes them in memory and in the file.
#pragma once

#include "Profile.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTableWidget;

namespace quillmoor {

class ProfileFile;

class Tfrm_Hist : public QDialog {
    Q_OBJECT
public:
    // The profile, PlayerName and the file belong to the main window.
    Tfrm_Hist(const QString &PlayerName, Profile &profile, ProfileFile &file,
              QWidget *parent = nullptr);

    // Fills the figures, the totals and the scroll position from the history.
    void UpdateStats();

    // The grid's text as a string grid has it: column, row; row 0 is the heading row.
    QString Cell(int col, int row) const;
    // The history row shown first below the heading (1..33).
    int TopRow() const;

    QTableWidget *grd_History = nullptr;
    QLabel *pan_Total = nullptr;
    QLabel *pan_Games = nullptr;
    QLabel *pan_Won = nullptr;
    QLabel *pan_Avg = nullptr;
    QPushButton *btn_Zero = nullptr;
    QPushButton *btn_OK = nullptr;

    void reject() override;   // no cancel key: only OK closes it

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void btn_ZeroClick();
    void SetTopRow(int row);

    const QString &PlayerName_;
    Profile &profile_;
    ProfileFile &file_;
};

}  // namespace quillmoor
