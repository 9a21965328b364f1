// SPDX-License-Identifier: GPL-3.0-or-later
// The known-order solver against the game's own rules: its wins replayed click by click,
// its answers on small positions against a search over every click, its refusals of
// states no game reaches.
#include "BruteForce.h"
#include "DeadEnd.h"
#include "DealInput.h"
#include "SmallPositions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

using namespace quillmoor;
using namespace quillmoor::solver;
using namespace quillmoor::test;

namespace {

// One action as the window's controls make it; a stack is clicked on its card, or on its
// label while the card is hidden.
void Click(GameRules &r, const Action &a) {
    switch (a.verb) {
    case Verb::Draw: r.card_DrawpileMouseDown(MouseButton::Left); break;
    case Verb::ShiftLeft: r.btn_ShiftleftClick(); break;
    case Verb::ShiftRight: r.btn_ShiftrightClick(); break;
    case Verb::Table: r.TableMouseDown(a.index, MouseButton::Left); break;
    case Verb::Play: r.CardPlaypileMouseDown(a.index, MouseButton::Left); break;
    case Verb::Stack:
        if (r.View().Stack[a.index].Visible) r.CardStackClick(a.index);
        else r.LabelStackClick(a.index);
        break;
    }
}

// The line through a GameRules of the test's own, as the window would click it.
bool ReplayWins(const GameState &start, bool shiftVisible, const std::vector<Action> &line) {
    QuietHost host;
    GameRules r(host);
    host.Attach(r);
    r.SetPosition(start, shiftVisible);
    for (const Action &a : line) {
        if (r.CardsLeft == 0) return false;   // a line goes on after the win
        Click(r, a);
    }
    return r.CardsLeft == 0;
}

Budget Ample() {
    Budget b;
    b.seconds = 30;
    return b;
}

}  // namespace

// Few cards left, every setting, the spread row and the draw pile in play: the solver's
// won and lost agree with trying every click.
TEST(SolverExact, AgreesWithEveryClickOnSmallPositions) {
    int won = 0, lost = 0;
    for (std::uint64_t seed = 1; seed <= 600; ++seed) {
        const std::uint8_t level = std::uint8_t(1 + seed % 2);
        const bool drawTop = (seed / 2) % 2 == 0;
        const GameState g = SmallPosition(seed, 2, level, drawTop);
        ASSERT_EQ(CheckPosition(g), "") << seed;
        const bool shift = g.ActiveRank != 0 && g.PlayCount > 1;
        BruteForce brute;
        const bool wins = brute.Wins(g, shift);
        const Result r = Solve(g, Ample());
        ASSERT_NE(r.verdict, Verdict::Unknown) << seed;
        EXPECT_EQ(r.verdict == Verdict::Won, wins) << "seed " << seed << " level " << int(level)
                                                    << " top " << drawTop;
        if (r.verdict == Verdict::Won) {
            EXPECT_TRUE(ReplayWins(g, shift, r.line)) << seed;
            ++won;
        } else {
            ++lost;
        }
    }
    // Both answers are exercised.
    EXPECT_GT(won, 40);
    EXPECT_GE(lost, 5);
}

// Numbered deals in every setting: each won line wins when clicked through the rules.
TEST(SolverExact, WonLinesOfNumberedDealsReplayToWins) {
    int won = 0;
    for (std::uint32_t number = 1; number <= 16; ++number) {
        DealOptions o;
        o.level = std::uint8_t(1 + number % 2);
        o.drawTop = (number / 2) % 2 == 0;
        o.minimum = number % 3 == 0 ? 25 : 0;
        const GameState g = DealNumbered(number, o);
        Budget b;   // a count of positions, so that a slow build searches as far
        b.seconds = 120;
        b.positions = 100000;
        const Result r = Solve(g, b);
        ASSERT_NE(r.verdict, Verdict::Invalid) << r.error;
        EXPECT_LE(r.fewestCardsLeft, 104);
        if (r.verdict != Verdict::Won) continue;
        ++won;
        EXPECT_EQ(r.fewestCardsLeft, 0);
        EXPECT_TRUE(ReplayWins(g, false, r.line)) << number;
    }
    // The unshuffled order, which a simple player wins, is won too.
    const GameState order = DealNumbered(0, DealOptions{});
    const Result r = Solve(order, Ample());
    ASSERT_EQ(r.verdict, Verdict::Won);
    EXPECT_TRUE(ReplayWins(order, false, r.line));
    std::printf("%d of 16 numbered deals won within 100000 positions\n", won);
    EXPECT_GT(won, 0);   // some lines were replayed
}

