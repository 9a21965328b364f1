// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartUpWarm.h"

#include "Fonts.h"
#include "WaveOut.h"

#include <system_error>

namespace quillmoor {

namespace {
// On a thread of its own when one can be started; otherwise run when first waited for.
template <class F>
auto Beside(F f) {
    try {
        return std::async(std::launch::async, f).share();
    } catch (const std::system_error &) {
        return std::async(std::launch::deferred, f).share();
    }
}
}  // namespace

// fontconfig loads its configuration once per process and keeps it; the toolkit's own
// FcInit then finds it done. Its initialisation is safe on any thread.
TStartUpWarmer::TStartUpWarmer()
    : fonts_(Beside([] { WarmFormFamilies(); })), devices_(Beside([] { return quillmoor::WaveOutDevices(); })) {}

TStartUpWarmer::~TStartUpWarmer() {
    fonts_.wait();
    devices_.wait();
}

void TStartUpWarmer::AwaitFonts() { fonts_.wait(); }

int TStartUpWarmer::WaveOutDevices() { return devices_.get(); }

}  // namespace quillmoor
