// SPDX-License-Identifier: GPL-3.0-or-later
// A host for rules that run unseen (the command-line demo, benchmarks, long soaks):
// nothing is shown or played, and a pause of the win display ends at the next message
// processing instead of after half a second.
#pragma once

#include "GameRules.h"

namespace quillmoor {

class QuietHost : public NullHost {
public:
    void Attach(GameRules &rules) { rules_ = &rules; }
    void ProcessMessages() override {
        if (delayOn_ && rules_) rules_->delayTimerTimer();
    }
    void EnableDelayTimer(bool on) override { delayOn_ = on; }

private:
    GameRules *rules_ = nullptr;
    bool delayOn_ = false;
};

}  // namespace quillmoor
