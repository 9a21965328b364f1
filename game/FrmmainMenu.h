// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu: File and Help submenus, and Options, History and Undo as
// commands on the menu bar itself. Every top-level entry starts disabled.
#pragma once

class QAction;
class QMenu;
class QMenuBar;

namespace quillmoor {

struct TMainMenu {
    QMenu *mnu_File = nullptr;
    QAction *mnu_Newgame = nullptr;
    QAction *mnuReplay = nullptr;
    QAction *mnu_Newplayer = nullptr;
    QAction *mnu_Exit = nullptr;
    QAction *mnu_Options = nullptr;
    QAction *mnu_History = nullptr;
    QAction *mnu_Undo = nullptr;
    QMenu *mnu_Help = nullptr;
    QAction *mnu_Instruction = nullptr;
    QAction *mnu_About = nullptr;

    void Build(QMenuBar *bar);
    // The menus File, Options, History and Help; Undo follows the game.
    void EnableMenus(bool on);
};

}  // namespace quillmoor
