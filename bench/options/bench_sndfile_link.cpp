// SPDX-License-Identifier: GPL-3.0-or-later
// What linking libsndfile (and the codec libraries it brings: FLAC, Vorbis, Opus, MPEG)
// would add to every start of the game, against opening it at the first playback: two
// programs that only start and end, linked like the game with and without it, started
// in turn many times. Target: at most 2 ms; the game opens libsndfile at run time.
#include <chrono>
#include <cstdio>
#include <algorithm>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

double StartMs(const char *program) {
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    char *argv[] = {const_cast<char *>(program), nullptr};
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s WITHOUT WITH\n", argv[0]);
        return 2;
    }
    constexpr int Starts = 500;
    std::vector<double> without, with;
    for (int i = 0; i < Starts; ++i) {   // in turn, so that the machine's load hits both alike
        without.push_back(StartMs(argv[1]));
        with.push_back(StartMs(argv[2]));
    }
    const double cost = Median(with) - Median(without);
    std::printf("%-34s %6.2f ms (start %.2f ms without, %.2f ms with; median of %d)  "
                "target <= 2.0 ms  %s\n",
                "libsndfile linked at start-up", cost, Median(without), Median(with), Starts,
                cost <= 2.0 ? "within: link it" : "over: opened at run time");
    return 0;
}
