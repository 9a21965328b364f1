// SPDX-License-Identifier: GPL-3.0-or-later
// Latency from PlaySoundEvent to the first frames handed to ALSA, for a short 16-bit
// file; ALSA's "default" is the tests' file device, so no sound card is needed.
#include "AlsaTestDevice.h"
#include "SoundEvents.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <sndfile.h>
#include <vector>

namespace quillmoor {
namespace {

using Clock = std::chrono::steady_clock;
constexpr double TargetMs = 20.0;

std::vector<double> &Latencies() {
    static std::vector<double> all;
    return all;
}

void BM_PlaySoundEventToFirstFrame(benchmark::State &state) {
    test::AlsaTestDevice device;
    const int rate = 22050;
    std::vector<short> samples(std::size_t(rate / 10));  // 0.1 s
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = short((i * 97 % 2000) * 8 - 8000);
    test::WriteWave(device.Folder() + "/Draw.wav", SF_FORMAT_PCM_16, 1, rate, samples);

    Profile profile;
    profile.SoundOn = true;
    profile.SoundName[sndDrawCard] = "Draw";
    profile.SoundPath[sndDrawCard] = device.Folder() + "/";
    AlsaWaveOut out;
    Clock::time_point first;
    out.SetFirstWriteHook([&] { first = Clock::now(); });
    SoundEventPlayer player(profile, out, SoundHooks{[] {}, [](bool) {}});
    WaveOutDevices();  // the game asks once at start-up, which loads ALSA's configuration

    for (auto _ : state) {
        first = {};
        const Clock::time_point start = Clock::now();
        player.PlaySoundEvent(sndDrawCard);
        if (first == Clock::time_point{}) {
            state.SkipWithError("no frame reached ALSA");
            break;
        }
        const double ms = std::chrono::duration<double, std::milli>(first - start).count();
        state.SetIterationTime(ms / 1000.0);
        Latencies().push_back(ms);
    }
}
BENCHMARK(BM_PlaySoundEventToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

// Judged on the 99th percentile: one play in a hundred held up by the scheduler of a
// loaded machine says nothing about the program; the worst is printed beside it.
void Report() {
    std::vector<double> all = Latencies();
    if (all.empty()) {
        std::printf("PlaySoundEvent to first frame: no measurement (target < %.0f ms): FAIL\n",
                    TargetMs);
        return;
    }
    std::sort(all.begin(), all.end());
    const double median = all[all.size() / 2];
    const double p99 = all[std::min(all.size() - 1, all.size() * 99 / 100)];
    const double worst = all.back();
    std::printf("PlaySoundEvent to first frame handed to ALSA over %zu plays: median %.3f ms, "
                "99th percentile %.3f ms, worst %.3f ms (target: 99th percentile < %.0f ms): %s\n",
                all.size(), median, p99, worst, TargetMs, p99 < TargetMs ? "PASS" : "FAIL");
}

}  // namespace
}  // namespace quillmoor

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    quillmoor::Report();
    return 0;
}
