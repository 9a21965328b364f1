// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmmainKeys.h"

#include "AccessiblePlace.h"
#include "Carddeck.h"
#include "FocusMark.h"
#include "Frmmain.h"
#include "Label3d.h"
#include "PlaceNames.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>

namespace quillmoor {

namespace {
// What the last action did, in a sentence a screen reader adds to the focused place.
struct MoveFacts {
    std::int32_t DrawCount;
    TCardNum DrawnCard;
    std::uint8_t CardsLeft;
    bool TwoPlaces;
    TCardNum SelCard;
    // The card each stack waits for next; a changed entry shows which stack took a card.
    Array1<TCardNum, Stacks> StackNeed;
    // Copies the values, so a snapshot taken before an action keeps the old state while the rules
    // change theirs.
    explicit MoveFacts(const GameState &s)
        : DrawCount(s.DrawCount), DrawnCard(s.DrawnCard), CardsLeft(s.CardsLeft),
          TwoPlaces(s.TwoPlaces), SelCard(s.SelCard), StackNeed(s.StackNeed) {}
};

QString describe(const MoveFacts &before, const MoveFacts &after) {
    if (after.DrawCount < before.DrawCount && after.DrawnCard != 0)
        return QCoreApplication::translate("TKeyboardPlay", "Drew the %1").arg(CardName(after.DrawnCard));
    if (after.CardsLeft < before.CardsLeft)
        for (int s = 1; s <= Stacks; ++s)
            if (after.StackNeed[s] != before.StackNeed[s])
                return QCoreApplication::translate("TKeyboardPlay", "Played the %1 onto %2")
                    .arg(CardName(before.StackNeed[s]), StackTitle(s));
    if (after.TwoPlaces)
        return QCoreApplication::translate("TKeyboardPlay", "The %1 fits two stacks: choose one")
            .arg(CardName(after.SelCard));
    return {};
}

// Won, or lost with no draw left and nothing to play: where the rules end a game.
bool AtGamesEnd(const GameState &s) {
    return !s.Dealing && (s.CardsLeft == 0 || (s.PlaysCount == 0 && s.DrawCount == 0));
}
}  // namespace

// The window is the QObject parent and deletes this object with itself. The central widget must
// already exist, as the mark is made its child.
TKeyboardPlay::TKeyboardPlay(Tfrm_Main &window) : QObject(&window), w_(window) {
    mark_ = new TFocusMark(window.centralWidget());
    window.installEventFilter(this);
}

bool TKeyboardPlay::eventFilter(QObject *watched, QEvent *event) {
    // A true result stops the event here, so keys handled by KeyPress do not reach the window's
    // own handling.
    if (watched == &w_ && event->type() == QEvent::KeyPress)
        return KeyPress(static_cast<const QKeyEvent &>(*event));
    return QObject::eventFilter(watched, event);
}

bool TKeyboardPlay::KeyPress(const QKeyEvent &key) {
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    const bool plain = mods == Qt::NoModifier;
    const int k = key.key();
    const bool peekKey = plain && (k == Qt::Key_P || k == Qt::Key_Menu);
    const bool ours = peekKey || k == Qt::Key_Backtab ||
                      (plain && (k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up ||
                                 k == Qt::Key_Down || k == Qt::Key_Tab || k == Qt::Key_Space ||
                                 k == Qt::Key_Return || k == Qt::Key_Enter ||
                                 k == Qt::Key_Escape));
    const bool undoKey = (plain && k == Qt::Key_Backspace) ||
                         (mods == Qt::ControlModifier && k == Qt::Key_Z);
    if (!ours && !undoKey) return false;
    if (key.isAutoRepeat() && (peekKey || k == Qt::Key_Space || k == Qt::Key_Return ||
                               k == Qt::Key_Enter))
        return true;   // holding the key is one click, not a stream of them
    used_ = true;
    if (peekKey) {
        TogglePeek();
        return true;
    }
    // Like moving the mouse, any other key ends a peek first.
    EndPeek();
    if (undoKey) {
        Undo();
        ShowMark();
        return true;
    }
    switch (k) {
    case Qt::Key_Left: Move(FocusDirection::Left); break;
    case Qt::Key_Right: Move(FocusDirection::Right); break;
    case Qt::Key_Up: Move(FocusDirection::Up); break;
    case Qt::Key_Down: Move(FocusDirection::Down); break;
    case Qt::Key_Tab: NextArea(false); break;
    case Qt::Key_Backtab: NextArea(true); break;
    case Qt::Key_Escape: ShowMark(); break;
    default: Activate(); break;
    }
    return true;
}

// The menu's own command, and only while the menu offers it, as its shortcut would.
void TKeyboardPlay::Undo() {
    QAction *undo = w_.Menu.mnu_Undo;
    if (undo->isEnabled() && w_.menuBar()->isEnabled()) undo->trigger();
}

// Follow runs first so that the step starts from a place that still exists and from its current
// rectangle. When nothing lies that way the focus stays and the mark is still shown.
void TKeyboardPlay::Move(FocusDirection d) {
    Follow();
    const GameState &s = w_.State();
    if (auto next = FocusStep(FocusCandidates(s, w_.Rules().View()), focus_, lastRect_, d))
        SetFocus(*next);
    ShowMark();
}

void TKeyboardPlay::NextArea(bool back) {
    Follow();
    if (auto next = FocusNextArea(FocusCandidates(w_.State(), w_.Rules().View()), focus_, back))
        SetFocus(*next);
    ShowMark();
}

// Exactly what the click on that place runs; the rules ignore what does not fit.
void TKeyboardPlay::Activate() {
    Follow();
    GameRules &r = w_.Rules();
    const GameView &v = r.View();
    // Must be taken before the rules run, since describe compares it with the state afterwards.
    const MoveFacts before(w_.State());
    const int i = focus_.Index;
    switch (focus_.Kind) {
    case FocusKind::Table:
        if (!v.InputEnabled || !v.Table[i].Visible) break;
        // A click on a table pile is a press and a release, so both are sent in that order.
        r.TableMouseDown(i, MouseButton::Left);
        r.TableMouseUp(i, MouseButton::Left);
        break;
    case FocusKind::DrawPile:
        if (v.InputEnabled && v.DrawPile.Visible) r.card_DrawpileMouseDown(MouseButton::Left);
        break;
    case FocusKind::Play:
        if (v.Play[i].Visible) r.CardPlaypileMouseDown(i, MouseButton::Left);
        break;
    case FocusKind::ShiftLeft:
        // Goes through the button itself, so whatever is connected to its click runs; Qt ignores
        // the call while the button is disabled.
        if (v.ShiftVisible) w_.Ctl.btn_Shiftleft->click();
        break;
    case FocusKind::ShiftRight:
        if (v.ShiftVisible) w_.Ctl.btn_Shiftright->click();
        break;
    case FocusKind::Stack:
        if (!v.InputEnabled) break;
        // A stack has two click handlers: the card's when one shows, otherwise the label's, just
        // as the mouse would hit them.
        if (v.Stack[i].Visible) r.CardStackClick(i);
        else r.LabelStackClick(i);
        break;
    }
    const MoveFacts after(w_.State());
    // When the action leaves a card that fits two stacks, the focus jumps to the first of them, so
    // a second press can choose it. If the focus is already on a stack it stays there, so the
    // player's own pick is not overridden.
    if (auto stack = FocusForChoice(w_.State()); stack && focus_.Kind != FocusKind::Stack)
        SetFocus(*stack);
    w_.NamePlaces();
    Follow();
    ShowMark();
    // Comes last because SetFocus clears the description of a newly focused control and would wipe
    // the sentence.
    Say(describe(before, after));
}

// A second press ends the peek, whichever pile it shows. Otherwise a peek starts only when the
// focus is on a table pile and input is enabled.
void TKeyboardPlay::TogglePeek() {
    if (EndPeek()) return ShowMark();
    Follow();
    if (focus_.Kind == FocusKind::Table && w_.Rules().View().InputEnabled)
        w_.Rules().TableMouseDown(focus_.Index, MouseButton::Right);
    ShowMark();
}

// The release of the right button: the rules end the peek of whichever pile it is.
bool TKeyboardPlay::EndPeek() {
    // 0 means that no peek is on. The result tells TogglePeek whether there was one to end.
    const int pile = w_.State().PeekPile;
    if (pile == 0) return false;
    w_.Rules().TableMouseUp(pile, MouseButton::Right);
    return true;
}

void TKeyboardPlay::GameChanged() {
    if (followQueued_) return;
    followQueued_ = true;
    // A move changes its places one by one; the focus follows the finished change.
    QMetaObject::invokeMethod(this, [this] {
        followQueued_ = false;
        w_.NamePlaces();
        Follow();
        HideAtGamesEnd();
        if (used_) ShowMark();
    }, Qt::QueuedConnection);
}

void TKeyboardPlay::Follow() {
    const GameState &s = w_.State();
    const auto places = FocusCandidates(s, w_.Rules().View());
    // A null rectangle means that no focus has been set yet, so the distance search gets the
    // starting place's own rectangle.
    if (lastRect_.isNull()) lastRect_ = FocusRect(focus_, s, w_.Rules().View());
    // SetFocus also runs when the place has not changed, which refreshes lastRect_ after a card
    // was raised or lowered. With nothing to reach, focus and rectangle stay as they were.
    if (auto next = FocusFollow(places, focus_, lastRect_, s)) SetFocus(*next);
}

void TKeyboardPlay::SetFocus(FocusPlace place) {
    focus_ = place;
    lastRect_ = FocusRect(place, w_.State(), w_.Rules().View());
    QWidget *control = FocusedControl();
    // The same control needs no new announcement, and its description is kept. The control can
    // change while the place does not: a stack goes from label to card when its first card shows.
    if (control == spoken_) return;
    // The old control gives up the accessible focus before the new one takes it.
    if (spoken_) SetAccessibleFocus(spoken_, false);
    spoken_ = control;
    if (spoken_) spoken_->setAccessibleDescription({});
    // Until a play key has been used, the focus is tracked without telling the screen reader.
    if (spoken_ && used_) SetAccessibleFocus(spoken_, true);
}

QWidget *TKeyboardPlay::FocusedControl() const {
    const TMainControls &c = w_.Ctl;
    const int i = focus_.Index;
    switch (focus_.Kind) {
    case FocusKind::Table: return c.TableCardCtl[i];
    case FocusKind::DrawPile: return c.card_Drawpile;
    case FocusKind::ShiftLeft: return c.btn_Shiftleft;
    case FocusKind::ShiftRight: return c.btn_Shiftright;
    case FocusKind::Play: return c.PlayCardCtl[i];
    case FocusKind::Stack:
        return w_.Rules().View().Stack[i].Visible ? static_cast<QWidget *>(c.StackCardCtl[i])
                                                  : static_cast<QWidget *>(c.StackLabel[i]);
    }
    return nullptr;
}

// The end of a game, seen once, takes the mark away (also from under the win display);
// it stays away until the next key, even while the ended game is still on the table.
bool TKeyboardPlay::HideAtGamesEnd() {
    const bool over = AtGamesEnd(w_.State());
    const bool ending = over && !over_;
    over_ = over;
    if (!ending) return false;
    used_ = false;
    mark_->hide();
    return true;
}

// Hidden while nothing can be reached (a deal), back with the first place that can.
void TKeyboardPlay::ShowMark() {
    if (HideAtGamesEnd() || !used_) return;
    const auto places = FocusCandidates(w_.State(), w_.Rules().View());
    const bool there = std::any_of(places.begin(), places.end(),
                                   [this](const FocusCandidate &c) { return c.Place == focus_; });
    if (!there) return mark_->hide();
    mark_->Mark(lastRect_);
    if (spoken_) SetAccessibleFocus(spoken_, true);
}

// The description is set before the announcement, so that the sentence is there when the control
// is announced. An empty text is announced as well, which still names the place.
void TKeyboardPlay::Say(const QString &what) {
    if (!spoken_) return;
    spoken_->setAccessibleDescription(what);
    AnnounceFocus(spoken_);
}

}  // namespace quillmoor
