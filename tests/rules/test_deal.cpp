// SPDX-License-Identifier: GPL-3.0-or-later
// Shuffle, deal and new game.
#include "RulesFixture.h"

#include <algorithm>
#include <map>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

// Every code 1..52 exactly twice.
bool TwoPacks(const Array1<TCardNum, DeckSize> &deck) {
    std::map<int, int> seen;
    for (int c = 1; c <= DeckSize; ++c) ++seen[deck[c]];
    if (seen.size() != 52) return false;
    return std::all_of(seen.begin(), seen.end(),
                       [](auto &kv) { return kv.first >= 1 && kv.first <= 52 && kv.second == 2; });
}

// A deck whose table cards are plain (ranks 2..12), `matches` of them lying on their own
// rank's pile, the last of them the last table card; aces and kings all go to the draw
// pile. Returns the deck and the draw pile the deal must give.
struct PlannedDeal {
    Array1<TCardNum, DeckSize> deck{};
    std::vector<TCardNum> drawn;
    int tableCards = 0;
};

PlannedDeal PlanDeal(int tableCards, int matches) {
    std::map<int, int> left;   // code -> copies not yet used
    for (int code = 1; code <= 52; ++code) left[code] = 2;
    auto take = [&](int rank, int pile) {
        for (int suit = 0; suit < 4; ++suit) {
            const int code = rank + 13 * suit;
            if (left[code] > 0 && (pile == 0 || rank != pile)) return --left[code], TCardNum(code);
        }
        return TCardNum(0);
    };
    std::vector<TCardNum> table;
    std::vector<bool> match;
    int matchesBefore = matches - 1;
    for (int i = 0; i < tableCards; ++i) {
        const int pile = i % 13 + 1;
        const bool last = i == tableCards - 1;
        const bool wantMatch = pile >= 2 && pile <= 12 && (last || matchesBefore > 0);
        TCardNum card = wantMatch ? take(pile, 0) : 0;
        if (card != 0 && !last) --matchesBefore;
        for (int rank = 12; card == 0 && rank >= 2; --rank) {
            // The rank with the most copies left keeps the later choices open.
            int best = 0, bestLeft = -1;
            for (int r = 2; r <= 12; ++r) {
                int n = 0;
                for (int s = 0; s < 4; ++s) n += left[r + 13 * s];
                if (r != pile && n > bestLeft) best = r, bestLeft = n;
            }
            card = take(best, pile);
        }
        table.push_back(card);
        match.push_back(RankOf(card) == pile);
    }
    PlannedDeal plan;
    for (int rank : {1, 13})
        for (int suit = 0; suit < 4; ++suit)
            while (left[rank + 13 * suit] > 0) --left[rank + 13 * suit], plan.drawn.push_back(TCardNum(rank + 13 * suit));
    for (auto &[code, n] : left)
        while (n > 0) --n, plan.drawn.push_back(TCardNum(code));
    int c = 0;
    std::size_t d = 0;
    for (int i = 0; i < tableCards; ++i) {
        plan.deck[++c] = table[i];
        for (int k = match[i] ? 2 : 0; k > 0 && c < DeckSize; --k) plan.deck[++c] = plan.drawn.at(d++);
    }
    plan.tableCards = tableCards;
    EXPECT_EQ(c, DeckSize) << "the plan does not fill the deck";
    EXPECT_EQ(d, plan.drawn.size());
    return plan;
}

}  // namespace

TEST_F(RulesTest, ShuffleGivesTwoPacksAndDependsOnTheSeedOnly) {
    rules.Seed(7);
    rules.Shuffle();
    const auto first = rules.Deck;
    EXPECT_TRUE(TwoPacks(first));
    rules.Seed(8);
    rules.Shuffle();
    EXPECT_TRUE(TwoPacks(rules.Deck));
    EXPECT_NE(rules.Deck, first);
    rules.Seed(7);
    rules.Shuffle();
    EXPECT_EQ(rules.Deck, first);
}

// Each card, first pack then second, goes to its random slot or the next free one
// upward, from 104 wrapping to 1: the deck is replayed here slot by slot from the same
// random numbers.
TEST_F(RulesTest, ShuffleProbesUpwardToTheNextFreeSlot) {
    for (std::uint64_t seed : {0u, 3u, 77u, 4096u}) {
        Random probe(seed);
        Array1<TCardNum, DeckSize> expected{};
        for (int n = 0; n < DeckSize; ++n) {
            int slot = int(probe.Below(DeckSize)) + 1;
            while (expected[slot] != 0) slot = slot == DeckSize ? 1 : slot + 1;
            expected[slot] = TCardNum(n % 52 + 1);
        }
        rules.Seed(seed);
        rules.Shuffle();
        EXPECT_EQ(rules.Deck, expected) << seed;
    }
}

