// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing cards and playing them to the stacks. In the test order's deal the king of
// clubs (52) tops pile 4 and the king of diamonds (39) pile 5; stack 1 needs the one,
// stack 4 the other.
#include "RulesFixture.h"

using namespace quillmoor;
using namespace quillmoor::test;
using Cards = std::vector<TCardNum>;

// A click may still change the selection fields, so the states are compared without them; the view
// and the sounds must not change at all.
TEST_F(RulesTest, CardNoStackNeedsChangesNothing) {
    NewGame();
    Draw();
    Forget();
    const GameState before = WithoutSelection(rules);
    const GameView shown = view();
    rules.TableMouseDown(2, MouseButton::Left);   // pile 2's jack of clubs
    rules.CardPlaypileMouseDown(2, MouseButton::Left);
    EXPECT_EQ(WithoutSelection(rules), before);
    EXPECT_EQ(view(), shown);
    EXPECT_TRUE(host.sounds.empty());
}

TEST_F(RulesTest, TableCardForOneStackIsPlayedAtOnce) {
    NewGame();
    rules.TableMouseDown(5, MouseButton::Left);
    // Stack 4 builds downwards from its king, so taking 39 makes it need 38. UndoStackNeed below
    // holds the need from before the play, 39.
    EXPECT_EQ(rules.StackNeed[4], 38);
    EXPECT_TRUE(view().Stack[4].Visible);
    EXPECT_EQ(view().Stack[4].CardNum, 39);
    EXPECT_EQ(view().Table[5].CardNum, 25);
    EXPECT_EQ(rules.CardsLeft, 103);
    EXPECT_EQ(rules.UndoKind, 4);
    EXPECT_EQ(rules.UndoPile, 5);
    EXPECT_EQ(rules.UndoStackNeed, 39);
    EXPECT_TRUE(view().UndoEnabled);
    EXPECT_EQ(rules.SelCard, 0);
    EXPECT_EQ(rules.SelIndex, 0);
    EXPECT_EQ(host.sounds, std::vector<int>{5});
}

class TwoStacksTest : public RulesTest {
protected:
    void SetUp() override {
        NewGame();
        // Stack 1 also needs 52 in a fresh deal, so the click below raises the card and waits for
        // a stack to be chosen. Each test of this class starts in that state, with sound 11
        // already recorded.
        rules.StackNeed[5] = 52;   // the "Aces" clubs stack is one short of complete
        rules.TableMouseDown(4, MouseButton::Left);
    }
};

TEST_F(TwoStacksTest, CardIsRaisedThenPlayedOnTheChosenEmptyStack) {
    EXPECT_TRUE(rules.TwoPlaces);
    EXPECT_TRUE(view().Table[4].Raised);
    EXPECT_EQ(host.sounds, std::vector<int>{11});
    rules.LabelStackClick(1);
    EXPECT_FALSE(rules.TwoPlaces);
    EXPECT_FALSE(view().Table[4].Raised);
    EXPECT_TRUE(view().Stack[1].Visible);
    EXPECT_EQ(view().Stack[1].CardNum, 52);
    // Only the chosen stack moves on: stack 1 counts down from 52 to 51, while stack 5 goes on
    // waiting for its own 52.
    EXPECT_EQ(rules.StackNeed[1], 51);
    EXPECT_EQ(rules.StackNeed[5], 52);
    EXPECT_EQ(host.sounds, (std::vector<int>{11, 5}));
}

TEST_F(TwoStacksTest, StackThatDoesNotNeedItLeavesItRaised) {
    const GameState before = rules;
    rules.LabelStackClick(2);
    rules.CardStackClick(6);   // hidden: an empty stack's control cannot be clicked
    // Tags 0 and 9 lie just outside the eight stacks (104 cards, 13 to a stack) and must be
    // ignored like a stack that needs another card.
    rules.LabelStackClick(0);
    rules.LabelStackClick(9);
    EXPECT_EQ(static_cast<const GameState &>(rules), before);
    EXPECT_TRUE(view().Table[4].Raised);
}

// The king of diamonds has a single place, so it is played at once and the raised king drops back
// unplayed on pile 4. The later click on stack 1 must find no choice still pending, or 52 would be
// played there.
TEST_F(TwoStacksTest, OtherCardLowersTheRaisedOne) {
    rules.TableMouseDown(5, MouseButton::Left);
    EXPECT_FALSE(rules.TwoPlaces);
    EXPECT_FALSE(view().Table[4].Raised);
    EXPECT_EQ(rules.StackNeed[4], 38);
    EXPECT_EQ(Top(4), 52);
    rules.LabelStackClick(1);   // nothing is raised any more
    EXPECT_EQ(rules.StackNeed[1], 52);
}

