// SPDX-License-Identifier: GPL-3.0-or-later
// One search at a time on a worker thread of its own. The work gets a copy of what it
// needs and a cancel flag; its answer comes back on the window's thread, unless the
// search was cancelled or replaced first. Cancel joins the worker before it returns, so
// a new game, a new player or the end of the program never runs beside a search. The
// memory a search freed is given back to the system before its answer is posted.
#pragma once

#include <QObject>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <thread>

namespace quillmoor {

class SolverTask : public QObject {
    Q_OBJECT
public:
    using Cancel_t = std::atomic<bool>;

    explicit SolverTask(QObject *parent = nullptr) : QObject(parent) {}
    ~SolverTask() override;

    // Runs `work` on the worker (cancelling the search before it, if any); `done` gets
    // its answer on this object's thread. A `work` that throws (out of memory) gives the
    // answer R{}.
    template <class R>
    void Start(std::function<R(const Cancel_t &)> work, std::function<void(const R &)> done) {
        Run([work = std::move(work), done = std::move(done)](const Cancel_t &cancel) {
            auto answer = std::make_shared<R>();
            try {
                *answer = work(cancel);
            } catch (const std::exception &) {
                *answer = R{};
            }
            return std::function<void()>([done, answer] { done(*answer); });
        });
    }
    // Sets the cancel flag and waits for the worker; its answer is dropped.
    void Cancel();
    bool Running() const { return worker_.joinable(); }

private:
    using Job = std::function<std::function<void()>(const Cancel_t &)>;
    void Run(Job job);
    void Finish(unsigned generation, const std::function<void()> &done);

    std::thread worker_;
    std::shared_ptr<Cancel_t> cancel_;
    unsigned generation_ = 0;
};

}  // namespace quillmoor
