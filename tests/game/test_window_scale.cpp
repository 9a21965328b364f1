// SPDX-License-Identifier: GPL-3.0-or-later
// The window's scale: the choice in the View menu, kept with the player's profile and
// read back from the settings file before the next start makes the application, and the
// largest factor at which the window fits the screen. These run on an offscreen screen of
// 1920 x 1080 with no frames, where 2x fits and 3x does not.
#include "ProfileFile.h"
#include "WindowFixture.h"
#include "WindowScale.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLayout>
#include <QMargins>

namespace quillmoor::test {
namespace {

using Env = QList<std::pair<QByteArray, QByteArray>>;

TEST(ScaleEnvironment, AChosenFactorReplacesTheDesktopsAndKeepsTheFonts96Dpi) {
    const Env two{{"QT_ENABLE_HIGHDPI_SCALING", "0"}, {"QT_SCALE_FACTOR", "2"}, {"QT_FONT_DPI", "96"}};
    EXPECT_EQ(ScaleEnvironment(2), two);
    EXPECT_EQ(ScaleEnvironment(3)[1].second, "3");
    EXPECT_EQ(ScaleEnvironment(1)[1].second, "1");
}

TEST(ScaleEnvironment, TheAutomaticScaleKeepsTheFontsAtTheWholeFactor) {
    qunsetenv("QT_DPI_ADJUSTMENT_POLICY");
    const Env automatic{{"QT_DPI_ADJUSTMENT_POLICY", "DontAdjustDpi"}};
    for (int stored : {0, 4, 200}) EXPECT_EQ(ScaleEnvironment(stored), automatic) << stored;
    qputenv("QT_DPI_ADJUSTMENT_POLICY", "AdjustDpi");   // the user's own stays
    EXPECT_EQ(ScaleEnvironment(0), Env());
    qunsetenv("QT_DPI_ADJUSTMENT_POLICY");
}

// Frames in device pixels as openbox draws them round the main window (the same at any
// scale: the window manager does not scale them).
constexpr QMargins Openbox(1, 20, 1, 1);

TEST(ScaleFit, TheLargestWholeFactorAtWhichTheWindowWithItsFrameFits) {
    const QSize window(634, 454);   // the main window at 1x, its menu bar included
    struct Case {
        const char *what;
        QSize available;
        QMargins frame;
        int desktop;     // the desktop's own factor, as the toolkit rounds it
        int want[4];     // shown at, for the automatic scale and for 1x, 2x, 3x chosen
    };
    const Case cases[] = {
        {"1024x768, 96 dpi", {1024, 768}, Openbox, 1, {1, 1, 1, 1}},
        {"1024x768, 144 dpi", {1024, 768}, Openbox, 2, {1, 1, 1, 1}},
        {"1024x768, 192 dpi", {1024, 768}, Openbox, 2, {1, 1, 1, 1}},
        {"1280x800, 96 dpi", {1280, 800}, Openbox, 1, {1, 1, 1, 1}},
        {"1280x800, 144 dpi", {1280, 800}, Openbox, 2, {1, 1, 1, 1}},
        {"1280x800, 192 dpi", {1280, 800}, Openbox, 2, {1, 1, 1, 1}},
        {"1920x1080, 96 dpi", {1920, 1080}, Openbox, 1, {1, 1, 2, 2}},
        {"1920x1080, 144 dpi", {1920, 1080}, Openbox, 2, {2, 1, 2, 2}},
        {"1920x1080, 192 dpi", {1920, 1080}, Openbox, 2, {2, 1, 2, 2}},
        // 908 rows at 2x: the frame's 21 decide it.
        {"1280x920 with no frame", {1280, 920}, {}, 2, {2, 1, 2, 2}},
        {"1280x920 with a frame", {1280, 920}, Openbox, 2, {1, 1, 1, 1}},
        {"1920x1080 less a panel of 160", {1920, 920}, Openbox, 2, {1, 1, 1, 1}},
        {"3840x2160, 288 dpi", {3840, 2160}, Openbox, 3, {3, 1, 2, 3}},
        {"a screen smaller than 1x", {600, 400}, Openbox, 1, {1, 1, 1, 1}},
    };
    for (const Case &c : cases)
        for (int choice = AutomaticScale; choice <= MaxScale; ++choice)
            EXPECT_EQ(ScaleInUse(choice, c.desktop, LargestFittingScale({c.available, c.frame, window})),
                      c.want[choice])
                << c.what << ", choice " << choice;
}

class WindowScale : public WindowFixture {};

// The start measures the window before there is one: a change to the window (another
// bar, a taller menu) must show there too.
TEST_F(WindowScale, TheStartsMeasureOfTheWindowIsItsSize) {
    MakeWindow();
    w->layout()->activate();
    EXPECT_EQ(MainWindowAtOne(), w->size());
}

TEST_F(WindowScale, TheLastPlayersChoiceIsReadBeforeTheStart) {
    EXPECT_EQ(LastPlayersScale(ProgramPath()), AutomaticScale) << "no file yet";
    WriteSettings("Ann");
    EXPECT_EQ(LastPlayersScale(ProgramPath()), AutomaticScale) << "no choice";
    WriteSettings("Ann", {"Scale=3"});
    EXPECT_EQ(LastPlayersScale(ProgramPath()), 3);
    WriteSettings("Ann", {"Scale=9"});   // an edited file
    EXPECT_EQ(LastPlayersScale(ProgramPath()), AutomaticScale);
    WriteSettings("Bob", {"Scale=2"});   // Bob is now the last player
    EXPECT_EQ(LastPlayersScale(ProgramPath()), 2);
}

// A click changes the profile only; the choice reaches the file with the profile at the
// end, as the section's last key, and the next start shows it checked.
TEST_F(WindowScale, TheViewMenuKeepsTheChoiceWithTheProfile) {
    WriteSettings("Ann");
    MakeWindow();
    StartUp("Ann");
    EXPECT_TRUE(w->Menu.mnu_Scale[AutomaticScale]->isChecked());
    w->Menu.mnu_Scale[2]->trigger();
    EXPECT_EQ(w->State().Scale, 2);
    EXPECT_TRUE(w->Menu.mnu_Scale[2]->isChecked());
    EXPECT_FALSE(w->Menu.mnu_Scale[AutomaticScale]->isChecked());
    EXPECT_EQ(w->devicePixelRatioF(), 1.0) << "a choice applies at the next start";
    w->EndProgram();
    QCoreApplication::processEvents();
    QFile f(SettingsPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().trimmed().endsWith("Scale=2"));
    EXPECT_EQ(LastPlayersScale(ProgramPath()), 2);

    MakeWindow();
    StartUp("Ann");
    EXPECT_TRUE(w->Menu.mnu_Scale[2]->isChecked());
}

// 3x is too large for the screen: its entry is greyed and cannot be chosen; a player who
// chose it on a larger screen sees it checked with a note, and keeps it in the file.
TEST_F(WindowScale, AFactorTooLargeForTheScreenIsGreyedWithANoteAndKeptInTheFile) {
    WriteSettings("Ann", {"Scale=3"});
    MakeWindow();
    StartUp("Ann");
    for (int n = AutomaticScale; n <= 2; ++n) EXPECT_TRUE(w->Menu.mnu_Scale[n]->isEnabled()) << n;
    EXPECT_FALSE(w->Menu.mnu_Scale[3]->isEnabled());
    EXPECT_TRUE(w->Menu.mnu_Scale[3]->isChecked());
    EXPECT_TRUE(w->Menu.mnu_ScaleFit->isVisible());
    EXPECT_FALSE(w->Menu.mnu_ScaleFit->isEnabled());
    EXPECT_EQ(w->Menu.mnu_ScaleFit->text(),
              QString::fromUtf8("Scale 3\u00d7 does not fit this screen: shown at 1\u00d7"));
    w->EndProgram();
    QCoreApplication::processEvents();
    EXPECT_EQ(LastPlayersScale(ProgramPath()), 3) << "kept for a larger screen";

    MakeWindow();
    StartUp("Ann");
    w->Menu.mnu_Scale[1]->trigger();
    w->Menu.mnu_Scale[3]->trigger();   // greyed: no choice
    EXPECT_EQ(w->State().Scale, 1);
    EXPECT_TRUE(w->Menu.mnu_Scale[1]->isChecked());
    EXPECT_TRUE(w->Menu.mnu_ScaleFit->isVisible());
    EXPECT_EQ(w->Menu.mnu_ScaleFit->text(), "Greyed: too large for this screen");
}

}  // namespace
}  // namespace quillmoor::test
