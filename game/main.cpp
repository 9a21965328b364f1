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
#include <optional>

namespace {

// The window while the program runs: what an exit() from inside the toolkit (the
// display's connection lost) leaves behind to be saved.
quillmoor::Tfrm_Main *running = nullptr;

void SaveIfCutShort() {
    if (running) running->SaveAtAbruptEnd();
}

void SetUpApplication() {
    QApplication::setStyle(new quillmoor::TGameStyle);   // before the first widget
    QApplication::setApplicationName(QStringLiteral("Quillmoor"));
    quillmoor::SetApplicationTitle(QStringLiteral("Quillmoor"));
    QApplication::setWindowIcon(quillmoor::LoadAppIcon());
}

}  // namespace

int main(int argc, char **argv) {
    // --help, --version and a mistyped option end here, without a display.
    const auto translate = [](const char *text) {
        return quillmoor::TranslateBeforeStart("CommandLine", text).toLocal8Bit().toStdString();
    };
    if (const auto rc = quillmoor::ReadCommandLine(argc, argv, stdout, stderr, translate)) return *rc;
    // The scale is the toolkit's before the application exists: the last player's choice.
    const QString program = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    const int scale = quillmoor::LastPlayersScale(program);
    quillmoor::UseScale(scale);
    // Fonts and sound devices get ready while the toolkit connects to the display.
    quillmoor::TStartUpWarmer warm;
    quillmoor::WatchWindowSystem(SaveIfCutShort);
    quillmoor::PrepareWaylandInput(quillmoor::CurrentWindowSystemEnv());
    std::optional<quillmoor::QuillmoorApplication> app(std::in_place, argc, argv);
    quillmoor::WindowSystemStarted();
    warm.AwaitFonts();
    SetUpApplication();
    // Only now is the screen known: where the window would not fit it at that scale, the
    // application is made again at the largest factor that fits, before any window shows.
    if (quillmoor::ShrinkScaleToFit(scale)) {
        app.reset();
        app.emplace(argc, argv);
        SetUpApplication();
    }
    quillmoor::InstallTranslations();   // the player's language, into the application that stays
    // The program ends through EndProgram only, also when its window is closed.
    app->setQuitOnLastWindowClosed(false);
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
        if (!frm_Main.Ended()) rc = app->exec();
        running = nullptr;
    }   // the dialogs and the settings file are released here, after the loop
    return rc;
}
