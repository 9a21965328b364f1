// SPDX-License-Identifier: GPL-3.0-or-later
// Real playback through ALSA into a file device that the test configures itself.
#include "AlsaTestDevice.h"
#include "WaveOut.h"

#include <QDir>
#include <QFile>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillmoor {
namespace {

using test::AlsaTestDevice;
using test::Capture;
using test::WriteWave;

// Multiples of 256, so that 8-bit files hold them exactly; channels differ.
std::vector<short> Samples(int frames, int channels) {
    std::vector<short> s;
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) s.push_back(short(((i * 37 + c * 101) % 255 - 127) * 256));
    return s;
}

// A hang is a failure too: the process dies of SIGALRM long before ctest's own timeout.
class WaveOutTest : public ::testing::Test {
protected:
    void SetUp() override { alarm(30); }
    void TearDown() override { alarm(0); }
    QString Wave(const char *name) const { return QDir(device.Folder()).filePath(QString::fromUtf8(name)); }

    AlsaTestDevice device;
    AlsaWaveOut out;
};

struct FormatCase {
    const char *label;
    int subformat;
    int channels;
    int rate;
    int frames;
};
void PrintTo(const FormatCase &c, std::ostream *os) { *os << c.label; }

class WaveOutFormats : public WaveOutTest, public ::testing::WithParamInterface<FormatCase> {};

// Every frame of the file reaches the device, and all of it is there when the call returns.
TEST_P(WaveOutFormats, DeviceGetsTheFilesSamples) {
    const FormatCase &c = GetParam();
    const std::vector<short> samples = Samples(c.frames, c.channels);
    WriteWave(Wave("in.wav"), c.subformat, c.channels, c.rate, samples);
    int firstWrites = 0;
    out.SetFirstWriteHook([&] { ++firstWrites; });

    EXPECT_EQ(out.PlayWave(Wave("in.wav"), WaveFallback::DefaultSound), PlayResult::Played);

    const Capture got = device.ReadCapture();
    ASSERT_TRUE(got.exists);
    EXPECT_EQ(got.rate, c.rate);
    EXPECT_EQ(got.channels, c.channels);
    ASSERT_EQ(got.samples.size(), samples.size());
    EXPECT_TRUE(got.samples == samples);
    EXPECT_EQ(firstWrites, 1);
}

INSTANTIATE_TEST_SUITE_P(Formats, WaveOutFormats,
    ::testing::Values(FormatCase{"U8Mono", SF_FORMAT_PCM_U8, 1, 8000, 4000},
                      FormatCase{"U8Stereo", SF_FORMAT_PCM_U8, 2, 11025, 5000},
                      FormatCase{"S16Mono", SF_FORMAT_PCM_16, 1, 22050, 3000},
                      FormatCase{"S16Stereo", SF_FORMAT_PCM_16, 2, 44100, 10000},
                      FormatCase{"S24Stereo", SF_FORMAT_PCM_24, 2, 48000, 2500},
                      FormatCase{"S32Mono", SF_FORMAT_PCM_32, 1, 96000, 2000},
                      FormatCase{"FloatStereo", SF_FORMAT_FLOAT, 2, 32000, 2000}),
    [](const auto &param) { return std::string(param.param.label); });

// --- Bad input -------------------------------------------------------------------------

