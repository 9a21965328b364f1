// SPDX-License-Identifier: GPL-3.0-or-later
// The sound events' rules, with a recording output in place of ALSA.
#include "SoundEvents.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace quillmoor {
namespace {

using Log = std::vector<std::string>;

// Records every playback, with file names relative to the test folder.
class RecordingOutput final : public WaveOutput {
public:
    RecordingOutput(Log &log_, QString folder_) : log(log_), folder(std::move(folder_)) {}
    PlayResult PlayWave(const QString &fileName, WaveFallback fallback) override {
        QString name = fileName;
        // A name outside the test folder is logged whole, so a wrongly joined path shows up in the
        // comparison.
        if (name.startsWith(folder)) name = name.mid(folder.size());
        log.push_back("play " + name.toStdString() +
                      (fallback == WaveFallback::DefaultSound ? " default" : " suppressed"));
        // Runs in the middle of the playback, which lets a test look at state that exists only
        // while a sound plays.
        if (onPlay) onPlay();
        return PlayResult::Played;
    }
    std::function<void()> onPlay;

private:
    // The fixture's own log, shared with its hooks, so playbacks, message processing and hourglass
    // changes form one sequence whose order can be compared.
    Log &log;
    QString folder;
};

enum class Kind { File, Folder, Fifo, NullDevice };

struct Entry {
    const char *name;
    Kind kind = Kind::File;
};

class SoundEventsTest : public ::testing::Test {
protected:
    // A test that wants other hooks changes them before it builds its SoundEventPlayer.
    SoundEventsTest() {
        hooks.ProcessMessages = [this] { log.push_back("messages"); };
        hooks.Hourglass = [this](bool on) { log.push_back(on ? "hourglass on" : "hourglass off"); };
    }
    // Entries are made in the order given, so a folder must come before the files in it, as "sub"
    // before "sub/Ding.wav". A failed ASSERT leaves only this method; the test is marked failed
    // but runs on.
    void Make(const Entry &e) const {
        const QByteArray path = QFile::encodeName(dir.filePath(QString::fromUtf8(e.name)));
        switch (e.kind) {
        // Opening for writing is enough to create the file. It stays empty, since the recording
        // output never reads it.
        case Kind::File: ASSERT_TRUE(QFile(QString::fromUtf8(path)).open(QIODevice::WriteOnly)); break;
        case Kind::Folder: ASSERT_TRUE(QDir().mkdir(QString::fromUtf8(path))); break;
        case Kind::Fifo: ASSERT_EQ(mkfifo(path.constData(), 0600), 0); break;
        case Kind::NullDevice: ASSERT_TRUE(QFile::link("/dev/null", QString::fromUtf8(path))); break;
        }
    }
    // The slash at the end is needed because folder and name are joined as they stand.
    QString Folder() const { return dir.path() + "/"; }

    // The order of the members matters: output is built from log and from the path of dir, so both
    // must be declared before it.
    QTemporaryDir dir;
    Log log;
    SoundHooks hooks;
    Profile profile;
    RecordingOutput output{log, Folder()};
};

struct EventCase {
    const char *label;
    bool soundOn;
    int event;
    const char *name;  // event's SoundName; every other event has "Other", which exists
    const char *path;  // event's SoundPath, after the test folder
    std::vector<Entry> entries;
    Log expected;
};
void PrintTo(const EventCase &c, std::ostream *os) { *os << c.label; }

class PlaySoundEventCases : public SoundEventsTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(PlaySoundEventCases, FollowsTheRulesInOrder) {
    const EventCase &c = GetParam();
    // Every event but the tested one points to this file, so a player that picks the wrong slot
    // logs "play Other.wav" instead of passing unnoticed.
    Make({"Other.wav"});
    for (const Entry &e : c.entries) Make(e);
    profile.SoundOn = c.soundOn;
    // Slots count from 1. For the cases with event 0 or 13 no slot matches, so all of them get
    // "Other" and nothing names the Ding.wav that was made.
    for (int n = 1; n <= SoundEvents; ++n) {
        profile.SoundName[n] = n == c.event ? QString::fromUtf8(c.name) : "Other";
        profile.SoundPath[n] = Folder() + (n == c.event ? QString::fromUtf8(c.path) : QString());
    }
    SoundEventPlayer player(profile, output, hooks);

