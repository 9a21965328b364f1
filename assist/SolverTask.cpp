// SPDX-License-Identifier: GPL-3.0-or-later
#include "SolverTask.h"

#include <malloc.h>

namespace quillmoor {

namespace {

// A search frees its tables as it ends, but the allocator would keep their pages for the
// next one: tens of megabytes the program went on holding while the player played on.
// Left to itself the allocator raises its threshold for mapping large blocks on their own
// each time one is freed, after which they are carved from the worker's arena, whose
// free top malloc_trim does not give back. A fixed threshold keeps them mapped on their
// own (unmapped when freed) and the arena's own trimming at its default; what smaller
// blocks leave free is given back when the search ends (a few milliseconds).
constexpr int LargeBlockBytes = 1 << 20;

void MapLargeBlocksOnTheirOwn() {
    static const bool set = ::mallopt(M_MMAP_THRESHOLD, LargeBlockBytes) != 0;
    (void)set;
}

void GiveBackFreedMemory() { ::malloc_trim(0); }

}  // namespace

SolverTask::~SolverTask() { Cancel(); }

void SolverTask::Run(Job job) {
    Cancel();
    MapLargeBlocksOnTheirOwn();
    cancel_ = std::make_shared<Cancel_t>(false);
    const unsigned generation = ++generation_;
    worker_ = std::thread([this, job = std::move(job), cancel = cancel_, generation] {
        std::function<void()> done = job(*cancel);
        GiveBackFreedMemory();
        // Posted to this object: if it is gone by then, so is the event.
        QMetaObject::invokeMethod(
            this, [this, generation, done = std::move(done)] { Finish(generation, done); },
            Qt::QueuedConnection);
    });
}

void SolverTask::Finish(unsigned generation, const std::function<void()> &done) {
    if (generation != generation_ || !worker_.joinable()) return;   // cancelled or replaced
    worker_.join();   // it has nothing left to do but end
    done();
}

void SolverTask::Cancel() {
    if (!worker_.joinable()) return;
    cancel_->store(true);
    worker_.join();
    ++generation_;   // its answer, perhaps posted already, is dropped
}

}  // namespace quillmoor
