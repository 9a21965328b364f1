// SPDX-License-Identifier: GPL-3.0-or-later
// Playback through ALSA's "default" device, which on a desktop is a plug chain (or a
// sound server) that converts format, rate and channels as the hardware needs.
#include "WaveOut.h"

#include "WaveSource.h"

#include <alsa/asoundlib.h>
#include <cerrno>
#include <mutex>
#include <vector>

namespace quillmoor {

namespace {

const char *const Device = "default";
constexpr unsigned BufferMicroseconds = 200000;
constexpr long ChunkFrames = 1024;
constexpr int MaxRecoveries = 16;  // a device that keeps failing is given up on

void QuietAlsa(const char *, int, const char *, int, const char *, ...) {}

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

// Writes all `frames` frames; false when the device fails for good.
bool WriteAll(snd_pcm_t *pcm, const char *data, long frames, long frameBytes) {
    int recoveries = 0;
    while (frames > 0) {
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
        if (!WriteAll(pcm, buffer.data(), frames, frameBytes)) return true;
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