    player.PlaySoundEvent(std::uint8_t(c.event));
    // The whole log is compared, so an extra playback or an hourglass change fails the case as
    // well.
    EXPECT_EQ(log, c.expected);
}

// Expected when nothing plays: messages are processed even if sound is off, the name is empty or
// the event is out of range.
const Log Messages{"messages"};
Log Played(const char *name) { return {"messages", std::string("play ") + name + " default"}; }

// The extension matches in any case, the name only as written. An exact ".wav" wins even over
// ".WAV", which sorts before it; among the others byte order decides, so "Ding.WAV" beats
// "Ding.wAV" because 'W' (0x57) comes before 'w' (0x77), although it is made second. Something
// other than a regular file is passed over, and the search goes on to the next spelling. Labels
// become test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Events, PlaySoundEventCases, ::testing::Values(
    EventCase{"SoundOff", false, 3, "Ding", "", {{"Ding.wav"}}, Messages},
    EventCase{"EmptyNameWithPathSet", true, 3, "", "", {{".wav"}}, Messages},
    EventCase{"MissingFile", true, 5, "Ding", "", {}, Messages},
    EventCase{"ExactFile", true, 5, "Ding", "", {{"Ding.wav"}}, Played("Ding.wav")},
    EventCase{"FirstEvent", true, 1, "Ding", "", {{"Ding.wav"}}, Played("Ding.wav")},
    EventCase{"LastEvent", true, 12, "Ding", "", {{"Ding.wav"}}, Played("Ding.wav")},
    EventCase{"EventZero", true, 0, "Ding", "", {{"Ding.wav"}}, Messages},
    EventCase{"EventThirteen", true, 13, "Ding", "", {{"Ding.wav"}}, Messages},
    EventCase{"InSubfolder", true, 4, "Ding", "sub/", {{"sub", Kind::Folder}, {"sub/Ding.wav"}}, Played("sub/Ding.wav")},
    // Nothing is put between folder and name: the folder brings its own "/".
    EventCase{"NoSeparatorAdded", true, 4, "Ding", "sub", {{"sub", Kind::Folder}, {"subDing.wav"}}, Played("subDing.wav")},
    EventCase{"UpperCaseExtension", true, 7, "Ding", "", {{"Ding.WAV"}}, Played("Ding.WAV")},
    EventCase{"ExactCaseFirst", true, 7, "Ding", "", {{"Ding.WAV"}, {"Ding.wav"}, {"Ding.Wav"}}, Played("Ding.wav")},
    EventCase{"OtherCasesInByteOrder", true, 7, "Ding", "", {{"Ding.wAV"}, {"Ding.WAV"}}, Played("Ding.WAV")},
    EventCase{"NameCaseMatters", true, 7, "ding", "", {{"Ding.wav"}}, Messages},
    EventCase{"FolderNamedLikeTheFile", true, 2, "Ding", "", {{"Ding.wav", Kind::Folder}}, Messages},
    EventCase{"FolderThenFileInOtherCase", true, 2, "Ding", "", {{"Ding.wav", Kind::Folder}, {"Ding.WAV"}}, Played("Ding.WAV")},
    EventCase{"Fifo", true, 2, "Ding", "", {{"Ding.wav", Kind::Fifo}}, Messages},
    EventCase{"DeviceNode", true, 2, "Ding", "", {{"Ding.wav", Kind::NullDevice}}, Messages},
    EventCase{"LongerExtensionIsNotWave", true, 2, "Ding", "", {{"Ding.wave"}, {"Ding.wav.bak"}}, Messages}),
    [](const auto &param) { return std::string(param.param.label); });

// A drive root and a name are joined as they stand; 80 + 20 + 4 characters, nothing cut.
TEST(SoundFileName, JoinsFolderNameAndExtension) {
    EXPECT_EQ(SoundFileName("/", "Ding"), "/Ding.wav");
    const QString longName = SoundFileName(QString(79, 'p') + "/", QString(20, 'n'));
    EXPECT_EQ(longName.size(), 104);
    EXPECT_TRUE(longName.endsWith(QString(20, 'n') + ".wav"));
}

// Each event plays its own file, one after the other, messages processed before each.
TEST_F(SoundEventsTest, EventsPlayInCallOrder) {
    Make({"Play.wav"});
    Make({"Fill.wav"});
    profile.SoundOn = true;
    profile.SoundName[sndPlayCard] = "Play";
    profile.SoundName[sndFillStack] = "Fill";
    profile.SoundPath[sndPlayCard] = profile.SoundPath[sndFillStack] = Folder();
    SoundEventPlayer player(profile, output, hooks);

    player.PlaySoundEvent(sndPlayCard);
    player.PlaySoundEvent(sndFillStack);
    EXPECT_EQ(log, (Log{"messages", "play Play.wav default", "messages", "play Fill.wav default"}));
}

