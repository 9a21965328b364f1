// SPDX-License-Identifier: GPL-3.0-or-later
#include "SolverTask.h"

#include <malloc.h>

namespace quillmoor {

namespace {

// A search frees its tables as it ends, but the allocator keeps the pages of the worker's
// arena for the next one: tens of megabytes the program would go on holding while the
// player plays on. They go back to the system here (a few milliseconds).
void GiveBackFreedMemory() { ::malloc_trim(0); }

}  // namespace

SolverTask::~SolverTask() { Cancel(); }

void SolverTask::Run(Job job) {
    Cancel();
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
