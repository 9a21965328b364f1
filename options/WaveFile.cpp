// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding a wave file with libsndfile, opened so that nothing but a regular file is
// ever read: a FIFO would block the open, a device node could stream forever.
// libsndfile (and the codec libraries it pulls in: FLAC, Vorbis, Opus, MPEG) is loaded
// on the first playback rather than at program start, which it would slow down.
#include "WaveSource.h"

#include <QFile>
#include <cerrno>
#include <dlfcn.h>
#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillmoor {

namespace {

// The few libsndfile functions we use, looked up once; all null when it cannot be loaded,
// and then every file counts as unplayable (the default beep still sounds).
struct Sndfile {
    decltype(&sf_open_fd) open_fd = nullptr;
    decltype(&sf_close) close = nullptr;
    decltype(&sf_readf_short) readf_short = nullptr;
    decltype(&sf_readf_int) readf_int = nullptr;
    decltype(&sf_readf_float) readf_float = nullptr;

    Sndfile() {
        void *lib = dlopen("libsndfile.so.1", RTLD_LAZY | RTLD_LOCAL);
        if (!lib) return;   // kept loaded until the program ends
        bind(lib, open_fd, "sf_open_fd");
        bind(lib, close, "sf_close");
        bind(lib, readf_short, "sf_readf_short");
        bind(lib, readf_int, "sf_readf_int");
        bind(lib, readf_float, "sf_readf_float");
        if (!open_fd || !close || !readf_short || !readf_int || !readf_float) open_fd = nullptr;
    }
    template <typename F> static void bind(void *lib, F &f, const char *name) {
        f = reinterpret_cast<F>(dlsym(lib, name));
    }
};

const Sndfile &Lib() {
    static const Sndfile lib;   // thread-safe, once
    return lib;
}

constexpr int MaxChannels = 8;
constexpr int MaxRate = 768000;

bool IsWaveContainer(int format) {
    const int major = format & SF_FORMAT_TYPEMASK;
    return major == SF_FORMAT_WAV || major == SF_FORMAT_WAVEX || major == SF_FORMAT_RF64;
}

SampleFormat NativeFormat(int format) {
    switch (format & SF_FORMAT_SUBMASK) {
        case SF_FORMAT_PCM_24:
        case SF_FORMAT_PCM_32: return SampleFormat::S32;
        case SF_FORMAT_FLOAT:
        case SF_FORMAT_DOUBLE: return SampleFormat::Float;
        default: return SampleFormat::S16;  // 8 and 16 bit, and the compressed kinds
    }
}

class WaveFile final : public WaveSource {
public:
    WaveFile(int fd_, SNDFILE *file_, const SF_INFO &info_)
        : fd(fd_), file(file_), info(info_), format(NativeFormat(info_.format)) {}
    ~WaveFile() override {
        Lib().close(file);
        ::close(fd);
    }
    WaveFile(const WaveFile &) = delete;
    WaveFile &operator=(const WaveFile &) = delete;

    int Channels() const override { return info.channels; }
    int Rate() const override { return info.samplerate; }
    SampleFormat Format() const override { return format; }
    void UseS16() override { format = SampleFormat::S16; }
    long ReadFrames(void *buffer, long frames) override {
        switch (format) {
            case SampleFormat::S32:
                return long(Lib().readf_int(file, static_cast<int *>(buffer), frames));
            case SampleFormat::Float:
                return long(Lib().readf_float(file, static_cast<float *>(buffer), frames));
            case SampleFormat::S16: break;
        }
        return long(Lib().readf_short(file, static_cast<short *>(buffer), frames));
    }

private:
    int fd;
    SNDFILE *file;
    SF_INFO info;
    SampleFormat format;
};

// Opens fileName read-only if, and only if, it is a regular file.
int OpenRegular(const QByteArray &path, OpenStatus &status) {
    struct stat st {};
    if (::stat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
        status = OpenStatus::NotAFile;
        return -1;
    }
    // O_NONBLOCK keeps the open from waiting should the name turn into a FIFO meanwhile.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        status = errno == ENOENT ? OpenStatus::NotAFile : OpenStatus::Unplayable;
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        status = OpenStatus::NotAFile;
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    status = OpenStatus::Ok;
    return fd;
}

bool Playable(const SF_INFO &info) {
    return IsWaveContainer(info.format) && info.channels >= 1 && info.channels <= MaxChannels &&
           info.samplerate >= 1 && info.samplerate <= MaxRate && info.frames > 0;
}

}  // namespace

std::unique_ptr<WaveSource> OpenWaveFile(const QString &fileName, OpenStatus &status) {
    const int fd = OpenRegular(QFile::encodeName(fileName), status);
    if (fd < 0) return nullptr;
    const Sndfile &lib = Lib();
    SF_INFO info{};
    SNDFILE *file = lib.open_fd ? lib.open_fd(fd, SFM_READ, &info, SF_FALSE) : nullptr;
    if (file == nullptr || !Playable(info)) {
        if (file != nullptr) lib.close(file);
        ::close(fd);
        status = OpenStatus::Unplayable;
        return nullptr;
    }
    return std::make_unique<WaveFile>(fd, file, info);
}

}  // namespace quillmoor
