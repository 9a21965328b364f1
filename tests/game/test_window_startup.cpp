// SPDX-License-Identifier: GPL-3.0-or-later
// What the start-up spares itself: no image-format plugin is loaded to show the welcome
// window, the player dialog and the first deal, and the sound devices are counted beside
// the toolkit's own start with the same answer as counting them in line.
#include "Frmplay.h"
#include "GameStyle.h"
#include "StartUpWarm.h"
#include "WaveOut.h"
#include "WindowFixture.h"
#include "../players/MessageCatcher.h"

#include <QApplication>
#include <QFile>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QMenuBar>
#include <QTest>

namespace quillmoor::test {
namespace {

bool ImagePluginLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

class WindowStartUp : public WindowFixture {};

TEST_F(WindowStartUp, ShowsItsWindowsAndDealsWithoutAnImagePlugin) {
    if (ImagePluginLoaded()) GTEST_SKIP() << "an earlier test in this process loaded one";
    QApplication::setStyle(new TGameStyle);
    WriteSettings("Rowan");
    StartUp("Rowan");
    ASSERT_TRUE(w->isVisible());
    EXPECT_FALSE(ImagePluginLoaded());
}

// With no folder to write in, the player is told once which folders were tried, and
// plays: no Exit-only player dialog, no error at the end, nothing left on disk.
TEST_F(WindowStartUp, NothingWritableIsToldOnceAndThePlayerPlays) {
    const QString plain = dir.path() + "/plain";   // a file: nothing can be made below it
    ASSERT_TRUE(QFile(plain).open(QIODevice::WriteOnly));
    const QByteArray home = qgetenv("HOME"), xdg = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(plain));
    qunsetenv("XDG_CONFIG_HOME");
    TMainServices services;
    services.ProgramPath = plain + "/quillmoor";
    services.Output = &output;
    services.WaveOutDevices = [] { return 1; };
    w = std::make_unique<Tfrm_Main>(services);
    MessageCatcher catcher;
    StartUp("Rowan");
    qputenv("HOME", home);
    if (!xdg.isNull()) qputenv("XDG_CONFIG_HOME", xdg);
    EXPECT_EQ(catcher.seen, 1);
    EXPECT_TRUE(catcher.text.contains(plain + "\n") && catcher.text.contains(plain + "/.config/quillmoor"))
        << catcher.text.toStdString();
    EXPECT_TRUE(catcher.text.contains("will not be kept"));
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Quillmoor - Rowan");
    EXPECT_EQ(w->State().CardsLeft, 104);
    Tfrm_Player *dlg = w->frm_Player;
    WhenReady([dlg] { return dlg->isVisible(); }, [dlg] {
        dlg->cmb_PlayerEdit->setText("Sam");
        dlg->btn_OK->click();
    });
    w->mnu_NewplayerClick();   // saves, then asks again: all in memory, without a word
    EXPECT_EQ(w->windowTitle(), "Quillmoor - Sam");
    w->EndProgram();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->Ended());
    EXPECT_EQ(catcher.seen, 1);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(),
              13) << "only the test's own files";
}

// The menu bar's overflow button, should it ever show, has chevrons of the style's own.
TEST_F(WindowStartUp, TheStyleDrawsTheOverflowChevrons) {
    TGameStyle style;
    for (auto sp : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QImage picture = style.standardIcon(sp).pixmap(16, 16).toImage();
        ASSERT_EQ(picture.size(), QSize(16, 16));
        int inked = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) inked += qAlpha(picture.pixel(x, y)) > 128;
        EXPECT_GT(inked, 10) << sp;
        EXPECT_LT(inked, 128) << sp;
    }
    EXPECT_FALSE(style.standardIcon(QStyle::SP_DialogOkButton).isNull());   // the rest: the desktop's
}

TEST(StartUpWarmer, CountsTheSameDevicesAsTheProbeInLine) {
    TStartUpWarmer warm;
    warm.AwaitFonts();
    EXPECT_EQ(warm.WaveOutDevices(), WaveOutDevices());
}

TEST(StartUpWarmer, MayEndUnasked) {
    TStartUpWarmer warm;   // its threads are waited for, never left running
}

}  // namespace
}  // namespace quillmoor::test

namespace quillmoor::test {
namespace {

// A second start on the same settings file shows nothing, writes nothing and ends; the
// running game hears of it and comes to the front. Once the first has ended, a new start
// is a game of its own again.
TEST_F(WindowStartUp, ASecondStartRaisesTheFirstAndEndsTouchingNothing) {
    WriteSettings("Rowan");
    StartUp("Rowan");
    ASSERT_TRUE(w->isVisible());
    QFile f(SettingsPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    QWidget elsewhere;   // another window is the active one
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));

    TMainServices services;
    services.ProgramPath = ProgramPath();
    services.Output = &output;
    services.WaveOutDevices = [] { return 1; };
    auto second = std::make_unique<Tfrm_Main>(services);
    second->FormCreate();   // would wait for a player in a dialog
    EXPECT_TRUE(second->SecondStart());
    EXPECT_TRUE(second->Ended());
    EXPECT_EQ(second->frm_About, nullptr) << "a welcome window";
    EXPECT_EQ(second->frm_Player, nullptr) << "a player dialog";
    EXPECT_FALSE(second->isVisible());
    second.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == w.get(); }));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    f.close();

    w->EndProgram();
    w.reset();
    StartUp("Rowan");
    EXPECT_FALSE(w->SecondStart());
    EXPECT_TRUE(w->isVisible());
}

}  // namespace
}  // namespace quillmoor::test
