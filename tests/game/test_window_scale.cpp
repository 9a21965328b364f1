// SPDX-License-Identifier: GPL-3.0-or-later
// The window's scale: the choice in the View menu, kept with the player's profile and
// read back from the settings file before the next start makes the application.
#include "ProfileFile.h"
#include "WindowFixture.h"
#include "WindowScale.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>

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

class WindowScale : public WindowFixture {};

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
    w->Menu.mnu_Scale[3]->trigger();
    EXPECT_EQ(w->State().Scale, 3);
    EXPECT_TRUE(w->Menu.mnu_Scale[3]->isChecked());
    EXPECT_FALSE(w->Menu.mnu_Scale[AutomaticScale]->isChecked());
    EXPECT_EQ(w->devicePixelRatioF(), 1.0) << "a choice applies at the next start";
    w->EndProgram();
    QCoreApplication::processEvents();
    QFile f(SettingsPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().trimmed().endsWith("Scale=3"));
    EXPECT_EQ(LastPlayersScale(ProgramPath()), 3);

    MakeWindow();
    StartUp("Ann");
    EXPECT_TRUE(w->Menu.mnu_Scale[3]->isChecked());
}

}  // namespace
}  // namespace quillmoor::test
