// SPDX-License-Identifier: GPL-3.0-or-later
// The right-button peek under a table pile.
#include "RulesFixture.h"

using namespace quillmoor;
using namespace quillmoor::test;
using Cards = std::vector<TCardNum>;

// Each card adds 24 to the width and moves the left edge 12 to the left, so the middle stays put:
// eight cards give 24 * 8 + 65 = 257 wide at 284 - 12 * 8 = 188.
struct PanelCase {
    const char *name;
    int cards;
    int width;
    int left;
};

class PeekPanelTest : public RulesTest, public ::testing::WithParamInterface<PanelCase> {};

INSTANTIATE_TEST_SUITE_P(Peek, PeekPanelTest,
                         ::testing::Values(PanelCase{"OneCard", 1, 89, 272}, PanelCase{"EightCards", 8, 257, 188},
                                           PanelCase{"SixteenCards", 16, 449, 92}),
                         CaseName());

TEST_P(PeekPanelTest, PanelShowsThePileCentredOverTheTable) {
    NewGame();
    Cards pile;
    for (int k = 1; k <= GetParam().cards; ++k) pile.push_back(TCardNum(k));
    SetPile(3, pile);
    const GameState before = rules;
    rules.TableMouseDown(3, MouseButton::Right);
    const PeekPanelPlace &panel = view().PeekPanel;
    EXPECT_TRUE(panel.Visible);
    EXPECT_EQ(panel.Width, GetParam().width);
    EXPECT_EQ(panel.Left, GetParam().left);
    EXPECT_EQ(panel.Top, 111);
    // Runs over every slot, not only the pile's, so a slot left showing beyond the last card also
    // fails.
    for (int k = 1; k <= PileSlots; ++k) {
        EXPECT_EQ(view().Peek[k].Visible, k <= GetParam().cards) << k;
        if (k <= GetParam().cards) {
            EXPECT_EQ(view().Peek[k].CardNum, k);
        }
    }
    EXPECT_EQ(host.sounds, std::vector<int>{12});
    EXPECT_EQ(rules.PeekPile, 3);
    // The peek began on pile 3, yet a release reported by pile 7 must close it and leave the state
    // as it was before the press.
    rules.TableMouseUp(7, MouseButton::Right);   // released over another pile
    EXPECT_FALSE(view().PeekPanel.Visible);
    EXPECT_EQ(static_cast<const GameState &>(rules), before);
}

struct OneCardCase {
    const char *name;
    Cards pile;
    // 0 stands for a card back, shown when nothing lies beneath the top card. The top is the last
    // element, so {1, 2, 3, 4, 5} shows 4.
    TCardNum shown;
};

class PeekOneTest : public RulesTest, public ::testing::WithParamInterface<OneCardCase> {};

INSTANTIATE_TEST_SUITE_P(Peek, PeekOneTest,
                         ::testing::Values(OneCardCase{"SingleCardShowsBack", {9}, 0},
                                           OneCardCase{"FiveCardsShowFourth", {1, 2, 3, 4, 5}, 4}),
                         CaseName());

TEST_P(PeekOneTest, PilesOwnControlShowsTheCardBeneath) {
    NewGame();
    rules.PeekAll = false;
    SetPile(3, GetParam().pile);
    rules.TableMouseDown(3, MouseButton::Right);
    EXPECT_EQ(view().Table[3].CardNum, GetParam().shown);
    EXPECT_FALSE(view().PeekPanel.Visible);
    // A mouse move over the pan ends the peek without any button release: the top card comes back
    // and PeekPile returns to 0.
    rules.PanMouseMove();
    EXPECT_EQ(view().Table[3].CardNum, GetParam().pile.back());
    EXPECT_EQ(rules.PeekPile, 0);
}

TEST_F(RulesTest, NoPeekAtTheSpreadOrAnEmptyPileOrWithTheMiddleButton) {
    NewGame();
    Draw();
    SetPile(2, {});
    // Clears the sound the draw recorded, so the empty list below speaks for the three presses
    // alone. Pile 1 is the spread after that draw.
    Forget();
    rules.TableMouseDown(1, MouseButton::Right);
    rules.TableMouseDown(2, MouseButton::Right);
    rules.TableMouseDown(3, MouseButton::Middle);
    EXPECT_TRUE(host.sounds.empty());
    EXPECT_EQ(rules.PeekPile, 0);
    EXPECT_FALSE(view().PeekPanel.Visible);
}

TEST_F(RulesTest, PeekKeepsARaisedCardAndTheUndoStep) {
    NewGame();
    // With stack 5 wanting 52 as well as stack 1, the king of clubs has two places, so the left
    // click raises it instead of playing it.
    rules.StackNeed[5] = 52;
    rules.TableMouseDown(4, MouseButton::Left);
    ASSERT_TRUE(rules.TwoPlaces);
    rules.TableMouseDown(6, MouseButton::Right);
    rules.TableMouseUp(6, MouseButton::Right);
    EXPECT_TRUE(rules.TwoPlaces);
    EXPECT_TRUE(view().Table[4].Raised);
    EXPECT_FALSE(view().UndoEnabled);
    // The choice made before the peek must still work: stack 5 takes the king as its last card,
    // and its need becomes 0.
    rules.LabelStackClick(5);
    EXPECT_EQ(rules.StackNeed[5], 0);
}
