// SPDX-License-Identifier: GPL-3.0-or-later
// What the fair hint and the odds share: orders of the unseen cards, each order's
// judgement by the known-order search, the deadline, and work shared out over threads.
#pragma once

#include "Search.h"

#include "Random.h"

#include <chrono>
#include <functional>

namespace quillmoor::solver {

using Clock = std::chrono::steady_clock;

inline bool Cancelled(const std::atomic<bool> *cancel) {
    return cancel && cancel->load(std::memory_order_relaxed);
}

// When the answer is due. Without `clockStops` there is none: the counts alone end the
// searches, so that the answer depends on the position and the seed.
struct Deadline {
    Clock::time_point start = Clock::now();
    double seconds = 0;
    bool clockStops = true;
    double Since() const { return std::chrono::duration<double>(Clock::now() - start).count(); }
    bool Passed() const { return clockStops && Since() >= seconds; }
    double Left() const { return clockStops ? std::max(0.0, seconds - Since()) : 1e9; }
};

// The draw order with the unseen cards shuffled: all but the next card when it is known.
// They are sorted first, so the real order beyond what was seen cannot show through.
Rules Sampled(const Rules &known, bool nextKnown, Random &random);

// A sampled order's judgement of a position: won, and else how near the search came.
// `cut`: the clock or a cancel ended the search before its count did, so it judged
// nothing.
struct Judged {
    bool won = false;
    int fewestLeft = 104;
    bool cut = false;
};
Judged Judge(const Node &n, const Rules &rules, std::uint64_t positions, const Deadline &deadline,
             const std::atomic<bool> *cancel);

// The threads asked for, 0 meaning one for each core.
int ThreadsFor(int asked);
// job(i) for every i in 0..n-1, on up to `threads` threads, this one among them; returns
// when all are done. Fewer threads when the system grants no more.
void ForEach(int n, int threads, const std::function<void(int)> &job);

}  // namespace quillmoor::solver
