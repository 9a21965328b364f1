// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmmainMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace quillmoor {

namespace {
QAction *item(QMenu *menu, const QString &caption, Qt::Key key = Qt::Key_unknown) {
    QAction *a = menu->addAction(caption);
    if (key != Qt::Key_unknown) a->setShortcut(QKeySequence(key));
    // The shortcut belongs to the window, and a disabled menu above it switches it off.
    a->setShortcutContext(Qt::WindowShortcut);
    return a;
}
}  // namespace

void TMainMenu::Build(QMenuBar *bar) {
    mnu_File = bar->addMenu(QMenuBar::tr("&File"));
    mnu_Newgame = item(mnu_File, QMenuBar::tr("&New Game"), Qt::Key_F2);
    mnuReplay = item(mnu_File, QMenuBar::tr("&Replay Same Deck"), Qt::Key_F6);
    mnu_File->addSeparator();   // N3
    mnu_Newplayer = item(mnu_File, QMenuBar::tr("New &Player"), Qt::Key_F3);
    mnu_File->addSeparator();   // N1
    mnu_Exit = item(mnu_File, QMenuBar::tr("E&xit"), Qt::Key_F7);
    mnu_Options = bar->addAction(QMenuBar::tr("&Options"));
    mnu_History = bar->addAction(QMenuBar::tr("H&istory"));
    mnu_Undo = bar->addAction(QMenuBar::tr("&Undo"));
    mnu_Help = bar->addMenu(QMenuBar::tr("&Help"));
    mnu_Instruction = item(mnu_Help, QMenuBar::tr("&Instructions"));
    mnu_Help->addSeparator();   // N2
    mnu_About = item(mnu_Help, QMenuBar::tr("&About"));
    EnableMenus(false);
    mnu_Undo->setEnabled(false);
}

void TMainMenu::EnableMenus(bool on) {
    mnu_File->menuAction()->setEnabled(on);
    mnu_Options->setEnabled(on);
    mnu_History->setEnabled(on);
    mnu_Help->menuAction()->setEnabled(on);
}

}  // namespace quillmoor
