// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the player dialog ("player", as at New Player) or the history dialog ("hist") with
// sample figures at 20, 20 until it is closed: for screenshots under Xvfb.
#include "Frmhist.h"
#include "Frmplay.h"
#include "ProfileFile.h"

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>

using namespace quillmoor;

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    ProfileFile file(dir.filePath("Q.INI"));
    QString PlayerName = "Rowan";
    file.Update([&] {
        file.WriteString("Settings", "Previous0", PlayerName);
        const char *names[] = {"Rowan", "Ash", "Birch", "Hazel"};
        for (int i = 0; i < 4; ++i) file.WriteString("Settings", QString("Previous%1").arg(i + 1), names[i]);
    });
    Profile profile;
    for (int n = 5; n <= 12; ++n) {
        profile.HistGames[n] = n * 3;
        profile.HistWon[n] = n;
        profile.HistLeft[n] = n * 40;
    }
    const bool hist = argc > 1 && QString(argv[1]) == "hist";
    Tfrm_Player player(PlayerName, file);
    Tfrm_Hist history(PlayerName, profile, file);
    QDialog &shown = hist ? static_cast<QDialog &>(history) : player;
    player.PrepareNewPlayer();
    shown.move(20, 20);
    shown.show();
    if (!hist) player.cmb_PlayerList->setCurrentRow(2);
    return app.exec();
}
