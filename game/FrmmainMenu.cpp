// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmmainMenu.h"

#include "WindowScale.h"

#include <QAction>
#include <QActionGroup>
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

// Last on the bar, after every other entry. The toolkit fixes the scale before the
// window exists, so a choice is kept with the profile and used at the next start.
void TMainMenu::BuildView(QMenuBar *bar) {
    mnu_View = bar->addMenu(QMenuBar::tr("&View"));
    mnu_View->setObjectName(QStringLiteral("mnu_View"));
    mnu_View->setAccessibleName(QMenuBar::tr("View"));
    mnu_View->menuAction()->setEnabled(false);
    auto *group = new QActionGroup(mnu_View);
    const char *captions[] = {"&Automatic Scale", "Scale &1\u00d7", "Scale &2\u00d7", "Scale &3\u00d7"};
    for (int n = AutomaticScale; n <= MaxScale; ++n) {
        mnu_Scale[n] = item(mnu_View, QMenuBar::tr(captions[n]));
        mnu_Scale[n]->setCheckable(true);
        group->addAction(mnu_Scale[n]);
    }
    mnu_View->addSeparator();
    mnu_ScaleNote = mnu_View->addAction(QMenuBar::tr("Takes effect at the next start"));
    mnu_ScaleNote->setEnabled(false);
    ShowScale(AutomaticScale);
}

void TMainMenu::ShowScale(int stored) { mnu_Scale[ScaleChoice(stored)]->setChecked(true); }

void TMainMenu::EnableMenus(bool on) {
    mnu_File->menuAction()->setEnabled(on);
    mnu_Options->setEnabled(on);
    mnu_History->setEnabled(on);
    mnu_Help->menuAction()->setEnabled(on);
    if (mnu_View) mnu_View->menuAction()->setEnabled(on);
}

}  // namespace quillmoor
