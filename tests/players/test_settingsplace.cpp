// SPDX-License-Identifier: GPL-3.0-or-later
// Where the settings file lives: beside the program when its folder takes files, else in
// the player's own folder (started from the defaults beside the program), else nowhere.
#include "ProfileFile.h"
#include "SettingsPlace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quillmoor;

namespace {

constexpr uid_t Nobody = 65534;

// Runs `check` as an ordinary user, since root writes into any folder whatever its
// permission bits say. Under root it runs in a child that has given up root.
template <typename F> void AsOrdinaryUser(F check) {
    if (::geteuid() != 0) return check();
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0) ::_exit(2);
        // A throw must not carry the child on into the rest of the tests.
        try {
            check();
        } catch (const std::exception &e) {
            std::fprintf(stderr, "the child threw: %s\n", e.what());
            ::_exit(3);
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

void Chmod(const QString &path, mode_t mode) {
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

void Put(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Files made by the test belong to the ordinary user who then uses them.
void GiveToPlayer(const QString &path) {
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), Nobody, Nobody), 0);
    }
}

QByteArray Get(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

class Environment {
public:
    Environment(const QByteArray &xdg, const QByteArray &home) {
        Set("XDG_CONFIG_HOME", xdg);
        Set("HOME", home);
    }
    ~Environment() {
        Set("XDG_CONFIG_HOME", xdg_);
        Set("HOME", home_);
    }

private:
    static void Set(const char *name, const QByteArray &value) {
        if (value.isNull()) qunsetenv(name);
        else qputenv(name, value);
    }
    QByteArray xdg_ = qgetenv("XDG_CONFIG_HOME"), home_ = qgetenv("HOME");
};

// A tree an ordinary user can walk: the program's folder "game" (with shipped defaults
// "game/quillmoor.INI"), and "home", both writable or not as the case says.
class SettingsPlaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        Chmod(dir.path(), 0777);
        QDir(dir.path()).mkpath("game");
        QDir(dir.path()).mkpath("home");
        Chmod(Home(), 0777);
        Put(Beside(), Defaults);
        Chmod(Beside(), 0644);
    }
    void TearDown() override {
        Chmod(Game(), 0755);
        Chmod(Home(), 0755);
    }
    QString Game() const { return dir.path() + "/game"; }
    QString Home() const { return dir.path() + "/home"; }
    QString Program() const { return Game() + "/quillmoor"; }
    QString Beside() const { return Game() + "/quillmoor.INI"; }
    QString Own() const { return Home() + "/.config/quillmoor/quillmoor.INI"; }

    const QByteArray Defaults = "[Settings]\r\nPrevious0=Admin\r\n";
    QTemporaryDir dir;
};

TEST_F(SettingsPlaceTest, AWritableProgramFolderKeepsTheFileBesideTheProgram) {
    Chmod(Game(), 0777);
    const Environment env(Home().toUtf8() + "/xdg", Home().toUtf8());
    AsOrdinaryUser([&] {
        const SettingsPlace place = ChooseSettingsPlace(Program());
        EXPECT_EQ(place.fileName, Beside());
        EXPECT_TRUE(place.writable);
        EXPECT_FALSE(QFileInfo::exists(Home() + "/xdg")) << "no folder made for nothing";
        EXPECT_EQ(QDir(Game()).entryList(QDir::Files | QDir::Hidden).size(), 1)
            << "the trial file is gone";
    });
}

// A packaged build never writes into its own folder, even one it could write (as root
// can): the player's own file, started from the defaults, and the folder left as it was.
TEST_F(SettingsPlaceTest, ABuildThatKeepsOutOfItsFolderUsesThePlayersOwnEvenWhereItCouldWrite) {
    Chmod(Game(), 0777);
    const Environment env(QByteArray(), Home().toUtf8());
    AsOrdinaryUser([&] {
        const SettingsPlace place = ChooseSettingsPlace(Program(), false);
        EXPECT_EQ(place.fileName, Own());
        EXPECT_TRUE(place.writable);
        EXPECT_EQ(place.tried, QStringList({Home() + "/.config/quillmoor"}));
        EXPECT_EQ(Get(Own()), Defaults);
    });
    EXPECT_EQ(QDir(Game()).entryList(QDir::Files | QDir::Hidden), QStringList({"quillmoor.INI"}));
    EXPECT_EQ(Get(Beside()), Defaults);
}

// Which per-user folder is used, and that its first file is a copy of the defaults.
struct UserFolderCase {
    const char *name;
    const char *xdg;   // relative to the temporary folder; nullptr: unset
    const char *file;  // where the settings file should be, relative to the same
};

class UserFolder : public SettingsPlaceTest,
                   public ::testing::WithParamInterface<UserFolderCase> {};

TEST_P(UserFolder, AnUnwritableProgramFolderSendsTheFileToThePlayersOwn) {
    const UserFolderCase c = GetParam();
    Chmod(Game(), 0555);
    const QByteArray root = dir.path().toUtf8() + "/";
    const Environment env(c.xdg ? (c.xdg[0] == '/' ? root + (c.xdg + 1) : QByteArray(c.xdg))
                                : QByteArray(),
                          Home().toUtf8());
    const QString expected = dir.path() + "/" + c.file;
    AsOrdinaryUser([&] {
        const SettingsPlace place = ChooseSettingsPlace(Program());
        EXPECT_EQ(place.fileName, expected);
        EXPECT_TRUE(place.writable);
        EXPECT_EQ(Get(expected), Defaults) << "started from the file beside the program";
        struct stat st {};
        ::stat(QFile::encodeName(QFileInfo(expected).path()).constData(), &st);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << "the folder is the player's alone";
        ProfileFile file(place.fileName);
        file.WriteString("Ann", "Level", "1");   // the atomic save works in that folder
        EXPECT_EQ(ProfileFile(expected).ReadString("Ann", "Level", ""), "1");
    });
}

