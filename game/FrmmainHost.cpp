// SPDX-License-Identifier: GPL-3.0-or-later
// What the game asks of the window: processing messages, sounds, the game-over dialog,
// the two timers, the end of the program, and showing every place as the game has it.
#include "Frmmain.h"

#include "Carddeck.h"
#include "DigitalCounter.h"
#include "Frmlose.h"
#include "FrmmainKeys.h"
#include "FrmmainLayout.h"
#include "FrmmainSolve.h"
#include "FrmmainPanel.h"
#include "Label3d.h"
#include "SoundEvents.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QTimer>

namespace quillmoor {

// Connects the rules to the window. The rules call the nested Host through the GameHost interface,
// and it passes each request on to the window: events, sounds, timers, the game-over dialog and
// the end of the program. A change in the game arrives as a place and an index; Mirror then copies
// that place from the rules' view into its widget and tells the solver and the keyboard play about
// it. The view is the source and the widgets follow it, so a place can be mirrored again at no
// harm. The game-over dialog is made on first use and kept as a child of the window.
Tfrm_lose &Tfrm_Main::GameOverDialog() {
    if (!frm_lose) frm_lose = new Tfrm_lose(this);
    return *frm_lose;
}

// Nested in the window class so that it can reach the window's private members. It holds a
// reference, so the window must outlive it.
class Tfrm_Main::Host : public GameHost {
public:
    explicit Host(Tfrm_Main &w) : w_(w) {}
    // Pending events are handled inside the rules' own call, so input and timer handlers may run
    // before it returns.
    void ProcessMessages() override { QCoreApplication::processEvents(); }
    void PlaySoundEvent(int n) override { w_.sound_->PlaySoundEvent(std::uint8_t(n)); }
    void ShowGameOver(std::uint8_t startDrawCount, std::uint8_t cardsLeft) override {
        Tfrm_lose &dialog = w_.GameOverDialog();
        w_.CentreOverMain(&dialog);
        // The dialog is reused from game to game, so the figures are set anew before each showing.
        dialog.SetFigures(startDrawCount, cardsLeft);
        w_.ShowModal(&dialog);
    }
    void EnableWonTimer(bool on) override { setActive(w_.wonTimer, on); }
    void EnableDelayTimer(bool on) override { setActive(w_.delayTimer, on); }
    void EndProgram() override { w_.FinishProgram(); }
    void Changed(Place place, int index, bool repaintNow) override {
        w_.Mirror(place, index, repaintNow);
    }
    void RedrawWindow() override { w_.repaint(); }

private:
    static void setActive(QTimer *t, bool on) {
        // Starting a QTimer that already runs restarts its interval, so a repeated enable puts off
        // the next tick.
        if (on) t->start();
        else t->stop();
    }
    Tfrm_Main &w_;
};

std::unique_ptr<GameHost> Tfrm_Main::MakeHost() { return std::make_unique<Host>(*this); }

namespace {
void paintNow(QWidget *w, bool repaintNow) {
    // repaint() paints before it returns, while an ordinary update waits for the event loop; the
    // rules ask for it when a step must be seen at once.
    if (repaintNow) w->repaint();
}
}  // namespace

// A raised card sits 7 pixels above its place.
void Tfrm_Main::MirrorCard(TCarddeck *card, const CardPlace &place, const QRect &at) {
    card->setCardNum(place.CardNum);
    // Only a real move: even a move to the same place costs the panel its cached
    // region of opaque children, which every paint of the deal would recompute.
    const QPoint pos(at.left(), at.top() - (place.Raised ? layout::RaiseBy : 0));
    if (card->pos() != pos) card->move(pos);
    card->setVisible(place.Visible);
}

// The solver hears of the change before the widget shows it, the keyboard play after. solve_ must
// exist before the first call; keys_ may still be null.
void Tfrm_Main::Mirror(Place place, int index, bool repaintNow) {
    solve_->GameChanged();
    MirrorPlace(place, index, repaintNow);
    if (keys_) keys_->GameChanged();
}

// Indexes count from 1, and places that exist once ignore theirs. The switch has no default, so a
// new Place value needs its own case here.
void Tfrm_Main::MirrorPlace(Place place, int index, bool repaintNow) {
    const GameView &v = rules_->View();
    switch (place) {
    case Place::Table:
        MirrorCard(Ctl.TableCardCtl[index], v.Table[index], layout::card_Table[index]);
        return paintNow(Ctl.TableCardCtl[index], repaintNow);
    case Place::Play:
        MirrorCard(Ctl.PlayCardCtl[index], v.Play[index], layout::card_playpile(index));
        return paintNow(Ctl.PlayCardCtl[index], repaintNow);
    case Place::Stack:
        MirrorCard(Ctl.StackCardCtl[index], v.Stack[index], layout::card_Stack[index]);
        return paintNow(Ctl.StackCardCtl[index], repaintNow);
    case Place::Peek:
        MirrorCard(Ctl.PeekCardCtl[index], v.Peek[index], layout::cardPeek(index));
        return paintNow(Ctl.PeekCardCtl[index], repaintNow);
    case Place::StackCaption:
        Ctl.StackLabel[index]->setCaption(v.StackCaption[index]);
        return paintNow(Ctl.StackLabel[index], repaintNow);
    case Place::DrawPile:
        MirrorCard(Ctl.card_Drawpile, v.DrawPile, layout::card_Drawpile);
        // The digits' panel is a sibling of the card, not its child, so it must be hidden and
        // shown along with it.
        Ctl.pan_Drawpile->setVisible(v.DrawPile.Visible);
        return paintNow(Ctl.card_Drawpile, repaintNow);
    // Counters are painted and repainted at once, whatever the caller asked.
    case Place::DrawCounter: return ShowDrawCounter();
    case Place::PlaysCounter: return ShowPlaysCounter();
    case Place::ShiftPanel: return Ctl.pan_Shift->setVisible(v.ShiftVisible);
    case Place::PeekPanel:
        // Left, top and width come from the view, while the height stays that of the layout.
        Ctl.panPeek->setGeometry(v.PeekPanel.Left, v.PeekPanel.Top, v.PeekPanel.Width,
                                 layout::panPeek.height());
        Ctl.panPeek->setVisible(v.PeekPanel.Visible);
        return paintNow(Ctl.panPeek, repaintNow);
    case Place::Undo: return Menu.mnu_Undo->setEnabled(v.UndoEnabled);
    case Place::Input: return MirrorInput();
    case Place::Menus:
        // The solve menu has a condition of its own: it stays disabled once the rules have ended,
        // even when the other menus are enabled.
        SolveMenu.Enable(v.MenusEnabled && !rules_->Ended());
        return Menu.EnableMenus(v.MenusEnabled);
    case Place::Hourglass: return SetHourglass(v.Hourglass);
    }
}

// The draw pile and its digits, the table, the stack cards and their labels.
void Tfrm_Main::MirrorInput() {
    // Disabled widgets get no mouse input. The play pile cards are left out, and FocusCandidates
    // likewise lists them without asking for InputEnabled.
    const bool on = rules_->View().InputEnabled;
    Ctl.card_Drawpile->setEnabled(on);
    Ctl.img_Drawpile1->setEnabled(on);
    Ctl.img_Drawpile2->setEnabled(on);
    for (int p = 1; p <= 13; ++p) Ctl.TableCardCtl[p]->setEnabled(on);
    for (int s = 1; s <= 8; ++s) {
        Ctl.StackCardCtl[s]->setEnabled(on);
        Ctl.StackLabel[s]->setEnabled(on);
    }
}

// Brings the window in line with the view in 13 + 32 + 16 + 7 = 68 calls, without forced repaints.
// Each call also reports a change, which the keyboard play gathers into one queued follow-up. The
// draw and plays counters are not part of it.
void Tfrm_Main::MirrorAll() {
    for (int p = 1; p <= 13; ++p) Mirror(Place::Table, p, false);
    for (int k = 1; k <= 16; ++k) {
        Mirror(Place::Play, k, false);
        Mirror(Place::Peek, k, false);
    }
    for (int s = 1; s <= 8; ++s) {
        Mirror(Place::Stack, s, false);
        Mirror(Place::StackCaption, s, false);
    }
    for (Place p : {Place::DrawPile, Place::ShiftPanel, Place::PeekPanel, Place::Undo,
                    Place::Input, Place::Menus, Place::Hourglass})
        Mirror(p, 0, false);
}

void Tfrm_Main::SetHourglass(bool on) {
    // Qt keeps override cursors on a stack. Setting the same state twice would push two and later
    // restore one, leaving the hourglass on, so an unchanged state returns here.
    if (on == hourglass_) return;
    hourglass_ = on;
    if (on) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else QGuiApplication::restoreOverrideCursor();
}

}  // namespace quillmoor