// The dead-end bound never calls lost a position on a line the search has won: every
// position along the won lines of many numbered deals, as the game's own handlers make
// them, passes it with a generous effort.
TEST(SolverExact, NoPositionOnAWonLineIsADeadEnd) {
    int lines = 0;
    for (std::uint32_t number = 1; number <= 120; ++number) {
        DealOptions o;
        o.level = std::uint8_t(1 + number % 2);
        o.minimum = number % 3 == 0 ? 25 : 0;
        const GameState g = DealNumbered(number, o);
        Budget b;
        b.seconds = 120;
        b.positions = 8000;
        const Result r = Solve(g, b);
        if (r.verdict != Verdict::Won) continue;
        ++lines;
        QuietHost host;
        GameRules rules(host);
        host.Attach(rules);
        rules.SetPosition(g, false);
        for (const Action &a : r.line) {
            Click(rules, a);
            if (rules.CardsLeft == 0 || rules.TwoPlaces) continue;
            Rules fixed;
            const Node n = FromState(rules, rules.View().ShiftVisible, fixed);
            ASSERT_FALSE(DeadEnd(n, fixed, 1000000)) << "deal " << number << " with " << int(rules.CardsLeft) << " left";
        }
    }
    std::printf("%d won lines checked\n", lines);
    EXPECT_GT(lines, 10);
}

// Every small position the dead-end bound calls lost, on either level and with the row
// spread or not, is lost to every click as well.
TEST(SolverExact, EveryDeadEndIsLostToEveryClick) {
    int deadEnds = 0;
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
        const std::uint8_t level = std::uint8_t(1 + seed % 2);
        const GameState g = SmallPosition(seed, 2, level, (seed / 2) % 2 == 0);
        const bool shift = g.ActiveRank != 0 && g.PlayCount > 1;
        Rules fixed;
        if (!DeadEnd(FromState(g, shift, fixed), fixed, 1000000)) continue;
        ++deadEnds;
        BruteForce brute;
        EXPECT_FALSE(brute.Wins(g, shift)) << "seed " << seed;
    }
    EXPECT_GT(deadEnds, 30);   // the bound was asked something it could answer
}

// A position met in the middle of a game, Shift panel and all: the line starts there.
TEST(SolverExact, SolvesFromTheMiddleOfAGame) {
    QuietHost host;
    GameRules r(host);
    host.Attach(r);
    r.PlayerName = QString::fromLatin1(TestOrderName);
    r.NewGame();
    const Result whole = Solve(r, Ample());
    ASSERT_EQ(whole.verdict, Verdict::Won);
    // Play the first third of the line, then ask again from there.
    for (std::size_t i = 0; i < whole.line.size() / 3; ++i) {
        Click(r, whole.line[i]);
    }
    Seen seen;
    seen.shiftVisible = r.View().ShiftVisible;
    const Result rest = Solve(r, seen, Ample());
    ASSERT_EQ(rest.verdict, Verdict::Won);
    EXPECT_TRUE(ReplayWins(r, *seen.shiftVisible, rest.line));
}

