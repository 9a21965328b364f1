// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's entries on the menu bar, after Help: the command Hint and the submenu
// Solve. They are usable exactly while the game's own menus are.
#pragma once

class QAction;
class QMenu;
class QMenuBar;

namespace quillmoor {

struct TSolveMenu {
    QAction *mnu_Hint = nullptr;
    QMenu *mnu_Solve = nullptr;
    QAction *mnu_CanWin = nullptr;
    QAction *mnu_Odds = nullptr;
    QAction *mnu_SelectDeal = nullptr;
    QAction *mnu_WinnableOnly = nullptr;   // checked: every shuffled deal can be won

    void Build(QMenuBar *bar);
    void Enable(bool on);
};

}  // namespace quillmoor
