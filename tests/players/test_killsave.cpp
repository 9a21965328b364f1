// SPDX-License-Identifier: GPL-3.0-or-later
// A save killed at any moment leaves the old file or the new one, never a torn one.
#include "PlayerSettings.h"
#include "ProfileFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

using namespace quillmoor;

namespace {

// Every figure of save number `v` is v, so a mixed file shows at once.
Profile Numbered(int v) {
    Profile p;
    p.TableColor = p.StackColor = p.PlayColor = p.CardColor = v;
    p.DigitalBack = p.DigitalFore = v;
    for (int n = 1; n <= HistRows; ++n) p.HistGames[n] = p.HistWon[n] = p.HistLeft[n] = v + 1;
    for (int n = 1; n <= SoundEvents; ++n) {
        p.SoundName[n] = QString("s%1").arg(v);
        p.SoundPath[n] = QString("/p%1/").arg(v);
    }
    return p;
}

// Runs `save` in a child, which never comes back into the test: a child that threw
// would otherwise go on with its copy of the test, whose temporary folder it would remove
// on the way out, settings file and all. A refused save ends the child with status 1 and
// its message on the error output.
template <typename F> pid_t InChild(F save) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    try {
        save();
        ::_exit(0);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "the child's save failed: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "the child's save failed\n");
    }
    ::_exit(1);
}

void SaveForever(const QString &path, int from) {
    ProfileFile file(path);
    for (int v = from;; ++v) SavePlayerSettings(file, "Ann", Numbered(v), v, v);
}

// Save number 0 of Ann after 60 sections that no save touches.
void MakeFile(const QString &path) {
    ProfileFile file(path);
    file.Update([&] {
        for (int s = 1; s <= 60; ++s)
            for (int k = 0; k < 20; ++k)
                file.WriteInteger(QString("Filler %1").arg(s), k ? QString("K%1").arg(k) : "Key", s);
    });
    SavePlayerSettings(file, "Ann", Numbered(0), 0, 0);
}

// The value every key holds, or -1 when the keys disagree or the filler is damaged.
int SavedValue(const QString &path) {
    ProfileFile file(path);
    Profile p;
    LoadPlayerSettings(file, "Ann", true, p);
    const int v = p.TableColor;
    if (!(p == Numbered(v)) || file.ReadInteger("Ann", "Top", -1) != v) return -1;
    for (int s = 1; s <= 60; ++s)
        if (file.ReadInteger(QString("Filler %1").arg(s), "Key", -1) != s) return -1;
    return v;
}

// Changes when the file is replaced and when it is written in place.
std::tuple<ino_t, time_t, long> Stamp(const QString &path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return {st.st_ino, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

TEST(KillDuringSave, FileIsAlwaysOldOrNew) {
#if defined(__SANITIZE_ADDRESS__)
    const int rounds = 60;   // forks are slow under the sanitizers
#else
    const int rounds = 200;
#endif
    QTemporaryDir dir;
    const QString path = dir.filePath("Q.INI");
    MakeFile(path);
    QRandomGenerator rng(2026);
    int last = 0, changes = 0;
    for (int round = 0; round < rounds; ++round) {
        const auto before = Stamp(path);
        const pid_t child = InChild([&] { SaveForever(path, last + 1); });
        ASSERT_GE(child, 0);
        // Once the child has replaced the file, kill it at a random moment of what follows.
        // A loaded machine may take seconds over a save's fsync.
        QElapsedTimer waited;
        waited.start();
        while (Stamp(path) == before && waited.elapsed() < 30000) ::usleep(1000);
        const bool saved = Stamp(path) != before;
        ::usleep(rng.bounded(0, 6000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the child ended by itself";
        ASSERT_TRUE(saved) << "round " << round << ": no save within 30 s";
        ASSERT_TRUE(QFile::exists(path)) << "round " << round << ": the file is missing";
        const int v = SavedValue(path);
        ASSERT_GE(v, last) << "round " << round << ": torn or older file";
        changes += v > last;
        last = v;
    }
    EXPECT_EQ(changes, rounds) << "the child saved in every round";
}

// Writers forked from one process start from the same state of any generator of their
// own. Each of these children is stopped inside its save's write, which leaves its
// temporary file; the next save must still find a name of its own, however many are left.
TEST(KillDuringSave, LeftoversOfKilledSavesNeverStopALaterSave) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Q.INI");
    MakeFile(path);
    const rlim_t cut = rlim_t(QFileInfo(path).size() / 2);
    for (int round = 1; round <= 150; ++round) {
        const pid_t child = InChild([&] {
            // Past the size limit the write raises SIGXFSZ, which ends the child at once.
            ::signal(SIGXFSZ, [](int) { ::_exit(2); });
            const struct rlimit limit {cut, cut};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            ProfileFile file(path);
            SavePlayerSettings(file, "Ann", Numbered(round), round, round);
        });
        ASSERT_GE(child, 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2)
            << "round " << round << ": the save was refused or not stopped, status " << status;
        ASSERT_EQ(SavedValue(path), 0) << "round " << round << ": a stopped save changed the file";
    }
    ProfileFile file(path);
    SavePlayerSettings(file, "Ann", Numbered(7), 7, 7);
    EXPECT_EQ(SavedValue(path), 7);
}

}  // namespace
