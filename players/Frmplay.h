// SPDX-License-Identifier: GPL-3.0-or-later
// The player dialog: who is playing. A name box with the recent players below it (at
// most four, the most recent first); OK takes the name and writes the list to "Settings".
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace quillmoor {

class ProfileFile;

class Tfrm_Player : public QDialog {
    Q_OBJECT
public:
    // The dialog's results, as exec() returns them.
    enum { mrOK = 1, mrCancel = 2 };

    // PlayerName and the file belong to the main window and outlive the dialog.
    Tfrm_Player(QString &PlayerName, ProfileFile &file, QWidget *parent = nullptr);

    // The last result: mrOK after a name was accepted, mrCancel after Exit, 0 before.
    int ModalResult() const { return result(); }

    // Start-up: Exit in Delete's place, Delete hidden. Afterwards (New Player): Delete
    // shown, Exit hidden, for the rest of the run.
    void PrepareStartUp();
    void PrepareNewPlayer();

    // The name box (an edit field with the list always shown below it).
    QLineEdit *cmb_PlayerEdit = nullptr;
    QListWidget *cmb_PlayerList = nullptr;
    QLabel *lbl_Desc = nullptr;
    QLabel *Image1 = nullptr;
    QPushButton *btn_Exit = nullptr;
    QPushButton *btn_Delete = nullptr;
    QPushButton *btn_OK = nullptr;
    // The way out after a refused write at New Player (no Exit there): closes the dialog
    // with result OK, keeping the current player and leaving the file alone.
    QPushButton *btn_Keep = nullptr;

    void AcceptPlayer();
    // The program is told to end (a signal) while the dialog is up or about to be: at
    // start-up as Exit, at New Player keeping the current player.
    void LeaveAsClosed();

    void setVisible(bool visible) override;
    void reject() override;   // no cancel key: Escape does nothing

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void btn_OKClick();
    void AcceptOrPlayInMemory();
    void cmb_PlayerDblClick();
    void cmb_PlayerClick(int row);
    void btn_DeleteClick();
    void btn_ExitClick();
    void btn_KeepClick();
    void WriteRecentPlayers();
    void OfferWayOut();

    QString &PlayerName_;
    ProfileFile &file_;
    QString shownPlayer_;      // PlayerName when the dialog was shown
    bool shownBefore_ = false;
};

}  // namespace quillmoor
