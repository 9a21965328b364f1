// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinePositions.h"

#include "QuietHost.h"

namespace quillmoor {

bool SamePosition(const GameState &a, const GameState &b) {
    if (a.DrawCount != b.DrawCount || a.ActiveRank != b.ActiveRank || a.DrawnCard != b.DrawnCard ||
        a.StackNeed != b.StackNeed || a.TwoPlaces != b.TwoPlaces || a.Level != b.Level ||
        a.DrawTop != b.DrawTop || a.TableCount != b.TableCount)
        return false;
    if (a.TwoPlaces && (a.SelSource != b.SelSource || a.SelIndex != b.SelIndex)) return false;
    for (int i = 1; i <= a.DrawCount; ++i)
        if (a.DrawPile[i] != b.DrawPile[i]) return false;
    // The spread pile's own slots keep what it held when it was spread; the row is live.
    for (int p = 1; p <= TablePiles; ++p)
        for (int i = 1; p != a.ActiveRank && i <= a.TableCount[p]; ++i)
            if (a.TablePile[p][i] != b.TablePile[p][i]) return false;
    if (a.ActiveRank == 0) return true;
    if (a.PlayCount != b.PlayCount) return false;
    for (int i = 1; i <= a.PlayCount; ++i)
        if (a.PlayPile[i] != b.PlayPile[i]) return false;
    return true;
}

// Each action as its control's click, on the rules of an unseen game set to the start.
LinePositions::LinePositions(const GameState &start, bool shiftVisible,
                             const std::vector<solver::Action> &line) {
    QuietHost host;
    GameRules replay(host);
    host.Attach(replay);
    replay.SetPosition(start, shiftVisible);
    positions_.reserve(line.size() + 1);
    positions_.push_back(replay);
    for (const solver::Action &a : line) {
        solver::Perform(replay, a);
        positions_.push_back(replay);
    }
}

int LinePositions::Find(const GameState &now) const {
    // Latest first: a line never comes back to a position it has passed.
    for (int i = int(positions_.size()) - 1; i >= 0; --i)
        if (SamePosition(positions_[size_t(i)], now)) return i;
    return -1;
}

}  // namespace quillmoor
