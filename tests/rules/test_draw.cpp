// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing, the play-pile row and the shifts. The test order's draw pile, bottom to top:
// 2S 3S AH AD AC AS AH AD AC, so the first draws go to pile 1.
#include "RulesFixture.h"

using namespace quillmoor;
using namespace quillmoor::test;
using Cards = std::vector<TCardNum>;

TEST_F(RulesTest, FirstDrawSpreadsItsPile) {
    NewGame();
    const Cards pile1 = {1, 17, 31, 45, 7, 21, 35, 49};
    Draw();
    EXPECT_EQ(rules.DrawnCard, 40);
    EXPECT_EQ(rules.ActiveRank, 1);
    Cards row = pile1;
    // The drawn ace joins the eight table cards at the end of the row, so slots 1 to 9 show and
    // the rest stay hidden.
    row.push_back(40);
    EXPECT_EQ(Row(), row);
    EXPECT_FALSE(view().Table[1].Visible);
    for (int i = 1; i <= PileSlots; ++i) EXPECT_EQ(view().Play[i].Visible, i <= 9) << i;
    EXPECT_TRUE(view().ShiftVisible);
    EXPECT_EQ(rules.DrawCount, 8);
    EXPECT_EQ(view().DrawCounter, 8);
    EXPECT_TRUE(view().UndoEnabled);
    EXPECT_EQ(rules.UndoKind, 1);
    EXPECT_EQ(rules.UndoCard, 0);
    EXPECT_EQ(rules.UndoPile, 0);
    // This describes the position before the draw, so it is false although the panel shows now.
    EXPECT_FALSE(rules.UndoShiftVisible);
    EXPECT_EQ(host.sounds, std::vector<int>{3});
}

// Where the drawn card goes in its pile, also when that pile is the one spread.
struct DrawCase {
    const char *name;
    bool drawTop;
    Cards pile1;     // pile 1 before the draws
    int draws;       // all go to pile 1 (AC, then AD)
    Cards row;
    // False for a row of one card, where there is nothing to rotate.
    bool shift;
};

class DrawTest : public RulesTest, public ::testing::WithParamInterface<DrawCase> {};

// AC is 40 and AD is 27. Drawn underneath, {5} becomes {40, 5} and then {27, 40, 5}: the later
// card goes below the earlier one even while the pile lies spread.
INSTANTIATE_TEST_SUITE_P(
    Draw, DrawTest,
    ::testing::Values(DrawCase{"OnTop", true, {5, 6}, 1, {5, 6, 40}, true},
                      DrawCase{"Underneath", false, {5, 6}, 1, {40, 5, 6}, true},
                      DrawCase{"SpreadPileAgainOnTop", true, {5, 6}, 2, {5, 6, 40, 27}, true},
                      DrawCase{"SpreadPileAgainUnderneath", false, {5}, 2, {27, 40, 5}, true},
                      DrawCase{"OntoEmptiedPile", true, {}, 1, {40}, false},
                      DrawCase{"SixteenCards", true, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16, 17, 18}, 1,
                               {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16, 17, 18, 40}, true}),
    CaseName());

TEST_P(DrawTest, RowShowsThePile) {
    const DrawCase &c = GetParam();
    NewGame();
    rules.DrawTop = c.drawTop;
    // Pile 1 has to be set before the first draw, because that draw spreads it into the row.
    SetPile(1, c.pile1);
    for (int i = 0; i < c.draws; ++i) Draw();
    EXPECT_EQ(Row(), c.row);
    EXPECT_EQ(view().ShiftVisible, c.shift);
    for (int i = 1; i <= PileSlots; ++i) {
        EXPECT_EQ(view().Play[i].Visible, i <= int(c.row.size())) << i;
        // Slots past the row are only checked for being hidden; the guard keeps c.row[i - 1]
        // inside the vector.
        if (i <= int(c.row.size())) {
            EXPECT_EQ(view().Play[i].CardNum, c.row[i - 1]) << i;
        }
    }
}

