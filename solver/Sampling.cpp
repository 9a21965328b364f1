// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sampling.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace quillmoor::solver {

Rules Sampled(const Rules &known, bool nextKnown, Random &random) {
    Rules r = known;
    const int from = nextKnown ? 1 : 0;
    // With the next card known and nothing left to draw, `from` is 1 and `drawTotal` 0; the test
    // keeps that reversed range from the sort.
    if (from < r.drawTotal) std::sort(r.draws.begin() + from, r.draws.begin() + r.drawTotal);
    // With four draws and the next known, i runs 3, 2 and j is at least 1, so slot 0 stays put.
    for (int i = r.drawTotal - 1; i > from; --i) {
        const int j = from + int(random.Below(std::uint32_t(i - from + 1)));
        std::swap(r.draws[i], r.draws[j]);
    }
    return r;
}

Judged Judge(const Node &n, const Rules &rules, std::uint64_t positions, const Deadline &deadline,
             const std::atomic<bool> *cancel) {
    Budget b;
    b.seconds = deadline.Left();   // a backstop; the count of positions ends the search
    // Never 0, which the search would take as no limit on positions.
    b.positions = std::max<std::uint64_t>(64, positions);
    b.memoryBytes = std::size_t(16) << 20;
    b.proveLost = false;           // a sample only asks for a win, and quickly
    Search search(rules, b, cancel);
    const bool won = search.Run(n) == Verdict::Won;
    // A win counts even if the deadline passed meanwhile; only a failure can be cut.
    if (won) return {true, 0, false};
    return {false, search.FewestLeft(), Cancelled(cancel) || deadline.Passed()};
}

int ThreadsFor(int asked) {
    if (asked > 0) return asked;
    // The library may report 0 cores when it cannot tell.
    return std::max(1, int(std::thread::hardware_concurrency()));
}

void ForEach(int n, int threads, const std::function<void(int)> &job) {
    std::atomic<int> next{0};
    // The shared counter gives each index to one thread, in no fixed order of completion, so jobs
    // must bear running at once.
    auto work = [&] {
        for (int i = next++; i < n; i = next++) job(i);
    };
    std::vector<std::thread> helpers;
    // Three jobs on eight threads start two helpers; no jobs give -1, and none start.
    const int wanted = std::min(threads, n) - 1;
    for (int t = 0; t < wanted; ++t) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error &) {
            break;   // the threads started so far, and this one, do the work
        }
    }
    work();
    // The helpers use `next` and `job` by reference, so they must end before this returns.
    for (std::thread &h : helpers) h.join();
}

}  // namespace quillmoor::solver
