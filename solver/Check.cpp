// SPDX-License-Identifier: GPL-3.0-or-later
// Is the state one that a game can reach? Every card where the rules could have put it,
// each code twice in all, and the counts that say so.
#include "Node.h"
#include "Solver.h"

#include <array>

namespace quillmoor::solver {

namespace {

// Checks a position in one pass and returns the first complaint as text, or an empty string when
// it passes. CheckPosition tallies the draw pile, the row and the table piles by card code in one
// array; CountStack then adds the cards each stack already holds to the same array and to a
// running total. Codes and counts are range-checked before they serve as an index or a loop bound,
// so the order of the checks matters.
std::string CodeError(int code, const char *where) {
    return "a card code " + std::to_string(code) + " lies in " + where + "; codes run from 1 to 52";
}

// The cards a stack holds, from its start to just before its need.
std::string CountStack(const GameState &g, int s, std::array<int, 53> &copies, int &onStacks) {
    const StackTable &t = Stacks();
    // A need of 0 marks a complete stack: the loop below never meets it and counts through to the
    // end card. Other needs outside the stack's range would be counted the same way, hence the
    // check first.
    const int need = g.StackNeed[s + 1];
    const int lo = std::min(t.start[s], t.end[s]), hi = std::max(t.start[s], t.end[s]);
    if (need != 0 && (need < lo || need > hi))
        return "stack " + std::to_string(s + 1) + " needs card " + std::to_string(need) +
               ", which it can never take";
    for (int c = t.start[s];; c += t.step[s]) {
        // Tested before counting, so a stack still needing its start card adds nothing. With start
        // 1, step 1 and need 4, cards 1, 2 and 3 are counted.
        if (c == need) break;
        ++copies[c];
        ++onStacks;
        if (c == t.end[s]) break;
    }
    return {};
}

}  // namespace

std::string CheckPosition(const GameState &g) {
    if (g.DrawCount < 0 || g.DrawCount > MaxDealtDraws)
        return "the draw pile holds " + std::to_string(g.DrawCount) + " cards; a dealt game holds 0 to 69";
    if (g.ActiveRank > Piles) return "the spread pile is " + std::to_string(g.ActiveRank) + "; piles run from 1 to 13";
    if ((g.ActiveRank == 0) != (g.DrawnCard == 0) || (g.ActiveRank != 0 && RankOf(g.DrawnCard) != g.ActiveRank))
        return "the spread pile " + std::to_string(g.ActiveRank) + " is not the pile of the card last drawn (" +
               std::to_string(g.DrawnCard) + ")";
    std::array<int, 53> copies{};
    for (int i = 1; i <= g.DrawCount; ++i) {
        const int c = g.DrawPile[i];
        if (c < 1 || c > 52) return CodeError(c, "the draw pile");
        ++copies[c];
    }
    for (int p = 1; p <= Piles; ++p) {
        const bool row = p == g.ActiveRank;
        const int count = row ? g.PlayCount : g.TableCount[p];
        if (count > Slots)
            return (row ? std::string("the play-pile row") : "table pile " + std::to_string(p)) + " holds " +
                   std::to_string(count) + " cards; it has room for 16";
        for (int i = 1; i <= count; ++i) {
            const int c = row ? g.PlayPile[i] : g.TablePile[p][i];
            if (c < 1 || c > 52) return CodeError(c, row ? "the play-pile row" : "a table pile");
            ++copies[c];
        }
    }
    int onStacks = 0;
    for (int s = 0; s < StackCount; ++s) {
        const std::string error = CountStack(g, s, copies, onStacks);
        if (!error.empty()) return error;
    }
    for (int c = 1; c <= 52; ++c) {
        if (copies[c] != 2)
            return "card " + std::to_string(c) + " is there " + std::to_string(copies[c]) +
                   " times, counting the stacks; every card is there twice";
    }
    // The deal gives a pile 8 cards at most and the draws add those of its rank, so a
    // pile and the cards of its rank still to draw come to 16 at most: the room it has.
    std::array<int, Piles> toCome{};
    for (int i = 1; i <= g.DrawCount; ++i) ++toCome[RankIndex(g.DrawPile[i])];
    for (int p = 1; p <= Piles; ++p) {
        const int count = p == g.ActiveRank ? g.PlayCount : g.TableCount[p];
        if (count + toCome[p - 1] > Slots)
            return "pile " + std::to_string(p) + " holds " + std::to_string(count) + " cards with " +
                   std::to_string(toCome[p - 1]) + " of its rank still to draw; it has room for 16";
    }
    if (g.CardsLeft != 104 - onStacks)
        return "the count of cards left is " + std::to_string(g.CardsLeft) + " but " +
               std::to_string(104 - onStacks) + " cards are off the stacks";
    return {};
}

}  // namespace quillmoor::solver
