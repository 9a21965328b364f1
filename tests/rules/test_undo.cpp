// SPDX-License-Identifier: GPL-3.0-or-later
// Undo: one step back, to exactly what the player saw before it.
#include "RulesFixture.h"

using namespace quillmoor;
using namespace quillmoor::test;
using Cards = std::vector<TCardNum>;

namespace {

// One scenario for the parameterised test below. What setUp does must survive the Undo; only what
// step does is taken back, so step may make just one undoable move.
struct UndoCase {
    const char *name;
    std::function<void(TestRules &)> setUp;   // before the step
    std::function<void(TestRules &)> step;
};

void DrawCard(TestRules &r) { r.card_DrawpileMouseDown(MouseButton::Left); }

}  // namespace

// RulesTest is already a gtest fixture, so the parameter comes in through WithParamInterface
// rather than TestWithParam.
class UndoTest : public RulesTest, public ::testing::WithParamInterface<UndoCase> {};

INSTANTIATE_TEST_SUITE_P(
    Undo, UndoTest,
    ::testing::Values(
        UndoCase{"FirstDraw", [](auto &) {}, DrawCard},
        UndoCase{"SecondDrawSamePile", [](auto &r) { DrawCard(r); }, DrawCard},
        UndoCase{"DrawOtherPile",
                 [](auto &r) {
                     DrawCard(r);
                     // DrawPile counts from 1 and DrawPile[DrawCount] is the next card. The first
                     // draw spread pile 1 with card 40; code 2 has rank 2, so this draw must put
                     // that row away and spread pile 2, and Undo must reverse both.
                     r.DrawPile[r.DrawCount] = 2;
                 },
                 DrawCard},
        UndoCase{"DrawEmptyingDrawPile",
                 [](auto &r) {
                     for (int i = 0; i < 8; ++i) DrawCard(r);
                 },
                 DrawCard},
        UndoCase{"DrawUnderneath", [](auto &r) { r.DrawTop = false; }, DrawCard},
        UndoCase{"DrawTopSwitchedOffAfterwards", [](auto &) {},
                 [](auto &r) {
                     DrawCard(r);
                     // Undo has to take the card back from where the draw put it, not from where
                     // the changed setting would put one now.
                     r.DrawTop = false;
                 }},
        UndoCase{"DrawOntoPileEmptiedByPlay",
                 [](auto &r) {
                     LayPile(r, 4, {52});
                     r.TableMouseDown(4, MouseButton::Left);
                     // Playing the lone 52 leaves pile 4 empty, and code 4 sends the next card
                     // there, so Undo must bring back a pile of no cards.
                     r.DrawPile[r.DrawCount] = 4;
                 },
                 DrawCard},
        UndoCase{"TablePlay", [](auto &) {}, [](auto &r) { r.TableMouseDown(5, MouseButton::Left); }},
        UndoCase{"TablePlayEmptyingPile", [](auto &r) { LayPile(r, 4, {52}); },
                 [](auto &r) { r.TableMouseDown(4, MouseButton::Left); }},
        UndoCase{"SecondCardOnStack", [](auto &r) { r.TableMouseDown(5, MouseButton::Left); },
                 [](auto &r) { r.TableMouseDown(4, MouseButton::Left); }},
        UndoCase{"RowPlay", [](auto &r) { DrawCard(r); },
                 [](auto &r) { r.CardPlaypileMouseDown(9, MouseButton::Left); }},
        UndoCase{"ShiftLeftHard", [](auto &r) { DrawCard(r); }, [](auto &r) { r.btn_ShiftleftClick(); }},
        UndoCase{"ShiftRightEasy",
                 [](auto &r) {
                     r.Level = 1;
                     DrawCard(r);
                     // This shift belongs to the set-up, so Undo must return to the row as already
                     // shifted once, not as first drawn.
                     r.btn_ShiftleftClick();
                 },
                 [](auto &r) { r.btn_ShiftrightClick(); }}),
    CaseName());

