// SPDX-License-Identifier: GPL-3.0-or-later
// An ALSA device for tests that plays in real time without sound hardware: frames are
// "played" at the stream's rate by the clock, so draining takes as long as on a sound
// card. When closed it appends "<frames written> <frames played>" to the file named by
// its "log" setting: frames still unplayed at close mean the player did not drain.
// With "busy true" it refuses to open as a sound card in use by another program does.
#include <alsa/asoundlib.h>
#include <alsa/pcm_external.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Paced {
    snd_pcm_ioplug_t io{};
    std::string log;
    Clock::time_point start;
    bool running = false;
    snd_pcm_uframes_t written = 0;
    snd_pcm_uframes_t playedBeforeStart = 0;  // from earlier runs of the stream
};

Paced *Self(snd_pcm_ioplug_t *io) { return static_cast<Paced *>(io->private_data); }

snd_pcm_uframes_t Played(const Paced &p) {
    if (!p.running) return p.playedBeforeStart;
    const double seconds = std::chrono::duration<double>(Clock::now() - p.start).count();
    const auto byClock = p.playedBeforeStart + snd_pcm_uframes_t(seconds * p.io.rate);
    return std::min(byClock, p.written);
}

int Start(snd_pcm_ioplug_t *io) {
    Paced *p = Self(io);
    p->start = Clock::now();
    p->running = true;
    return 0;
}

int Stop(snd_pcm_ioplug_t *io) {
    Paced *p = Self(io);
    p->playedBeforeStart = Played(*p);
    p->running = false;
    return 0;
}

snd_pcm_sframes_t Pointer(snd_pcm_ioplug_t *io) {
    return snd_pcm_sframes_t(Played(*Self(io)) % io->buffer_size);
}

snd_pcm_sframes_t Transfer(snd_pcm_ioplug_t *io, const snd_pcm_channel_area_t *,
                           snd_pcm_uframes_t, snd_pcm_uframes_t size) {
    Self(io)->written += size;
    return snd_pcm_sframes_t(size);
}

int Prepare(snd_pcm_ioplug_t *io) {
    Paced *p = Self(io);
    p->running = false;
    p->written = p->playedBeforeStart = 0;
    return 0;
}

// Wakes the waiting player every 2 ms; there is always a reason to look again.
int PollRevents(snd_pcm_ioplug_t *io, struct pollfd *, unsigned int, unsigned short *revents) {
    std::uint64_t ticks = 0;
    if (::read(io->poll_fd, &ticks, sizeof ticks) < 0 && errno != EAGAIN) return -errno;
    *revents = POLLOUT;
    return 0;
}

int Close(snd_pcm_ioplug_t *io) {
    Paced *p = Self(io);
    if (FILE *f = std::fopen(p->log.c_str(), "a")) {
        std::fprintf(f, "%lu %lu\n", static_cast<unsigned long>(p->written),
                     static_cast<unsigned long>(Played(*p)));
        std::fclose(f);
    }
    ::close(io->poll_fd);
    delete p;
    return 0;
}

const snd_pcm_ioplug_callback_t Callbacks = [] {
    snd_pcm_ioplug_callback_t c{};
    c.start = Start;
    c.stop = Stop;
    c.pointer = Pointer;
    c.transfer = Transfer;
    c.prepare = Prepare;
    c.poll_revents = PollRevents;
    c.close = Close;
    return c;
}();

int SetLimits(snd_pcm_ioplug_t *io) {
    static const unsigned access[] = {SND_PCM_ACCESS_RW_INTERLEAVED};
    static const unsigned format[] = {SND_PCM_FORMAT_S16_LE};
    int err = snd_pcm_ioplug_set_param_list(io, SND_PCM_IOPLUG_HW_ACCESS, 1, access);
    if (err >= 0) err = snd_pcm_ioplug_set_param_list(io, SND_PCM_IOPLUG_HW_FORMAT, 1, format);
    if (err >= 0) err = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_CHANNELS, 1, 8);
    if (err >= 0) err = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_RATE, 1000, 192000);
    if (err >= 0)
        err = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_PERIOD_BYTES, 64, 65536);
    if (err >= 0)
        err = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_BUFFER_BYTES, 128, 1 << 20);
    if (err >= 0) err = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_PERIODS, 2, 1024);
    return err;
}

snd_config_t *Setting(snd_config_t *conf, const char *key) {
    snd_config_iterator_t i, next;
    snd_config_for_each(i, next, conf) {
        snd_config_t *n = snd_config_iterator_entry(i);
        const char *id = nullptr;
        if (snd_config_get_id(n, &id) >= 0 && std::strcmp(id, key) == 0) return n;
    }
    return nullptr;
}

std::string LogSetting(snd_config_t *conf) {
    const char *value = nullptr;
    snd_config_t *n = Setting(conf, "log");
    return n != nullptr && snd_config_get_string(n, &value) >= 0 ? value : "/dev/null";
}

bool BusySetting(snd_config_t *conf) {
    snd_config_t *n = Setting(conf, "busy");
    return n != nullptr && snd_config_get_bool(n) > 0;
}

}  // namespace

extern "C" SND_PCM_PLUGIN_DEFINE_FUNC(paced_test) {
    (void)root;
    if (stream != SND_PCM_STREAM_PLAYBACK) return -EINVAL;
    if (BusySetting(conf)) return -EBUSY;
    auto *p = new Paced;
    p->log = LogSetting(conf);
    p->io.version = SND_PCM_IOPLUG_VERSION;
    p->io.name = "Quillmoor paced test device";
    p->io.callback = &Callbacks;
    p->io.private_data = p;
    p->io.poll_fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    p->io.poll_events = POLLIN;
    const itimerspec every2ms{{0, 2000000}, {0, 2000000}};
    timerfd_settime(p->io.poll_fd, 0, &every2ms, nullptr);
    int err = snd_pcm_ioplug_create(&p->io, name, stream, mode);
    if (err < 0) {
        ::close(p->io.poll_fd);
        delete p;
        return err;
    }
    err = SetLimits(&p->io);
    if (err < 0) {
        snd_pcm_ioplug_delete(&p->io);
        return err;
    }
    *pcmp = p->io.pcm;
    return 0;
}

extern "C" {
SND_PCM_PLUGIN_SYMBOL(paced_test)
}
