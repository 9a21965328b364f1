// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu: File and Help submenus, Options, History and Undo as
// commands on the menu bar itself, and last the View submenu with the window's scale.
// Every top-level entry starts disabled.
#pragma once

class QAction;
class QActionGroup;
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
    // After every other entry: the window's scale, automatic or 1x..3x, by index.
    QMenu *mnu_View = nullptr;
    QAction *mnu_Scale[4] = {};
    QAction *mnu_ScaleNote = nullptr;   // when a choice takes effect
    QAction *mnu_ScaleFit = nullptr;    // why an entry is greyed, when one is

    void Build(QMenuBar *bar);
    void BuildView(QMenuBar *bar);   // after every other entry of the bar
    // The menus File, Options, History and Help; Undo follows the game.
    void EnableMenus(bool on);
    // Checks the entry of a stored scale choice (anything but 1..3: automatic).
    void ShowScale(int stored);
    // The factors the screen has room for, 1..largestFit, and the one the window is shown
    // at: the entries of larger ones are greyed, with a note.
    void ShowRoom(int largestFit, int inUse);

private:
    void ShowFitNote();
    int choice_ = 0, largestFit_ = 3, inUse_ = 1;
};

}  // namespace quillmoor
