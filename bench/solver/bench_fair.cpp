// SPDX-License-Identifier: GPL-3.0-or-later
// The fair hint player and the odds on two ranges of numbered deals (hard level, drawn
// card on top, no minimum): the player's wins; the odds of each fresh deal against those
// wins, band by band and on the whole; the four settings' odds against each other; and
// the time a hint choice and the odds of the four settings take.
//
// The games and the odds run side by side, each on one thread, their searches ended by
// their counts of positions alone, so that the figures do not depend on how busy the
// machine is (the window's hint and odds share the same counts out over every core, and
// give the same answers). Their time is each thread's processor time. Then a few deals,
// one at a time, are timed on the clock as the window asks: the odds with every core,
// and hint choices with every core.
//
// Environment: QUILLMOOR_FAIR_DEALS (300 a range), QUILLMOOR_FAIR_FIRST (the first
// range's first deal, 1), QUILLMOOR_FAIR_SECOND (the second range's, 20001; 0 for none),
// QUILLMOOR_FAIR_GAMES (the fair player's games a deal, each voting on other orders, 2),
// QUILLMOOR_FAIR_THREADS (deals side by side, half the cores), QUILLMOOR_FAIR_ODDS4 (the
// deals of a range whose four settings are estimated, 100; the rest only their own),
// QUILLMOOR_FAIR_TIMED (the deals timed on the clock, 10 a range) and QUILLMOOR_FAIR_LOG
// (a file that gets one line a deal).
#include "DealInput.h"
#include "QuietHost.h"
#include "Solver.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <thread>
#include <vector>

using namespace quillmoor;
using namespace quillmoor::solver;

