// SPDX-License-Identifier: GPL-3.0-or-later
// An ALSA configuration for this process, taken from tests/data/alsa/: "default" plays
// into a wave file in a temporary folder (filedevice.conf), plays in real time through
// the paced test device (paced.conf, given the plug-in's path), or does not exist
// (nodevice.conf).
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <vector>

namespace quillmoor::test {

// What reached the device: the file device's wave file, read back.
struct Capture {
    bool exists = false;
    int rate = 0;
    int channels = 0;
    std::vector<short> samples;  // interleaved
};

class AlsaTestDevice {
public:
    explicit AlsaTestDevice(const char *configName = "filedevice.conf",
                            const QString &plugin = {});
    ~AlsaTestDevice();
    AlsaTestDevice(const AlsaTestDevice &) = delete;
    AlsaTestDevice &operator=(const AlsaTestDevice &) = delete;

    QString Folder() const { return dir.path(); }
    QString OutputFile() const { return dir.filePath(QStringLiteral("device-out.wav")); }
    QString LogFile() const { return dir.filePath(QStringLiteral("device.log")); }
    Capture ReadCapture() const;
    void ClearCapture() const;

private:
    QTemporaryDir dir;
    QByteArray oldConfigPath;
};

// Writes a wave file of the given libsndfile subformat from 16-bit samples.
void WriteWave(const QString &fileName, int subformat, int channels, int rate,
               const std::vector<short> &samples);

}  // namespace quillmoor::test