// Pile 5 holds 16 spades (every stack complete but the spades': the "Kings" one still
// needs all 13, the "Aces" one the ten to the king) and the last of them, a five, is in
// the draw pile, or with `drawn` it lies on the pile instead of a king. Only the second
// is a position a game can reach: a pile never holds more than 16 cards.
GameState SixteenOnPileFive(bool drawn) {
    GameState g = SmallPosition(1, 0, 2, true);
    g.StackNeed[3] = 13;
    g.StackNeed[7] = 10;
    g.TableCount[5] = 0;
    for (TCardNum c = 1; c <= 13; ++c)
        if (c != 5) g.TablePile[5][++g.TableCount[5]] = c;
    for (TCardNum c = 10; c <= 13; ++c) g.TablePile[5][++g.TableCount[5]] = c;
    g.DrawCount = 1;
    g.DrawPile[1] = 5;
    if (drawn) {
        g.TablePile[5][16] = 5;
        g.DrawPile[1] = 13;   // the king goes to its own pile, which has room
    }
    g.CardsLeft = 17;
    return g;
}

// States no game reaches are refused with a sentence, never searched.
struct BadCase {
    const char *name;
    void (*spoil)(GameState &);
    const char *says;
};

class SolverRefuses : public ::testing::TestWithParam<BadCase> {};

INSTANTIATE_TEST_SUITE_P(
    Bad, SolverRefuses,
    ::testing::Values(
        BadCase{"ThirdCopy", [](GameState &g) { g.TablePile[1][g.TableCount[1]] = g.TablePile[2][g.TableCount[2]]; }, "times"},
        BadCase{"CodeOutOfRange", [](GameState &g) { g.DrawPile[1] = 60; }, "60"},
        BadCase{"CodeZeroOnAPile", [](GameState &g) { g.TablePile[3][1] = 0; }, "code 0"},
        BadCase{"PileTooHigh", [](GameState &g) { g.TableCount[4] = 40; }, "room for 16"},
        BadCase{"NotDealt", [](GameState &g) { g.DrawCount = -1; }, "draw pile"},
        BadCase{"DrawPileTooBig", [](GameState &g) { g.DrawCount = 200; }, "draw pile"},
        BadCase{"NeedNoStackHas", [](GameState &g) { g.StackNeed[1] = 5; }, "never take"},
        BadCase{"CardsLeftWrong", [](GameState &g) { g.CardsLeft = 90; }, "cards left"},
        BadCase{"SpreadPileWithoutDraw", [](GameState &g) { g.ActiveRank = 4; }, "spread pile"},
        BadCase{"SpreadPileOutOfRange", [](GameState &g) { g.ActiveRank = 14; g.DrawnCard = 14; }, "spread pile"},
        BadCase{"FullPileWithItsRankToDraw", [](GameState &g) { g = SixteenOnPileFive(false); }, "still to draw"},
        BadCase{"FullRowWithItsRankToDraw", [](GameState &g) {
                    g = SixteenOnPileFive(false);
                    g.DrawnCard = 18;   // the row holds the pile after a five was drawn
                    g.ActiveRank = 5;
                    g.PlayCount = g.TableCount[5];
                    for (int i = 1; i <= 16; ++i) g.PlayPile[i] = g.TablePile[5][i];
                }, "still to draw"}),
    [](const ::testing::TestParamInfo<BadCase> &c) { return std::string(c.param.name); });

TEST_P(SolverRefuses, WithAClearError) {
    GameState g = DealNumbered(7, DealOptions{});
    ASSERT_EQ(CheckPosition(g), "");
    GetParam().spoil(g);
    const std::string error = CheckPosition(g);
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
    const Result r = Solve(g, Ample());
    EXPECT_EQ(r.verdict, Verdict::Invalid);
    EXPECT_EQ(r.error, error);
    EXPECT_TRUE(r.line.empty());
    EXPECT_EQ(r.positions, 0u);
}

// A pile of 16 cards with nothing of its rank left to draw is a real position, searched.
TEST(SolverExact, AFullPileWithNothingOfItsRankToDrawIsSearched) {
    const GameState g = SixteenOnPileFive(true);
    ASSERT_EQ(CheckPosition(g), "");
    BruteForce brute;
    const Result r = Solve(g, Ample());
    EXPECT_EQ(r.verdict == Verdict::Won, brute.Wins(g, false));
    EXPECT_NE(r.verdict, Verdict::Unknown);
}

