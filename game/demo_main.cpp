// SPDX-License-Identifier: GPL-3.0-or-later
// Command-line demo of the rules: deals a seeded game (the seed is the first argument,
// or the clock's) and plays it with a simple strategy, printing each move: play any card
// in reach that a stack needs, else draw.
#include "QuietHost.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace quillmoor;

namespace {

std::string CardName(TCardNum code) {
    if (code < 1 || code > 52) return "--";
    static const char ranks[] = "A23456789TJQK";
    static const char suits[] = "SHDC";
    return {ranks[(code - 1) % 13], suits[(code - 1) / 13]};
}

// The game-over dialog becomes a line, printed after the move that ended the game.
class DemoHost : public QuietHost {
public:
    void ShowGameOver(std::uint8_t start, std::uint8_t left) override {
        gameOver = "Game over: the draw pile started with " + std::to_string(start) +
                   " cards, " + std::to_string(left) + " cards left to play.";
    }
    std::string gameOver;
};

class Player {
public:
    explicit Player(GameRules &rules) : r_(rules) {}

    // One move; false when nothing is left to do.
    bool Move() {
        for (int i = 1; i <= r_.PlayCount && r_.ActiveRank != 0; ++i)
            if (Needed(r_.PlayPile[i])) return Play("row slot " + std::to_string(i), r_.PlayPile[i],
                                                    [&] { r_.CardPlaypileMouseDown(i, MouseButton::Left); });
        for (int p = 1; p <= TablePiles; ++p) {
            if (p == r_.ActiveRank || r_.TableCount[p] == 0) continue;
            const TCardNum top = r_.TablePile[p][r_.TableCount[p]];
            if (Needed(top)) return Play("pile " + std::to_string(p), top,
                                         [&] { r_.TableMouseDown(p, MouseButton::Left); });
        }
        if (r_.DrawCount < 1) return false;
        const TCardNum card = r_.DrawPile[r_.DrawCount];
        r_.card_DrawpileMouseDown(MouseButton::Left);
        std::printf("draw %s onto pile %d: row", CardName(card).c_str(), r_.ActiveRank);
        for (int i = 1; i <= r_.PlayCount; ++i) std::printf(" %s", CardName(r_.PlayPile[i]).c_str());
        std::printf(", %d left to draw\n", r_.DrawCount);
        return true;
    }

private:
    bool Needed(TCardNum card) const {
        for (int s = 1; s <= Stacks; ++s)
            if (r_.StackNeed[s] == card) return true;
        return false;
    }

    template <typename Click>
    bool Play(const std::string &from, TCardNum card, Click click) {
        click();
        int stack = 0;
        if (r_.TwoPlaces) {
            // Two stacks need it: take the first.
            for (stack = 1; r_.StackNeed[stack] != card; ++stack) {}
            r_.LabelStackClick(stack);
        }
        std::printf("play %s from %s%s, %d cards left\n", CardName(card).c_str(), from.c_str(),
                    stack ? (" to stack " + std::to_string(stack)).c_str() : "", r_.CardsLeft);
        return true;
    }

    GameRules &r_;
};

}  // namespace

int main(int argc, char **argv) {
    const std::uint64_t seed = argc > 1 ? std::strtoull(argv[1], nullptr, 10)
                                        : std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
    DemoHost host;
    GameRules rules(host);
    host.Attach(rules);
    rules.Seed(seed);
    rules.NewGame();
    std::printf("Seed %llu: dealt, %d cards in the draw pile.\n", static_cast<unsigned long long>(seed),
                rules.DrawCount);
    Player player(rules);
    while (rules.CardsLeft > 0 && player.Move()) {}
    if (!host.gameOver.empty()) std::printf("%s\n", host.gameOver.c_str());
    if (rules.CardsLeft == 0) std::printf("Won: all 104 cards are on the stacks.\n");
    return 0;
}