namespace {

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double ProcessSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

double Load() {
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

int EnvInt(const char *name, int fallback) {
    const char *v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

double Percent(double part, double whole) { return whole > 0 ? 100.0 * part / whole : 0; }

// Runs job(i) for i in 0..n-1 on `threads` threads.
template <typename Job>
void Parallel(int n, int threads, Job job) {
    std::atomic<int> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            for (int i = next++; i < n; i = next++) job(i);
        });
    for (auto &th : pool) th.join();
}

// A deal's games by the fair hint player, added up.
struct Games {
    int games = 0, won = 0;
    int choices = 0;
    int slow = 0;          // choices over 150 ms
    double slowest = 0;
    double total = 0;      // the choices' time together
};

// A whole game by hints alone, added to `games`, each choice timed on its thread's
// processor time or the wall clock; `round` makes another game of the same deal (the
// votes sample other orders). A player may always draw and undo to see the next card (the
// draw that would end the game is the pile's last card, whose place is no secret), so the
// hint is told the next card.
void PlayFair(std::uint32_t number, int threads, bool wall, int round, Games &game) {
    QuietHost host;
    GameRules r(host);
    host.Attach(r);
    r.NewGame();
    r.SelectDealClick(number);
    for (int moves = 0; moves < 1000 && r.CardsLeft > 0; ++moves) {
        Seen seen;
        seen.nextDrawKnown = true;
        seen.shiftVisible = r.View().ShiftVisible;
        const double start = wall ? Now() : ThreadSeconds();
        const Hint h = FairHint(r, seen, number * 7919ull + std::uint64_t(round) * 1000003ull + std::uint64_t(moves), HintSeconds, nullptr, false, threads);
        const double took = (wall ? Now() : ThreadSeconds()) - start;
        ++game.choices;
        game.slow += took > 0.15;
        game.slowest = std::max(game.slowest, took);
        game.total += took;
        if (!h.found) break;
        Perform(r, h.action);
    }
    ++game.games;
    game.won += r.CardsLeft == 0;
}

struct Deal {
    Games game;
    OddsTable odds;
    bool four = false;   // all four settings estimated
};

double Share(const Odds &o) { return o.samples ? double(o.won) / o.samples : 0; }
// The chance the odds read: none for a proved loss.
double Chance(const Odds &o) { return o.provedLost ? 0 : o.chance; }
double WonShare(const Games &g) { return g.games ? double(g.won) / g.games : 0; }

const char *BandText(Band b) {
    switch (b) {
    case Band::None: return "none won";
    case Band::Poor: return "poor";
    case Band::Fair: return "fair";
    case Band::Good: return "good";
    case Band::Certain: return "all won";
    }
    return "?";
}

void ReportGames(const std::vector<Deal> &deals) {
    int games = 0, won = 0, choices = 0, slow = 0;
    double slowest = 0, total = 0;
    for (const Deal &d : deals) {
        games += d.game.games;
        won += d.game.won;
        choices += d.game.choices;
        slow += d.game.slow;
        slowest = std::max(slowest, d.game.slowest);
        total += d.game.total;
    }
    std::printf("  fair hint player won        %5.1f%%   target >= 30%%  (before: 22-23%%), %d of %d games\n",
                Percent(won, games), won, games);
    std::printf("  a choice's processor time   slowest %.0f ms, mean %.1f ms, %d of %d over 150 ms"
                "  (all of a choice's work on one thread; the window shares it out, below)\n",
                slowest * 1000, choices ? total * 1000 / choices : 0.0, slow, choices);
}

// Band by band: the fair player's share of the games of the deals shown in it must lie in
// its range; and the chance read, on the whole, near the share of games won.
void ReportCalibration(const std::vector<Deal> &deals) {
    struct Tally {
        int deals = 0, proved = 0;
        double won = 0, estimate = 0, share = 0;
    } by[5];
    double estimate = 0, won = 0;
    int samples = 0, fewest = OddsSamples;
    for (const Deal &d : deals) {
        const Odds &o = d.odds.At(2, true);
        Tally &t = by[int(o.band)];
        ++t.deals;
        t.proved += o.provedLost;
        t.won += WonShare(d.game);
        t.estimate += Chance(o);
        t.share += Share(o);
        estimate += Chance(o);
        won += WonShare(d.game);
        samples += o.samples;
        if (!o.provedLost) fewest = std::min(fewest, o.samples);
    }
    const double n = double(deals.size());
    std::printf("  odds of the fresh deal against the fair player (hard, on top): %.1f samples a deal, the fewest %d\n",
                samples / n, fewest);
    std::printf("    band       deals  orders won  estimate  player won  band's range   inside\n");
    for (int b = 0; b < 5; ++b) {
        const Tally &t = by[b];
        if (t.deals == 0) continue;
        const BandRange range = RangeOf(Band(b));
        const double share = Percent(t.won, t.deals);
        const bool inside = share >= range.low && share <= range.high;
        std::printf("    %-9s  %5d   %5.1f%%     %5.1f%%     %5.1f%%    %4.1f-%5.1f%%   %s", BandText(Band(b)), t.deals,
                    Percent(t.share, t.deals), Percent(t.estimate, t.deals), share, range.low, range.high,
                    inside ? "yes" : "NO");
        if (b == int(Band::None))
            std::printf("  (%d proved lost, %d by the 95%% bound under 2%%)", t.proved, t.deals - t.proved);
        std::printf("\n");
    }
    const double gap = Percent(estimate, n) - Percent(won, n);
    std::printf("  mean estimate %.1f%% against the player's %.1f%%: %+.1f points   target within 2 points"
                "  (before: 16.8%% against 22.0%%)\n",
                Percent(estimate, n), Percent(won, n), gap);
}

// Where a setting gives the player strictly more freedom (easy against hard, the same
// drawn-card rule), its estimate must not read lower unless its own samples say so
// beyond their error.
void ReportAgreement(const std::vector<Deal> &deals) {
    int four = 0, lower = 0, beyond = 0, samples = 0, fewest = OddsSamples, bandLower = 0;
    for (const Deal &d : deals) {
        if (!d.four) continue;
        ++four;
        for (bool top : {false, true}) {
            const Odds &easy = d.odds.At(1, top), &hard = d.odds.At(2, top);
            for (const Odds *o : {&easy, &hard}) {
                samples += o->samples;
                if (!o->provedLost) fewest = std::min(fewest, o->samples);
            }
            if (Chance(easy) < Chance(hard)) ++lower;
            if (UpperBound(easy.won, easy.samples) < Share(hard)) ++beyond;
            if (int(easy.band) < int(hard.band)) ++bandLower;
        }
    }
    if (four == 0) return;
    std::printf("  four settings of %d deals: %.1f samples a setting, the fewest %d; easy below hard in %d of %d,"
                " beyond its error in %d (target 0), in a lower band in %d\n",
                four, samples / (4.0 * four), fewest, lower, 2 * four, beyond, bandLower);
}

// The window's work on the clock, one deal at a time, every core: the four settings'
// odds of a fresh deal, and a whole game's hint choices.
void ReportClock(int first, int timed) {
    if (timed <= 0) return;
    std::vector<double> walls;
    double cpu = 0;
    int fewest = OddsSamples;
    const double loadBefore = Load();
    for (int i = 0; i < timed; ++i) {
        const GameState g = DealNumbered(std::uint32_t(first + i), DealOptions{});
        const double wall0 = Now(), cpu0 = ProcessSeconds();
        const OddsTable t = EstimateOddsTable(g, Seen{}, std::uint64_t(first + i), OddsSeconds);
        walls.push_back(Now() - wall0);
        cpu += ProcessSeconds() - cpu0;
        for (const auto &row : t.of)
            for (const Odds &o : row)
                if (!o.provedLost) fewest = std::min(fewest, o.samples);
    }
    std::sort(walls.begin(), walls.end());
    std::printf("  odds of four settings on %u cores, %d deals: wall clock median %.0f ms, slowest %.0f ms"
                " (target < 1 s); processor time %.0f ms a deal; the fewest samples %d of %d; load %.1f\n",
                std::thread::hardware_concurrency(), timed, walls[walls.size() / 2] * 1000, walls.back() * 1000,
                cpu * 1000 / timed, fewest, OddsSamples, loadBefore);
    Games games;
    const double load = Load();
    for (int i = 0; i < std::max(1, timed / 4); ++i) PlayFair(std::uint32_t(first + i), 0, true, 0, games);
    std::printf("  hint choices on %u cores, %d games: wall clock slowest %.0f ms, mean %.1f ms, %d of %d over 150 ms"
                " (target 0); load %.1f\n",
                std::thread::hardware_concurrency(), games.games, games.slowest * 1000,
                games.choices ? games.total * 1000 / games.choices : 0.0, games.slow, games.choices, load);
}

void RunRange(int first, int count, int rounds, int threads, int four, int timed, std::FILE *log) {
    std::printf("\nhard level, draw on top, no minimum: deals %d..%d, %d games a deal, %d side by side\n", first,
                first + count - 1, rounds, threads);
    std::fflush(stdout);
    std::vector<Deal> deals(static_cast<std::size_t>(count));
    std::mutex logged;
    Parallel(count, threads, [&](int i) {
        const auto number = std::uint32_t(first + i);
        Deal &d = deals[std::size_t(i)];
        for (int round = 0; round < rounds; ++round) PlayFair(number, 1, false, round, d.game);
        const GameState g = DealNumbered(number, DealOptions{});
        d.four = i < four;
        if (d.four) d.odds = EstimateOddsTable(g, Seen{}, number, OddsSeconds, nullptr, false, 1);
        else d.odds.At(2, true) = EstimateOdds(g, 2, true, Seen{}, number, OddsSeconds / 4, nullptr, false, 1);
        if (!log) return;
        std::lock_guard lock(logged);
        const Odds &o = d.odds.At(2, true);
        std::fprintf(log, "%u won %d of %d odds %d/%d%s", number, d.game.won, d.game.games, o.won, o.samples,
                     o.provedLost ? " proved" : "");
        if (d.four)
            for (const auto &row : d.odds.of)
                for (const Odds &x : row) std::fprintf(log, " %d/%d", x.won, x.samples);
        std::fprintf(log, "\n");
        std::fflush(log);
    });
    ReportGames(deals);
    ReportCalibration(deals);
    ReportAgreement(deals);
    ReportClock(first, timed);
    std::fflush(stdout);
}

}  // namespace

