// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the clicks, in the main window's client coordinates ("x y", one a line), that
// play the unshuffled test deal to its end as a simple player would: a card that fits
// from the row, else from a table top, else a draw. The deal is the same in every build,
// so an installed program driven by these clicks plays exactly this game.
#include "FrmmainLayout.h"
#include "QuietHost.h"

#include <cstdio>

using namespace quillmoor;
namespace L = quillmoor::layout;

namespace {

void Print(QPoint at) { std::printf("%d %d\n", at.x(), at.y()); }

QPoint StackPoint(int s) {
    const QRect panel = s <= 4 ? L::pan_Stack1 : L::pan_Stack2;
    return panel.topLeft() + L::card_Stack[s].topLeft() + QPoint(35, 30);
}

int StackNeeding(const GameRules &r, TCardNum code) {
    for (int s = 1; s <= 8; ++s)
        if (code != 0 && r.StackNeed[s] == code) return s;
    return 0;
}

// One move; false when nothing is left to do.
bool Move(GameRules &r) {
    if (r.CardsLeft == 0 || (r.PlaysCount == 0 && r.DrawCount == 0)) return false;
    for (int k = 1; r.ActiveRank != 0 && k <= r.PlayCount; ++k) {
        if (const int s = StackNeeding(r, r.PlayPile[k])) {
            Print(L::pan_PlayPile.topLeft() + L::card_playpile(k).topLeft() + QPoint(5, 60));
            r.CardPlaypileMouseDown(k, MouseButton::Left);
            if (r.TwoPlaces) {
                Print(StackPoint(s));
                r.CardStackClick(s);
            }
            return true;
        }
    }
    for (int p = 1; p <= 13; ++p) {
        if (p == r.ActiveRank || r.TableCount[p] == 0) continue;
        if (const int s = StackNeeding(r, r.TablePile[p][r.TableCount[p]])) {
            Print(L::pan_Table.topLeft() + L::card_Table[p].topLeft() + QPoint(35, 30));
            r.TableMouseDown(p, MouseButton::Left);
            if (r.TwoPlaces) {
                Print(StackPoint(s));
                r.CardStackClick(s);
            }
            return true;
        }
    }
    Print(L::pan_Table.topLeft() + L::card_Drawpile.topLeft() + QPoint(35, 20));
    r.card_DrawpileMouseDown(MouseButton::Left);
    return true;
}

}  // namespace

int main() {
    QuietHost host;
    GameRules rules(host);
    host.Attach(rules);
    rules.PlayerName = QString::fromLatin1(TestOrderName);
    rules.NewGame();
    int moves = 0;
    while (moves < 1000 && Move(rules)) ++moves;
    std::fprintf(stderr, "%d moves, %d cards left\n", moves, int(rules.CardsLeft));
    return rules.CardsLeft == 0 || (rules.PlaysCount == 0 && rules.DrawCount == 0) ? 0 : 1;
}
