// SPDX-License-Identifier: GPL-3.0-or-later
// Playback through ALSA's "default" device, which on a desktop is a plug chain (or a
// sound server) that converts format, rate and channels as the hardware needs.
#include "WaveOut.h"

#include "WaveSource.h"

#include <alsa/asoundlib.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <mutex>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <vector>

namespace quillmoor {

namespace {

const char *const Device = "default";
constexpr unsigned BufferMicroseconds = 200000;
constexpr long ChunkFrames = 1024;
constexpr int MaxRecoveries = 16;  // a device that keeps failing is given up on

void QuietAlsa(const char *, int, const char *, int, const char *, ...) {}

using Clock = std::chrono::steady_clock;

// What ends a sound early. The flag and the wake-up are lock-free, as a signal handler
// needs; the deadline is nanoseconds of the steady clock, 0 for none.
std::atomic<bool> stopped{false};
std::atomic<std::int64_t> cutAt{0};
const int wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<std::int64_t>::is_always_lock_free);

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

bool Cut() {
    const std::int64_t at = cutAt.load();
    return stopped.load() || (at != 0 && Now() >= at);
}

// Waits up to `ms` milliseconds, less when the deadline comes first; false when the
// sound is to stop.
bool WaitUnlessCut(long ms) {
    if (const std::int64_t at = cutAt.load(); at != 0)
        ms = std::min(ms, long((at - Now()) / 1000000) + 1);
    pollfd wake{wakeFd, POLLIN, 0};
    if (ms > 0 && ::poll(&wake, 1, int(ms)) > 0) {
        std::uint64_t count = 0;   // taken, or every later wait would return at once
        (void)!::read(wakeFd, &count, sizeof count);
    }
    return !Cut();
}

// ALSA prints its complaints (an unknown "default" on a machine without sound, for
// one) to stderr; the game shows nothing of that.
void SilenceAlsa() {
    static std::once_flag once;
    std::call_once(once, [] { snd_lib_error_set_handler(QuietAlsa); });
}

snd_pcm_format_t AlsaFormat(SampleFormat format) {
    switch (format) {
        case SampleFormat::S32: return SND_PCM_FORMAT_S32;
        case SampleFormat::Float: return SND_PCM_FORMAT_FLOAT;
        case SampleFormat::S16: break;
    }
    return SND_PCM_FORMAT_S16;
}

int SetParams(snd_pcm_t *pcm, const WaveSource &source) {
    return snd_pcm_set_params(pcm, AlsaFormat(source.Format()), SND_PCM_ACCESS_RW_INTERLEAVED,
                              unsigned(source.Channels()), unsigned(source.Rate()), 1,
                              BufferMicroseconds);
}

// Writes all `frames` frames; false when the device fails for good or the sound is cut.
bool WriteAll(snd_pcm_t *pcm, const char *data, long frames, long frameBytes) {
    int recoveries = 0;
    while (frames > 0) {
        if (Cut()) return false;
        const snd_pcm_sframes_t written = snd_pcm_writei(pcm, data, snd_pcm_uframes_t(frames));
        if (written <= 0) {  // 0 should not happen when blocking; never spin on it
            if (++recoveries > MaxRecoveries) return false;
            if (written < 0 && snd_pcm_recover(pcm, int(written), 1) < 0) return false;
            continue;
        }
        data += written * frameBytes;
        frames -= long(written);
    }
    return true;
}

// Waits until the device has played what it holds, waking at once for a stop; false
// when the sound was cut. A sound shorter than the device's buffer has not started yet.
bool WaitPlayed(snd_pcm_t *pcm, int rate) {
    if (snd_pcm_state(pcm) == SND_PCM_STATE_PREPARED) snd_pcm_start(pcm);
    snd_pcm_sframes_t delay = 0;
    const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(2);
    while (snd_pcm_delay(pcm, &delay) == 0 && delay > 0 && Clock::now() < giveUp)
        if (!WaitUnlessCut(long(delay) * 1000 / rate + 1)) return false;
    return true;
}

// Streams the source to the device and waits for the end; false when not a single
// frame could be read, so that nothing was heard.
bool Stream(snd_pcm_t *pcm, WaveSource &source, const std::function<void()> &firstWrite) {
    const long frameBytes = long(source.Channels()) * SampleBytes(source.Format());
    std::vector<char> buffer(std::size_t(ChunkFrames * frameBytes));
    bool first = true;
    for (;;) {
        const long frames = source.ReadFrames(buffer.data(), ChunkFrames);
        if (frames <= 0) break;
        if (first && firstWrite) firstWrite();
        first = false;
        if (!WriteAll(pcm, buffer.data(), frames, frameBytes)) {
            snd_pcm_drop(pcm);   // what the device holds is not heard either
            return true;
        }
    }
    if (!WaitPlayed(pcm, source.Rate())) {
        snd_pcm_drop(pcm);
        return true;
    }
    snd_pcm_drain(pcm);  // returns once the last frame has been played
    return !first;
}

enum class DeviceResult { Played, Refused, NoDevice };

DeviceResult PlayOnDevice(WaveSource &source, const std::function<void()> &firstWrite) {
    SilenceAlsa();
    snd_pcm_t *pcm = nullptr;
    // Opened without blocking: a busy device would otherwise hold the game until freed.
    if (snd_pcm_open(&pcm, Device, SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0)
        return DeviceResult::NoDevice;
    snd_pcm_nonblock(pcm, 0);
    int err = SetParams(pcm, source);
    if (err < 0 && source.Format() != SampleFormat::S16) {
        source.UseS16();
        err = SetParams(pcm, source);
    }
    if (err < 0) {
        snd_pcm_close(pcm);
        return DeviceResult::Refused;
    }
    const bool played = Stream(pcm, source, firstWrite);
    snd_pcm_close(pcm);
    return played ? DeviceResult::Played : DeviceResult::Refused;
}

}  // namespace

void StopSounds() noexcept {
    stopped.store(true);
    const std::uint64_t one = 1;
    (void)!::write(wakeFd, &one, sizeof one);
}

void CutSoundsAt(Clock::time_point deadline) {
    cutAt.store(std::chrono::duration_cast<std::chrono::nanoseconds>(deadline.time_since_epoch())
                    .count());
    const std::uint64_t one = 1;
    (void)!::write(wakeFd, &one, sizeof one);
}

void AllowSounds() {
    stopped.store(false);
    cutAt.store(0);
    std::uint64_t count = 0;
    (void)!::read(wakeFd, &count, sizeof count);
}

int WaveOutDevices() {
    SilenceAlsa();
    snd_pcm_t *pcm = nullptr;
    const int err = snd_pcm_open(&pcm, Device, SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
    if (err == 0) {
        snd_pcm_close(pcm);
        return 1;
    }
    return err == -EBUSY ? 1 : 0;  // in use by another program still means it exists
}

PlayResult AlsaWaveOut::PlayWave(const QString &fileName, WaveFallback fallback) {
    if (Cut()) return PlayResult::Nothing;
    OpenStatus status = OpenStatus::NotAFile;
    std::unique_ptr<WaveSource> file = OpenWaveFile(fileName, status);
    if (status == OpenStatus::NotAFile) return PlayResult::Nothing;
    if (file) {
        switch (PlayOnDevice(*file, firstWrite)) {
            case DeviceResult::Played: return PlayResult::Played;
            case DeviceResult::NoDevice: return PlayResult::Nothing;
            case DeviceResult::Refused: break;
        }
    }
    if (fallback == WaveFallback::Suppressed) return PlayResult::Nothing;
    std::unique_ptr<WaveSource> beep = DefaultBeep();
    return PlayOnDevice(*beep, firstWrite) == DeviceResult::Played ? PlayResult::DefaultSound
                                                                   : PlayResult::Nothing;
}

}  // namespace quillmoor
