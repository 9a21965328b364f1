// SPDX-License-Identifier: GPL-3.0-or-later
// Test support: whether a position can be won, found by trying every click a player can
// make, through the game's own handlers, with no idea of the game's structure beyond
// "clicks change the state". Only for positions with few cards left.
#pragma once

#include "GameRules.h"
#include "QuietHost.h"
#include "Solver.h"

#include <map>
#include <string>
#include <vector>

namespace quillmoor::test {

struct Snapshot {
    GameState state;
    bool shiftVisible = false;
};

// Everything that decides what the clicks do from here on.
inline std::string KeyOf(const GameRules &r) {
    std::string k;
    auto put = [&k](int v) { k.push_back(char(v)); };
    put(r.DrawCount);
    for (int i = 1; i <= r.DrawCount; ++i) put(r.DrawPile[i]);
    put(r.ActiveRank);
    for (int p = 1; p <= TablePiles; ++p) {
        const bool row = p == r.ActiveRank;
        const int c = row ? r.PlayCount : r.TableCount[p];
        put(c);
        for (int i = 1; i <= c; ++i) put(row ? r.PlayPile[i] : r.TablePile[p][i]);
    }
    for (int s = 1; s <= Stacks; ++s) put(r.StackNeed[s]);
    put(r.View().ShiftVisible);
    put(r.TwoPlaces);
    put(r.TwoPlaces ? r.SelSource * 32 + r.SelIndex : 0);
    put(r.CardsLeft);
    return k;
}

class BruteForce {
public:
    // True when some sequence of clicks wins; `nodes` counts the positions tried.
    bool Wins(const GameState &start, bool shiftVisible) {
        memo_.clear();
        return Explore(Snapshot{start, shiftVisible});
    }
    std::size_t nodes() const { return memo_.size(); }

private:
    bool Explore(const Snapshot &at) {
        QuietHost host;
        GameRules r(host);
        host.Attach(r);
        r.SetPosition(at.state, at.shiftVisible);
        if (r.CardsLeft == 0) return true;
        const std::string key = KeyOf(r);
        const auto seen = memo_.find(key);
        if (seen != memo_.end()) return seen->second;
        memo_[key] = false;   // no click sequence loops back to a win through itself
        bool won = false;
        for (int click = 0; click < 1 + 2 + 13 + 16 + 8 && !won; ++click) {
            QuietHost h;
            GameRules next(h);
            h.Attach(next);
            next.SetPosition(at.state, at.shiftVisible);
            if (at.state.TwoPlaces) {
                // SetPosition raises the selected card again.
            }
            Click(next, click);
            if (KeyOf(next) == key) continue;
            won = Explore(Snapshot{next, next.View().ShiftVisible});
        }
        memo_[key] = won;
        return won;
    }

    static void Click(GameRules &r, int click) {
        if (click == 0) return r.card_DrawpileMouseDown(MouseButton::Left);
        if (click == 1) return r.btn_ShiftleftClick();
        if (click == 2) return r.btn_ShiftrightClick();
        click -= 3;
        if (click < 13) return r.TableMouseDown(click + 1, MouseButton::Left);
        click -= 13;
        if (click < 16) return r.CardPlaypileMouseDown(click + 1, MouseButton::Left);
        r.LabelStackClick(click - 16 + 1);
    }

    std::map<std::string, bool> memo_;
};

}  // namespace quillmoor::test
