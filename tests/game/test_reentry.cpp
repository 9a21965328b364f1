// SPDX-License-Identifier: GPL-3.0-or-later
// Handlers that run inside the rules' own message processing: a close during the deal,
// a second draw during the first one's sound, clicks during a play.
#include "RulesFixture.h"

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

int TableCards(const GameState &s) {
    int n = 0;
    for (int p = 1; p <= TablePiles; ++p) n += s.TableCount[p];
    return n;
}

}  // namespace

struct CloseCase {
    const char *name;
    std::uint8_t minimum;
    int closeAt;   // the message processing during NewGame at which the window closes
    bool dealing;  // a deal is running then
};

class CloseTest : public RulesTest, public ::testing::WithParamInterface<CloseCase> {};

// Message processing: 1 in the shuffle sound, 2 before the first pass, then one per card
// dealt; with a minimum of 30 the seed deals several passes.
INSTANTIATE_TEST_SUITE_P(Reentry, CloseTest,
                         ::testing::Values(CloseCase{"DuringShuffleSound", 0, 1, false},
                                           CloseCase{"BeforeFirstCard", 0, 2, true},
                                           CloseCase{"MidDeal", 0, 30, true},
                                           CloseCase{"LaterPass", 30, 150, true}),
                         CaseName());

TEST_P(CloseTest, CloseStopsTheDealAndEndsTheProgramOnce) {
    const CloseCase &c = GetParam();
    rules.MinDrawPile = c.minimum;
    rules.Seed(4);
    host.onProcess = [&] {
        if (host.processed == c.closeAt) rules.EndProgram();
    };
    rules.NewGame();
    EXPECT_EQ(host.ended, 1);
    EXPECT_TRUE(rules.Ended());
    EXPECT_FALSE(rules.Dealing);
    if (c.dealing) {
        EXPECT_LT(TableCards(rules) + rules.DrawCount, DeckSize);
        EXPECT_FALSE(view().InputEnabled);   // the game is not finished
    }
    Forget();
    rules.card_DrawpileMouseDown(MouseButton::Left);
    rules.TableMouseDown(4, MouseButton::Left);
    rules.mnu_NewgameClick();
    EXPECT_TRUE(host.sounds.empty());
}

TEST_F(RulesTest, SecondDrawDuringTheFirstsSoundRunsFirst) {
    NewGame();
    RecordingHost twinHost;
    TestRules twin(twinHost);
    twin.PlayerName = rules.PlayerName;
    twin.NewGame();
    twin.card_DrawpileMouseDown(MouseButton::Left);
    twin.card_DrawpileMouseDown(MouseButton::Left);

    bool once = true;
    host.onSound = [&](int n) {
        if (n == 3 && std::exchange(once, false)) Draw();
    };
    Draw();
    EXPECT_EQ(host.sounds, (std::vector<int>{3, 3}));
    EXPECT_EQ(Observe(rules), Observe(twin));
    EXPECT_EQ(static_cast<const GameState &>(rules), static_cast<const GameState &>(twin));
}

TEST_F(RulesTest, SecondDrawTakingTheLastCardStopsTheFirst) {
    NewGame();
    for (int i = 0; i < 8; ++i) Draw();
    ASSERT_EQ(rules.DrawCount, 1);
    bool once = true;
    host.onSound = [&](int n) {
        if (n == 3 && std::exchange(once, false)) Draw();
    };
    Draw();
    EXPECT_EQ(rules.DrawCount, 0);
    EXPECT_EQ(rules.DrawnCard, 2);
    EXPECT_EQ(rules.UndoCard, 3);   // the record of the one draw that took place
    rules.mnu_UndoClick();
    EXPECT_EQ(rules.DrawCount, 1);
}

// While a play is under way its sounds process messages; clicks arriving then would
// run a move inside a half-done one, so they are ignored.
TEST_F(RulesTest, ClicksDuringAPlaysSoundsAreIgnored) {
    NewGame();
    host.onSound = [&](int n) {
        if (n != 5) return;
        rules.TableMouseDown(4, MouseButton::Left);
        rules.mnu_UndoClick();
        rules.mnu_NewgameClick();
        Draw();
    };
    rules.TableMouseDown(5, MouseButton::Left);
    EXPECT_EQ(host.sounds, std::vector<int>{5});
    EXPECT_EQ(rules.StackNeed[1], 52);
    EXPECT_EQ(rules.StackNeed[4], 38);
    EXPECT_EQ(rules.DrawCount, 9);
    EXPECT_EQ(rules.CardsLeft, 103);
    EXPECT_TRUE(view().UndoEnabled);
}

TEST_F(RulesTest, UndoDuringUndosSoundTakesOneStepOnly) {
    NewGame();
    Draw();
    rules.TableMouseDown(5, MouseButton::Left);
    bool once = true;
    host.onSound = [&](int n) {
        if (n == 7 && std::exchange(once, false)) rules.mnu_UndoClick();
    };
    Forget();
    rules.mnu_UndoClick();
    EXPECT_EQ(host.sounds, (std::vector<int>{7, 7}));
    EXPECT_EQ(rules.StackNeed[4], 39);
    EXPECT_EQ(rules.DrawCount, 8);   // the draw before stays
    EXPECT_FALSE(view().UndoEnabled);
}

// A shift's sound: a play from the row meanwhile leaves one card, which stays put.
TEST_F(RulesTest, ShiftAfterTheRowShrankBelowTwoChangesNothing) {
    NewGame();
    SetPile(1, {5});
    Draw();
    host.onSound = [&](int n) {
        if (n == 4) rules.CardPlaypileMouseDown(2, MouseButton::Left);
    };
    rules.btn_ShiftleftClick();
    EXPECT_EQ(rules.PlayCount, 1);
    EXPECT_EQ(rules.PlayPile[1], 5);
    host.onSound = nullptr;
    rules.mnu_UndoClick();
    EXPECT_FALSE(view().ShiftVisible);   // one card: nothing to shift
}

// The window closed during a pause of the win display: the pause stops waiting.
TEST_F(RulesTest, CloseDuringTheWinDisplaysPauseEndsIt) {
    OneCardFromWinning();
    host.autoDelay = false;
    host.onProcess = [&] {
        if (host.delayOn) rules.EndProgram();
        ASSERT_LT(host.processed, 1000) << "the pause does not end";
    };
    rules.TableMouseDown(4, MouseButton::Left);
    EXPECT_EQ(host.ended, 1);
    EXPECT_EQ(rules.CardsLeft, 0);
}
