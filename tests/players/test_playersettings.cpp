// SPDX-License-Identifier: GPL-3.0-or-later
// A player's profile in the settings file: keys, defaults, order and cuts.
#include "PlayerSettings.h"
#include "ProfileFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quillmoor;

namespace {

// Checks how profiles travel between memory and an INI file on disk, by comparing whole profiles,
// single keys and raw bytes. Tests on this fixture work in a temporary folder, and what a save
// left behind is read back directly, through the same ProfileFile, or through a second one that
// stands for a restarted program. Separate tests cover the settings file's name and which player
// names are accepted. The members must stay in this order, since path is built from dir and file
// from path.
class SettingsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Q.INI"));
    ProfileFile file{path};

    // Replaces the whole file, even after `file` has been used, so the tests rely on the next load
    // seeing the new bytes. The QFile closes, and so flushes, as it goes out of scope.
    void Put(const QByteArray &bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A file that cannot be opened gives the same empty array as an empty one.
    QByteArray Get() const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static Profile Played() {
        Profile p;
        p.MinDrawPile = 25;
        p.CardBack = 3;
        p.Level = 1;
        p.TableColor = 255;
        p.StackColor = 65280;
        p.PlayColor = 1;
        p.CardColor = 2;
        p.DigitalBack = 3;
        p.DigitalFore = -4;
        p.ShowPlays = false;
        p.DrawTop = false;
        p.SoundOn = true;
        p.PeekAll = false;
        p.SoundName[1] = "shuffle";
        p.SoundPath[1] = "/usr/share/sounds/";
        p.SoundName[12] = QString::fromUtf8("f\xc3\xa9te");
        p.HistGames[7] = 3;
        p.HistWon[7] = 1;
        p.HistLeft[7] = 40;
        p.HistGames[33] = -2;   // an edited file may hold this
        p.HistLeft[33] = 5;
        return p;
    }
};

// Only what follows the last dot of the file name is replaced: game.tar.gz becomes game.tar.INI.
// The dot in the folder q.d does not count, and a name without a dot gets the extension added.
TEST(SettingsFileName, ReplacesTheExtensionOfTheProgramsFileName) {
    EXPECT_EQ(SettingsFileNameFor("/usr/games/quillmoor"), "/usr/games/quillmoor.INI");
    EXPECT_EQ(SettingsFileNameFor("/opt/q/quillmoor.bin"), "/opt/q/quillmoor.INI");
    EXPECT_EQ(SettingsFileNameFor("/opt/q.d/quillmoor"), "/opt/q.d/quillmoor.INI");
    EXPECT_EQ(SettingsFileNameFor("/opt/q/game.tar.gz"), "/opt/q/game.tar.INI");
}

TEST_F(SettingsTest, MissingPlayerLoadsEveryDefaultOverWhatWasInMemory) {
    // Starting from a played profile exposes a field the load leaves alone, which a fresh one
    // would hide.
    Profile p = Played();
    LoadPlayerSettings(file, "Nobody", true, p);
    EXPECT_EQ(p, Profile{});
    EXPECT_EQ(LoadPlayerWindowPos(file, "Nobody"), QPoint(10, 10));
}

TEST_F(SettingsTest, SaveAndLoadGiveTheSameProfile) {
    SavePlayerSettings(file, "Ann", Played(), 120, -30);
    Profile p;
    ProfileFile again(path);
    LoadPlayerSettings(again, "ANN", true, p);
    EXPECT_EQ(p, Played());
    // Saving takes top before left, while QPoint takes x before y, so 120, -30 comes back as (-30,
    // 120).
    EXPECT_EQ(LoadPlayerWindowPos(again, "ann"), QPoint(-30, 120));
}

TEST_F(SettingsTest, AFirstSaveListsTheKeysInTheirOrder) {
    SavePlayerSettings(file, "Ann", Played(), 1, 2);
    QStringList expected{"[Ann]", "Mininum=25", "Card Back=3", "Level=1", "Table Color=255",
                         "Stack Color=65280", "Play Color=1", "Card Color=2", "Digital Back=3",
                         "Digital Fore=-4", "Top=1", "Left=2", "Show Plays=0", "Draw Top=0",
                         "Sound=1", "Peek at All=0", "Sound1=shuffle",
                         "Paths1=/usr/share/sounds/"};
    // Sound pairs are written even when empty, but a history row appears only when its game count
    // is not 0. Row 33 is listed for its -2, with the HistWon nobody set written as 0.
    for (int n = 2; n <= 11; ++n) expected << QString("Sound%1=").arg(n) << QString("Paths%1=").arg(n);
    expected << QString::fromUtf8("Sound12=f\xc3\xa9te") << "Paths12="
             << "HGame7=3" << "HWon7=1" << "HLeft7=40" << "HGame33=-2" << "HWon33=0"
             << "HLeft33=5";
    EXPECT_EQ(Get(), (expected.join("\r\n") + "\r\n").toUtf8());
}

// A player who never chose a scale or winnable deals has no key (the first save above);
// a choice is the section's last key, in the order chosen, and going back to the
// automatic scale or to any deal writes it as 0.
TEST_F(SettingsTest, TheScaleAndWinnableKeysFollowEveryOtherOnceChosen) {
    Profile p = Played();
    p.Scale = 2;
    SavePlayerSettings(file, "Ann", p, 1, 2);
    EXPECT_TRUE(Get().endsWith("HLeft33=5\r\nScale=2\r\n"));
    p.Scale = 0;
    SavePlayerSettings(file, "Ann", p, 1, 2);
    EXPECT_TRUE(Get().endsWith("HLeft33=5\r\nScale=0\r\n"));
    // The Scale key is already in the section, so it keeps its place and the new key lands after
    // it.
    p.WinnableOnly = true;
    SavePlayerSettings(file, "Ann", p, 1, 2);
    EXPECT_TRUE(Get().endsWith("HLeft33=5\r\nScale=0\r\nWinnable Only=1\r\n"));
    Profile loaded;
    LoadPlayerSettings(file, "Ann", true, loaded);
    EXPECT_EQ(loaded, p);
    p.WinnableOnly = false;
    SavePlayerSettings(file, "Ann", p, 1, 2);
    EXPECT_TRUE(Get().endsWith("Scale=0\r\nWinnable Only=0\r\n"));
    LoadPlayerSettings(file, "Ann", true, loaded);
    EXPECT_EQ(loaded, p);

    // Chosen before any scale: the winnable key comes first, after the history.
    Put("[Bob]\r\n");
    Profile b;
    b.WinnableOnly = true;
    SavePlayerSettings(file, "Bob", b, 1, 2);
    EXPECT_TRUE(Get().endsWith("Paths12=\r\nWinnable Only=1\r\n"));
}

// Both 0x and $ mark hexadecimal, and text that is no number gives the default, here level 2.
// Mininum goes into a byte, so 300 becomes 300 - 256 = 44.
TEST_F(SettingsTest, ValuesAreReadLenientlyAndBytesKeepTheirLowBits) {
    Put("[Ann]\r\nCard Back=0x0A\r\nLevel=abc\r\nMininum=300\r\nTable Color=$FF\r\n"
        "Show Plays=0\r\nSound=1\r\n");
    Profile p;
    LoadPlayerSettings(file, "Ann", true, p);
    EXPECT_EQ(p.CardBack, 10);
    EXPECT_EQ(p.Level, 2);
    EXPECT_EQ(p.MinDrawPile, 44);
    EXPECT_EQ(p.TableColor, 255);
    EXPECT_FALSE(p.ShowPlays);
    EXPECT_TRUE(p.SoundOn);
}

TEST_F(SettingsTest, WithoutWaveOutputSoundLoadsOffAndSavesOff) {
    Put("[Ann]\r\nSound=1\r\n");
    Profile p;
    LoadPlayerSettings(file, "Ann", false, p);
    EXPECT_FALSE(p.SoundOn);
    SavePlayerSettings(file, "Ann", p, 10, 10);
    // The default of true makes a missing key fail here: the save must have replaced the stored 1
    // with an off value.
    EXPECT_FALSE(file.ReadBool("Ann", "Sound", true));
}

TEST_F(SettingsTest, SoundNamesAndPathsAreCutWithoutSplittingCharacters) {
    const QString name = QString::fromUtf8("\xc3\xa9").repeated(25);
    // Each repeat is two characters but three UTF-16 units, because the card needs a surrogate
    // pair. The 120 units expected below are therefore 40 repeats, or 80 characters, out of 45
    // repeats.
    const QString folder = QString::fromUtf8("/\xf0\x9f\x82\xa1").repeated(45);
    file.WriteString("Ann", "Sound3", name);
    file.WriteString("Ann", "Paths3", folder);
    Profile p;
    LoadPlayerSettings(file, "Ann", true, p);
    EXPECT_EQ(p.SoundName[3], name.left(20));
    EXPECT_EQ(p.SoundPath[3], folder.left(120));   // 40 slashes and 40 two-unit cards
    SavePlayerSettings(file, "Ann", p, 10, 10);
    EXPECT_EQ(file.ReadString("Ann", "Sound3", ""), name.left(20));
}

// A row counts as played when HGame is not 0, so -1 loads its won and left values. Row 7 with 0
// and row 9 with no HGame key keep zeros in memory.
TEST_F(SettingsTest, HistoryRowsAreReadOnlyWhenTheyHaveGames) {
    Put("[Ann]\r\nHGame7=0\r\nHWon7=3\r\nHGame8=-1\r\nHWon8=4\r\nHLeft8=9\r\n"
        "HWon9=5\r\n");
    Profile p;
    LoadPlayerSettings(file, "Ann", true, p);
    EXPECT_EQ(p.HistWon[7], 0);
    EXPECT_EQ(p.HistWon[9], 0);
    EXPECT_EQ(p.HistGames[8], -1);
    EXPECT_EQ(p.HistWon[8], 4);
    EXPECT_EQ(p.HistLeft[8], 9);
    SavePlayerSettings(file, "Ann", p, 10, 10);
    // Nothing is erased: rows without games keep their keys, and so do unknown keys.
    EXPECT_EQ(file.ReadString("Ann", "HWon7", ""), "3");
    EXPECT_EQ(file.ReadString("Ann", "HWon9", ""), "5");
    EXPECT_EQ(file.ReadString("Ann", "HLeft8", ""), "9");
}

TEST_F(SettingsTest, NamesDifferingInCaseShareOneSectionAndOthersAreUntouched) {
    Put("[Settings]\r\nPrevious0=bob\r\n[Cy]\r\nLevel=1\r\n");
    Profile p;
    p.Level = 1;
    SavePlayerSettings(file, "Bob", p, 10, 10);
    p.Level = 2;
    SavePlayerSettings(file, "BOB", p, 10, 10);
    EXPECT_EQ(file.ReadInteger("bob", "Level", 0), 2);
    // The new section goes at the end after a blank line, and keeps the spelling of the first save
    // although the second used BOB.
    EXPECT_TRUE(Get().startsWith("[Settings]\r\nPrevious0=bob\r\n[Cy]\r\nLevel=1\r\n\r\n[Bob]\r\n"));
    EXPECT_EQ(Get().count("[Bob]"), 1);
}

TEST_F(SettingsTest, ANameWithBlanksAroundItFindsItsProfileAgainAfterARestart) {
    const QString typed = QStringLiteral(" Ann ");
    SavePlayerSettings(file, typed, Played(), 1, 2);
    file.WriteString(SettingsSection, "Previous0", typed);
    ProfileFile next(path);
    const QString remembered = next.ReadString(SettingsSection, "Previous0", "");
    Profile p;
    LoadPlayerSettings(next, remembered, true, p);
    EXPECT_EQ(p, Played()) << "as " << remembered.toStdString();
    SavePlayerSettings(next, remembered, p, 1, 2);
    // A save writes this key once per section, so counting it counts the sections, however their
    // names are spelled.
    EXPECT_EQ(Get().count("Mininum="), 1) << "one section, not two";
}

TEST_F(SettingsTest, ARefusedSaveWritesNothingAndSaysWhere) {
    // The folder "gone" is never created, so the file cannot be made; loading from it still resets
    // the profile to defaults.
    ProfileFile refused(dir.filePath("gone/Q.INI"));
    EXPECT_THROW(SavePlayerSettings(refused, "Ann", Played(), 1, 1), ProfileError);
    Profile p = Played();
    LoadPlayerSettings(refused, "Ann", true, p);
    EXPECT_EQ(p, Profile{});
}

struct NameCase {
    const char *name;
    bool usable;
};

class PlayerNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(PlayerNames, OnlyNamesThatCannotHarmTheFile) {
    EXPECT_EQ(IsUsablePlayerName(QString::fromUtf8(GetParam().name)), GetParam().usable)
        << GetParam().name;
}

// The long s (U+017F) matches a plain s when case is folded, so that spelling also collides with
// the Settings section. Its literal is split because the e after \xbf would be read as another hex
// digit. Blanks around a name are accepted, but do not disguise the reserved one.
INSTANTIATE_TEST_SUITE_P(
    Names, PlayerNames,
    ::testing::Values(NameCase{"Rowan", true}, NameCase{" Rowan Ash ", true},
                      NameCase{"J\xc3\xb8rn = 1", true}, NameCase{"Settingsx", true},
                      NameCase{"", false}, NameCase{"Settings", false},
                      NameCase{"sETTINGS", false}, NameCase{" Settings ", false},
                      NameCase{"\xc5\xbf" "ettings", false}, NameCase{"a]b", false},
                      NameCase{"[Settings", false}, NameCase{"two\nlines", false},
                      NameCase{"cr\r", false}, NameCase{"tab\there", false},
                      NameCase{"   ", false}, NameCase{" ", false}));

// The longest name is the longest value read back, counted in characters.
TEST(PlayerNames, LongestNameIsTheLongestValueReadBack) {
    EXPECT_TRUE(IsUsablePlayerName(QString(1023, u'a')));
    EXPECT_FALSE(IsUsablePlayerName(QString(1024, u'a')));
    QString cards;
    // These 1023 cards take 2046 UTF-16 units and still pass, so a limit on QString::size() would
    // be wrong. One more letter makes 1024 characters.
    for (int i = 0; i < 1023; ++i) cards += QString::fromUtf8("\xf0\x9f\x82\xa1");
    EXPECT_TRUE(IsUsablePlayerName(cards));
    EXPECT_FALSE(IsUsablePlayerName(cards + "a"));
    const QString message = UnusableNameMessage(QString(5000, u'a'));
    EXPECT_LT(message.size(), 300) << "a long name is not shown whole";
    EXPECT_TRUE(message.contains("1,023"));
}

TEST(PlayerNames, BrokenSurrogatePairIsRefused) {
    // 0xD83C is the first half of a surrogate pair; followed by x it forms no character and has no
    // valid UTF-8 form.
    EXPECT_FALSE(IsUsablePlayerName(QString(QChar(0xD83C)) + "x"));
}

}  // namespace
