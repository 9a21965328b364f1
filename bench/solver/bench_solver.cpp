// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's targets on numbered deals. "Can this deal be won?": each deal of two
// ranges solved as the window solves it, one deal at a time with a search on every core,
// for a line within 1 s, a line or a proved loss within 10 s and 60 s, and the memory
// held; each search thread's time is counted as its own processor time, so that a busy
// machine slows the figures less (a wall-clock run is asked for with
// QUILLMOOR_SOLVER_CLOCK=wall). Then, for each setting, a fair hint player's wins with
// each choice's time, and the time the odds take; those deals run side by side on
// several threads.
//
// Environment: QUILLMOOR_SOLVER_DEALS (300 a range), QUILLMOOR_SOLVER_FIRST (the first
// range's first deal, 1), QUILLMOOR_SOLVER_SECOND (the second range's, 3000001; 0 for
// none), QUILLMOOR_SOLVER_SECONDS (the most a deal is given, 60), QUILLMOOR_SOLVER_CORES
// (the searches on one deal, one for each core), QUILLMOOR_SOLVER_CLOCK (cpu or wall),
// QUILLMOOR_SOLVER_LOG (a file that gets one line a deal), QUILLMOOR_SOLVER_THREADS (the
// fair games and odds run side by side, half the cores), QUILLMOOR_SOLVER_FAIR_DEALS (the
// deals the fair player plays; as many as QUILLMOOR_SOLVER_DEALS), QUILLMOOR_SOLVER_KNOWN
// (0 skips the known-order searches, to time the fair player alone),
// QUILLMOOR_SOLVER_ODDS_DEALS (the deals whose odds are timed, the Odds window's work on
// a fresh deal; 200 at most unless told) and QUILLMOOR_SOLVER_SETTINGS (which of the
// three settings the fair player and the odds are run for, as a string of their
// numbers: "123").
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

#include <sys/resource.h>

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
    double seconds = 60;
    int threads = 1;   // fair games and odds side by side
    int cores = 1;     // searches on one known-order deal
};

// One deal solved as the window solves it, on `cores` threads.
Outcome SolveDeal(std::uint32_t number, const DealOptions &options, const Range &range, bool cpu) {
    const GameState g = DealNumbered(number, options);
    Budget b;
    b.seconds = range.seconds;
    b.threadTime = cpu;
    b.threads = range.cores;
    const Result r = Solve(g, b);
    return {r.verdict, r.seconds, r.memoryBytes};
}

double PeakResidentMB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

void RunKnown(const Setting &setting, const Range &range, int first, std::FILE *log) {
    const char *clock = std::getenv("QUILLMOOR_SOLVER_CLOCK");
    const bool cpu = !(clock && std::string(clock) == "wall");
    const int deals = range.deals;
    std::printf("\nCan this deal be won? %s: deals %d..%d, %d searches on each, up to %.0f s of %s\n",
                setting.name, first, first + deals - 1, range.cores, range.seconds,
                cpu ? "each search thread's own processor time" : "wall-clock time");
    std::fflush(stdout);
    int won1 = 0, answered10 = 0, answered60 = 0, lost10 = 0;
    std::size_t peak = 0;
    double total = 0;
    for (int i = 0; i < deals; ++i) {
        const auto number = std::uint32_t(first + i);
        const auto start = std::chrono::steady_clock::now();
        const Outcome o = SolveDeal(number, setting.options, range, cpu);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        total += wall;
        const bool answered = o.verdict == Verdict::Won || o.verdict == Verdict::Lost;
        won1 += o.verdict == Verdict::Won && o.seconds <= 1.0;
        answered10 += answered && o.seconds <= 10.0;
        answered60 += answered && o.seconds <= 60.0;
        lost10 += o.verdict == Verdict::Lost && o.seconds <= 10.0;
        peak = std::max(peak, o.bytes);
        if (log) {
            const char *names[] = {"won", "lost", "unknown", "invalid"};
            std::fprintf(log, "%u %s %.3f %.3f %.1f\n", number, names[int(o.verdict)], o.seconds, wall,
                         double(o.bytes) / (1 << 20));
            std::fflush(log);
        }
    }
    std::printf("  line found within 1 s            %6.1f%%   target >= 60%%\n", Percent(won1, deals));
    std::printf("  line or proved loss within 10 s  %6.1f%%   target >= 85%%  (%d losses)\n",
                Percent(answered10, deals), lost10);
    if (range.seconds >= 60)
        std::printf("  line or proved loss within 60 s  %6.1f%%   target >= 95%%\n", Percent(answered60, deals));
    else
        std::printf("  line or proved loss within 60 s  not run (%.0f s a deal)   target >= 95%%\n", range.seconds);
    std::printf("  memory of a search's tables      %6.1f MB   target <= 256 MB (most of any deal)\n",
                double(peak) / (1 << 20));
    std::printf("  the whole process at its peak    %6.1f MB   target <= 256 MB (resident)\n", PeakResidentMB());
    std::printf("  wall-clock time for the range    %6.0f s\n", total);
    std::fflush(stdout);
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
    std::printf("\n%s: deals %d..%d, %d threads\n", setting.name, range.first,
                range.first + std::max(range.fairDeals, range.oddsDeals) - 1, range.threads);
    if (range.fairDeals > 0) RunFair(setting, range);
    if (range.oddsDeals > 0) RunOdds(setting, range);
    std::fflush(stdout);
}

}  // namespace

int main() {
    Range range;
    const int deals = EnvInt("QUILLMOOR_SOLVER_DEALS", 300);
    range.first = std::max(1, EnvInt("QUILLMOOR_SOLVER_FIRST", 1));
    const int second = EnvInt("QUILLMOOR_SOLVER_SECOND", 3000001);
    range.deals = EnvInt("QUILLMOOR_SOLVER_KNOWN", 1) != 0 ? deals : 0;
    range.fairDeals = EnvInt("QUILLMOOR_SOLVER_FAIR_DEALS", deals);
    range.oddsDeals = EnvInt("QUILLMOOR_SOLVER_ODDS_DEALS", std::min(deals, 200));
    range.seconds = EnvDouble("QUILLMOOR_SOLVER_SECONDS", 60);
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    range.threads = std::max(1, EnvInt("QUILLMOOR_SOLVER_THREADS", cores / 2));
    range.cores = std::max(1, EnvInt("QUILLMOOR_SOLVER_CORES", cores));
    const char *chosen = std::getenv("QUILLMOOR_SOLVER_SETTINGS");
    const std::string which = chosen && *chosen ? chosen : "123";
    DealOptions hard, easy, minimum;
    easy.level = 1;
    minimum.minimum = 25;
    const Setting settings[] = {{"hard level, draw on top, no minimum", hard},
                                {"easy level, draw on top, no minimum", easy},
                                {"hard level, draw on top, minimum 25", minimum}};
    if (range.deals > 0) {
        const char *logName = std::getenv("QUILLMOOR_SOLVER_LOG");
        std::FILE *log = logName && *logName ? std::fopen(logName, "a") : nullptr;
        RunKnown(settings[0], range, range.first, log);
        if (second > 0) RunKnown(settings[0], range, second, log);
        if (log) std::fclose(log);
    }
    for (int i = 0; i < 3; ++i)
        if (which.find(char('1' + i)) != std::string::npos) Run(settings[i], range);
    return 0;
}
