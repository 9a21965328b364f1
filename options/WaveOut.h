// SPDX-License-Identifier: GPL-3.0-or-later
// Wave output: the device count taken once at start-up and synchronous playback of a
// wave file by name through ALSA, decoded with libsndfile.
#pragma once

#include <QString>
#include <chrono>
#include <functional>

namespace quillmoor {

// What happens when a file exists but cannot be played.
enum class WaveFallback {
    DefaultSound,  // play our short default beep instead (the game's sound events)
    Suppressed,    // stay silent (the Sound page's test playback)
};

// What a playback did; the game ignores it, tests read it.
enum class PlayResult {
    Played,        // the file's own frames went to the device and were drained
    DefaultSound,  // the file could not be played; the default beep went out instead
    Nothing,       // no regular file of that name, fallback suppressed, or no device
};

// The output the sound events play through; tests substitute a recording fake.
class WaveOutput {
public:
    virtual ~WaveOutput() = default;
    // Plays synchronously: returns only when the sound has finished.
    virtual PlayResult PlayWave(const QString &fileName, WaveFallback fallback) = 0;
};

// The number of wave-output devices: 1 when ALSA's "default" device opens for playback
// (or is merely busy), else 0. Probes each time; the window calls it once at start-up
// and keeps the answer in WavCapable. ALSA's own error printing is silenced.
int WaveOutDevices();

// The end of the program cuts sounds short. StopSounds stops the sound playing now at
// once (within one chunk of frames, the device's buffer dropped) and keeps every later
// one from starting until AllowSounds; it is safe to call from a signal handler.
// CutSoundsAt stops whatever plays at `deadline`. Both act on AlsaWaveOut.
void StopSounds() noexcept;
void CutSoundsAt(std::chrono::steady_clock::time_point deadline);
void AllowSounds();   // no stop, no deadline: a program's start

// Plays through ALSA's "default" device.
class AlsaWaveOut final : public WaveOutput {
public:
    PlayResult PlayWave(const QString &fileName, WaveFallback fallback) override;

    // Called once per playback, just before the first frames are handed to ALSA
    // (the latency benchmark times it). Empty by default.
    void SetFirstWriteHook(std::function<void()> hook) { firstWrite = std::move(hook); }

private:
    std::function<void()> firstWrite;
};

}  // namespace quillmoor
