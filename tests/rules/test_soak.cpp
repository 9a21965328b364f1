// SPDX-License-Identifier: GPL-3.0-or-later
// Property soak: many seeded games driven by random clicks of every kind. After every
// action all 104 cards are accounted for exactly once, CardsLeft matches the stacks,
// every count and index stays inside its array, the view agrees with the state, and an
// undo brings back exactly what was shown before the step it takes back.
#include "QuietHost.h"
#include "RulesFixture.h"

using namespace quillmoor;
using namespace quillmoor::test;

// A check in the hot loop: gtest's assertion objects only once something is wrong.
#define REQUIRE(cond)                            \
    do {                                         \
        if (!(cond)) FAIL() << "broken after " << what_ << ": " #cond; \
    } while (0)

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int Games = 3000;
#else
constexpr int Games = 100000;
#endif
constexpr int ActionsPerGame = 160;

// Cards a stack holds, from its need: all from its start up to the need.
int StackHeight(const GameState &s, int stack) {
    const int need = s.StackNeed[stack];
    if (need == 0) return 13;
    return (need - s.StackStart[stack]) * s.StackStep[stack];
}

class Soak {
public:
    explicit Soak(std::uint64_t seed) : random_(seed) {
        host_.Attach(rules_);
        rules_.Seed(seed);
        rules_.Level = std::uint8_t(1 + random_.Below(2));
        rules_.DrawTop = random_.Below(2);
        rules_.PeekAll = random_.Below(2);
        rules_.ShowPlays = random_.Below(2);
        rules_.MinDrawPile = random_.Below(10) == 0 ? 20 : 0;
        rules_.NewGame();
    }

    void Run() {
        Check("deal");
        for (int i = 0; i < ActionsPerGame && !Over(); ++i) {
            Act();
            if (::testing::Test::HasFatalFailure()) return;
        }
    }

private:
    bool Over() const { return rules_.CardsLeft == 0 || (rules_.DrawCount == 0 && !rules_.View().UndoEnabled && rules_.PlaysCount == 0); }

    MouseButton Button() {
        const auto roll = random_.Below(8);
        return roll < 6 ? MouseButton::Left : roll == 6 ? MouseButton::Right : MouseButton::Middle;
    }
    int Tag(int last) { return int(random_.Below(std::uint32_t(last + 2))); }   // 0..last+1

    void Act() {
        const std::uint32_t roll = random_.Below(20);
        if (roll < 15) before_ = Observe(rules_);   // the clicks that may write the undo record
        const std::uint8_t level = rules_.Level;
        const int drawCount = rules_.DrawCount;
        const int cardsLeft = rules_.CardsLeft;
        const bool shiftShown = rules_.View().ShiftVisible;
        bool shift = false;
        const char *what = "";
        switch (roll) {
        case 0: case 1: case 2:
            what = "draw";
            rules_.card_DrawpileMouseDown(Button());
            break;
        case 3: what = "shift left"; shift = true; rules_.btn_ShiftleftClick(); break;
        case 4: what = "shift right"; shift = true; rules_.btn_ShiftrightClick(); break;
        case 5: case 6: case 7: case 8:
            what = "table";
            rules_.TableMouseDown(Tag(TablePiles), Button());
            // The release reaches a table control, the pressed one or another.
            rules_.TableMouseUp(1 + int(random_.Below(TablePiles)), MouseButton::Right);
            break;
        case 9: case 10: case 11: case 12:
            what = "row";
            rules_.CardPlaypileMouseDown(1 + int(random_.Below(std::max<std::uint32_t>(1, rules_.PlayCount + 1))), Button());
            break;
        case 13: case 14:
            what = "stack";
            if (random_.Below(2)) rules_.CardStackClick(Tag(Stacks));
            else rules_.LabelStackClick(Tag(Stacks));
            break;
        case 15: case 16:
            what = "undo";
            Undo();
            return;
        case 17:
            what = "peek";
            Peek();
            return;
        case 18:
            what = "option";
            rules_.DrawTop = !rules_.DrawTop;
            break;
        default:
            what = "tick";
            rules_.wonTimerTimer();
            rules_.PanMouseMove();
            break;
        }
        Check(what);
        // Which actions wrote the undo record: a draw took a card, a shift was offered,
        // a card reached a stack.
        if (rules_.DrawCount < drawCount || (shift && shiftShown) || rules_.CardsLeft < cardsLeft) {
            undoable_ = before_;
            undoLevel_ = level;
        }
    }

    void Undo() {
        const bool offered = rules_.View().UndoEnabled;
        const int kind = rules_.UndoKind;
        rules_.mnu_UndoClick();
        Check("undo");
        if (!offered) return;
        Observable after = Observe(rules_);
        // Where the rules themselves leave the Shift panel differently: an undone row play
        // leaves it hidden, and an undone draw on the easy level shows it for a row of two
        // or more even where such an undone play had hidden it.
        if (kind == 5 || (kind == 1 && undoLevel_ == 1)) after.view.ShiftVisible = undoable_.view.ShiftVisible;
        ASSERT_TRUE(after == undoable_) << "undo of kind " << kind << " did not restore the game";
    }

