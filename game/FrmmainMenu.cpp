// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmmainMenu.h"

#include "WindowScale.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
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
    mnu_File = bar->addMenu(QCoreApplication::translate("TMainMenu", "&File"));
    mnu_Newgame = item(mnu_File, QCoreApplication::translate("TMainMenu", "&New Game"), Qt::Key_F2);
    mnuReplay = item(mnu_File, QCoreApplication::translate("TMainMenu", "&Replay Same Deck"), Qt::Key_F6);
    mnu_File->addSeparator();   // N3
    mnu_Newplayer = item(mnu_File, QCoreApplication::translate("TMainMenu", "New &Player"), Qt::Key_F3);
    mnu_File->addSeparator();   // N1
    mnu_Exit = item(mnu_File, QCoreApplication::translate("TMainMenu", "E&xit"), Qt::Key_F7);
    mnu_Options = bar->addAction(QCoreApplication::translate("TMainMenu", "&Options"));
    mnu_History = bar->addAction(QCoreApplication::translate("TMainMenu", "H&istory"));
    mnu_Undo = bar->addAction(QCoreApplication::translate("TMainMenu", "&Undo"));
    mnu_Help = bar->addMenu(QCoreApplication::translate("TMainMenu", "&Help"));
    mnu_Instruction = item(mnu_Help, QCoreApplication::translate("TMainMenu", "&Instructions"));
    mnu_Help->addSeparator();   // N2
    mnu_About = item(mnu_Help, QCoreApplication::translate("TMainMenu", "&About"));
    EnableMenus(false);
    mnu_Undo->setEnabled(false);
}

// Last on the bar, after every other entry. The toolkit fixes the scale before the
// window exists, so a choice is kept with the profile and used at the next start.
void TMainMenu::BuildView(QMenuBar *bar) {
    mnu_View = bar->addMenu(QCoreApplication::translate("TMainMenu", "&View"));
    mnu_View->setObjectName(QStringLiteral("mnu_View"));
    mnu_View->setAccessibleName(QCoreApplication::translate("TMainMenu", "View"));
    mnu_View->menuAction()->setEnabled(false);
    auto *group = new QActionGroup(mnu_View);
    const char *captions[] = {
        QT_TRANSLATE_NOOP("TMainMenu", "&Automatic Scale"), QT_TRANSLATE_NOOP("TMainMenu", "Scale &1\u00d7"),
        QT_TRANSLATE_NOOP("TMainMenu", "Scale &2\u00d7"), QT_TRANSLATE_NOOP("TMainMenu", "Scale &3\u00d7")};
    for (int n = AutomaticScale; n <= MaxScale; ++n) {
        mnu_Scale[n] = item(mnu_View, QCoreApplication::translate("TMainMenu", captions[n]));
        mnu_Scale[n]->setCheckable(true);
        group->addAction(mnu_Scale[n]);
    }
    mnu_View->addSeparator();
    mnu_ScaleNote =
        mnu_View->addAction(QCoreApplication::translate("TMainMenu", "Takes effect at the next start"));
    mnu_ScaleNote->setEnabled(false);
    mnu_ScaleFit = mnu_View->addAction(QString());
    mnu_ScaleFit->setEnabled(false);
    ShowScale(AutomaticScale);
    ShowRoom(MaxScale, 1);
}

void TMainMenu::ShowScale(int stored) {
    choice_ = ScaleChoice(stored);
    mnu_Scale[choice_]->setChecked(true);
    ShowFitNote();
}

void TMainMenu::ShowRoom(int largestFit, int inUse) {
    largestFit_ = largestFit;
    inUse_ = inUse;
    for (int n = 1; n <= MaxScale; ++n) mnu_Scale[n]->setEnabled(n <= largestFit);
    ShowFitNote();
}

// A choice too large for this screen stays checked, since it is kept for a larger one;
// the note says what the window is shown at instead.
void TMainMenu::ShowFitNote() {
    mnu_ScaleFit->setVisible(largestFit_ < MaxScale);
    if (choice_ > largestFit_)
        mnu_ScaleFit->setText(
            QCoreApplication::translate("TMainMenu", "Scale %1\u00d7 does not fit this screen: shown at %2\u00d7")
                .arg(choice_)
                .arg(inUse_));
    else
        mnu_ScaleFit->setText(QCoreApplication::translate("TMainMenu", "Greyed: too large for this screen"));
}

void TMainMenu::EnableMenus(bool on) {
    mnu_File->menuAction()->setEnabled(on);
    mnu_Options->setEnabled(on);
    mnu_History->setEnabled(on);
    mnu_Help->menuAction()->setEnabled(on);
    if (mnu_View) mnu_View->menuAction()->setEnabled(on);
}

}  // namespace quillmoor
