// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmarks' own X server and the child programs they time on it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace quillmoor::bench {

using Clock = std::chrono::steady_clock;

// Starts Xvfb on a free display (-displayfd) and sets DISPLAY; stops it when destroyed.
class XServer {
public:
    XServer();
    ~XServer();
    bool Ok() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
};

// Starts `argv` with the given extra environment ("NAME=value", or "NAME=" to unset).
pid_t Spawn(const std::vector<std::string> &argv, const std::vector<std::string> &env);
void Stop(pid_t pid);

// Waits until a top-level window named `name` is mapped; the time it happened, or
// Clock::time_point{} after `timeoutMs`.
class MapWaiter {
public:
    MapWaiter();    // listens from now on
    ~MapWaiter();
    Clock::time_point WaitFor(const std::string &name, int timeoutMs);
    unsigned long LastWindow() const { return last_; }

private:
    void *dpy_ = nullptr;
    unsigned long last_ = 0;
};

// VmRSS of a process, in kB (-1 when unknown).
long ResidentKb(pid_t pid);

}  // namespace quillmoor::bench
