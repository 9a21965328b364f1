// SPDX-License-Identifier: GPL-3.0-or-later
// Looking under a table pile while the right mouse button is held. Nothing in the game
// moves: the selection and the undo record stay as they are.
#include "GameRules.h"

namespace quillmoor {

void GameRules::StartPeek(int p) {
    MoveSound(12);
    if (Ending()) return;   // the window was closed during the sound
    PeekPile = std::uint8_t(p);
    const int n = TableCount[p];
    if (!PeekAll) {
        // The pile's own control shows the card beneath the top, or a back for one card.
        SetCard(view_.Table[p], Place::Table, p, n == 1 ? 0 : TablePile[p][n - 1], true);
        return;
    }
    for (int k = 1; k <= PileSlots; ++k) SetCard(view_.Peek[k], Place::Peek, k, 0, false);
    for (int k = 1; k <= n; ++k) SetCard(view_.Peek[k], Place::Peek, k, TablePile[p][k], true);
    // As wide as its cards plus a margin, centred over the table area, covering the
    // second row of piles.
    const PeekLayout &l = ThePeekLayout;
    PeekPanelPlace panel;
    panel.Visible = true;
    panel.Width = l.CardLeft + l.CardStep * (n - 1) + l.CardWidth + l.Margin;
    panel.Left = l.TableLeft + (l.TableWidth - panel.Width) / 2;
    panel.Top = l.TableTop + l.SecondRowTop - l.Overhang;
    SetPeekPanel(panel);
}

// Works on PeekPile, whichever control reports the release.
void GameRules::EndPeek() {
    if (PeekPile == 0) return;
    if (PeekAll) {
        PeekPile = 0;
        PeekPanelPlace panel = view_.PeekPanel;
        panel.Visible = false;
        SetPeekPanel(panel);
        return;
    }
    const int p = PeekPile;
    if (p == ActiveRank || TableCount[p] == 0) return;
    PeekPile = 0;
    ShowTableTop(p, false);
}

void GameRules::TableMouseUp(int tag, MouseButton button) {
    if (ended_ || button != MouseButton::Right || tag < 1 || tag > TablePiles) return;
    EndPeek();
}

void GameRules::PanMouseMove() {
    if (!ended_) EndPeek();
}

}  // namespace quillmoor