TEST_F(RulesTest, TestOrderNameIsCaseSensitive) {
    rules.PlayerName = "PlumbKiwi";
    rules.Shuffle();
    for (int k = 1; k <= 52; ++k) {
        EXPECT_EQ(rules.Deck[k], k);
        EXPECT_EQ(rules.Deck[k + 52], k);
    }
    rules.PlayerName = "plumbkiwi";
    rules.Shuffle();
    EXPECT_TRUE(TwoPacks(rules.Deck));
    EXPECT_NE(rules.Deck[1] * 100 + rules.Deck[2], 1 * 100 + 2);
}

TEST_F(RulesTest, TestOrderDealsKnownPiles) {
    NewGame();
    const int sizes[] = {8, 8, 8, 8, 7, 7, 7, 7, 7, 7, 7, 7, 7};
    for (int p = 1; p <= TablePiles; ++p) EXPECT_EQ(rules.TableCount[p], sizes[p - 1]) << p;
    EXPECT_EQ(rules.DrawCount, 9);
    EXPECT_EQ(rules.StartDrawCount, 9);
}

// Over many shuffles: every card placed once, sizes within the known bounds, piles fill
// in turn, and the deck itself is left as it was.
TEST_F(RulesTest, EveryDealUsesTheWholeDeck) {
    rules.Dealing = true;
    for (std::uint64_t seed = 0; seed < 2000; ++seed) {
        rules.Seed(seed);
        rules.Shuffle();
        const auto deck = rules.Deck;
        rules.Deal();
        ASSERT_EQ(rules.Deck, deck);
        std::map<int, int> dealt;
        int table = 0;
        for (int p = 1; p <= TablePiles; ++p) {
            table += rules.TableCount[p];
            ASSERT_LE(rules.TableCount[p], 8);
            if (p > 1) {
                ASSERT_LE(rules.TableCount[p], rules.TableCount[p - 1]);
            }
            for (int i = 1; i <= rules.TableCount[p]; ++i) ++dealt[rules.TablePile[p][i]];
        }
        for (int i = 1; i <= rules.DrawCount; ++i) ++dealt[rules.DrawPile[i]];
        ASSERT_EQ(table + rules.DrawCount, DeckSize);
        ASSERT_GE(rules.DrawCount, 8);
        ASSERT_LE(rules.DrawCount, MaxDealtDrawPile);
        for (int code = 1; code <= 52; ++code) ASSERT_EQ(dealt[code], 2) << seed;
    }
}

struct PlannedCase {
    const char *name;
    int tableCards;
    int matches;
    int drawPile;
};

class PlannedDealTest : public RulesTest, public ::testing::WithParamInterface<PlannedCase> {};

// The largest draw pile; a match as the 104th card sends nothing (there is nothing
// left); a match as the 103rd sends only the 104th.
INSTANTIATE_TEST_SUITE_P(Deal, PlannedDealTest,
                         ::testing::Values(PlannedCase{"ThirtyFiveMatches", 35, 35, 69},
                                           PlannedCase{"MatchAsCard104", 70, 18, 34},
                                           PlannedCase{"MatchAsCard103", 57, 24, 47}),
                         CaseName());

// Ranks 1..13 in turn on piles 1..13, each followed by two cards for the draw pile.
static PlannedDeal AllMatchDeal() {
    PlannedDeal plan;
    std::map<int, int> left;
    for (int code = 1; code <= 52; ++code) left[code] = 2;
    for (int i = 0; i < 35; ++i) {
        const int rank = i % 13 + 1;
        const int code = rank + 13 * (i / 13);
        plan.deck[1 + 3 * i] = TCardNum(code);
        --left[code];
    }
    int c = 1;
    for (auto &[code, n] : left) {
        for (; n > 0; --n) {
            while (plan.deck[c] != 0) ++c;
            plan.deck[c] = TCardNum(code);
            plan.drawn.push_back(TCardNum(code));
        }
    }
    plan.tableCards = 35;
    return plan;
}

TEST_P(PlannedDealTest, DrawPileGetsTheDivertedCards) {
    const PlannedCase &c = GetParam();
    const PlannedDeal plan = c.matches == c.tableCards ? AllMatchDeal() : PlanDeal(c.tableCards, c.matches);
    rules.Deck = plan.deck;
    rules.Dealing = true;
    rules.Deal();
    int table = 0;
    for (int p = 1; p <= TablePiles; ++p) table += rules.TableCount[p];
    EXPECT_EQ(table, plan.tableCards);
    ASSERT_EQ(rules.DrawCount, c.drawPile);
    for (int i = 1; i <= rules.DrawCount; ++i) EXPECT_EQ(rules.DrawPile[i], plan.drawn[i - 1]) << i;
}