void WriteBytes(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray GoodWaveBytes(const QString &path) {
    WriteWave(path, SF_FORMAT_PCM_16, 1, 22050, Samples(2000, 1));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// Rewrites a little-endian 16-bit field of a good wave file's header.
void PatchedWave(const QString &path, int offset, quint16 value) {
    QByteArray bytes = GoodWaveBytes(path);
    bytes[offset] = char(value & 0xff);
    bytes[offset + 1] = char(value >> 8);
    WriteBytes(path, bytes);
}

struct BadCase {
    const char *label;
    void (*make)(const QString &path);
    PlayResult withFallback;
};
void PrintTo(const BadCase &c, std::ostream *os) { *os << c.label; }

const BadCase BadCases[] = {
    {"Missing", [](const QString &) {}, PlayResult::Nothing},
    {"ZeroBytes", [](const QString &p) { WriteBytes(p, {}); }, PlayResult::DefaultSound},
    {"Garbage", [](const QString &p) { WriteBytes(p, QByteArray(5000, '\x5a')); }, PlayResult::DefaultSound},
    {"RiffButNotWave",
     [](const QString &p) { WriteBytes(p, QByteArray("RIFF\x24\x00\x00\x00" "AVI LIST", 16) + QByteArray(64, 0)); },
     PlayResult::DefaultSound},
    {"HeaderOnly", [](const QString &p) { WriteBytes(p, GoodWaveBytes(p).left(44)); }, PlayResult::DefaultSound},
    {"CompressedFormatTag", [](const QString &p) { PatchedWave(p, 20, 0x55); }, PlayResult::DefaultSound},
    {"ZeroChannels", [](const QString &p) { PatchedWave(p, 22, 0); }, PlayResult::DefaultSound},
    {"HugeChannelCount", [](const QString &p) { PatchedWave(p, 22, 300); }, PlayResult::DefaultSound},
    {"NotAWaveContainer",
     [](const QString &p) {
         SF_INFO info{};
         info.samplerate = 8000;
         info.channels = 1;
         info.format = SF_FORMAT_AIFF | SF_FORMAT_PCM_16;
         SNDFILE *f = sf_open(QFile::encodeName(p).constData(), SFM_WRITE, &info);
         ASSERT_NE(f, nullptr);
         const std::vector<short> s = Samples(800, 1);
         sf_writef_short(f, s.data(), 800);
         sf_close(f);
     },
     PlayResult::DefaultSound},
    {"Directory", [](const QString &p) { ASSERT_TRUE(QDir().mkdir(p)); }, PlayResult::Nothing},
    {"Fifo", [](const QString &p) { ASSERT_EQ(mkfifo(QFile::encodeName(p).constData(), 0600), 0); },
     PlayResult::Nothing},
    {"EndlessDeviceNode", [](const QString &p) { ASSERT_TRUE(QFile::link("/dev/zero", p)); }, PlayResult::Nothing},
    {"NullDeviceNode", [](const QString &p) { ASSERT_TRUE(QFile::link("/dev/null", p)); }, PlayResult::Nothing},
    // A regular file whose every read fails, for root as well.
    {"ReadFails", [](const QString &p) { ASSERT_TRUE(QFile::link("/proc/self/mem", p)); }, PlayResult::DefaultSound},
};

class WaveOutBadInput : public WaveOutTest, public ::testing::WithParamInterface<BadCase> {};

// Never a crash or a hang: a file that exists but cannot be played gets the default beep,
// or silence when that is suppressed; anything but a regular file is not there at all.
TEST_P(WaveOutBadInput, DefaultSoundOrSilence) {
    const BadCase &c = GetParam();
    const QString path = Wave("bad.wav");
    c.make(path);

    EXPECT_EQ(out.PlayWave(path, WaveFallback::DefaultSound), c.withFallback);
    const Capture beep = device.ReadCapture();
    EXPECT_EQ(beep.exists, c.withFallback == PlayResult::DefaultSound);
    if (beep.exists) {
        EXPECT_GT(beep.samples.size(), 1000u);
    }

    device.ClearCapture();
    EXPECT_EQ(out.PlayWave(path, WaveFallback::Suppressed), PlayResult::Nothing);
    EXPECT_FALSE(device.ReadCapture().exists) << "the device was opened";
}

INSTANTIATE_TEST_SUITE_P(Files, WaveOutBadInput, ::testing::ValuesIn(BadCases),
                         [](const auto &param) { return std::string(param.param.label); });

TEST_F(WaveOutTest, UnreadableFileGetsTheDefaultSound) {
    const QString path = Wave("locked.wav");
    GoodWaveBytes(path);
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0), 0);
    if (access(QFile::encodeName(path).constData(), R_OK) == 0) GTEST_SKIP() << "running as root";
    EXPECT_EQ(out.PlayWave(path, WaveFallback::DefaultSound), PlayResult::DefaultSound);
    EXPECT_EQ(out.PlayWave(path, WaveFallback::Suppressed), PlayResult::Nothing);
}

// A file cut short plays what it holds, from the start.
TEST_F(WaveOutTest, TruncatedFilePlaysItsFirstFrames) {
    const QString path = Wave("cut.wav");
    const QByteArray whole = GoodWaveBytes(path);
    WriteBytes(path, whole.left(44 + 2 * 1200));

    EXPECT_EQ(out.PlayWave(path, WaveFallback::Suppressed), PlayResult::Played);
    const Capture got = device.ReadCapture();
    const std::vector<short> all = Samples(2000, 1);
    ASSERT_EQ(got.samples.size(), 1200u);
    EXPECT_TRUE(std::equal(got.samples.begin(), got.samples.end(), all.begin()));
}

TEST_F(WaveOutTest, SymbolicLinkToAWaveFilePlays) {
    GoodWaveBytes(Wave("real.wav"));
    ASSERT_TRUE(QFile::link(Wave("real.wav"), Wave("link.wav")));
    EXPECT_EQ(out.PlayWave(Wave("link.wav"), WaveFallback::Suppressed), PlayResult::Played);
    EXPECT_EQ(device.ReadCapture().samples, Samples(2000, 1));
}

TEST_F(WaveOutTest, DefaultDeviceCountsAsOne) { EXPECT_EQ(WaveOutDevices(), 1); }

// --- A device that plays in real time ------------------------------------------------

class PacedDeviceTest : public WaveOutTest {
protected:
    AlsaTestDevice paced{"paced.conf", QStringLiteral(QUILLMOOR_PACED_PLUGIN)};

    // "<frames written> <frames played>" of each playback, as the device logged it at close.
    std::vector<std::string> Log() const {
        std::vector<std::string> lines;
        QFile f(paced.LogFile());
        if (!f.open(QIODevice::ReadOnly)) return lines;
        for (const QByteArray &line : f.readAll().trimmed().split('\n'))
            lines.push_back(line.toStdString());
        return lines;
    }
};