TEST(SolverText, ActionsReadBackAndStrangeWordsAreRefused) {
    const std::vector<std::pair<Action, std::string>> words = {
        {{Verb::Draw, 0}, "draw"},          {{Verb::ShiftLeft, 0}, "shift_left"},
        {{Verb::ShiftRight, 0}, "shift_right"}, {{Verb::Table, 13}, "table 13"},
        {{Verb::Play, 16}, "play 16"},      {{Verb::Stack, 1}, "stack 1"}};
    for (const auto &[action, text] : words) {
        EXPECT_EQ(ToText(action), text);
        Action back;
        ASSERT_TRUE(FromText(text, back)) << text;
        EXPECT_EQ(back, action);
    }
    Action a;
    for (const char *bad : {"", "draw 1", "table", "table 0", "table 14", "play 17", "stack 9",
                            "stack 1x", "Draw", "table  3", "shift"})
        EXPECT_FALSE(FromText(bad, a)) << bad;
}

// A cancel already set stops the search before it has looked at more than a few
// positions, whatever its time budget, and every one of the searches side by side.
TEST(SolverCancel, ReturnsAtOnce) {
    const GameState g = DealNumbered(3, DealOptions{});
    std::atomic<bool> cancel{true};
    for (int threads : {1, 6}) {
        Budget b;
        b.seconds = 1000;
        b.threads = threads;
        const Result r = Solve(g, b, &cancel);
        EXPECT_EQ(r.verdict, Verdict::Unknown);
        EXPECT_LE(r.positions, 2u * unsigned(threads)) << threads;
    }
}

// A cancel set while the searches side by side are deep in a deal they cannot answer
// soon ends every one of them at once.
TEST(SolverCancel, StopsEverySearchSideBySide) {
    const GameState g = DealNumbered(3, DealOptions{});
    std::atomic<bool> cancel{false};
    std::thread stopper([&cancel] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        cancel.store(true);
    });
    Budget b;
    b.seconds = 1000;
    b.threads = 6;
    const auto start = std::chrono::steady_clock::now();
    const Result r = Solve(g, b, &cancel);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    stopper.join();
    if (r.verdict == Verdict::Unknown) {
        EXPECT_LT(took, 200.0);   // not the budget's 1000 s
    }
    EXPECT_GT(r.positions, 0u);
}

// Two games alike in all a player can see, their draw piles in different orders: the
// hint and the odds are the same. With the next card known (a draw and its Undo), that
// card stays on top and the rest may still differ.
TEST(SolverFair, TheDrawPilesHiddenOrderNeverChangesTheAnswer) {
    int votes = 0;   // hints that sampled orders at all, rather than a play beyond doubt
    for (std::uint32_t number : {5u, 8u, 13u}) {
        for (bool nextKnown : {false, true}) {
            const GameState g = DealNumbered(number, DealOptions{});
            GameState other = g;
            const int from = nextKnown ? 1 : 0;   // DrawPile[DrawCount] is the next card
            std::reverse(other.DrawPile.begin() + 1, other.DrawPile.begin() + 1 + other.DrawCount - from);
            ASSERT_NE(other.DrawPile, g.DrawPile);
            Seen seen;
            seen.nextDrawKnown = nextKnown;
            // The clock must not cut one vote short of the other: only the count ends them.
            const Hint a = FairHint(g, seen, 17, 0.05, nullptr, false),
                       b = FairHint(other, seen, 17, 0.05, nullptr, false);
            ASSERT_TRUE(a.found);
            EXPECT_EQ(a.action, b.action) << number;
            EXPECT_EQ(a.wins, b.wins);
            EXPECT_EQ(a.samples, b.samples);
            votes += a.samples > 0;
            const OddsTable x = EstimateOddsTable(g, seen, 3, 0.02, nullptr, false),
                            y = EstimateOddsTable(other, seen, 3, 0.02, nullptr, false);
            for (std::uint8_t level : {std::uint8_t(1), std::uint8_t(2)})
                for (bool top : {false, true}) {
                    EXPECT_EQ(x.At(level, top).samples, OddsSamples);
                    EXPECT_EQ(x.At(level, top).samples, y.At(level, top).samples);
                    EXPECT_EQ(x.At(level, top).won, y.At(level, top).won);
                }
        }
    }
    EXPECT_GT(votes, 0);
}

