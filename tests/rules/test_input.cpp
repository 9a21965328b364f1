// SPDX-License-Identifier: GPL-3.0-or-later
// Clicks that do not fit change nothing and make no sound.
#include "RulesFixture.h"

using namespace quillmoor;
using namespace quillmoor::test;

// A click that must be ignored and the position it is made in. The function takes the rules as an
// argument because the case list is built before a test has any rules.
struct BadClick {
    const char *name;
    bool spread;   // a pile is spread first
    std::function<void(GameRules &)> click;
};

class BadInputTest : public RulesTest, public ::testing::WithParamInterface<BadClick> {};

// Tags just outside the ranges are tried: 0 and 14 for the 13 piles, 0 and 9 for the 8 stacks. The
// spread row holds nine cards, so tag 10 has no card, while RowRightButton names card 9, which
// exists, so that only the button is wrong.
INSTANTIATE_TEST_SUITE_P(
    Input, BadInputTest,
    ::testing::Values(
        BadClick{"DrawRightButton", false, [](auto &r) { r.card_DrawpileMouseDown(MouseButton::Right); }},
        BadClick{"DrawMiddleButton", false, [](auto &r) { r.card_DrawpileMouseDown(MouseButton::Middle); }},
        BadClick{"TableTagZero", false, [](auto &r) { r.TableMouseDown(0, MouseButton::Left); }},
        BadClick{"TableTagFourteen", false, [](auto &r) { r.TableMouseDown(14, MouseButton::Right); }},
        BadClick{"TableTagNegative", false, [](auto &r) { r.TableMouseDown(-3, MouseButton::Left); }},
        BadClick{"TableMiddleButton", false, [](auto &r) { r.TableMouseDown(4, MouseButton::Middle); }},
        BadClick{"TableSpreadPile", true, [](auto &r) { r.TableMouseDown(1, MouseButton::Left); }},
        BadClick{"TableUpWithoutPeek", false, [](auto &r) { r.TableMouseUp(4, MouseButton::Right); }},
        BadClick{"TableUpBadTag", false, [](auto &r) { r.TableMouseUp(99, MouseButton::Left); }},
        BadClick{"RowWithoutSpread", false, [](auto &r) { r.CardPlaypileMouseDown(1, MouseButton::Left); }},
        BadClick{"RowTagZero", true, [](auto &r) { r.CardPlaypileMouseDown(0, MouseButton::Left); }},
        BadClick{"RowTagSeventeen", true, [](auto &r) { r.CardPlaypileMouseDown(17, MouseButton::Left); }},
        BadClick{"RowPastLastCard", true, [](auto &r) { r.CardPlaypileMouseDown(10, MouseButton::Left); }},
        BadClick{"RowRightButton", true, [](auto &r) { r.CardPlaypileMouseDown(9, MouseButton::Right); }},
        BadClick{"StackWithoutRaisedCard", false, [](auto &r) { r.LabelStackClick(1); }},
        BadClick{"StackTagNine", false, [](auto &r) { r.CardStackClick(9); }},
        BadClick{"LabelTagZero", false, [](auto &r) { r.LabelStackClick(0); }},
        BadClick{"ShiftPanelHidden", false, [](auto &r) { r.btn_ShiftleftClick(); }},
        BadClick{"ShiftRightPanelHidden", false, [](auto &r) { r.btn_ShiftrightClick(); }},
        BadClick{"UndoDisabled", false, [](auto &r) { r.mnu_UndoClick(); }},
        BadClick{"MouseMoveWithoutPeek", false, [](auto &r) { r.PanMouseMove(); }},
        BadClick{"StrayWinTick", false, [](auto &r) { r.wonTimerTimer(); }},
        BadClick{"StrayDelayTick", false, [](auto &r) { r.delayTimerTimer(); }}),
    CaseName());

TEST_P(BadInputTest, IsIgnored) {
    NewGame();
    // The cases without a spread need the game as just dealt: no row, no undo, no shift panel and
    // no win display.
    if (GetParam().spread) {
        Draw();
        rules.mnu_UndoClick();   // the undo is spent; a pile is spread again below
        Draw();
    }
    // The deal and the draws made sounds of their own; dropping them lets the empty list below
    // speak for the click alone.
    Forget();
    // This copies just the GameState part of rules, hence the cast in the comparison; the view is
    // saved separately.
    const GameState before = rules;
    const GameView shown = view();
    GetParam().click(rules);
    EXPECT_EQ(static_cast<const GameState &>(rules), before);
    EXPECT_EQ(view(), shown);
    EXPECT_TRUE(host.sounds.empty());
}

// During the deal input is off: every click, menu command included, is ignored, and the
// deal comes out as it would have without them.
TEST_F(RulesTest, ClicksDuringTheDealAreIgnored) {
    // The twin deals from the same seed and minimum without clicks and so gives the expected
    // result. Its own host keeps the clicking hook away from it.
    RecordingHost twinHost;
    TestRules twin(twinHost);
    twin.Seed(9);
    twin.MinDrawPile = 25;
    twin.NewGame();

    rules.Seed(9);
    rules.MinDrawPile = 25;
    host.onProcess = [&] {
        rules.card_DrawpileMouseDown(MouseButton::Left);
        // The remainder plus 1 stays within 1..13, so the tag is a valid pile and gives no reason
        // of its own to ignore the click.
        rules.TableMouseDown(host.processed % 13 + 1, MouseButton::Left);
        rules.TableMouseDown(host.processed % 13 + 1, MouseButton::Right);
        rules.LabelStackClick(1);
        rules.mnu_UndoClick();
        // If let through, this would start a deal inside the running one, and the state could no
        // longer be expected to match the twin's.
        rules.mnu_NewgameClick();
        rules.ReplayClick();
    };
    rules.NewGame();
    EXPECT_EQ(static_cast<const GameState &>(rules), static_cast<const GameState &>(twin));
    // One New Game makes sound 2 once; a click that got through could add another.
    EXPECT_EQ(host.sounds, std::vector<int>{2});
}