    // A peek from press to release changes nothing but what is shown meanwhile.
    void Peek() {
        const GameState before = rules_;
        const Observable seen = Observe(rules_);
        const int p = 1 + int(random_.Below(TablePiles));
        rules_.TableMouseDown(p, MouseButton::Right);
        if (rules_.PeekPile != 0 && rules_.PeekAll) {
            const PeekPanelPlace &panel = rules_.View().PeekPanel;
            ASSERT_TRUE(panel.Visible);
            ASSERT_EQ(panel.Width, 24 * rules_.TableCount[p] + 65);
            ASSERT_EQ(panel.Left, 284 - 12 * rules_.TableCount[p]);
        }
        if (random_.Below(2)) rules_.TableMouseUp(1 + int(random_.Below(TablePiles)), MouseButton::Right);
        else rules_.PanMouseMove();
        ASSERT_EQ(static_cast<const GameState &>(rules_), before);
        ASSERT_TRUE(Observe(rules_) == seen);
        ASSERT_FALSE(rules_.View().PeekPanel.Visible);
    }

    void Check(const char *what) {
        const GameRules &r = rules_;
        what_ = what;
        REQUIRE(r.DrawCount >= 0);
        REQUIRE(r.DrawCount <= MaxDealtDrawPile);
        REQUIRE(r.ActiveRank <= TablePiles);
        REQUIRE(r.PlayCount <= PileSlots);
        REQUIRE(r.SelIndex <= PileSlots);
        REQUIRE(r.PeekPile <= TablePiles);
        REQUIRE(r.WinPos <= TablePiles);
        REQUIRE(r.UndoStack <= Stacks);
        REQUIRE(r.UndoPile <= TablePiles);
        int seen[53] = {};
        for (int i = 1; i <= r.DrawCount; ++i) ++seen[r.DrawPile[i]];
        for (int p = 1; p <= TablePiles; ++p) {
            REQUIRE(r.TableCount[p] <= PileSlots);
            if (p == r.ActiveRank) continue;
            for (int i = 1; i <= r.TableCount[p]; ++i) ++seen[r.TablePile[p][i]];
        }
        if (r.ActiveRank != 0) {
            REQUIRE(RankOf(r.DrawnCard) == r.ActiveRank);
            for (int i = 1; i <= PileSlots; ++i) {
                if (i <= r.PlayCount) {
                    ++seen[r.PlayPile[i]];
                } else {
                    REQUIRE(r.PlayPile[i] == 0);
                }
            }
        }
        int onStacks = 0;
        for (int s = 1; s <= Stacks; ++s) {
            const int height = StackHeight(r, s);
            REQUIRE(height >= 0);
            REQUIRE(height <= 13);
            onStacks += height;
            for (int k = 0; k < height; ++k) ++seen[r.StackStart[s] + k * r.StackStep[s]];
        }
        REQUIRE(seen[0] == 0);
        for (int code = 1; code <= 52; ++code) REQUIRE(seen[code] == 2);
        REQUIRE(r.CardsLeft == DeckSize - onStacks);
        CheckView();
    }

    // Outside the win display every control shows what the state holds.
    void CheckView() {
        const GameRules &r = rules_;
        const GameView &v = r.View();
        REQUIRE(v.DrawPile.Visible == (r.DrawCount > 0));
        REQUIRE(v.DrawCounter == r.DrawCount);
        REQUIRE(v.PlaysCounter == r.PlaysCount);
        REQUIRE(!v.ShiftVisible || (r.ActiveRank != 0 && r.PlayCount >= 2));
        REQUIRE(!v.UndoEnabled || r.UndoKind != 0);
        if (r.CardsLeft == 0) return;
        for (int i = 1; i <= PileSlots; ++i) {
            const bool shown = r.ActiveRank != 0 && i <= r.PlayCount;
            REQUIRE(v.Play[i].Visible == shown);
            if (shown) {
                REQUIRE(v.Play[i].CardNum == r.PlayPile[i]);
            }
            REQUIRE(!v.Play[i].Raised || (r.TwoPlaces && r.SelSource == 1 && r.SelIndex == i));
        }
        for (int p = 1; p <= TablePiles; ++p) {
            const bool shown = p != r.ActiveRank && r.TableCount[p] > 0;
            REQUIRE(v.Table[p].Visible == shown);
            if (shown) {
                REQUIRE(v.Table[p].CardNum == r.TablePile[p][r.TableCount[p]]);
            }
            REQUIRE(!v.Table[p].Raised || (r.TwoPlaces && r.SelSource == 2 && r.SelIndex == p));
        }
        for (int s = 1; s <= Stacks; ++s) {
            REQUIRE(v.Stack[s].Visible == (r.StackNeed[s] != r.StackStart[s]));
            const int shown = r.StackNeed[s] == 0 ? 0 : r.StackNeed[s] - r.StackStep[s];
            if (v.Stack[s].Visible) {
                REQUIRE(v.Stack[s].CardNum == shown);
            }
        }
    }

    Random random_;
    QuietHost host_;
    GameRules rules_{host_};
    Observable before_;
    Observable undoable_;
    std::uint8_t undoLevel_ = 2;
    const char *what_ = "";
};

}  // namespace

TEST(Soak, RandomGamesKeepEveryCardAndUndoExactly) {
    for (int game = 0; game < Games; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        Soak(std::uint64_t(game) * 7919 + 1).Run();
        if (::testing::Test::HasFatalFailure()) return;
    }
}
