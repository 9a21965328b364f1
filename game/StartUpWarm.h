// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up work that needs no window and can run beside the toolkit's own start: reading
// fontconfig's configuration and font cache and looking up the forms' font families,
// which the first text measurement would otherwise wait for, and counting the
// wave-output devices. Each runs on a thread of its
// own (or, should no thread be had, at the moment its result is asked for).
#pragma once

#include <future>

namespace quillmoor {

class TStartUpWarmer {
public:
    TStartUpWarmer();
    TStartUpWarmer(const TStartUpWarmer &) = delete;
    TStartUpWarmer &operator=(const TStartUpWarmer &) = delete;
    ~TStartUpWarmer();   // waits for whatever is still running

    // Returns once fontconfig is ready; call before the first text is measured.
    void AwaitFonts();
    // The number of wave-output devices, as WaveOutDevices() counts them.
    int WaveOutDevices();

private:
    std::shared_future<void> fonts_;
    std::shared_future<int> devices_;
};

}  // namespace quillmoor
