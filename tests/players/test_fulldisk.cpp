// SPDX-License-Identifier: GPL-3.0-or-later
// Saves onto a disk that fills up, and saves by another user than the file's owner.
// Both need root (a small tmpfs is mounted, files are given away); elsewhere they are
// skipped with a message.
#include "PlayerSettings.h"
#include "ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

using namespace quillmoor;

namespace {

QByteArray Get(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A tmpfs of 64 KiB of its own, unmounted at the end.
class FullDisk : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const QByteArray at = QFile::encodeName(dir.path());
        if (::mount("tmpfs", at.constData(), "tmpfs", 0, "size=64k,mode=0777") != 0)
            GTEST_SKIP() << "cannot mount a small tmpfs here (" << std::strerror(errno)
                         << "); the full-disk saves are not tried";
        mounted = true;
    }
    void TearDown() override {
        if (mounted) ::umount2(QFile::encodeName(dir.path()).constData(), MNT_DETACH);
    }
    // Fills the disk until at most `room` bytes are left.
    void FillUpTo(qint64 room) {
        QFile filler(dir.filePath("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(1024, 'x');
        struct statvfs fs {};
        while (::statvfs(QFile::encodeName(dir.path()).constData(), &fs) == 0 &&
               qint64(fs.f_bavail) * qint64(fs.f_frsize) > room &&
               filler.write(block) == block.size() && filler.flush()) {
        }
    }
    void Unfill() { ASSERT_TRUE(QFile::remove(dir.filePath("filler"))); }
    QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files); }

    QTemporaryDir dir;
    QString path = dir.filePath("Q.INI");
    bool mounted = false;
};

// A profile whose save is some 9 KB: far more than the disk has left.
Profile Big() {
    Profile p;
    for (int n = 1; n <= HistRows; ++n) p.HistGames[n] = p.HistWon[n] = p.HistLeft[n] = 1000000 + n;
    for (int n = 1; n <= SoundEvents; ++n) {
        p.SoundName[n] = QString(20, QChar(u'a' + n));
        p.SoundPath[n] = "/" + QString(78, QChar(u'a' + n)) + "/";
    }
    return p;
}

TEST_F(FullDisk, AShortSaveKeepsTheOldFileSaysSoAndTheNextSaveWritesEverything) {
    Profile small;
    small.HistGames[5] = small.HistWon[5] = 1;
    {
        ProfileFile file(path);
        SavePlayerSettings(file, "Ann", small, 10, 10);
    }
    const QByteArray old = Get(path);
    ASSERT_GT(old.size(), 100);
    FillUpTo(2048);

    ProfileFile file(path);
    try {
        SavePlayerSettings(file, "Ann", Big(), 20, 20);
        ADD_FAILURE() << "the save reported success on a full disk";
    } catch (const ProfileError &e) {
        EXPECT_EQ(e.Message(), "Unable to write to " + path);
    }
    EXPECT_EQ(Get(path), old) << "the old complete file stays";
    EXPECT_EQ(Files().size(), 2) << "no temporary file left: " << Files().join(" ").toStdString();
    Profile read;
    LoadPlayerSettings(file, "Ann", true, read);
    EXPECT_EQ(read, small) << "reads after the failure see the file as it is";

    Unfill();
    SavePlayerSettings(file, "Ann", Big(), 20, 20);
    ProfileFile again(path);
    LoadPlayerSettings(again, "Ann", true, read);
    EXPECT_EQ(read, Big());
    EXPECT_EQ(again.ReadInteger("Ann", "Top", 0), 20);
}

TEST_F(FullDisk, AFileTooBigForTheDiskIsNeverLeftHalfWritten) {
    // 60 players, then a disk too full for the whole file but not for most of it.
    {
        ProfileFile file(path);
        file.Update([&] {
            for (int i = 0; i < 60; ++i) SavePlayerSettings(file, QString("P%1").arg(i), Profile{}, i, i);
        });
    }
    const QByteArray old = Get(path);
    FillUpTo(old.size() / 2);
    ProfileFile file(path);
    EXPECT_THROW(file.WriteInteger("P3", "Level", 1), ProfileError);
    EXPECT_EQ(Get(path), old);
    EXPECT_EQ(file.ReadInteger("P59", "Top", -1), 59);
}

TEST(FileOwner, ASaveByRootLeavesTheFileToItsOwner) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file away; not tried";
    QTemporaryDir dir;
    const QString path = dir.filePath("Q.INI");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[S]\r\nk=1\r\n");
    }
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(::chown(name.constData(), 4321, 8765), 0);
    ASSERT_EQ(::chmod(name.constData(), 0640), 0);
    ProfileFile file(path);
    file.WriteString("S", "k", "2");
    struct stat st {};
    ASSERT_EQ(::stat(name.constData(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 8765u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(Get(path), "[S]\r\nk=2\r\n");
}

}  // namespace