TEST_F(RulesTest, NewGameLeavesAFreshGame) {
    rules.Seed(5);
    rules.NewGame();
    const GameView &v = view();
    EXPECT_FALSE(rules.Dealing);
    EXPECT_EQ(rules.CardsLeft, 104);
    EXPECT_EQ(rules.StartDrawCount, rules.DrawCount);
    EXPECT_EQ(rules.DrawnCard, 0);
    EXPECT_EQ(rules.ActiveRank, 0);
    EXPECT_EQ(rules.UndoKind, 0);
    for (int s = 1; s <= Stacks; ++s) {
        EXPECT_EQ(rules.StackNeed[s], rules.StackStart[s]);
        EXPECT_FALSE(v.Stack[s].Visible);
        EXPECT_TRUE(v.StackCaption[s].isEmpty());
    }
    for (int p = 1; p <= TablePiles; ++p) {
        EXPECT_TRUE(v.Table[p].Visible);
        EXPECT_EQ(v.Table[p].CardNum, Top(p));
    }
    for (int i = 1; i <= PileSlots; ++i) EXPECT_FALSE(v.Play[i].Visible);
    EXPECT_TRUE(v.DrawPile.Visible);
    EXPECT_EQ(v.DrawCounter, rules.DrawCount);
    EXPECT_TRUE(v.InputEnabled && v.MenusEnabled);
    EXPECT_FALSE(v.UndoEnabled || v.ShiftVisible || v.Hourglass);
    EXPECT_EQ(host.sounds, std::vector<int>{2});
    EXPECT_EQ(host.log.front(), "wonTimer off");
}

// How many passes a minimum takes; the draw counter shows 0 once, then each pass's count.
struct MinimumCase {
    const char *name;
    const char *player;
    std::uint8_t minimum;
    bool replay;
    int passes;   // 0: more than one
};

class MinimumTest : public RulesTest, public ::testing::WithParamInterface<MinimumCase> {};

INSTANTIATE_TEST_SUITE_P(
    NewGame, MinimumTest,
    ::testing::Values(MinimumCase{"NoMinimum", "Ann", 0, false, 1},
                      MinimumCase{"ThirtyTakesPasses", "Ann", 30, false, 0},
                      MinimumCase{"TestOrderBelowMinimum", "PlumbKiwi", 20, false, 1},
                      MinimumCase{"ReplayBelowRaisedMinimum", "Ann", 60, true, 1},
                      MinimumCase{"RarelyReachedEndsAtTheBudget", "Ann", 44, false, MaxDealPasses},
                      MinimumCase{"NeverReachedEndsAtTheBudget", "Ann", 69, false, MaxDealPasses},
                      MinimumCase{"AboveLargestDrawPile", "Ann", 70, false, 1},
                      MinimumCase{"LargestByte", "Ann", 255, false, 1}),
    CaseName());

TEST_P(MinimumTest, PassesEndWithACompleteDeal) {
    const MinimumCase &c = GetParam();
    rules.PlayerName = c.player;
    rules.Seed(11);
    rules.NewGame();
    const auto deck = rules.Deck;
    const int first = rules.DrawCount;
    rules.MinDrawPile = c.minimum;
    host.drawCounterShown = 0;
    if (c.replay) rules.ReplayClick();
    else rules.NewGame();
    const int passes = host.drawCounterShown - 1;
    if (c.passes) {
        EXPECT_EQ(passes, c.passes);
    } else {
        EXPECT_GT(passes, 1);
    }
    const bool reachable = c.minimum <= MaxDealtDrawPile && !c.replay &&
                           std::string(c.player) != "PlumbKiwi" && c.passes != MaxDealPasses;
    if (reachable) {
        EXPECT_GE(rules.DrawCount, c.minimum);
    }
    if (c.replay) {
        EXPECT_EQ(rules.Deck, deck);
        EXPECT_EQ(rules.DrawCount, first);
    }
    EXPECT_FALSE(rules.Dealing || rules.ReplayRequested);
    EXPECT_EQ(rules.StartDrawCount, rules.DrawCount);
    EXPECT_EQ(host.ended, 0);
}

// Any byte an edited file may hold ends New Game within the budget, and the minimums the
// Options dialog offers are always reached, however many passes that takes.
TEST(NewGameMinimum, EveryByteEndsWithACompleteDeal) {
    for (int minimum = 0; minimum <= 255; ++minimum) {
        for (std::uint64_t seed = 1; seed <= (minimum <= 30 ? 20u : 1u); ++seed) {
            RecordingHost host;   // fresh rules: a minimum of 5 ends the program
            TestRules rules(host);
            host.rules = &rules;
            rules.PlayerName = "Ann";
            rules.MinDrawPile = std::uint8_t(minimum);
            rules.Seed(seed * 1000 + std::uint64_t(minimum));
            rules.NewGame();
            if (minimum > LargestOfferedMinimum) {
                ASSERT_LE(host.drawCounterShown - 1, MaxDealPasses) << "minimum " << minimum;
            }
            ASSERT_FALSE(rules.Dealing);
            ASSERT_EQ(rules.StartDrawCount, rules.DrawCount);
            if (minimum <= 30) {
                ASSERT_GE(rules.DrawCount, minimum) << "seed " << seed;
            }
        }
    }
}

