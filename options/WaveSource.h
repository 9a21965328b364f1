// SPDX-License-Identifier: GPL-3.0-or-later
// Frames on their way to the device: a decoded wave file or our own default beep.
#pragma once

#include <QString>
#include <memory>

namespace quillmoor {

enum class SampleFormat { S16, S32, Float };

inline int SampleBytes(SampleFormat format) {
    return format == SampleFormat::S16 ? 2 : 4;
}

class WaveSource {
public:
    virtual ~WaveSource() = default;
    virtual int Channels() const = 0;
    virtual int Rate() const = 0;
    virtual SampleFormat Format() const = 0;
    // Every source can deliver 16-bit samples; a device that refuses the native format
    // gets those.
    virtual void UseS16() = 0;
    // Reads up to `frames` interleaved frames in Format(); 0 at the end.
    virtual long ReadFrames(void *buffer, long frames) = 0;
};

enum class OpenStatus {
    Ok,
    NotAFile,    // missing, or not a regular file (directory, FIFO, device node)
    Unplayable,  // a regular file that cannot be read or decoded as a wave file
};

// Opens a wave file for decoding. A FIFO or device node is never opened for reading.
std::unique_ptr<WaveSource> OpenWaveFile(const QString &fileName, OpenStatus &status);

// The default sound: a short beep generated in code.
std::unique_ptr<WaveSource> DefaultBeep();

}  // namespace quillmoor
