// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's targets on numbered deals (1..N unless told): a line found within 1 s and within 10 s,
// a loss proved within 10 s, the peak memory of one search, and a fair hint player's wins
// with each choice's time. Deals run side by side on several threads, each search on one
// thread, its time counted as that thread's processor time.
//
// Environment: QUILLMOOR_SOLVER_DEALS (2000), QUILLMOOR_SOLVER_SECONDS (10),
// QUILLMOOR_SOLVER_THREADS (half the cores), QUILLMOOR_SOLVER_FAIR_DEALS (the deals the
// fair player plays; as many as QUILLMOOR_SOLVER_DEALS), QUILLMOOR_SOLVER_FIRST (the
// first deal's number, 1: a second range of deals checks that a gain holds),
// QUILLMOOR_SOLVER_KNOWN (0 skips the known-order searches, to time the fair player
// alone), QUILLMOOR_SOLVER_ODDS_DEALS (the deals whose odds are timed, the Odds window's
// work on a fresh deal; 200 at most unless told) and QUILLMOOR_SOLVER_SETTINGS (which of
// the three tables, as a string of their numbers: "123").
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
#include <string>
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

int EnvInt(const char *name, int fallback) {
    const char *v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

double EnvDouble(const char *name, double fallback) {
    const char *v = std::getenv(name);
    return v && *v ? std::atof(v) : fallback;
}

struct Setting {
    const char *name;
    DealOptions options;
};

struct Outcome {
    Verdict verdict = Verdict::Unknown;
    double seconds = 0;
    std::size_t bytes = 0;
};

struct FairGame {
    bool won = false;
    int choices = 0;
    int slow = 0;          // choices over 150 ms
    double slowest = 0;
    double total = 0;      // the choices' time together
};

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

// A whole game by hints alone. A player may always draw and undo to see the next card
// (the draw that would end the game is the pile's last card, whose place is no secret),
// so the hint is told the next card.
FairGame PlayFair(std::uint32_t number, const DealOptions &options) {
    QuietHost host;
    GameRules r(host);
    host.Attach(r);
    r.Level = options.level;
    r.DrawTop = options.drawTop;
    r.NewGame();
    r.MinDrawPile = options.minimum;
    r.SelectDealClick(number);
    FairGame game;
    for (int moves = 0; moves < 1000 && r.CardsLeft > 0; ++moves) {
        Seen seen;
        seen.nextDrawKnown = true;
        seen.shiftVisible = r.View().ShiftVisible;
        const double start = ThreadSeconds();
        // The count of positions alone ends the hint's searches, never the clock: the
        // player's wins do not depend on how busy the machine is, and the time each
        // choice takes is what is measured.
        const Hint h = FairHint(r, seen, number * 7919ull + std::uint64_t(moves), HintSeconds, nullptr, false, 1);
        const double took = ThreadSeconds() - start;
        ++game.choices;
        game.slow += took > 0.15;
        game.slowest = std::max(game.slowest, took);
        game.total += took;
        if (!h.found) break;
        Perform(r, h.action);
    }
    game.won = r.CardsLeft == 0;
    return game;
}

double Percent(int part, int whole) { return whole ? 100.0 * part / whole : 0; }

struct Range {
    int first = 1;       // the first deal's number
    int deals = 0;       // known-order searches
    int fairDeals = 0;   // fair games
    int oddsDeals = 0;   // deals whose odds are asked
    double seconds = 10;
    int threads = 1;
};

void RunKnown(const Setting &setting, const Range &range) {
    const int deals = range.deals;
    std::vector<Outcome> out(static_cast<std::size_t>(deals));
    Parallel(deals, range.threads, [&](int i) {
        const GameState g = DealNumbered(std::uint32_t(range.first + i), setting.options);
        Budget b;
        b.seconds = range.seconds;
        b.threadTime = true;
        const double start = ThreadSeconds();
        const Result r = Solve(g, b);
        out[std::size_t(i)] = {r.verdict, ThreadSeconds() - start, r.memoryBytes};
    });
    int won1 = 0, won10 = 0, lost10 = 0;
    std::size_t peak = 0;
    for (const Outcome &o : out) {
        won1 += o.verdict == Verdict::Won && o.seconds <= 1.0;
        won10 += o.verdict == Verdict::Won && o.seconds <= 10.0;
        lost10 += o.verdict == Verdict::Lost && o.seconds <= 10.0;
        peak = std::max(peak, o.bytes);
    }
    const double seconds = range.seconds;
    std::printf("  line found within 1 s    %6.1f%%   target >= 45%%  (baseline 33%%)\n", Percent(won1, deals));
    if (seconds >= 10)
        std::printf("  line found within 10 s   %6.1f%%   target >= 55%%\n", Percent(won10, deals));
    else
        std::printf("  line found within %.0f s    %6.1f%%   (10 s target >= 55%%: not run)\n", seconds, Percent(won10, deals));
    std::printf("  loss proved within %2.0f s  %6.1f%%   target >= 10%%  (baseline under 1%%), %d deals\n", std::min(seconds, 10.0), Percent(lost10, deals), lost10);
    std::printf("  peak memory of a search  %6.1f MB  target <= 256 MB\n", double(peak) / (1 << 20));
}

void RunFair(const Setting &setting, const Range &range) {
    const int deals = range.fairDeals;
    std::vector<FairGame> fair(static_cast<std::size_t>(deals));
    Parallel(deals, range.threads, [&](int i) {
        fair[std::size_t(i)] = PlayFair(std::uint32_t(range.first + i), setting.options);
    });
    int won = 0, choices = 0, slow = 0;
    double slowest = 0, total = 0;
    for (const FairGame &f : fair) {
        total += f.total;
        won += f.won;
        choices += f.choices;
        slow += f.slow;
        slowest = std::max(slowest, f.slowest);
    }
    std::printf("  fair hint player won     %6.1f%%   target >= 30%%  (baseline 12.7%%), %d of deals %d..%d\n",
                Percent(won, deals), won, range.first, range.first + deals - 1);
    std::printf("  hint choices over 150 ms %6d of %d (slowest %.0f ms, mean %.1f ms)   target 0\n", slow, choices,
                slowest * 1000, choices ? total * 1000 / choices : 0.0);
}

// The Odds window's work for a fresh deal: the four Level x DrawTop settings one after the
// other on one thread, as the window asks them.
struct OddsRun {
    double seconds = 0;
    int samples = 0;
    int own = 0;   // the samples of the deal's own setting
    int won = 0;   // of them, won
};

OddsRun Odds4(std::uint32_t number, const DealOptions &options) {
    const GameState g = DealNumbered(number, options);
    OddsRun run;
    const auto start = std::chrono::steady_clock::now();
    const OddsTable table = EstimateOddsTable(g, Seen{}, number, OddsSeconds, nullptr, true, 1);
    for (std::uint8_t level : {std::uint8_t(1), std::uint8_t(2)})
        for (bool drawTop : {false, true}) {
            const Odds &o = table.At(level, drawTop);
            run.samples += o.samples;
            if (level != options.level || drawTop != options.drawTop) continue;
            run.own += o.samples;
            run.won += o.won;
        }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return run;
}

void RunOdds(const Setting &setting, const Range &range) {
    const int deals = range.oddsDeals;
    std::vector<OddsRun> runs(static_cast<std::size_t>(deals));
    Parallel(deals, range.threads, [&](int i) { runs[std::size_t(i)] = Odds4(std::uint32_t(range.first + i), setting.options); });
    int samples = 0, own = 0, won = 0, cut = 0, fewest = 4 * OddsSamples;
    double slowest = 0;
    for (const OddsRun &r : runs) {
        samples += r.samples;
        own += r.own;
        won += r.won;
        fewest = std::min(fewest, r.samples);
        slowest = std::max(slowest, r.seconds);
        cut += r.seconds >= 1.0;
    }
    const int each = deals ? samples / deals : 0;
    std::printf("  odds, four settings      %6.0f ms slowest, %d over 1 s   target < 1 s, deals %d..%d\n", slowest * 1000,
                cut, range.first, range.first + deals - 1);
    std::printf("  odds samples used        %6d of %d on average (the fewest %d); won %.1f%% of this setting's\n", each,
                4 * OddsSamples, fewest, Percent(won, own));
}

void Run(const Setting &setting, const Range &range) {
    std::printf("\n%s: deals %d..%d, %.0f s each (processor time), %d threads\n", setting.name, range.first,
                range.first + std::max({range.deals, range.fairDeals, range.oddsDeals}) - 1, range.seconds, range.threads);
    if (range.deals > 0) RunKnown(setting, range);
    else std::printf("  known-order searches: not run\n");
    if (range.fairDeals > 0) RunFair(setting, range);
    if (range.oddsDeals > 0) RunOdds(setting, range);
    std::fflush(stdout);
}

}  // namespace

