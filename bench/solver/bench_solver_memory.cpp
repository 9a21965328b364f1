// SPDX-License-Identifier: GPL-3.0-or-later
// What searches leave behind: the program's resident memory before ten searches of 10 s,
// run one after another on the solver's worker thread as "Can This Deal Be Won?" runs
// them, and after the last has ended, against the target: within 2 MB of before. The
// deals are ones the search cannot decide in 10 s on the hard level, so each search runs
// its whole time and fills its tables. One thread searches at a time (run it under nice
// on a shared machine).
//
// Environment: QUILLMOOR_MEMORY_SEARCHES (10), QUILLMOOR_MEMORY_SECONDS (10).
#include "DealInput.h"
#include "SolverEngine.h"
#include "SolverTask.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

using namespace quillmoor;

namespace {

// Deals numbered as the game numbers them, undecided after 10 s (hard level, on top).
constexpr std::uint32_t Deals[] = {1, 3, 4, 8, 9, 10, 13};

double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

int EnvInt(const char *name, int fallback) {
    const char *v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

const char *VerdictName(solver::Verdict v) {
    switch (v) {
    case solver::Verdict::Won: return "won";
    case solver::Verdict::Lost: return "lost";
    case solver::Verdict::Unknown: return "unknown";
    default: return "invalid";
    }
}

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const int searches = EnvInt("QUILLMOOR_MEMORY_SEARCHES", 10);
    const int seconds = EnvInt("QUILLMOOR_MEMORY_SECONDS", 10);
    const std::shared_ptr<SolverEngine> engine = MakeSolverEngine();
    SolverTask task;
    solver::DealOptions options;   // hard, on top, no minimum
    solver::Budget budget;
    budget.seconds = seconds;

    const double before = ResidentMb();
    std::printf("Resident memory before the searches: %.1f MB\n", before);
    for (int n = 0; n < searches; ++n) {
        const std::uint32_t deal = Deals[std::size_t(n) % std::size(Deals)];
        const GameState position = solver::DealNumbered(deal, options);
        bool answered = false;
        solver::Result result;
        QElapsedTimer clock;
        clock.start();
        task.Start<solver::Result>(
            [engine, position, budget](const SolverTask::Cancel_t &cancel) {
                return engine->Solve(position, solver::Seen{}, budget, &cancel);
            },
            [&](const solver::Result &r) {
                result = r;
                answered = true;
            });
        while (!answered) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        std::printf("search %2d, deal %u: %s after %.1f s, %.1f MB of tables at most; resident now %.1f MB\n",
                    n + 1, deal, VerdictName(result.verdict), double(clock.elapsed()) / 1000.0,
                    double(result.memoryBytes) / (1024.0 * 1024.0), ResidentMb());
    }
    const double after = ResidentMb();
    const double grown = after - before;
    std::printf("Resident memory after %d searches of %d s: %.1f MB, %+.1f MB against before; "
                "target within 2 MB: %s\n",
                searches, seconds, after, grown, grown <= 2.0 ? "PASS, within target" : "FAIL, outside target");
    return 0;
}
