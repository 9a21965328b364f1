// SPDX-License-Identifier: GPL-3.0-or-later
// Can this position be won? A search over the game's own moves that needs no window: the
// known-order solver (it reads the draw pile's order), the fair hint (it sees only what
// the player sees) and the odds. Every entry point is safe to call from a worker thread
// on a copy of the state, takes its time budget as an argument and returns at once once
// `cancel` is set.
#pragma once

#include "GameState.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor {
class GameRules;
}

namespace quillmoor::solver {

// One of the player's own actions, as the window's controls number them.
enum class Verb : std::uint8_t {
    Draw,         // click the draw pile
    ShiftLeft,    // btn_Shiftleft
    ShiftRight,   // btn_Shiftright
    Table,        // the top card of table pile `index` (1..13)
    Play,         // the card in play-pile slot `index` (1..16)
    Stack,        // choose stack `index` (1..8) for the raised card
};

struct Action {
    Verb verb = Verb::Draw;
    int index = 0;   // 0 for Draw and the shifts
    bool operator==(const Action &) const = default;
};

// "draw", "shift_left", "shift_right", "table P", "play K", "stack S".
std::string ToText(const Action &action);
// The reverse; false for anything else.
bool FromText(std::string_view text, Action &action);

struct Budget {
    double seconds = 1.0;
    std::size_t memoryBytes = std::size_t(256) << 20;
    // Count `seconds` as the searching thread's processor time rather than as time on
    // the clock: for benchmarks that run many searches side by side.
    bool threadTime = false;
    // Stop after this many positions as well (0: no such limit): an answer that does not
    // depend on the machine's speed.
    std::uint64_t positions = 0;
    // Ask the dead-end bound, which can prove a loss but costs more than many positions:
    // off for a search that only wants a quick win, as each of a hint's sampled orders.
    bool proveLost = true;
    // Searches that work on the position side by side, each on a thread of its own and
    // all stopped the moment one of them answers; 0: one for each core. `seconds`,
    // counted as processor time, is then each thread's own.
    int threads = 1;
};

enum class Verdict : std::uint8_t {
    Won,       // `line` wins from the position
    Lost,      // proved: no line wins
    Unknown,   // the budget ran out or the search was cancelled
    Invalid,   // the position is not one a game can reach; `error` says why
};

struct Result {
    Verdict verdict = Verdict::Unknown;
    std::vector<Action> line;        // Won: every action from the position to the win
    int fewestCardsLeft = 104;       // the fewest cards off the stacks of any position searched
    std::uint64_t positions = 0;     // positions searched
    std::size_t memoryBytes = 0;     // the most the search's tables held at once
    // The time to the answer on the budget's clock (under `threadTime`, the processor
    // time of the thread that answered).
    double seconds = 0;
    std::string error;               // Invalid only
};

// Empty when the state is one a game can reach; otherwise a sentence saying what is wrong
// (a card code three times, a count out of range, a need no stack can have ...).
std::string CheckPosition(const GameState &position);

// What the player has seen beyond the table: after a draw and its Undo, the next card.
// Also what the window shows that the state does not hold: whether the Shift panel is
// offered (GameRules::View().ShiftVisible). Left empty, it is taken as a spread of two
// cards or more shows it, except on the hard level right after a shift.
struct Seen {
    bool nextDrawKnown = false;
    std::optional<bool> shiftVisible;
};

// Known-order search from the position, with its options (Level, DrawTop) as they stand.
// Pass `seen.shiftVisible` for a game in progress: on the hard level a shift made earlier
// in the spread, or an undone play, hides the panel and no state field says so.
Result Solve(const GameState &position, const Budget &budget,
             const std::atomic<bool> *cancel = nullptr);
Result Solve(const GameState &position, const Seen &seen, const Budget &budget,
             const std::atomic<bool> *cancel = nullptr);

// Makes the action through the game's own handler, as a click on its control would.
void Perform(GameRules &rules, const Action &action);

// Plays the line from the position through the game's own handlers (GameRules), as a
// player's clicks; true when it ends in a win. Every "won" line passes it before Solve
// gives it out.
bool LineWins(const GameState &position, const Seen &seen, const std::vector<Action> &line);

// A fair hint: uses the table piles, the play-pile row, the stacks and the cards (not the
// order) of the draw pile, plus the next card when `seen` says so; the draw pile's real
// order beyond that never changes the answer. `found` is false when no action is left.
struct Hint {
    bool found = false;
    Action action;
    int samples = 0;   // orders of the unseen cards tried
    int wins = 0;      // of them, how many the search won
};
//
// `seconds` sets how many positions the vote looks at (HintPositions for HintSeconds, in
// proportion for any other time), shared out over `threads` threads (0: one for each
// core); the clock stops it early only on a machine far slower or busier than that count
// assumes. With `clockStops` false it never does, so the answer depends on the position
// and the seed alone, however slow the build (a sanitizer's) or busy the machine, and
// whatever the number of threads.
Hint FairHint(const GameState &position, const Seen &seen, std::uint64_t seed, double seconds,
              const std::atomic<bool> *cancel = nullptr, bool clockStops = true, int threads = 0);

// The window's clocks: a hint answers at once, well within 150 ms; the odds of the four
// Level x DrawTop settings together within a second.
constexpr double HintSeconds = 0.1;
constexpr double OddsSeconds = 0.85;
// The positions a hint's vote looks at in HintSeconds, over all its sampled orders and
// candidates.
constexpr std::uint64_t HintPositions = 360000;
// The orders of the unseen cards an estimate of the odds samples, and the positions the
// known-order search may look at on each when the four settings have OddsSeconds: enough
// orders to tell the bands apart, each searched briefly enough that all four settings fit
// in the time on a busy machine's cores. The share so won is then read as a fair
// player's chance (ChanceOf).
constexpr int OddsSamples = 192;
constexpr std::uint64_t OddsPositions = 12000;

// The chance of a win with fair play from the position under the given options, from
// sampled orders of the unseen cards: an estimate, never a proof, except a loss the
// dead-end bound proves for every order. The chance is read from the share of orders the
// known-order search wins (ChanceOf), and the band from that chance and the bounds of the
// share. None: proved lost, or the chance is surely under 2%; Certain: surely over 98%;
// between them the band of the chance.
enum class Band : std::uint8_t { None, Poor, Fair, Good, Certain };
struct Odds {
    int samples = 0;
    int won = 0;
    Band band = Band::Poor;
    bool provedLost = false;   // lost for every order of the unseen cards; nothing sampled
    double chance = 0;         // ChanceOf(won, samples)
};
// The chances, in percent, that each band stands for.
struct BandRange {
    double low = 0, high = 100;
};
BandRange RangeOf(Band band);
// One-sided 95% bounds of a share from `won` of `samples` (exact, from the binomial).
double UpperBound(int won, int samples);
double LowerBound(int won, int samples);
// The chance of a win by fair play that a share of orders won points to, and that `won`
// of `samples` point to.
double Corrected(double share);
double ChanceOf(int won, int samples);
// The band of the chance, the bounds of the share read alike.
Band BandOf(int won, int samples, bool provedLost = false);

// `seconds` and `clockStops` as for FairHint: OddsSamples orders, each searched as far as
// OddsPositions when `seconds` is a quarter of OddsSeconds. The easy level's estimate counts an order
// won whenever the hard level's search won it (the same clicks win on the easy level),
// so that a setting with more freedom never reads lower on the same orders.
Odds EstimateOdds(const GameState &position, std::uint8_t level, bool drawTop, const Seen &seen,
                  std::uint64_t seed, double seconds, const std::atomic<bool> *cancel = nullptr,
                  bool clockStops = true, int threads = 0);

// All four settings at once, on the same sampled orders, the hard level's searches first;
// OddsPositions for each order when `seconds` is OddsSeconds.
struct OddsTable {
    Odds of[2][2];   // [level - 1][drawTop]
    Odds &At(std::uint8_t level, bool drawTop) { return of[level == 1 ? 0 : 1][drawTop ? 1 : 0]; }
    const Odds &At(std::uint8_t level, bool drawTop) const {
        return of[level == 1 ? 0 : 1][drawTop ? 1 : 0];
    }
};
OddsTable EstimateOddsTable(const GameState &position, const Seen &seen, std::uint64_t seed,
                            double seconds, const std::atomic<bool> *cancel = nullptr,
                            bool clockStops = true, int threads = 0);

}  // namespace quillmoor::solver
