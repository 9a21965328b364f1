// SPDX-License-Identifier: GPL-3.0-or-later
#include "SolveMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace quillmoor {

// Fills the menu bar with Hint and the Solve submenu, in the order of the calls, and keeps each
// action in its field. Enable goes through those fields, which are null until Build has run.
void TSolveMenu::Build(QMenuBar *bar) {
    mnu_Hint = bar->addAction(QCoreApplication::translate("TSolveMenu", "Hi&nt"));
    mnu_Solve = bar->addMenu(QCoreApplication::translate("TSolveMenu", "&Solve"));
    mnu_CanWin = mnu_Solve->addAction(QCoreApplication::translate("TSolveMenu", "&Can This Deal Be Won?"));
    mnu_Odds = mnu_Solve->addAction(QCoreApplication::translate("TSolveMenu", "&Odds"));
    mnu_Solve->addSeparator();
    mnu_SelectDeal = mnu_Solve->addAction(QCoreApplication::translate("TSolveMenu", "Select &Deal..."));
    mnu_Solve->addSeparator();
    mnu_WinnableOnly =
        mnu_Solve->addAction(QCoreApplication::translate("TSolveMenu", "Deal &Winnable Games Only"));
    mnu_WinnableOnly->setCheckable(true);
    // Object names stay untranslated, so a lookup by name works in any language.
    mnu_WinnableOnly->setObjectName(QStringLiteral("mnu_WinnableOnly"));
    mnu_Hint->setObjectName(QStringLiteral("mnu_Hint"));
    mnu_Solve->setObjectName(QStringLiteral("mnu_Solve"));
    mnu_Solve->setAccessibleName(QCoreApplication::translate("TSolveMenu", "Solve"));
    Enable(false);
}

void TSolveMenu::Enable(bool on) {
    mnu_Hint->setEnabled(on);
    // A submenu is greyed through its action on the bar; the entries inside keep their own enabled
    // and checked states.
    mnu_Solve->menuAction()->setEnabled(on);
}

}  // namespace quillmoor
