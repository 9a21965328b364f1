// SPDX-License-Identifier: GPL-3.0-or-later
// A program that starts and ends at once, linked with the libraries the game links; built
// twice, with and without libsndfile, for bench_sndfile_link. Each library is used, so that
// the linker keeps it even with --as-needed.
#include <QApplication>
#include <alsa/asoundlib.h>
#include <fontconfig/fontconfig.h>
#ifdef WITH_SNDFILE
#include <sndfile.h>
#endif

int main(int argc, char **argv) {
    if (argc < 99) return 0;   // never taken: only the start is measured
    QApplication app(argc, argv);
    int used = int(snd_asoundlib_version()[0]) + FcGetVersion();
#ifdef WITH_SNDFILE
    used += sf_version_string()[0];
#endif
    return used;
}
