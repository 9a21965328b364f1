// SPDX-License-Identifier: GPL-3.0-or-later
// The signals that ask a program to end (SIGTERM from a desktop logging out, SIGHUP from a
// closed terminal, SIGINT from Ctrl+C) end the game as its close box does, with the
// profile saved. The handler only writes the signal's number into a pipe; the message
// loop reads it and runs `onSignal`. A second signal of the same kind, should the end
// itself get stuck, ends the program at once.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace quillmoor {

class TEndSignals : public QObject {
    Q_OBJECT
public:
    explicit TEndSignals(std::function<void()> onSignal, QObject *parent = nullptr);
    ~TEndSignals() override;   // the signals' default actions again
    TEndSignals(const TEndSignals &) = delete;
    TEndSignals &operator=(const TEndSignals &) = delete;

private:
    void Arrived();

    std::function<void()> onSignal_;
    QSocketNotifier *notifier_ = nullptr;
};

}  // namespace quillmoor
