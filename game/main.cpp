// SPDX-License-Identifier: GPL-3.0-or-later
// The program: the application, the main window and its start-up, the message loop.
#include "ErrorReport.h"
#include "Frmmain.h"
#include "Pictures.h"

int main(int argc, char **argv) {
    quillmoor::QuillmoorApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmoor"));
    quillmoor::SetApplicationTitle(QStringLiteral("Quillmoor"));
    QApplication::setWindowIcon(quillmoor::LoadAppIcon());
    // The program ends through EndProgram only, also when its window is closed.
    app.setQuitOnLastWindowClosed(false);
    int rc = 0;
    {
        quillmoor::Tfrm_Main frm_Main;
        frm_Main.FormCreate();
        // The start-up may already have ended the program (Exit in the player dialog, a
        // close during the first deal): then there is no message loop to run.
        if (!frm_Main.Ended()) rc = app.exec();
    }   // the dialogs and the settings file are released here, after the loop
    return rc;
}
