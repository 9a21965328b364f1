// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the options dialog at one tab, for screenshots under Xvfb (see shots.sh):
// shot_frmoptn TAB [SECONDS] [FOLDER]; TAB 0..3, the Sound tab listing FOLDER.
#include "Fakes.h"
#include "FolderList.h"
#include "frmoptn.h"

#include <QApplication>
#include <QTabWidget>
#include <QTimer>

using namespace quillmoor;

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int tab = args.value(1).toInt();
    const int seconds = args.size() > 2 ? args[2].toInt() : 3;
    GameState state;
    state.WavCapable = true;
    state.CardBack = 3;
    state.SoundName[1] = QStringLiteral("fanfare");
    state.SoundName[11] = QStringLiteral("two.places");
    testing::RecordingHost host(state);
    testing::RecordingOutput output;
    TfrmOptions dlg(state, host, output);
    if (args.size() > 3) dlg.dirSound->SetFolder(args[3]);
    dlg.move(20, 20);
    dlg.show();
    dlg.PageControl1->setCurrentIndex(tab);
    // The dialog refuses to be closed other than by OK, and so would refuse the quit.
    QTimer::singleShot(seconds * 1000, &app, [&] {
        dlg.accept();
        app.quit();
    });
    return app.exec();
}
