// SPDX-License-Identifier: GPL-3.0-or-later
// A save killed at any moment leaves the old file or the new one, never a torn one.
#include "PlayerSettings.h"
#include "ProfileFile.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

[[noreturn]] void SaveForever(const QString &path, int from) {
    ProfileFile file(path);
    for (int v = from;; ++v) SavePlayerSettings(file, "Ann", Numbered(v), v, v);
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

ino_t Inode(const QString &path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

TEST(KillDuringSave, FileIsAlwaysOldOrNew) {
#if defined(__SANITIZE_ADDRESS__)
    const int rounds = 60;   // forks are slow under the sanitizers
#else
    const int rounds = 200;
#endif
    QTemporaryDir dir;
    const QString path = dir.filePath("Q.INI");
    {
        ProfileFile file(path);
        file.Update([&] {
            for (int s = 1; s <= 60; ++s)
                for (int k = 0; k < 20; ++k)
                    file.WriteInteger(QString("Filler %1").arg(s), k ? QString("K%1").arg(k) : "Key", s);
        });
        SavePlayerSettings(file, "Ann", Numbered(0), 0, 0);
    }
    QRandomGenerator rng(2026);
    int last = 0, changes = 0;
    for (int round = 0; round < rounds; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(path, last + 1);
        // Once the child has replaced the file, kill it at a random moment of what follows.
        const ino_t before = Inode(path);
        for (int wait = 0; wait < 5000 && Inode(path) == before; ++wait) ::usleep(1000);
        ::usleep(rng.bounded(0, 6000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        const int v = SavedValue(path);
        ASSERT_GE(v, last) << "round " << round << ": torn or older file";
        changes += v > last;
        last = v;
    }
    EXPECT_EQ(changes, rounds) << "the child saved in every round";
}

}  // namespace
