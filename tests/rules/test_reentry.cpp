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
    } else {
        EXPECT_EQ(rules.DrawCount, -1);   // closed before the deal: nothing is dealt
    }
    EXPECT_FALSE(view().InputEnabled);   // the game is not finished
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

// The window closed during the opening sound of a draw, a shift, an Undo or a peek: the
// program has ended, and the move that was waiting on its sound changes nothing more.
struct EndedCase {
    const char *name;
    int sound;
    std::function<void(GameRules &)> click;
};

class EndedDuringSoundTest : public RulesTest, public ::testing::WithParamInterface<EndedCase> {};

INSTANTIATE_TEST_SUITE_P(
    Reentry, EndedDuringSoundTest,
    ::testing::Values(
        EndedCase{"Draw", 3, [](auto &r) { r.card_DrawpileMouseDown(MouseButton::Left); }},
        EndedCase{"ShiftLeft", 4, [](auto &r) { r.btn_ShiftleftClick(); }},
        EndedCase{"ShiftRight", 4, [](auto &r) { r.btn_ShiftrightClick(); }},
        EndedCase{"Undo", 7, [](auto &r) { r.mnu_UndoClick(); }},
        EndedCase{"Peek", 12, [](auto &r) { r.TableMouseDown(3, MouseButton::Right); }}),
    CaseName());

TEST_P(EndedDuringSoundTest, MoveStopsAfterItsSound) {
    NewGame();
    Draw();   // pile 1 spread, nine cards in the row; the draw can be undone
    host.onSound = [&](int n) {
        if (n == GetParam().sound) rules.EndProgram();
    };
    const GameState before = rules;
    const GameView shown = view();
    GetParam().click(rules);
    EXPECT_EQ(host.ended, 1);
    EXPECT_EQ(static_cast<const GameState &>(rules), before);
    EXPECT_EQ(view(), shown);
}

// The window closed while the game's last move is under way (the final play's sound, the
// win display's sound or its pauses, the game-over sound): the move completes at once,
// without its remaining sounds, pauses and dialog, and the program ends only then, with
// the game counted, so that the profile saved holds it.
struct LastMoveCase {
    const char *name;
    bool win;
    int sound;   // close during this sound, or
    int pause;   // during this pause of the win display (1..3)
};

class EndDuringTheLastMoveTest : public RulesTest,
                                 public ::testing::WithParamInterface<LastMoveCase> {};

INSTANTIATE_TEST_SUITE_P(
    Reentry, EndDuringTheLastMoveTest,
    ::testing::Values(LastMoveCase{"FinalPlaysSound", true, 5, 0},
                      LastMoveCase{"FirstPause", true, 0, 1},
                      LastMoveCase{"WinSound", true, 9, 0},
                      LastMoveCase{"SecondPause", true, 0, 2},
                      LastMoveCase{"ThirdPause", true, 0, 3},
                      LastMoveCase{"LoseSound", false, 8, 0}),
    CaseName());

TEST_P(EndDuringTheLastMoveTest, TheGameIsCountedBeforeTheEnd) {
    const LastMoveCase &c = GetParam();
    int row = 0;
    if (c.win) {
        OneCardFromWinning();
        rules.StartDrawCount = 12;
        row = 4;
    } else {
        OneDrawFromLosing();
        row = 17;
    }
    host.autoDelay = false;
    bool closed = false;
    host.onSound = [&](int n) {
        if (n == c.sound) {
            closed = true;
            rules.EndProgram();
        }
    };
    host.onProcess = [&] {
        if (host.delayOn && host.pauses == c.pause && !closed) {
            closed = true;
            rules.EndProgram();
        } else if (host.delayOn) {
            rules.delayTimerTimer();
        }
        ASSERT_LT(host.processed, 1000) << "a pause does not end";
    };
    std::int32_t gamesAtTheEnd = -1;
    host.onEnd = [&] { gamesAtTheEnd = rules.HistGames[row]; };
    if (c.win) rules.TableMouseDown(4, MouseButton::Left);
    else Draw();
    ASSERT_TRUE(closed);
    EXPECT_EQ(host.ended, 1);
    EXPECT_EQ(gamesAtTheEnd, 1) << "the game is in the profile the window saves";
    EXPECT_EQ(rules.HistWon[row], c.win ? 1 : 0);
    EXPECT_EQ(host.log.back(), "end") << "no sound, pause or dialog after the close";
    EXPECT_EQ(host.sounds.back(), c.sound ? c.sound : c.pause == 1 ? 5 : 9);
    EXPECT_EQ(host.pauses, c.pause ? c.pause : c.sound == 9 ? 1 : 0);
    EXPECT_TRUE(rules.Ended());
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
