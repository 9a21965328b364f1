// SPDX-License-Identifier: GPL-3.0-or-later
// Several searches on one position, each on a thread of its own: the whole tree, which
// alone proves a loss, and beams of both kinds and of many widths, which find most wins.
// They share the positions proved lost, and the first to answer stops the others.
#include "Search.h"

#include <mutex>
#include <thread>

namespace quillmoor::solver {

namespace {

// The shared lost set's part of the memory budget, and the part of the rest that the
// search like the one-thread one gets; the other beams share what is left.
constexpr double LostShare = 0.25;
constexpr double FirstBeamShare = 0.3;

// What thread `i` does. The first proves, the second searches as one thread alone would,
// the others run beams of either kind, each breaking near ties its own way and starting
// again with new ties whenever its widest pass has found nothing.
Verdict RunPart(Search &search, const Node &root, int i) {
    if (i == 0) return search.Prove(root);
    if (i == 1) return search.Beams(root, 3, 2, true);
    const unsigned kind = i % 2 == 0 ? 1 : 2;
    const std::size_t width = std::size_t(1) << (1 + (i / 2) % 4 * 2);
    for (;;) {
        const Verdict verdict = search.Beams(root, kind, width, false);
        if (verdict != Verdict::Unknown || search.OutOfTime()) return verdict;
        if (search.BeamsExhausted()) return search.Prove(root);
    }
}

}  // namespace

SideBySide SolveSideBySide(const Node &root, const Rules &rules, const Budget &budget,
                           const std::atomic<bool> *cancel, const LineCheck &check) {
    const int count = budget.threads > 0 ? budget.threads : int(std::max(1u, std::thread::hardware_concurrency()));
    const auto lostBytes = std::size_t(double(budget.memoryBytes) * LostShare);
    Shared shared(lostBytes);
    const std::size_t beamBytes = budget.memoryBytes - lostBytes;
    const auto firstBytes = std::size_t(double(beamBytes) * (count > 2 ? FirstBeamShare : 1.0));
    const std::size_t otherBytes = count > 2 ? (beamBytes - firstBytes) / std::size_t(count - 2) : 0;
    std::mutex lock;
    SideBySide answer;
    auto work = [&](int i) {
        Budget mine = budget;
        mine.memoryBytes = i == 1 ? firstBytes : otherBytes;
        Search search(rules, mine, cancel, &shared, i >= 2 ? std::uint64_t(i) * 0x9E3779B97F4A7C15ull : 0);
        Verdict verdict = RunPart(search, root, i);
        const double seconds = search.Elapsed();
        if (verdict == Verdict::Won && !check(search.Line())) verdict = Verdict::Unknown;
        const std::lock_guard<std::mutex> hold(lock);
        answer.positions += search.Positions();
        answer.bytes += search.BeamBytes();
        answer.fewestLeft = std::min(answer.fewestLeft, search.FewestLeft());
        if (answer.verdict == Verdict::Unknown) answer.seconds = std::max(answer.seconds, seconds);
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