int main() {
    const int count = EnvInt("QUILLMOOR_FAIR_DEALS", 300);
    const int first = std::max(1, EnvInt("QUILLMOOR_FAIR_FIRST", 1));
    const int second = EnvInt("QUILLMOOR_FAIR_SECOND", 20001);
    const int threads = std::max(1, EnvInt("QUILLMOOR_FAIR_THREADS", int(std::thread::hardware_concurrency() / 2)));
    const int rounds = std::max(1, EnvInt("QUILLMOOR_FAIR_GAMES", 2));
    const int four = EnvInt("QUILLMOOR_FAIR_ODDS4", 100);
    const int timed = EnvInt("QUILLMOOR_FAIR_TIMED", 10);
    const char *logName = std::getenv("QUILLMOOR_FAIR_LOG");
    std::FILE *log = logName && *logName ? std::fopen(logName, "w") : nullptr;
    std::printf("the fair hint: %llu positions a choice; the odds: %d orders of %llu positions a setting\n",
                static_cast<unsigned long long>(HintPositions), OddsSamples,
                static_cast<unsigned long long>(OddsPositions));
    RunRange(first, count, rounds, threads, four, timed, log);
    if (second > 0) RunRange(second, count, rounds, threads, four, timed, log);
    if (log) std::fclose(log);
    return 0;
}
