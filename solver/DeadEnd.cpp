// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeadEnd.h"

#include "Relaxed.h"

namespace quillmoor::solver {

// A closed pile no draw will spread again keeps its order, up to the one turn an open turn
// may still give it on the hard level (which can move only the card at either end).
Chains ChainsOf(const Node &n, const Rules &rules) {
    Chains chains;
    std::array<int, Piles> toCome{};
    for (int k = n.drawn; k < rules.drawTotal; ++k) ++toCome[RankIndex(rules.draws[k])];
    for (int k = n.drawn; k < rules.drawTotal; ++k) ++chains.free[rules.draws[k]];
    for (int p = 0; p < Piles; ++p) {
        const int c = n.count[p];
        const bool fixed = p != n.Row() && (!n.pend[p] || rules.hard) && toCome[p] == 0 && c > 0;
        const int ends = fixed && n.pend[p] ? 1 : 0;
        auto &chain = chains.piles[std::size_t(chains.count)];
        int &height = chains.heights[std::size_t(chains.count)];
        for (int i = 0; i < c; ++i) {
            if (fixed && i >= ends && i < c - ends) chain[std::size_t(height++)] = n.pile[p][i];
            else ++chains.free[n.pile[p][i]];
        }
        if (height > 0) ++chains.count;
    }
    chains.need = n.need;
    return chains;
}

bool DeadEnd(const Node &n, const Rules &rules, int effort, const std::function<bool()> &stop) {
    return RelaxedLost(ChainsOf(n, rules), effort, stop);
}

}  // namespace quillmoor::solver