// The call returns only once the device has played the last frame: it drains before
// closing, so the playback takes as long as the sound.
TEST_F(PacedDeviceTest, ReturnsWhenTheLastFrameHasPlayed) {
    const QString path = QDir(paced.Folder()).filePath("long.wav");
    WriteWave(path, SF_FORMAT_PCM_16, 2, 22050, Samples(6615, 2));  // 0.3 s
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(out.PlayWave(path, WaveFallback::DefaultSound), PlayResult::Played);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(Log(), std::vector<std::string>{"6615 6615"});
    EXPECT_GE(elapsed, std::chrono::milliseconds(290));
}

TEST_F(PacedDeviceTest, DefaultSoundIsPlayedToTheEndToo) {
    const QString path = QDir(paced.Folder()).filePath("bad.wav");
    WriteBytes(path, QByteArray(3000, 'x'));
    EXPECT_EQ(out.PlayWave(path, WaveFallback::DefaultSound), PlayResult::DefaultSound);
    const std::vector<std::string> log = Log();
    ASSERT_EQ(log.size(), 1u);
    const QList<QByteArray> counts = QByteArray::fromStdString(log[0]).split(' ');
    ASSERT_EQ(counts.size(), 2);
    EXPECT_GT(counts[0].toInt(), 1000);
    EXPECT_EQ(counts[0].toStdString(), counts[1].toStdString()) << "frames unplayed at close";
}

// The end of the program cuts a long sound short: a stop (from a signal handler, here
// another thread) or a deadline ends the playback at once, what the device held dropped,
// and a stop keeps later sounds from starting until sounds are allowed again.
TEST_F(PacedDeviceTest, AStopOrADeadlineEndsA30SecondSoundAtOnce) {
    const QString path = QDir(paced.Folder()).filePath("long.wav");
    constexpr int Rate = 8000;
    WriteWave(path, SF_FORMAT_PCM_16, 1, Rate, Samples(30 * Rate, 1));
    for (const bool byDeadline : {false, true}) {
        SCOPED_TRACE(byDeadline ? "deadline" : "stop");
        QFile::remove(paced.LogFile());
        const auto start = std::chrono::steady_clock::now();
        std::thread stopper;
        if (byDeadline) {
            CutSoundsAt(start + std::chrono::milliseconds(300));
        } else {
            stopper = std::thread([] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                StopSounds();
            });
        }
        EXPECT_EQ(out.PlayWave(path, WaveFallback::DefaultSound), PlayResult::Played);
        const auto took = std::chrono::steady_clock::now() - start;
        if (stopper.joinable()) stopper.join();
        const std::vector<std::string> log = Log();
        ASSERT_EQ(log.size(), 1u);
        const QList<QByteArray> counts = QByteArray::fromStdString(log[0]).split(' ');
        ASSERT_EQ(counts.size(), 2);
        EXPECT_LT(counts[1].toInt(), 5 * Rate) << "frames played before the stop";
        EXPECT_LT(counts[1].toInt(), counts[0].toInt()) << "the device's frames were dropped";
        EXPECT_LT(took, std::chrono::seconds(10));
        EXPECT_EQ(out.PlayWave(path, WaveFallback::DefaultSound), PlayResult::Nothing)
            << "a sound after the end started";
        AllowSounds();
    }
}

// A sound card in use by another program is still a device; playing on it is skipped,
// without waiting for it to become free.
TEST(BusyDeviceTest, CountsButPlaysNothing) {
    alarm(30);
    AlsaTestDevice busy{"busy.conf", QStringLiteral(QUILLMOOR_PACED_PLUGIN)};
    const QString path = QDir(busy.Folder()).filePath("good.wav");
    GoodWaveBytes(path);
    EXPECT_EQ(WaveOutDevices(), 1);
    EXPECT_EQ(AlsaWaveOut().PlayWave(path, WaveFallback::DefaultSound), PlayResult::Nothing);
    alarm(0);
}

// --- A machine without sound output ----------------------------------------------------

class NoDeviceTest : public ::testing::Test {
protected:
    AlsaTestDevice device{"nodevice.conf"};
    AlsaWaveOut out;
};

TEST_F(NoDeviceTest, NoDevicesAndNothingPrinted) {
    ::testing::internal::CaptureStderr();
    const int devices = WaveOutDevices();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(devices, 0);
}

TEST_F(NoDeviceTest, PlaybackDoesNothingQuietly) {
    const QString good = QDir(device.Folder()).filePath("good.wav");
    const QString bad = QDir(device.Folder()).filePath("bad.wav");
    GoodWaveBytes(good);
    WriteBytes(bad, "not a wave");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(out.PlayWave(good, WaveFallback::DefaultSound), PlayResult::Nothing);
    EXPECT_EQ(out.PlayWave(bad, WaveFallback::DefaultSound), PlayResult::Nothing);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace quillmoor
