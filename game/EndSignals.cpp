// SPDX-License-Identifier: GPL-3.0-or-later
#include "EndSignals.h"

#include "WaveOut.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace quillmoor {

namespace {

// Carries a signal out of its handler through a non-blocking pipe to a socket notifier, so that
// the callback runs in the event loop, where ordinary code is allowed.
constexpr int EndingSignals[] = {SIGTERM, SIGHUP, SIGINT};
// Global because a signal handler receives no object; this allows one live TEndSignals at a time.
int pipeEnds[2] = {-1, -1};

// Nothing but write(2) and atomic stores, which are safe in a signal handler; errno is
// left as it was. A sound playing now stops here, since the loop that reads the pipe
// waits for the sound.
extern "C" void OnEndingSignal(int signal) {
    const int saved = errno;
    StopSounds();
    const char number = char(signal);
    (void)!::write(pipeEnds[1], &number, 1);
    errno = saved;
}

}  // namespace

TEndSignals::TEndSignals(std::function<void()> onSignal, QObject *parent)
    : QObject(parent), onSignal_(std::move(onSignal)) {
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;   // signals stay as they are
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TEndSignals::Arrived);
    struct sigaction action {};
    action.sa_handler = OnEndingSignal;
    sigemptyset(&action.sa_mask);
    // The reset applies per signal: after a SIGTERM, a first SIGINT still goes through the pipe.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int s : EndingSignals) ::sigaction(s, &action, nullptr);
}

TEndSignals::~TEndSignals() {
    if (!notifier_) return;
    // Default actions return first, so no handler writes to a closed pipe.
    for (int s : EndingSignals) std::signal(s, SIG_DFL);
    delete notifier_;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void TEndSignals::Arrived() {
    char numbers[16];
    // Empties the pipe, or the notifier would fire again; signals read together give one callback.
    while (::read(pipeEnds[0], numbers, sizeof numbers) > 0) {
    }
    if (onSignal_) onSignal_();
}

}  // namespace quillmoor
