// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlaceNames.h"

#include <QCoreApplication>


namespace quillmoor {

namespace {
// Singular and plural are separate texts, so each can be translated whole; any n other than 1
// takes the plural.
QString cards(int n) {
    return n == 1 ? QCoreApplication::translate("PlaceNames", "1 card")
                  : QCoreApplication::translate("PlaceNames", "%1 cards").arg(n);
}
}  // namespace

QString StackTitle(int s) {
    return s <= 4 ? QCoreApplication::translate("PlaceNames", "Kings stack %1").arg(s)
                  : QCoreApplication::translate("PlaceNames", "Aces stack %1").arg(s - 4);
}

// The pile's control shows its top card, or the card beneath it (or a back) while it is
// peeked at; the spread pile's place is empty while its cards lie in the play pile.
QString TablePileName(const GameState &state, const GameView &view, int p) {
    const QString title = QCoreApplication::translate("PlaceNames", "Table pile %1").arg(p);
    // Tested before the count, so the pile being played is named as spread whatever its count or
    // its control says. ActiveRank is compared directly with the pile number, and counts only
    // while DrawnCard is set.
    if (p == state.ActiveRank && state.DrawnCard != 0)
        return title + QCoreApplication::translate("PlaceNames", ", spread in the play pile");
    const int n = state.TableCount[p];
    // A hidden control reads as empty even when the count is not 0, so CardNum is taken only from
    // a visible one.
    if (n == 0 || !view.Table[p].Visible) return title + QCoreApplication::translate("PlaceNames", ", empty");
    return QCoreApplication::translate("PlaceNames", "%1, %2, %3")
        .arg(title, CardName(view.Table[p].CardNum), cards(n));
}

QString DrawPileName(const GameState &state, const GameView &view) {
    // A negative count is treated as an empty pile.
    const int n = state.DrawCount < 0 ? 0 : state.DrawCount;
    if (n == 0 || !view.DrawPile.Visible)
        return QCoreApplication::translate("PlaceNames", "Draw pile, empty");
    return QCoreApplication::translate("PlaceNames", "Draw pile, %1").arg(cards(n));
}

QString PlaySlotName(const GameState &state, const GameView &view, int k) {
    // The count is checked first, so a slot past the last played card is never looked up in the
    // view.
    if (k > state.PlayCount || !view.Play[k].Visible)
        return QCoreApplication::translate("PlaceNames", "Play pile, empty");
    // Each arg() fills the lowest marker left; the card's name goes in last, so its text is not
    // searched for markers.
    QString name = QCoreApplication::translate("PlaceNames", "Play pile %1 of %2, %3")
                       .arg(k).arg(state.PlayCount).arg(CardName(view.Play[k].CardNum));
    if (view.Play[k].Raised) name += QCoreApplication::translate("PlaceNames", ", raised");
    return name;
}

// A need of 0 marks a finished stack. Otherwise the distance from the starting card is multiplied
// by the step, which gives a count for steps of 1 and -1: start 13, need 10, step -1 gives (10 -
// 13) * -1 = 3.
int StackHeight(const GameState &state, int s) {
    if (state.StackNeed[s] == 0) return 13;
    return (state.StackNeed[s] - state.StackStart[s]) * state.StackStep[s];
}

QString StackName(const GameState &state, int s) {
    const QString title = StackTitle(s);
    const TCardNum need = state.StackNeed[s];
    if (need == 0) return title + QCoreApplication::translate("PlaceNames", ", complete");
    const int height = StackHeight(state, s);
    // The top card is one step before the needed one: need 5 with step 1 shows 4. At height 0 that
    // would name a card that is not there.
    const QString top = height == 0 ? QCoreApplication::translate("PlaceNames", "empty")
                                    : CardName(TCardNum(need - state.StackStep[s]));
    return QCoreApplication::translate("PlaceNames", "%1, %2, needs the %3").arg(title, top, CardName(need));
}

QString PeekCardName(const GameView &view, int k) {
    int shown = 0;
    // Slots count from 1. The total is of visible slots, while k stays the slot's own number.
    for (int i = 1; i <= PileSlots; ++i) shown += view.Peek[i].Visible ? 1 : 0;
    if (!view.Peek[k].Visible) return QCoreApplication::translate("PlaceNames", "Peek card, hidden");
    return QCoreApplication::translate("PlaceNames", "Peek card %1 of %2, %3")
        .arg(k)
        .arg(shown)
        .arg(CardName(view.Peek[k].CardNum));
}

}  // namespace quillmoor