// The hint and the odds share their work out over threads; how many never changes the
// answer, nor does a single setting asked alone.
TEST(SolverFair, AnyNumberOfThreadsGivesTheSameAnswer) {
    for (std::uint32_t number : {2u, 6u}) {
        const GameState g = DealNumbered(number, DealOptions{});
        const Hint one = FairHint(g, Seen{}, 5, 0.03, nullptr, false, 1),
                   many = FairHint(g, Seen{}, 5, 0.03, nullptr, false, 4);
        EXPECT_EQ(one.action, many.action);
        EXPECT_EQ(one.wins, many.wins);
        EXPECT_EQ(one.samples, many.samples);
        const OddsTable a = EstimateOddsTable(g, Seen{}, 9, 0.02, nullptr, false, 1),
                        b = EstimateOddsTable(g, Seen{}, 9, 0.02, nullptr, false, 5);
        const Odds alone = EstimateOdds(g, 1, true, Seen{}, 9, 0.005, nullptr, false, 3);
        for (std::uint8_t level : {std::uint8_t(1), std::uint8_t(2)})
            for (bool top : {false, true}) EXPECT_EQ(a.At(level, top).won, b.At(level, top).won);
        EXPECT_EQ(alone.won, a.At(1, true).won);
        EXPECT_EQ(alone.samples, a.At(1, true).samples);
    }
}

// The easy level allows every click the hard level does, and more: on the same orders
// its estimate never reads lower. (Searched on its own, the easy level's wider tree can
// miss within its count a win the hard level finds: deal 3 did.)
TEST(SolverFair, MoreFreedomNeverReadsLower) {
    for (std::uint32_t number = 1; number <= 4; ++number) {
        const GameState g = DealNumbered(number, DealOptions{});
        const OddsTable t = EstimateOddsTable(g, Seen{}, number, 0.08, nullptr, false);
        for (bool top : {false, true}) {
            const Odds &easy = t.At(1, top), &hard = t.At(2, top);
            EXPECT_EQ(easy.samples, hard.samples);
            EXPECT_GE(easy.won, hard.won) << "deal " << number << " top " << top;
            EXPECT_GE(int(easy.band), int(hard.band)) << "deal " << number << " top " << top;
        }
    }
}

// A band is read from the chance the share points to and the share's error: "none won"
// only when the chance is surely under 2% (or the loss is proved), "all won" only when
// surely over 98%; none won of a few hundred orders is not yet sure.
TEST(SolverFair, BandsFollowTheShareAndItsError) {
    const struct {
        int won, samples;
        bool proved;
        Band band;
    } cases[] = {
        {0, 0, true, Band::None},         {0, 0, false, Band::Poor},       {0, 192, false, Band::Poor},
        {0, 581, false, Band::Poor},      {0, 582, false, Band::None},     {1, 600, false, Band::Poor},
        {1, 921, false, Band::None},      {16, 192, false, Band::Poor},    {17, 192, false, Band::Fair},
        {47, 192, false, Band::Fair},     {48, 192, false, Band::Good},    {173, 192, false, Band::Good},
        {174, 192, false, Band::Certain}, {192, 192, true, Band::None},     {19, 19, false, Band::Good},
        {20, 20, false, Band::Certain}};
    for (const auto &c : cases)
        EXPECT_EQ(BandOf(c.won, c.samples, c.proved), c.band) << c.won << " of " << c.samples;
    // Exact one-sided bounds: none won of n leaves 1 - 0.05^(1/n); the two mirror each other.
    EXPECT_NEAR(UpperBound(0, 96), 1 - std::pow(0.05, 1.0 / 96), 1e-9);
    EXPECT_NEAR(LowerBound(96, 96), std::pow(0.05, 1.0 / 96), 1e-9);
    EXPECT_NEAR(UpperBound(10, 50) + LowerBound(40, 50), 1, 1e-9);
    EXPECT_GT(UpperBound(10, 50), 0.2);
    EXPECT_LT(LowerBound(10, 50), 0.2);
    for (Band b : {Band::None, Band::Poor, Band::Fair, Band::Good})
        EXPECT_EQ(RangeOf(b).high, RangeOf(Band(int(b) + 1)).low);
    // More orders won never reads as a lower chance, and the chance stays a chance.
    for (int won = 1; won <= 192; ++won) {
        EXPECT_GT(ChanceOf(won, 192), ChanceOf(won - 1, 192)) << won;
        EXPECT_GE(int(BandOf(won, 192)), int(BandOf(won - 1, 192))) << won;
    }
    EXPECT_GT(ChanceOf(0, 192), 0);
    EXPECT_LT(ChanceOf(192, 192), 1);
}