int main() {
    Range range;
    const int deals = EnvInt("QUILLMOOR_SOLVER_DEALS", 2000);
    range.first = std::max(1, EnvInt("QUILLMOOR_SOLVER_FIRST", 1));
    range.deals = EnvInt("QUILLMOOR_SOLVER_KNOWN", 1) != 0 ? deals : 0;
    range.fairDeals = EnvInt("QUILLMOOR_SOLVER_FAIR_DEALS", deals);
    range.oddsDeals = EnvInt("QUILLMOOR_SOLVER_ODDS_DEALS", std::min(deals, 200));
    range.seconds = EnvDouble("QUILLMOOR_SOLVER_SECONDS", 10);
    range.threads = std::max(1, EnvInt("QUILLMOOR_SOLVER_THREADS", int(std::thread::hardware_concurrency() / 2)));
    const char *chosen = std::getenv("QUILLMOOR_SOLVER_SETTINGS");
    const std::string which = chosen && *chosen ? chosen : "123";
    DealOptions hard, easy, minimum;
    easy.level = 1;
    minimum.minimum = 25;
    const Setting settings[] = {{"hard level, draw on top, no minimum", hard},
                                {"easy level, draw on top, no minimum", easy},
                                {"hard level, draw on top, minimum 25", minimum}};
    for (int i = 0; i < 3; ++i)
        if (which.find(char('1' + i)) != std::string::npos) Run(settings[i], range);
    return 0;
}
