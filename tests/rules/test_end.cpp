// SPDX-License-Identifier: GPL-3.0-or-later
// Counting plays, the end of a game, the history and the win display.
#include "RulesFixture.h"

using namespace quillmoor;
using namespace quillmoor::test;

TEST_F(RulesTest, CountPlaysCountsStacksTimesCardsInReach) {
    NewGame();
    EXPECT_EQ(rules.PlaysCount, 2);          // the kings of clubs and diamonds
    EXPECT_EQ(view().PlaysCounter, 2);
    SetPile(6, {52});                        // the second king of clubs on top
    rules.StackNeed[5] = 52;                 // and a second stack needs it
    rules.CountPlays();
    EXPECT_EQ(rules.PlaysCount, 5);          // two stacks times two kings, plus 39
    SetPile(6, {52, 7});                     // under the top: out of reach
    rules.CountPlays();
    EXPECT_EQ(rules.PlaysCount, 3);
    Draw();                                  // the row counts in any slot: AC, first of 9
    rules.PlayPile[1] = 52;
    rules.CountPlays();
    EXPECT_EQ(rules.PlaysCount, 3 + 2 + 0);
    rules.ShowPlays = false;                 // kept without the panel
    rules.CountPlays();
    EXPECT_EQ(view().PlaysCounter, 5);
}

// StartDrawCount to history row.
struct RowCase {
    const char *name;
    std::uint8_t start;
    int row;
};

class HistoryRowTest : public RulesTest, public ::testing::WithParamInterface<RowCase> {};

INSTANTIATE_TEST_SUITE_P(End, HistoryRowTest,
                         ::testing::Values(RowCase{"Eight", 8, 1}, RowCase{"Nine", 9, 1}, RowCase{"Ten", 10, 2},
                                           RowCase{"Forty", 40, 32}, RowCase{"FortyOne", 41, 33},
                                           RowCase{"Sixty", 60, 33}),
                         CaseName());

TEST_P(HistoryRowTest, GameCountsInItsRow) {
    rules.StartDrawCount = GetParam().start;
    rules.DrawCount = 0;
    rules.CardsLeft = 37;
    rules.RecordResult();
    for (int row = 1; row <= HistRows; ++row) {
        const bool mine = row == GetParam().row;
        EXPECT_EQ(rules.HistGames[row], mine ? 1 : 0) << row;
        EXPECT_EQ(rules.HistLeft[row], mine ? 37 : 0) << row;
        EXPECT_EQ(rules.HistWon[row], 0);
    }
}

// The history counters are 32-bit signed and wrap, as the bytes do: a settings file can
// hold any value, the largest included.
TEST_F(RulesTest, HistoryCountersWrapAtTheLargestValue) {
    constexpr std::int32_t largest = 2147483647;
    rules.StartDrawCount = 20;
    rules.DrawCount = 0;
    rules.CardsLeft = 0;
    rules.HistGames[12] = largest;
    rules.HistWon[12] = largest;
    rules.HistLeft[12] = largest;
    rules.RecordResult();
    EXPECT_EQ(rules.HistGames[12], -largest - 1);
    EXPECT_EQ(rules.HistWon[12], -largest - 1);
    EXPECT_EQ(rules.HistLeft[12], largest);
    rules.CardsLeft = 37;
    rules.RecordResult();
    EXPECT_EQ(rules.HistGames[12], -largest);
    EXPECT_EQ(rules.HistWon[12], -largest - 1);
    EXPECT_EQ(rules.HistLeft[12], -largest - 1 + 36);
}

// The draw pile's last card, a queen of hearts, fits nothing: the game is lost.
TEST_F(RulesTest, LossShowsTheDialogAndCountsTheGame) {
    OneDrawFromLosing();
    Draw();
    EXPECT_EQ(host.sounds, (std::vector<int>{3, 8}));
    EXPECT_EQ(host.log.back(), "gameover 25 37");
    EXPECT_FALSE(view().UndoEnabled);
    EXPECT_EQ(rules.HistGames[17], 1);
    EXPECT_EQ(rules.HistLeft[17], 37);
    EXPECT_EQ(rules.HistWon[17], 0);
}

TEST_F(RulesTest, NoPlaysWithCardsToDrawIsNoEnd) {
    NewGame();
    for (int p = 1; p <= TablePiles; ++p)
        if (Top(p) == 52 || Top(p) == 39) SetPile(p, {7});
    rules.DrawPile[rules.DrawCount] = 25;   // the queen of hearts fits nothing either
    Draw();
    EXPECT_EQ(rules.PlaysCount, 0);
    EXPECT_EQ(rules.DrawCount, 8);
    EXPECT_EQ(host.sounds, std::vector<int>{3});
    EXPECT_TRUE(view().UndoEnabled);
    EXPECT_EQ(rules.HistGames, Profile().HistGames);
}

// Playing the last card wins.
class WinTest : public RulesTest {
protected:
    void SetUp() override {
        OneCardFromWinning();
        rules.StartDrawCount = 12;
        rules.TableMouseDown(4, MouseButton::Left);
    }
};

TEST_F(WinTest, DisplayRunsToItsEndAndTheGameCountsAsWon) {
    EXPECT_EQ(rules.CardsLeft, 0);
    EXPECT_EQ(host.sounds, (std::vector<int>{5, 9}));
    EXPECT_EQ(host.pauses, 3);
    EXPECT_EQ(host.log.front(), "sound 5");
    EXPECT_EQ(host.log[1], "redraw");
    const GameView &v = view();
    for (int p = 1; p <= TablePiles; ++p) EXPECT_EQ(v.Table[p].CardNum, 26 + p) << p;   // diamonds
    for (int s = 1; s <= Stacks; ++s) EXPECT_FALSE(v.Stack[s].Visible);
    const char *letters[] = {"Y", "o", "u", "", "W", "o", "n", ""};
    for (int s = 1; s <= Stacks; ++s) EXPECT_EQ(v.StackCaption[s], letters[s - 1]);
    EXPECT_TRUE(v.MenusEnabled);
    EXPECT_FALSE(v.UndoEnabled);
    EXPECT_TRUE(v.WonTimerEnabled);
    EXPECT_EQ(rules.HistGames[4], 1);
    EXPECT_EQ(rules.HistWon[4], 1);
    EXPECT_EQ(rules.HistLeft[4], 0);
}

TEST_F(WinTest, AnimationCyclesEachPlaceThroughTheSuits) {
    for (int tick = 0; tick < 13; ++tick) rules.wonTimerTimer();
    for (int p = 1; p <= TablePiles; ++p) EXPECT_EQ(view().Table[p].CardNum, 39 + p) << p;   // clubs
    for (int tick = 0; tick < 13 * 3; ++tick) rules.wonTimerTimer();
    for (int p = 1; p <= TablePiles; ++p) EXPECT_EQ(view().Table[p].CardNum, 26 + p) << p;
}

TEST_F(WinTest, NewGameStopsTheAnimationAndClearsTheLetters) {
    rules.mnu_NewgameClick();
    EXPECT_FALSE(view().WonTimerEnabled);
    for (int s = 1; s <= Stacks; ++s) EXPECT_TRUE(view().StackCaption[s].isEmpty());
    const GameView shown = view();
    rules.wonTimerTimer();   // a late tick changes nothing
    EXPECT_EQ(view(), shown);
}