// A fair hint player: every hint, clicked, is a real move of the game, and the game
// reaches its end.
TEST(SolverFair, HintsPlayAWholeGame) {
    QuietHost host;
    GameRules r(host);
    host.Attach(r);
    r.PlayerName = QString::fromLatin1(TestOrderName);
    r.NewGame();
    for (int moves = 0; moves < 600; ++moves) {
        Seen seen;
        seen.shiftVisible = r.View().ShiftVisible;
        const Hint h = FairHint(r, seen, std::uint64_t(moves), 0.02);
        if (!h.found) break;
        const std::string before = KeyOf(r);
        Click(r, h.action);
        ASSERT_NE(KeyOf(r), before) << "hint " << ToText(h.action) << " changed nothing";
    }
    EXPECT_TRUE(r.CardsLeft == 0 || (r.DrawCount == 0 && r.PlaysCount == 0));
    EXPECT_EQ(r.CardsLeft, 0);   // the unshuffled order is an easy win
}

// With two cards or fewer left to draw and the next one seen, no order is unknown: a
// player clicking hint after hint then wins every position that can be won, the vote
// going to the candidate the searches won with.
TEST(SolverFair, HintsWinEveryWinnablePositionWithNothingHidden) {
    int winnable = 0, voted = 0;
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
        const std::uint8_t level = std::uint8_t(1 + seed % 2);
        const GameState g = SmallPosition(seed, 4, level, (seed / 2) % 2 == 0);
        if (g.DrawCount > 2) continue;
        QuietHost host;
        GameRules r(host);
        host.Attach(r);
        r.SetPosition(g, g.ActiveRank != 0 && g.PlayCount > 1);
        BruteForce brute;
        const bool wins = brute.Wins(g, r.View().ShiftVisible);
        winnable += wins;
        for (int moves = 0; moves < 200 && r.CardsLeft > 0; ++moves) {
            Seen seen;
            seen.nextDrawKnown = true;
            seen.shiftVisible = r.View().ShiftVisible;
            const Hint h = FairHint(r, seen, seed, 0.01, nullptr, false);
            if (!h.found) break;
            voted += h.samples > 0;
            Click(r, h.action);
        }
        EXPECT_EQ(r.CardsLeft == 0, wins) << "seed " << seed;
    }
    EXPECT_GT(winnable, 20);
    EXPECT_GT(voted, 20) << winnable;
}

TEST(SolverFair, OddsOfAWonAndOfALostPosition) {
    QuietHost host;
    GameRules r(host);
    r.PlayerName = QString::fromLatin1(TestOrderName);
    r.NewGame();
    const Odds easy = EstimateOdds(r, 2, true, Seen{}, 1, 0.02, nullptr, false);
    EXPECT_EQ(easy.samples, OddsSamples);
    EXPECT_EQ(easy.won, easy.samples);
    EXPECT_EQ(easy.band, Band::Certain);   // every one of many orders won
    // Nothing left to draw and nothing fits: no sample wins.
    GameState stuck = SmallPosition(1, 2, 2, true);
    for (std::uint64_t seed = 2; !(stuck.DrawCount == 0 && stuck.ActiveRank == 0); ++seed)
        stuck = SmallPosition(seed, 2, 2, true);
    BruteForce brute;
    if (!brute.Wins(stuck, false)) {
        const Odds none = EstimateOdds(stuck, 2, true, Seen{}, 1, 0.02, nullptr, false);
        EXPECT_NE(none.band, Band::Good);
        EXPECT_EQ(none.won, 0);
    }
}

