// SPDX-License-Identifier: GPL-3.0-or-later
// The ends of the program that do not come through its own commands: a signal asking it
// to end, and the display's connection lost under it.
#include "Frmmain.h"

#include "Frmplay.h"

#include <QApplication>
#include <QDialog>

namespace quillmoor {

void Tfrm_Main::EndAsClosed() {
    if (ended_ || endAsked_) return;
    endAsked_ = true;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        // The dialogs that wait for the player (the welcome window does not).
        auto *dialog = qobject_cast<QDialog *>(top);
        if (!dialog || dialog == frm_Player || !dialog->isVisible()) continue;
        if (dialog->windowModality() == Qt::NonModal) continue;
        dialog->close();
        if (dialog->isVisible()) dialog->done(QDialog::Rejected);
    }
    if (frm_Player) frm_Player->LeaveAsClosed();
    if (!startedUp_) return;   // the start-up ends the program itself, as after Exit
    EndProgram();
    hide();
}

void Tfrm_Main::SaveAtAbruptEnd() {
    if (ended_ || !startedUp_ || !settingsFile_) return;
    ended_ = true;
    try {
        SaveProfile();
    } catch (...) {
        // Nobody is left to tell.
    }
}

}  // namespace quillmoor
