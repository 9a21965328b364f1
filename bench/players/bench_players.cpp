// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file of 1,000 players: a save against writing the whole file once, and a
// load. Targets: the save within 3x the whole-file write, the load within 5 ms.
#include "PlayerSettings.h"
#include "ProfileFile.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>

using namespace quillmoor;

namespace {

using Clock = std::chrono::steady_clock;

// Sums the milliseconds and calls that Timed measures. The three globals outlive the benchmark
// functions, which the library may call several times to settle on an iteration count, so main's
// means cover those trial runs too. With no calls the mean is 0 instead of a division by zero.
struct Timing {
    double total = 0;
    long count = 0;
    double Mean() const { return count ? total / double(count) : 0; }
};
Timing wholeWrite, save, load;

// A profile whose table colour and history depend on v, so that saves with different v write
// different content: v = 3 puts 5 in history row 2. Rows and sounds are numbered from 1.
Profile Full(int v) {
    Profile p;
    p.TableColor = v;
    for (int n = 1; n <= HistRows; ++n) p.HistGames[n] = p.HistWon[n] = p.HistLeft[n] = v + n;
    for (int n = 1; n <= SoundEvents; ++n) {
        p.SoundName[n] = QString("sound%1").arg(n);
        p.SoundPath[n] = "/usr/share/sounds/quillmoor/";
    }
    return p;
}

// The members initialise in declaration order, which matters here: path needs dir, and file needs
// path. The folder is deleted with the fixture.
struct Fixture {
    QTemporaryDir dir;
    QString path = dir.filePath("Q.INI");
    ProfileFile file{path};
    QByteArray bytes;

    Fixture() {
        file.Update([&] {
            for (int i = 1; i <= 1000; ++i)
                SavePlayerSettings(file, QString("Player %1").arg(i), Full(i), 10, 10);
        });
        // Read back only after Update has returned; these bytes are what the whole-file baseline
        // writes, so both sides of the ratio deal with the same players.
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        bytes = f.readAll();
    }
};

// Built at the first call and then shared. Each benchmark calls this before its loop, which keeps
// the 1,000 saves out of the timings.
Fixture &Data() {
    static Fixture fixture;
    return fixture;
}

template <typename F> void Timed(benchmark::State &state, Timing &timing, F &&body) {
    for (auto _ : state) {
        const auto start = Clock::now();
        body();
        timing.total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        ++timing.count;
    }
}

void BM_WriteWholeFileOnce(benchmark::State &state) {
    Fixture &d = Data();
    // A file of its own, because commit replaces its target and the shared settings file must stay
    // as it is.
    const QString other = d.dir.filePath("copy.INI");
    Timed(state, wholeWrite, [&] {
        QSaveFile f(other);
        f.open(QIODevice::WriteOnly);
        f.write(d.bytes);
        f.commit();
    });
    state.counters["bytes"] = double(d.bytes.size());
}

void BM_SavePlayerSettings(benchmark::State &state) {
    Fixture &d = Data();
    int v = 0;
    Timed(state, save, [&] {
        // A new value every time, so no save repeats the content of the one before it.
        ++v;
        SavePlayerSettings(d.file, "Player 500", Full(v), v, v);
    });
}

void BM_LoadPlayerSettings(benchmark::State &state) {
    Fixture &d = Data();
    Profile p;
    // Reads through the same ProfileFile object that did the saves, whereas the first-read
    // benchmark below constructs a new one in each iteration.
    Timed(state, load, [&] {
        LoadPlayerSettings(d.file, "Player 500", true, p);
        benchmark::DoNotOptimize(p);
    });
}

void BM_LoadPlayerSettingsFirstRead(benchmark::State &state) {   // parse included
    Fixture &d = Data();
    Profile p;
    for (auto _ : state) {
        ProfileFile fresh(d.path);
        LoadPlayerSettings(fresh, "Player 500", true, p);
        benchmark::DoNotOptimize(p);
    }
}

BENCHMARK(BM_WriteWholeFileOnce)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_SavePlayerSettings)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_LoadPlayerSettings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPlayerSettingsFirstRead)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Mean against mean: a save of 6 ms over a write of 2.5 ms gives 2.40, within the target.
    const double ratio = save.Mean() / wholeWrite.Mean();
    std::printf("SavePlayerSettings on 1,000 players: %.3f ms; whole file written once: %.3f ms; "
                "ratio %.2f (target <= 3): %s\n",
                save.Mean(), wholeWrite.Mean(), ratio, ratio <= 3.0 ? "PASS" : "FAIL");
    std::printf("LoadPlayerSettings on 1,000 players: %.3f ms (target <= 5 ms): %s\n",
                load.Mean(), load.Mean() <= 5.0 ? "PASS" : "FAIL");
    return 0;
}
