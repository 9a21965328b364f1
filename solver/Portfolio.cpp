// SPDX-License-Identifier: GPL-3.0-or-later
// Several searches on one position, each on a thread of its own: the whole tree, which
// alone proves a loss, and beams of both kinds and of many widths, which find most wins.
// They share the positions proved lost, and the first to answer stops the others.
#include "Search.h"

#include <mutex>
#include <thread>

namespace quillmoor::solver {

namespace {

// The shared lost set's part of the memory budget; the rest is the beams', shared out.
constexpr double LostShare = 0.375;

// What thread `i` of `count` does.
Verdict RunPart(Search &search, const Node &root, int i) {
    switch (i) {
    case 0: return search.Prove(root);
    case 1: return search.Beams(root, 1, 2, true);
    case 2: return search.Beams(root, 2, 2, true);
    default: break;
    }
    if (i % 2 == 0) return search.Prove(root);   // the tree, in an order of its own
    // A beam of one kind that starts wide: wide beams come sooner than on a ladder from 2.
    const unsigned kind = (i / 2) % 2 == 0 ? 1 : 2;
    return search.Beams(root, kind, std::size_t(1) << std::min(4 + i / 4, 14), true);
}

}  // namespace

SideBySide SolveSideBySide(const Node &root, const Rules &rules, const Budget &budget,
                           const std::atomic<bool> *cancel, const LineCheck &check) {
    const int count = budget.threads > 0 ? budget.threads : int(std::max(1u, std::thread::hardware_concurrency()));
    const auto lostBytes = std::size_t(double(budget.memoryBytes) * LostShare);
    Shared shared(lostBytes);
    Budget each = budget;
    each.memoryBytes = (budget.memoryBytes - lostBytes) / std::size_t(count);
    std::mutex lock;
    SideBySide answer;
    auto work = [&](int i) {
        Search search(rules, each, cancel, &shared, i >= 3 && i % 2 == 0 ? std::uint64_t(i) * 0x9E3779B97F4A7C15ull : 0);
        Verdict verdict = RunPart(search, root, i);
        const double seconds = search.Elapsed();
        if (verdict == Verdict::Won && !check(search.Line())) verdict = Verdict::Unknown;
        const std::lock_guard<std::mutex> hold(lock);
        answer.positions += search.Positions();
        answer.bytes += search.BeamBytes();
        answer.fewestLeft = std::min(answer.fewestLeft, search.FewestLeft());
        if (verdict == Verdict::Unknown || answer.verdict != Verdict::Unknown) return;
        answer.verdict = verdict;
        answer.line = search.Line();
        answer.seconds = seconds;
        shared.answered.store(true);
    };
    std::vector<std::thread> threads;
    for (int i = 1; i < count; ++i) threads.emplace_back(work, i);
    work(0);
    for (std::thread &t : threads) t.join();
    answer.bytes += shared.lost.PeakBytes();
    return answer;
}

}  // namespace quillmoor::solver
