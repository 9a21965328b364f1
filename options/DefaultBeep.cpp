// SPDX-License-Identifier: GPL-3.0-or-later
// The default sound, played when a wave file exists but cannot be played: a short beep
// of our own, computed once.
#include "WaveSource.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace quillmoor {

namespace {

constexpr int BeepRate = 22050;
constexpr double BeepHz = 880.0;
constexpr double BeepSeconds = 0.15;
constexpr double FadeSeconds = 0.01;  // soft edges, so the beep does not click
constexpr double Level = 0.35;

const std::vector<short> &BeepSamples() {
    static const std::vector<short> samples = [] {
        const int count = int(BeepRate * BeepSeconds);
        const int fade = int(BeepRate * FadeSeconds);
        std::vector<short> s(std::size_t(count), 0);
        for (int i = 0; i < count; ++i) {
            const double edge = std::min({1.0, double(i) / fade, double(count - 1 - i) / fade});
            const double v = std::sin(2.0 * std::numbers::pi * BeepHz * i / BeepRate);
            s[std::size_t(i)] = short(std::lround(32767.0 * Level * edge * v));
        }
        return s;
    }();
    return samples;
}

class Beep final : public WaveSource {
public:
    int Channels() const override { return 1; }
    int Rate() const override { return BeepRate; }
    SampleFormat Format() const override { return SampleFormat::S16; }
    void UseS16() override {}
    long ReadFrames(void *buffer, long frames) override {
        const std::vector<short> &s = BeepSamples();
        const long n = std::min(frames, long(s.size() - pos));
        std::memcpy(buffer, s.data() + pos, std::size_t(n) * sizeof(short));
        pos += std::size_t(n);
        return n;
    }

private:
    std::size_t pos = 0;
};

}  // namespace

std::unique_ptr<WaveSource> DefaultBeep() {
    return std::make_unique<Beep>();
}

}  // namespace quillmoor
