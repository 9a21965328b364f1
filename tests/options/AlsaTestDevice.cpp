// SPDX-License-Identifier: GPL-3.0-or-later
#include "AlsaTestDevice.h"

#include <QFile>
#include <sndfile.h>
#include <stdexcept>

namespace quillmoor::test {

namespace {

// A file that cannot be opened throws, so a wrong configuration name stops the test at once and is
// not mistaken for an empty configuration.
QByteArray ReadAll(const QString &fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + fileName.toStdString());
    return file.readAll();
}

// WriteOnly empties a file that is already there. A write that takes fewer bytes than given counts
// as a failure too.
void WriteAll(const QString &fileName, const QByteArray &data) {
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        throw std::runtime_error("cannot write " + fileName.toStdString());
}

}  // namespace

// The old ALSA_CONFIG_PATH is saved first and the variable is set last, so a throw in between
// leaves the environment as it was, though no destructor runs then.
AlsaTestDevice::AlsaTestDevice(const char *configName, const QString &plugin)
    : oldConfigPath(qgetenv("ALSA_CONFIG_PATH")) {
    if (!dir.isValid()) throw std::runtime_error("no temporary folder");
    QByteArray config = ReadAll(QStringLiteral(QUILLMOOR_TEST_DATA "/alsa/") + configName);
    // Each placeholder is replaced wherever it occurs; a template without it stays as it is, so
    // the plug-in path may be empty for configurations that do not name it.
    config.replace("@OUTPUT@", QFile::encodeName(OutputFile()));
    config.replace("@LOG@", QFile::encodeName(LogFile()));
    config.replace("@PLUGIN@", QFile::encodeName(plugin));
    const QString configFile = dir.filePath(QStringLiteral("asound.conf"));
    WriteAll(configFile, config);
    // ALSA reads its configuration again when the list of files changes.
    qputenv("ALSA_CONFIG_PATH", QFile::encodeName(configFile));
}

// Devices may be nested if they go in reverse order: each puts back the value it found. An empty
// old value is treated as unset.
AlsaTestDevice::~AlsaTestDevice() {
    if (oldConfigPath.isEmpty())
        qunsetenv("ALSA_CONFIG_PATH");
    else
        qputenv("ALSA_CONFIG_PATH", oldConfigPath);
}

// When the wave file is missing or cannot be opened, the result has exists false and no samples.
Capture AlsaTestDevice::ReadCapture() const {
    Capture capture;
    SF_INFO info{};
    SNDFILE *file = sf_open(QFile::encodeName(OutputFile()).constData(), SFM_READ, &info);
    if (file == nullptr) return capture;
    capture.exists = true;
    capture.rate = info.samplerate;
    capture.channels = info.channels;
    // The buffer is sized by the header's frame count, then cut to the frames really read. Frames
    // times channels gives samples: 5000 stereo frames need 10000 shorts.
    capture.samples.resize(std::size_t(info.frames * info.channels));
    const sf_count_t got = sf_readf_short(file, capture.samples.data(), info.frames);
    capture.samples.resize(std::size_t(got * info.channels));
    sf_close(file);
    return capture;
}

void AlsaTestDevice::ClearCapture() const { QFile::remove(OutputFile()); }

void WriteWave(const QString &fileName, int subformat, int channels, int rate,
               const std::vector<short> &samples) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | subformat;
    SNDFILE *file = sf_open(QFile::encodeName(fileName).constData(), SFM_WRITE, &info);
    if (file == nullptr) throw std::runtime_error(sf_strerror(nullptr));
    // libsndfile counts frames here, so 13230 samples in 2 channels are 6615 frames. The channel
    // count must not be zero.
    const sf_count_t frames = sf_count_t(samples.size()) / channels;
    sf_count_t written = 0;
    if (subformat == SF_FORMAT_FLOAT) {
        // libsndfile stores shorts in a float file unscaled; wave files hold -1..1.
        std::vector<float> f(samples.begin(), samples.end());
        // -32768 becomes exactly -1, and -32512 becomes -0.9921875.
        for (float &v : f) v /= 32768.0f;
        written = sf_writef_float(file, f.data(), frames);
    } else {
        written = sf_writef_short(file, samples.data(), frames);
    }
    // The file is closed before the count is checked, so the throw does not leave it open.
    sf_close(file);
    if (written != frames) throw std::runtime_error("short write of " + fileName.toStdString());
}

}  // namespace quillmoor::test
