// SPDX-License-Identifier: GPL-3.0-or-later
#include "XServer.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace quillmoor::bench {

// Xvfb reports the display it picked through a pipe. If no number arrives, pid_ ends at -1 and
// Ok() is false.
XServer::XServer() {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        dup2(fds[1], 3);
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 2);
        // -noreset: without it the server resets whenever its last client leaves, that is
        // after every timed run, and the next run's connection may be refused meanwhile.
        execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten",
               "tcp", "-noreset", static_cast<char *>(nullptr));
        // _exit, unlike exit, leaves the parent's exit handlers and copied stdio buffers alone.
        _exit(127);
    }
    // With the parent's write end closed, a child that dies early gives end of file at once
    // instead of using up the 10 s.
    close(fds[1]);
    char buf[32] = {};
    ssize_t n = 0;
    pollfd pfd{fds[0], POLLIN, 0};
    if (poll(&pfd, 1, 10000) > 0) n = read(fds[0], buf, sizeof buf - 1);
    close(fds[0]);
    if (n <= 0) {
        Stop(pid_);
        pid_ = -1;
        return;
    }
    // "99\n" is cut to "99" and DISPLAY becomes ":99", which later Spawn children inherit.
    buf[std::strcspn(buf, "\n")] = 0;
    setenv("DISPLAY", (std::string(":") + buf).c_str(), 1);
}

XServer::~XServer() {
    if (pid_ > 0) Stop(pid_);
}

// The environment changes happen after the fork, so the caller's own stays as it was. execv does
// not search PATH, so argv[0] must be a path.
pid_t Spawn(const std::vector<std::string> &argv, const std::vector<std::string> &env) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    for (const std::string &e : env) {
        const auto eq = e.find('=');
        const std::string name = e.substr(0, eq), value = e.substr(eq + 1);
        if (value.empty()) unsetenv(name.c_str());
        else setenv(name.c_str(), value.c_str(), 1);
    }
    const int devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, 1);
    dup2(devnull, 2);
    std::vector<char *> args;
    for (const std::string &a : argv) args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
}

// SIGKILL cannot be caught, so the wait is short; waitpid reaps the child, leaving no zombie.
void Stop(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

MapWaiter::MapWaiter() {
    Display *dpy = XOpenDisplay(nullptr);
    dpy_ = dpy;
    if (!dpy) return;
    // The root window reports maps of its direct children. XSync makes the server take the request
    // before a program is spawned.
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    XSync(dpy, False);
}

MapWaiter::~MapWaiter() {
    if (dpy_) XCloseDisplay(static_cast<Display *>(dpy_));
}

Clock::time_point MapWaiter::WaitFor(const std::string &name, int timeoutMs) {
    auto *dpy = static_cast<Display *>(dpy_);
    if (!dpy) return {};
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Clock::now() < deadline) {
        // XNextEvent blocks on an empty queue, so the 5 ms poll keeps the deadline checked.
        if (XPending(dpy) == 0) {
            pollfd pfd{ConnectionNumber(dpy), POLLIN, 0};
            poll(&pfd, 1, 5);
            continue;
        }
        XEvent ev;
        XNextEvent(dpy, &ev);
        if (ev.type != MapNotify) continue;
        // Taken before XFetchName, whose round trip would add to the measured time.
        const auto when = Clock::now();
        char *title = nullptr;
        XFetchName(dpy, ev.xmap.window, &title);
        const bool match = title && name == title;
        if (title) XFree(title);
        if (match) {
            last_ = ev.xmap.window;
            return when;
        }
    }
    return {};
}

long ResidentKb(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    // "VmRSS:   51200 kB" gives 51200: atol skips the blanks after the six-character label and
    // stops at the unit.
    while (std::getline(f, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

}  // namespace quillmoor::bench
