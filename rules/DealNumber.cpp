// SPDX-License-Identifier: GPL-3.0-or-later
// Deal numbers: a shuffled deal is named by the seed of the generator that shuffled it,
// so that players can share a deal and tests can name one.
#include "GameRules.h"

#include <limits>

namespace quillmoor {

// A replay deals the same deck again and keeps its number; the test order has none.
void GameRules::ChooseDealNumber() {
    const std::uint32_t selected = selectedDeal_;
    selectedDeal_ = 0;
    if (ReplayRequested) return;
    if (PlayerName == QLatin1String(TestOrderName)) {
        dealNumber_ = 0;
        return;
    }
    constexpr std::uint32_t largest = std::numeric_limits<std::uint32_t>::max();
    dealNumber_ = selected != 0 ? selected : 1 + random_.Below(largest);
    dealRandom_.Seed(dealNumber_);
}

void GameRules::SelectDealClick(std::uint32_t number) {
    if (number == 0 || !Accepting() || !view_.MenusEnabled) return;
    NewGameOf(number);
}

void GameRules::NewGameOf(std::uint32_t number) {
    selectedDeal_ = number;
    NewGame();
    selectedDeal_ = 0;   // a New Game that ended before dealing leaves nothing pending
}

}  // namespace quillmoor