INSTANTIATE_TEST_SUITE_P(
    Places, UserFolder,
    ::testing::Values(UserFolderCase{"xdg", "/xdg", "xdg/quillmoor/quillmoor.INI"},
                      UserFolderCase{"unset", nullptr, "home/.config/quillmoor/quillmoor.INI"},
                      UserFolderCase{"empty", "", "home/.config/quillmoor/quillmoor.INI"},
                      UserFolderCase{"relative", "xdg", "home/.config/quillmoor/quillmoor.INI"}),
    [](const auto &place) { return std::string(place.param.name); });

TEST_F(SettingsPlaceTest, APlayersOwnFileIsNeverOverwrittenByTheDefaults) {
    Put(Own(), "[Settings]\r\nPrevious0=Ann\r\n");
    GiveToPlayer(Home() + "/.config");
    GiveToPlayer(Home() + "/.config/quillmoor");
    GiveToPlayer(Own());
    Chmod(Game(), 0555);
    const Environment env(QByteArray(), Home().toUtf8());
    AsOrdinaryUser([&] {
        const SettingsPlace place = ChooseSettingsPlace(Program());
        EXPECT_EQ(place.fileName, Own());
        EXPECT_TRUE(place.writable);
        EXPECT_EQ(Get(Own()), "[Settings]\r\nPrevious0=Ann\r\n");
    });
}

TEST_F(SettingsPlaceTest, NothingWritableReadsWhatThereIsAndNamesEveryFolderTried) {
    Chmod(Game(), 0555);
    const Environment env(QByteArray(), Home().toUtf8());
    Chmod(Home(), 0555);
    AsOrdinaryUser([&] {
        const SettingsPlace place = ChooseSettingsPlace(Program());
        EXPECT_FALSE(place.writable);
        EXPECT_EQ(place.fileName, Beside()) << "the shipped defaults are still read";
        EXPECT_EQ(place.tried, QStringList({Game(), Home() + "/.config/quillmoor"}));
        const QString message = NothingKeptMessage(place.tried);
        EXPECT_TRUE(message.contains(Game()) && message.contains(Home() + "/.config/quillmoor"));
        EXPECT_TRUE(message.contains("will not be kept"));
    });
    // A player's file in a home that has become read-only is still the one read.
    Chmod(Home(), 0755);
    Put(Own(), "[Settings]\r\nPrevious0=Ann\r\n");
    Chmod(Home() + "/.config/quillmoor", 0555);
    AsOrdinaryUser([&] {
        const SettingsPlace place = ChooseSettingsPlace(Program());
        EXPECT_FALSE(place.writable);
        EXPECT_EQ(place.fileName, Own());
    });
    Chmod(Home() + "/.config/quillmoor", 0755);
}

TEST_F(SettingsPlaceTest, WithoutAnyHomeOnlyTheProgramFolderIsTried) {
    Chmod(Game(), 0555);
    const Environment env{QByteArray(), QByteArray()};
    AsOrdinaryUser([&] {
        const SettingsPlace place = ChooseSettingsPlace(Program());
        EXPECT_FALSE(place.writable);
        EXPECT_EQ(place.tried, QStringList({Game()}));
    });
}

// The trial is a real file creation, so it also fails where no permission bit tells
// (here even root cannot create a file below a plain file).
TEST_F(SettingsPlaceTest, TheTrialCreatesAFileInsteadOfReadingPermissionBits) {
    Put(dir.path() + "/plain", "x");
    EXPECT_FALSE(FolderTakesFiles(dir.path() + "/plain"));
    EXPECT_FALSE(FolderTakesFiles(dir.path() + "/plain/sub", true));
    EXPECT_TRUE(FolderTakesFiles(dir.path() + "/new/sub", true));
    EXPECT_TRUE(QFileInfo(dir.path() + "/new/sub").isDir());
}

TEST(ProfileInMemory, KeepsEveryChangeAndNeverTouchesTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Q.INI");
    Put(path, "[Settings]\r\nPrevious0=Ann\r\n");
    ProfileFile file(path);
    file.KeepInMemory();
    file.WriteString("Ann", "HGame1", "3");
    file.Update([&] {
        file.EraseSection("Settings");
        file.WriteString("Settings", "Previous0", "Bo");
    });
    Put(path, "[Settings]\r\nPrevious0=Changed on disk\r\n");
    EXPECT_EQ(file.ReadString("Settings", "Previous0", ""), "Bo");
    EXPECT_EQ(file.ReadInteger("Ann", "HGame1", 0), 3);
    EXPECT_EQ(Get(path), "[Settings]\r\nPrevious0=Changed on disk\r\n");
    // A file that could never be made (its folder is a plain file) plays in memory too.
    ProfileFile nowhere(path + "/Q.INI");
    EXPECT_THROW(nowhere.WriteString("A", "K", "1"), ProfileError);
    nowhere.KeepInMemory();
    EXPECT_NO_THROW(nowhere.WriteString("A", "K", "1"));
    EXPECT_EQ(nowhere.ReadString("A", "K", ""), "1");
}

}  // namespace
