// SPDX-License-Identifier: GPL-3.0-or-later
// Test support: random positions a game can reach with only a few cards off the stacks.
#pragma once

#include "GameRules.h"
#include "Random.h"

#include <vector>

namespace quillmoor::test {

// Each stack is short of 0..`most` cards; those cards lie in the draw pile, on the table
// piles or in the spread row, in random order.
inline GameState SmallPosition(std::uint64_t seed, int most, std::uint8_t level, bool drawTop) {
    Random random(seed);
    NullHost host;
    GameRules rules(host);   // for the stack tables
    GameState g = rules;
    g.Level = level;
    g.DrawTop = drawTop;
    std::vector<TCardNum> left;
    for (int s = 1; s <= Stacks; ++s) {
        const int shortBy = int(random.Below(std::uint32_t(most + 1)));
        if (shortBy == 0) {
            g.StackNeed[s] = 0;
            continue;
        }
        // The stack's last `shortBy` cards are still to come.
        g.StackNeed[s] = TCardNum(g.StackEnd[s] - (shortBy - 1) * g.StackStep[s]);
        for (int k = 0; k < shortBy; ++k) left.push_back(TCardNum(g.StackNeed[s] + k * g.StackStep[s]));
    }
    for (std::size_t i = left.size(); i > 1; --i) std::swap(left[i - 1], left[random.Below(std::uint32_t(i))]);
    g.CardsLeft = std::uint8_t(left.size());
    g.DrawCount = 0;
    for (int p = 1; p <= TablePiles; ++p) {
        g.TableCount[p] = 0;
        g.TablePile[p].fill(0);
    }
    g.ActiveRank = 0;
    g.DrawnCard = 0;
    g.PlayCount = 0;
    g.PlayPile.fill(0);
    const bool spread = random.Below(2) == 1;
    if (spread) {
        g.ActiveRank = std::uint8_t(1 + random.Below(13));
        g.DrawnCard = TCardNum(g.ActiveRank + 13 * random.Below(4));
    }
    for (TCardNum c : left) {
        const auto where = random.Below(3);
        if (where == 0) {
            g.DrawPile[++g.DrawCount] = c;
            continue;
        }
        const int p = where == 1 && spread ? g.ActiveRank : int(1 + random.Below(13));
        if (p == g.ActiveRank) {
            if (g.PlayCount < PileSlots) g.PlayPile[++g.PlayCount] = c;
            else g.DrawPile[++g.DrawCount] = c;
        } else if (g.TableCount[p] < PileSlots) {
            g.TablePile[p][++g.TableCount[p]] = c;
        } else {
            g.DrawPile[++g.DrawCount] = c;
        }
    }
    if (spread) {   // a spread pile's stored content is what it held when spread
        g.TableCount[g.ActiveRank] = g.PlayCount;
        g.TablePile[g.ActiveRank] = g.PlayPile;
    }
    return g;
}

}  // namespace quillmoor::test
