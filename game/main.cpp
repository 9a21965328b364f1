// SPDX-License-Identifier: GPL-3.0-or-later
// The program: the application, the main window and its start-up, the message loop.
#include "CommandLine.h"
#include "EndSignals.h"
#include "ErrorReport.h"
#include "Frmmain.h"
#include "GameStyle.h"
#include "Pictures.h"
#include "StartUpWarm.h"
#include "Translations.h"
#include "WindowScale.h"
#include "WindowSystem.h"

#include <QFile>
#include <cstdio>
#include <cstdlib>

namespace {

// The window while the program runs: what an exit() from inside the toolkit (the
// display's connection lost) leaves behind to be saved.
quillmoor::Tfrm_Main *running = nullptr;

void SaveIfCutShort() {
    if (running) running->SaveAtAbruptEnd();
}

}  // namespace

int main(int argc, char **argv) {
    // --help, --version and a mistyped option end here, without a display.
    if (const auto rc = quillmoor::ReadCommandLine(argc, argv, stdout, stderr)) return *rc;
    // The scale is the toolkit's before the application exists: the last player's choice.
    const QString program = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    quillmoor::UseScale(quillmoor::LastPlayersScale(program));
    // Fonts and sound devices get ready while the toolkit connects to the display.
    quillmoor::TStartUpWarmer warm;
    quillmoor::WatchWindowSystem(SaveIfCutShort);
    quillmoor::PrepareWaylandInput(quillmoor::CurrentWindowSystemEnv());
    quillmoor::QuillmoorApplication app(argc, argv);
    quillmoor::WindowSystemStarted();
    warm.AwaitFonts();
    QApplication::setStyle(new quillmoor::TGameStyle);   // before the first widget
    quillmoor::InstallTranslations();                     // the player's language
    QApplication::setApplicationName(QStringLiteral("Quillmoor"));
    quillmoor::SetApplicationTitle(QStringLiteral("Quillmoor"));
    QApplication::setWindowIcon(quillmoor::LoadAppIcon());
    // The program ends through EndProgram only, also when its window is closed.
    app.setQuitOnLastWindowClosed(false);
    int rc = 0;
    {
        quillmoor::TMainServices services;
        services.WaveOutDevices = [&warm] { return warm.WaveOutDevices(); };
        quillmoor::Tfrm_Main frm_Main(std::move(services));
        // Registered after the toolkit's own exit handlers, so run before them.
        running = &frm_Main;
        std::atexit(quillmoor::SaveBeforeAbruptEnd);
        quillmoor::TEndSignals endSignals([&frm_Main] { frm_Main.EndAsClosed(); });
        frm_Main.FormCreate();
        // The start-up may already have ended the program (Exit in the player dialog, a
        // close during the first deal): then there is no message loop to run.
        if (!frm_Main.Ended()) rc = app.exec();
        running = nullptr;
    }   // the dialogs and the settings file are released here, after the loop
    return rc;
}