// A second click does not toggle the card down. It makes the choice afresh, hence a second sound
// 11 after the one from SetUp.
TEST_F(TwoStacksTest, SameCardAgainIsRaisedAgain) {
    rules.TableMouseDown(4, MouseButton::Left);
    EXPECT_TRUE(view().Table[4].Raised);
    EXPECT_EQ(host.sounds, (std::vector<int>{11, 11}));
}

TEST_F(TwoStacksTest, RaisedStaysRaisedOverSpreadOrEmptyPile) {
    SetPile(6, {});
    rules.TableMouseDown(6, MouseButton::Left);
    EXPECT_TRUE(rules.TwoPlaces);
    EXPECT_TRUE(view().Table[4].Raised);
}

TEST_F(RulesTest, CompletingAStackPlaysTwoSoundsAndShowsItsBack) {
    NewGame();
    rules.StackNeed[1] = 40;   // only the ace is missing
    // Stack 5 starts by needing the ace of clubs. Moving it on to 41 leaves stack 1 as the ace's
    // only place, so the click plays it rather than raising it.
    rules.StackNeed[5] = 41;
    Draw();                    // the ace of clubs, last in the row
    Forget();
    rules.CardPlaypileMouseDown(9, MouseButton::Left);
    EXPECT_EQ(host.sounds, (std::vector<int>{5, 6}));
    EXPECT_EQ(rules.StackNeed[1], 0);
    EXPECT_TRUE(view().Stack[1].Visible);
    // A complete stack has need 0 and shows card 0, the back, instead of the ace just played.
    EXPECT_EQ(view().Stack[1].CardNum, 0);
}

TEST_F(RulesTest, PlayingAPilesOnlyCardHidesIt) {
    NewGame();
    SetPile(4, {52});
    rules.TableMouseDown(4, MouseButton::Left);
    EXPECT_EQ(rules.TableCount[4], 0);
    EXPECT_FALSE(view().Table[4].Visible);
    rules.TableMouseDown(4, MouseButton::Left);   // hidden and empty
    EXPECT_EQ(rules.CardsLeft, 103);
}

// A play from the row closes it up to the left.
struct RowCase {
    const char *name;
    // Counts the whole row, including the drawn card; slot is 1-based within it.
    int size;
    int slot;
};

class RowPlayTest : public RulesTest, public ::testing::WithParamInterface<RowCase> {};

INSTANTIATE_TEST_SUITE_P(Play, RowPlayTest,
                         ::testing::Values(RowCase{"TwoCardsFirst", 2, 1}, RowCase{"TwoCardsLast", 2, 2},
                                           RowCase{"FiveCardsThird", 5, 3}, RowCase{"SixteenLast", 16, 16},
                                           RowCase{"SixteenFirst", 16, 1}),
                         CaseName());

TEST_P(RowPlayTest, RowClosesUp) {
    const RowCase &c = GetParam();
    NewGame();
    Cards pile;
    // Gives 2 to 12, then 15 onwards: distinct cards without aces or kings, so no stack of the
    // fresh deal wants them and a wrongly closed row cannot pass by holding equal cards. One fewer
    // than size is laid, because the draw adds the ace of clubs at the end.
    for (int i = 0; i < c.size - 1; ++i) pile.push_back(TCardNum(2 + i % 11 + 13 * (i / 11)));
    SetPile(1, pile);
    Draw();
    Cards row = Row();
    ASSERT_EQ(int(row.size()), c.size);
    const TCardNum card = row[c.slot - 1];
    // Any other card needs a stack made to want it, and just one, so that the click plays it at
    // once.
    if (card != 40) rules.StackNeed[7] = card;   // the ace of clubs is needed by stack 5
    rules.CardPlaypileMouseDown(c.slot, MouseButton::Left);
    row.erase(row.begin() + (c.slot - 1));
    EXPECT_EQ(Row(), row);
    // Closing up must also clear the slot left over at the old end: playing from a row of five
    // leaves four cards and a 0 in slot 5.
    EXPECT_EQ(rules.PlayPile[c.size], 0);
    for (int i = 1; i <= PileSlots; ++i) EXPECT_EQ(view().Play[i].Visible, i < c.size) << i;
    // The shift buttons need at least two cards, so playing from a row of two hides them while a
    // row of five keeps them.
    EXPECT_EQ(view().ShiftVisible, c.size - 1 >= 2);
    EXPECT_EQ(rules.CardsLeft, 103);
    EXPECT_EQ(rules.UndoKind, 5);
}
