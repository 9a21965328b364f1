// SPDX-License-Identifier: GPL-3.0-or-later
// Two copies of the game on one settings file: a save keeps what the other copy wrote
// since this one read the file, and history counters that both changed add up.
#include "PlayerSettings.h"
#include "ProfileFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quillmoor;

namespace {

class TwoCopies : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Q.INI"));

    void SetUp() override {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Settings]\r\nPrevious0=Rowan\r\n\r\n"
                "[Rowan]\r\nCard Back=3\r\nHGame1=4\r\nHWon1=0\r\nHLeft1=120\r\n\r\n"
                "[Ann]\r\nCard Back=5\r\n\r\n"
                "[Bob]\r\nCard Back=5\r\n");
    }
    int Saved(const char *section, const char *key) const {
        return ProfileFile(path).ReadInteger(section, key, -1);
    }
};

// One copy of the game: its own view of the file and the player it loaded.
struct Copy {
    Copy(const QString &path, const QString &player) : file(path), name(player) {
        LoadPlayerSettings(file, name, true, profile);
    }
    void Save() { SavePlayerSettings(file, name, profile, 10, 10); }
    ProfileFile file;
    QString name;
    Profile profile;
};

// Copy B was started before A and left idle; A wins a game, changes the card back and
// exits; B exits after it.
TEST_F(TwoCopies, AnIdleCopyEndingLastKeepsTheOthersWinAndCardBack) {
    Copy a(path, "Rowan"), b(path, "Rowan");
    a.profile.CardBack = 2;
    a.profile.HistGames[1] = 5;
    a.profile.HistWon[1] = 1;
    a.Save();
    b.Save();
    EXPECT_EQ(Saved("Rowan", "HGame1"), 5);
    EXPECT_EQ(Saved("Rowan", "HWon1"), 1);
    EXPECT_EQ(Saved("Rowan", "Card Back"), 2);
}

// Both copies played: each one's games are counted, in either order of the saves, in
// rows the file had and in rows it did not.
TEST_F(TwoCopies, HistoryCountersThatBothChangedAddUp) {
    for (const bool aFirst : {true, false}) {
        SetUp();
        Copy a(path, "Rowan"), b(path, "Rowan");
        a.profile.HistGames[1] = 5;   // a win
        a.profile.HistWon[1] = 1;
        b.profile.HistGames[1] = 6;   // two losses with 30 and 12 cards left
        b.profile.HistLeft[1] = 162;
        a.profile.HistGames[20] = 1;  // a row neither had
        a.profile.HistLeft[20] = 7;
        b.profile.HistGames[20] = 1;
        b.profile.HistWon[20] = 1;
        b.profile.CardBack = 9;
        if (aFirst) a.Save(), b.Save();
        else b.Save(), a.Save();
        SCOPED_TRACE(aFirst ? "A saved first" : "B saved first");
        EXPECT_EQ(Saved("Rowan", "HGame1"), 7);
        EXPECT_EQ(Saved("Rowan", "HWon1"), 1);
        EXPECT_EQ(Saved("Rowan", "HLeft1"), 162);
        EXPECT_EQ(Saved("Rowan", "HGame20"), 2);
        EXPECT_EQ(Saved("Rowan", "HWon20"), 1);
        EXPECT_EQ(Saved("Rowan", "HLeft20"), 7);
        EXPECT_EQ(Saved("Rowan", "Card Back"), 9);
    }
}

// A second save of the same copy adds only what changed since its first.
TEST_F(TwoCopies, ASecondSaveAddsOnlyWhatChangedSinceTheFirst) {
    Copy a(path, "Rowan"), b(path, "Rowan");
    a.profile.HistGames[1] = 5;
    a.Save();
    b.profile.HistGames[1] = 5;
    b.Save();
    a.profile.HistGames[1] = 6;
    a.Save();
    EXPECT_EQ(Saved("Rowan", "HGame1"), 7);
    b.Save();   // nothing new
    EXPECT_EQ(Saved("Rowan", "HGame1"), 7);
}

// Two copies for two players, ended at the same moment (as at a logout): both changes
// reach the file, round after round.
TEST_F(TwoCopies, TwoPlayersEndedTogetherBothKeepTheirChange) {
    constexpr int Rounds = 20;
    int lost = 0;
    for (int round = 1; round <= Rounds; ++round) {
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        pid_t children[2];
        for (int c = 0; c < 2; ++c) {
            children[c] = ::fork();
            ASSERT_GE(children[c], 0);
            if (children[c] != 0) continue;
            ::close(go[1]);
            int code = 1;
            try {
                Copy copy(path, c == 0 ? "Ann" : "Bob");
                copy.profile.CardBack = std::uint8_t(round % 12 + 1);
                char byte;
                (void)!::read(go[0], &byte, 1);   // both wait here, then save at once
                copy.Save();
                code = 0;
            } catch (...) {
            }
            ::_exit(code);
        }
        ::close(go[0]);
        ::close(go[1]);   // both start saving
        for (pid_t child : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        const int want = round % 12 + 1;
        lost += (Saved("Ann", "Card Back") != want) + (Saved("Bob", "Card Back") != want);
    }
    EXPECT_EQ(lost, 0) << "changes lost over " << Rounds << " rounds of two saves";
}

}  // namespace
