// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiThreadSave.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

namespace quillmoor {

TGuiThreadSave::TGuiThreadSave(std::function<void()> save) : save_(std::move(save)) {}

bool TGuiThreadSave::SaveNow(std::chrono::milliseconds patience) {
    if (QThread::currentThread() == onGuiThread_.thread()) return SaveHere();
    return AskAndWait(patience);
}

bool TGuiThreadSave::SaveHere() {
    {
        std::lock_guard lock(mutex_);
        if (stage_ == Stage::Done) return true;
        // Saving: asked again from inside the save. GivenUp: the program ends under it.
        if (stage_ == Stage::Saving || stage_ == Stage::GivenUp) return false;
        stage_ = Stage::Saving;
    }
    try {
        save_();
    } catch (...) {
        // The program is ending: nobody is left to tell.
    }
    {
        std::lock_guard lock(mutex_);
        stage_ = Stage::Done;
    }
    changed_.notify_all();
    return true;
}

bool TGuiThreadSave::AskAndWait(std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex_);
    if (stage_ == Stage::Idle) {
        stage_ = Stage::Asked;
        // Without an application there is no message loop to deliver the ask.
        if (!QCoreApplication::instance() ||
            !QMetaObject::invokeMethod(&onGuiThread_, [this] { SaveHere(); }, Qt::QueuedConnection)) {
            stage_ = Stage::GivenUp;
            return false;
        }
    }
    // Only a save not yet begun is given up: one under way is always waited for.
    if (!changed_.wait_for(lock, patience, [this] { return stage_ != Stage::Asked; }))
        stage_ = Stage::GivenUp;
    changed_.wait(lock, [this] { return stage_ != Stage::Saving; });
    return stage_ == Stage::Done;
}

}  // namespace quillmoor