TEST_P(UndoTest, RestoresWhatWasShown) {
    NewGame();
    GetParam().setUp(rules);
    const Observable before = Observe(rules);
    GetParam().step(rules);
    // A step that changed nothing would let the comparison after Undo pass without testing
    // anything.
    ASSERT_NE(Observe(rules), before);
    rules.mnu_UndoClick();
    EXPECT_EQ(Observe(rules), before);
    EXPECT_EQ(rules.UndoKind, 0);
    EXPECT_FALSE(view().UndoEnabled);
}

TEST_F(RulesTest, UndoOfAShiftSoundsUndoThenShift) {
    NewGame();
    Draw();
    rules.btn_ShiftleftClick();
    Forget();
    rules.mnu_UndoClick();
    EXPECT_EQ(host.sounds, (std::vector<int>{7, 4}));
    EXPECT_TRUE(view().ShiftVisible);   // on the hard level too: one more shift can be made
}

TEST_F(RulesTest, SecondUndoDoesNothing) {
    NewGame();
    Draw();
    rules.mnu_UndoClick();
    // Drops the sounds of the first Undo, so that the empty list at the end speaks for the second
    // alone.
    Forget();
    const Observable before = Observe(rules);
    rules.mnu_UndoClick();
    EXPECT_EQ(Observe(rules), before);
    EXPECT_TRUE(host.sounds.empty());
}

TEST_F(RulesTest, UndoOfTheCompletingPlayShowsTheCardBeneath) {
    NewGame();
    rules.StackNeed[1] = 40;
    // With stack 5 waiting for 41, the drawn 40 fits stack 1 only and goes down at once instead of
    // being raised for a choice.
    rules.StackNeed[5] = 41;
    Draw();
    rules.CardPlaypileMouseDown(9, MouseButton::Left);
    rules.mnu_UndoClick();
    EXPECT_EQ(rules.StackNeed[1], 40);
    EXPECT_TRUE(view().Stack[1].Visible);
    // Stack 1 counts down, so while it needs 40 the card on show is 41.
    EXPECT_EQ(view().Stack[1].CardNum, 41);
    EXPECT_EQ(rules.PlayPile[rules.PlayCount], 40);
    EXPECT_EQ(rules.CardsLeft, 104);
}

// The row play hid the Shift panel (one card left); its undo leaves it hidden until the
// row is spread again.
TEST_F(RulesTest, UndoOfARowPlayLeavesTheShiftPanelHidden) {
    NewGame();
    SetPile(1, {5});
    Draw();
    rules.CardPlaypileMouseDown(2, MouseButton::Left);
    EXPECT_FALSE(view().ShiftVisible);
    rules.mnu_UndoClick();
    EXPECT_EQ(Row(), (Cards{5, 40}));
    EXPECT_TRUE(view().Play[2].Visible);
    EXPECT_FALSE(view().ShiftVisible);
}

TEST_F(RulesTest, UndoLowersARaisedCardFirst) {
    NewGame();
    rules.TableMouseDown(5, MouseButton::Left);
    // Pile 5 gave its 39 to stack 4. Now the 52 on pile 4 fits both stack 1 and stack 5, so
    // clicking it raises it and moves nothing. The one Undo then lowers it and also takes back the
    // 39.
    rules.StackNeed[5] = 52;
    rules.TableMouseDown(4, MouseButton::Left);
    ASSERT_TRUE(rules.TwoPlaces);
    rules.mnu_UndoClick();
    EXPECT_FALSE(rules.TwoPlaces);
    EXPECT_FALSE(view().Table[4].Raised);
    EXPECT_EQ(rules.StackNeed[4], 39);
    // With no card raised any more, a click on a stack that would take the 52 must leave it on its
    // pile.
    rules.LabelStackClick(1);
    EXPECT_EQ(rules.StackNeed[1], 52);
    EXPECT_EQ(Top(4), 52);
}