TEST_F(RulesTest, ReplayDealsTheSameGameAgain) {
    rules.Seed(21);
    rules.MinDrawPile = 25;
    rules.NewGame();
    const auto piles = rules.TablePile;
    const auto start = rules.StartDrawCount;
    rules.card_DrawpileMouseDown(MouseButton::Left);
    rules.ReplayClick();
    EXPECT_EQ(rules.TablePile, piles);
    EXPECT_EQ(rules.StartDrawCount, start);
    EXPECT_EQ(rules.UndoKind, 0);
    EXPECT_FALSE(view().UndoEnabled);
}

TEST_F(RulesTest, MinimumFiveEndsTheProgramAfterOneDeal) {
    rules.MinDrawPile = 5;
    rules.Seed(2);
    rules.NewGame();
    EXPECT_EQ(host.drawCounterShown, 2);
    EXPECT_GE(rules.DrawCount, 8);
    EXPECT_EQ(host.ended, 1);
    EXPECT_TRUE(rules.Ended());
    rules.card_DrawpileMouseDown(MouseButton::Left);   // nothing more happens
    EXPECT_EQ(rules.DrawnCard, 0);
}

// A deal number names the whole New Game, every pass of its minimum included: another
// game's rules, seeded differently, deal the same piles from it.
TEST_F(RulesTest, DealNumberDealsTheSameGameAgain) {
    for (std::uint8_t minimum : {0, 30}) {
        rules.PlayerName = "Ann";
        rules.MinDrawPile = minimum;
        rules.Seed(31 + minimum);
        rules.NewGame();
        const std::uint32_t number = rules.DealNumber();
        EXPECT_NE(number, 0u);
        const auto deck = rules.Deck;
        const auto piles = rules.TablePile;
        const auto drawn = rules.DrawCount;

        RecordingHost otherHost;
        TestRules other{otherHost};
        other.PlayerName = "Bea";
        other.MinDrawPile = minimum;
        other.Seed(99);
        other.NewGame();
        otherHost.sounds.clear();
        other.SelectDealClick(number);
        EXPECT_EQ(other.DealNumber(), number);
        EXPECT_EQ(other.Deck, deck) << int(minimum);
        EXPECT_EQ(other.TablePile, piles);
        EXPECT_EQ(other.DrawCount, drawn);
        EXPECT_EQ(otherHost.sounds, std::vector<int>{2});   // New Game's own sound
        EXPECT_FALSE(other.Dealing);
        EXPECT_TRUE(other.View().InputEnabled);
    }
}

TEST_F(RulesTest, DealNumberKeptByReplayAndNewByNewGame) {
    rules.PlayerName = "Ann";
    rules.Seed(3);
    rules.NewGame();
    const std::uint32_t first = rules.DealNumber();
    rules.ReplayClick();
    EXPECT_EQ(rules.DealNumber(), first);
    rules.mnu_NewgameClick();
    EXPECT_NE(rules.DealNumber(), first);
    rules.SelectDealClick(0);   // no such deal: the game in play goes on
    EXPECT_NE(rules.DealNumber(), 0u);
    rules.SelectDealClick(4294967295u);
    EXPECT_EQ(rules.DealNumber(), 4294967295u);
    EXPECT_TRUE(TwoPacks(rules.Deck));
    NewGame(TestOrderName);
    EXPECT_EQ(rules.DealNumber(), 0u);
}

// The dialog's highest minimum is dealt until it is reached, even in the rare New Game
// that needs more passes than an edited file's minimum is given.
TEST(NewGameMinimum, ThirtyIsReachedPastThePassBudget) {
    int most = 0;
    for (std::uint64_t seed = 1; seed <= 4000; ++seed) {
        RecordingHost host;
        TestRules rules(host);
        host.rules = &rules;
        rules.PlayerName = "Ann";
        rules.MinDrawPile = LargestOfferedMinimum;
        rules.Seed(seed);
        rules.NewGame();
        ASSERT_GE(rules.DrawCount, LargestOfferedMinimum) << "seed " << seed;
        most = std::max(most, host.drawCounterShown - 1);
    }
    EXPECT_GT(most, MaxDealPasses) << "no seed needed more passes than the budget";
}