// A pile no draw will spread again, holding the ace of spades over the two that the
// "Kings" stack needs first: lost however the rest is played, proved before any search.
// The same pile the other way up is won.
TEST(SolverExact, AFixedPileInTheWrongOrderIsProvedLostAtOnce) {
    for (bool wrongWay : {true, false}) {
        GameState g = SmallPosition(1, 0, 2, true);   // every stack complete
        g.StackNeed[3] = 2;                           // spades down, the 2 and the ace to come
        g.StackNeed[2] = 14;                          // hearts down, the ace to come
        g.TablePile[5][1] = wrongWay ? 2 : 1;
        g.TablePile[5][2] = wrongWay ? 1 : 2;
        g.TableCount[5] = 2;
        g.DrawPile[1] = 14;                           // the one draw goes to pile 1
        g.DrawCount = 1;
        g.CardsLeft = 3;
        ASSERT_EQ(CheckPosition(g), "");
        BruteForce brute;
        const Result r = Solve(g, Ample());
        EXPECT_EQ(r.verdict == Verdict::Won, brute.Wins(g, false));
        EXPECT_EQ(r.verdict, wrongWay ? Verdict::Lost : Verdict::Won);
        if (wrongWay) {
            EXPECT_EQ(r.positions, 0u);   // the bound, not the tree
        }
        // Lost for every order of the draw pile: the odds say so without a sample.
        const OddsTable odds = EstimateOddsTable(g, Seen{}, 1, 0.02, nullptr, false);
        for (std::uint8_t level : {std::uint8_t(1), std::uint8_t(2)}) {
            const Odds &o = odds.At(level, true);
            EXPECT_EQ(o.provedLost, wrongWay);
            EXPECT_EQ(o.band, wrongWay ? Band::None : Band::Certain);
            EXPECT_EQ(o.samples, wrongWay ? 0 : OddsSamples);
        }
    }
}

// Both threes of spades lie on top of piles no draw will spread again, while the "Kings"
// stack needs the three now and the "Aces" stack will later. Only the three over a two
// may go down now: then that two, then the ace over the other two, which the "Aces" stack
// takes before the other three. A bound that tries only the first pile's three calls
// this lost, whichever pile that is.
TEST(SolverExact, EitherOfTwoFixedCopiesMayBeTheOneToPlay) {
    for (bool waitingFirst : {true, false}) {
        GameState g = SmallPosition(1, 0, 2, true);   // every stack complete
        g.StackNeed[3] = 3;                           // spades down: the 3, 2 and ace to come
        g.StackNeed[7] = 2;                           // spades up: the 2 to the king to come
        const int wait = waitingFirst ? 3 : 5, play = waitingFirst ? 5 : 3;
        auto lay = [&g](int p, TCardNum under, TCardNum over) {
            g.TablePile[p][1] = under;
            g.TablePile[p][2] = over;
            g.TableCount[p] = 2;
        };
        lay(wait, 5, 3);
        lay(play, 2, 3);
        lay(2, 2, 1);
        const TCardNum draws[] = {4, 6, 7, 8, 9, 10, 11, 12, 13};   // in drawing order
        g.DrawCount = 0;
        for (int k = int(std::size(draws)) - 1; k >= 0; --k) g.DrawPile[++g.DrawCount] = draws[k];
        g.CardsLeft = 15;
        ASSERT_EQ(CheckPosition(g), "");
        BruteForce brute;
        ASSERT_TRUE(brute.Wins(g, false));
        const Result r = Solve(g, Ample());
        ASSERT_EQ(r.verdict, Verdict::Won) << "the three that waits on the first pile " << waitingFirst;
        EXPECT_TRUE(ReplayWins(g, false, r.line));
    }
}