// The player reads the profile at each call: switching sound off takes effect at once.
TEST_F(SoundEventsTest, ReadsTheProfileAtEachCall) {
    Make({"Ding.wav"});
    profile.SoundOn = true;
    profile.SoundName[sndUndo] = "Ding";
    profile.SoundPath[sndUndo] = Folder();
    SoundEventPlayer player(profile, output, hooks);
    player.PlaySoundEvent(sndUndo);
    profile.SoundOn = false;
    player.PlaySoundEvent(sndUndo);
    // The second call still processes messages; only the playback is left out.
    EXPECT_EQ(log, (Log{"messages", "play Ding.wav default", "messages"}));
}

struct FileCase {
    const char *label;
    const char *fileName;  // after the test folder; "" for an empty name
    std::vector<Entry> entries;
    Log expected;
};
void PrintTo(const FileCase &c, std::ostream *os) { *os << c.label; }

class PlaySoundFileCases : public SoundEventsTest, public ::testing::WithParamInterface<FileCase> {};

// No SoundOn check, no message processing, the default sound suppressed, the hourglass
// around the playback; the output decides about a missing file.
TEST_P(PlaySoundFileCases, PlaysWithoutFallbackUnderTheHourglass) {
    const FileCase &c = GetParam();
    for (const Entry &e : c.entries) Make(e);
    // Off for the whole table, so each playback in it shows that the setting is not consulted.
    profile.SoundOn = false;
    SoundEventPlayer player(profile, output, hooks);
    // An empty name is passed as an empty string; adding the folder would turn it into the
    // folder's path and test something else.
    player.PlaySoundFile(*c.fileName ? Folder() + c.fileName : QString());
    EXPECT_EQ(log, c.expected);
}

// The hourglass must go on before the playback and off after it, also when the file is missing.
Log Tested(const char *name) { return {"hourglass on", std::string("play ") + name + " suppressed", "hourglass off"}; }

// An empty name does nothing at all, not even the hourglass. "Ding.wav" finds "Ding.WAV" when only
// that exists, but a name that exists as written is taken first, so "Ding.Wav" is not swapped for
// "Ding.wav". A name without any match goes to the output unchanged, whereas an event with a
// missing file never gets that far.
INSTANTIATE_TEST_SUITE_P(Files, PlaySoundFileCases, ::testing::Values(
    FileCase{"EmptyName", "", {{".wav"}}, {}},
    FileCase{"SoundOffStillPlays", "Ding.wav", {{"Ding.wav"}}, Tested("Ding.wav")},
    FileCase{"MissingFileGoesToTheOutput", "Gone.wav", {}, Tested("Gone.wav")},
    FileCase{"OtherCaseOfExtension", "Ding.wav", {{"Ding.WAV"}}, Tested("Ding.WAV")},
    FileCase{"ListedNameAsItStands", "Ding.Wav", {{"Ding.Wav"}, {"Ding.wav"}}, Tested("Ding.Wav")}),
    [](const auto &param) { return std::string(param.param.label); });

// Without a hook the hourglass is QGuiApplication's override cursor, set only while the
// sound plays.
TEST_F(SoundEventsTest, DefaultHourglassIsTheOverrideCursor) {
    // The override cursor belongs to QGuiApplication, so a test program started with a plain
    // QCoreApplication stops here.
    ASSERT_NE(qobject_cast<QGuiApplication *>(QCoreApplication::instance()), nullptr);
    Make({"Ding.wav"});
    // Cleared before the player is built, so that the default takes the place of the recording
    // hook.
    hooks.Hourglass = nullptr;
    SoundEventPlayer player(profile, output, hooks);
    // No cursor shape has the value -1, so it remains if the playback never happens or no override
    // cursor is set during it.
    int shapeDuringPlay = -1;
    output.onPlay = [&] {
        if (const QCursor *c = QGuiApplication::overrideCursor()) shapeDuringPlay = c->shape();
    };
    player.PlaySoundFile(Folder() + "Ding.wav");
    EXPECT_EQ(shapeDuringPlay, Qt::WaitCursor);
    // Null means that no override cursor is left, so the one set for the playback was taken back.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace quillmoor