TEST_F(RulesTest, DrawingTheLastCardHidesTheDrawPile) {
    NewGame();
    // DrawCount marks the top of the pile, so 1 makes entry 1 the next card.
    rules.DrawCount = 1;   // only the 2 of spades is left
    Draw();
    EXPECT_EQ(rules.ActiveRank, 2);
    EXPECT_EQ(view().DrawCounter, 0);
    EXPECT_FALSE(view().DrawPile.Visible);
    Forget();
    const GameState before = rules;
    Draw();
    EXPECT_EQ(static_cast<const GameState &>(rules), before);
    EXPECT_TRUE(host.sounds.empty());
}

TEST_F(RulesTest, ClosedPileShowsTheRowsLastCard) {
    NewGame();
    Draw();
    // Overwrites entry 8, an ace that would have gone to pile 1 again and kept its row open.
    rules.DrawPile[rules.DrawCount] = 2;   // next draw goes to pile 2
    rules.btn_ShiftrightClick();
    // A right shift moves the first card to the end, so the ace of spades (1) now lies behind the
    // drawn 40.
    EXPECT_EQ(rules.PlayPile[rules.PlayCount], 1);
    Draw();
    EXPECT_EQ(rules.ActiveRank, 2);
    // Opening pile 2 puts the row back on pile 1 in its shifted order, drawn card included: 8 + 1
    // = 9 cards with 1 on top.
    EXPECT_EQ(Top(1), 1);
    EXPECT_EQ(rules.TableCount[1], 9);
    EXPECT_TRUE(view().Table[1].Visible);
    EXPECT_EQ(view().Table[1].CardNum, 1);
}

// Shifts of the row [5, 6, AC] on both levels.
struct ShiftCase {
    const char *name;
    // 1 keeps the panel open for more shifts; 2 hides it after the first.
    std::uint8_t level;
    Cards shifts;   // 'L' or 'R'
    Cards row;
    bool panel;
};

class ShiftTest : public RulesTest, public ::testing::WithParamInterface<ShiftCase> {};

// A left shift brings the last card to the front: {5, 6, 40}, {40, 5, 6}, {6, 40, 5}, and the
// third restores {5, 6, 40}.
INSTANTIATE_TEST_SUITE_P(
    Shift, ShiftTest,
    ::testing::Values(ShiftCase{"LeftHard", 2, {'L'}, {40, 5, 6}, false},
                      ShiftCase{"RightHard", 2, {'R'}, {6, 40, 5}, false},
                      ShiftCase{"LeftEasy", 1, {'L'}, {40, 5, 6}, true},
                      ShiftCase{"RightAfterLeftEasy", 1, {'L', 'R'}, {5, 6, 40}, true},
                      ShiftCase{"SecondShiftHardIsIgnored", 2, {'L', 'L'}, {40, 5, 6}, false},
                      ShiftCase{"ThreeLeftEasy", 1, {'L', 'L', 'L'}, {5, 6, 40}, true}),
    CaseName());

TEST_P(ShiftTest, RotatesTheRow) {
    const ShiftCase &c = GetParam();
    NewGame();
    rules.Level = c.level;
    SetPile(1, {5, 6});
    Draw();
    Forget();
    const int plays = rules.PlaysCount;
    for (TCardNum s : c.shifts) {
        if (s == 'L') rules.btn_ShiftleftClick();
        else rules.btn_ShiftrightClick();
    }
    EXPECT_EQ(Row(), c.row);
    EXPECT_EQ(view().ShiftVisible, c.panel);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(view().Play[i].CardNum, c.row[i - 1]);
    // On level 2 a second click is ignored, so one sound is expected and shifts - 1 is the index
    // of the last shift that counted.
    const std::size_t shifts = c.level == 2 ? 1 : c.shifts.size();
    EXPECT_EQ(host.sounds, std::vector<int>(shifts, 4));
    EXPECT_EQ(rules.UndoKind, c.shifts[shifts - 1] == 'L' ? 3 : 2);
    EXPECT_EQ(rules.PlaysCount, plays);   // shifts change nothing in reach
}
