// SPDX-License-Identifier: GPL-3.0-or-later
// A save that the toolkit's thread for the windows (the GUI thread) alone makes, whichever
// thread asks for it. The player's data is the GUI thread's: a save from another thread,
// made while the GUI thread changes the game or writes the file itself, could write a
// half-changed game or damage what it holds in memory. Another thread that is about to end
// the program asks the GUI thread and waits for the save to be made.
#pragma once

#include <QObject>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace quillmoor {

class TGuiThreadSave {
public:
    // Made on the GUI thread (before the application exists is fine: that thread is the one).
    explicit TGuiThreadSave(std::function<void()> save);
    TGuiThreadSave(const TGuiThreadSave &) = delete;
    TGuiThreadSave &operator=(const TGuiThreadSave &) = delete;

    // Makes the save once, whoever asks and how often; true once it is made. On the GUI
    // thread it is made at once (a second ask from inside it is not). Another thread asks
    // the GUI thread and waits: until the save is made, or until `patience` passes without
    // the GUI thread beginning it. Then it is never made, so that the end of the program
    // cannot cut it short.
    bool SaveNow(std::chrono::milliseconds patience);

private:
    enum class Stage { Idle, Asked, Saving, Done, GivenUp };
    bool SaveHere();
    bool AskAndWait(std::chrono::milliseconds patience);

    std::function<void()> save_;
    QObject onGuiThread_;   // the asks of other threads are delivered to it
    std::mutex mutex_;
    std::condition_variable changed_;
    Stage stage_ = Stage::Idle;
};

}  // namespace quillmoor
