// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard play in the main window. The arrows move the focus over the places a player
// clicks, Tab and Shift+Tab from area to area; Space and Return do what a left click
// there does, P (or the Menu key) starts and ends a peek at the focused table pile, as
// holding the right button does, and Escape ends a peek; Ctrl+Z and Backspace are Undo. Every action calls the very
// handler the click calls. The focus mark shows from the first of these keys on; until
// then the window looks as it always has; the end of a game takes the mark away until
// the next key.
#pragma once

#include "FrmmainFocus.h"
#include "GameHost.h"

#include <QObject>
#include <QString>

class QKeyEvent;
class QWidget;

namespace quillmoor {

class TFocusMark;
class Tfrm_Main;

class TKeyboardPlay : public QObject {
    Q_OBJECT
public:
    explicit TKeyboardPlay(Tfrm_Main &window);

    FocusPlace Focus() const { return focus_; }
    bool MarkShown() const { return used_; }
    TFocusMark *Mark() const { return mark_; }
    // The control that stands for the focused place (a stack by its card while it shows
    // one, else by its label).
    QWidget *FocusedControl() const;
    // The game changed something on the table: once the change is done the places are
    // renamed and the focus follows.
    void GameChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool KeyPress(const QKeyEvent &key);
    void Undo();
    void Move(FocusDirection d);
    void NextArea(bool back);
    void Activate();
    void TogglePeek();
    bool EndPeek();
    void Follow();
    void SetFocus(FocusPlace place);
    void ShowMark();
    bool HideAtGamesEnd();
    void Say(const QString &what);

    Tfrm_Main &w_;
    TFocusMark *mark_ = nullptr;
    FocusPlace focus_{};
    QRect lastRect_;
    QWidget *spoken_ = nullptr;   // the control that has the focus for a screen reader
    bool used_ = false;
    bool over_ = false;   // the game had ended when last looked at
    bool followQueued_ = false;
};

}  // namespace quillmoor
