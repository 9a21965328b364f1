// SPDX-License-Identifier: GPL-3.0-or-later
// The ends that do not come through the game's own commands: SIGTERM, SIGHUP and SIGINT
// end the program as the close box does, from wherever it is, with every game in the
// file; and what is saved when the toolkit ends the program under us.
#include "Carddeck.h"
#include "EndSignals.h"
#include "Frmlose.h"
#include "Frmplay.h"
#include "ProfileFile.h"
#include "WindowFixture.h"
#include "frmoptn.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <csignal>

namespace quillmoor::test {
namespace {

class WindowEnd : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Listen();
    }
    // A signal's handler lasts for one signal of its kind.
    void Listen() {
        signals_.reset();
        signals_ = std::make_unique<TEndSignals>([this] {
            if (w) w->EndAsClosed();
        });
    }
    void TearDown() override {
        signals_.reset();
        WindowFixture::TearDown();
    }
    int Saved(const char *key) const {
        return ProfileFile(SettingsPath()).ReadInteger("Rowan", key, -1);
    }

    std::unique_ptr<TEndSignals> signals_;
};

class SignalDuringTheWinDisplay : public WindowEnd, public ::testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Signals, SignalDuringTheWinDisplay,
                         ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const auto &row) { return std::string(sigabbrev_np(row.param)); });

TEST_P(SignalDuringTheWinDisplay, EndsAsTheCloseBoxWithTheWinSaved) {
    WriteSettings("Rowan", {"Card Back=3"});
    StartUp("Rowan");
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->State().CardBack = 5;   // changed since the last save
    OneCardFromWinning();
    WhenReady([this] { return w->State().DelayActive; }, [] { std::raise(GetParam()); });
    Click(w->Ctl.TableCardCtl[13]);
    QTest::qWait(50);   // the pipe's byte is read at the next pass of the loop
    EXPECT_TRUE(w->Ended());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(output.Events.last(), 10);
    EXPECT_EQ(Saved("HGame4"), 1);
    EXPECT_EQ(Saved("HWon4"), 1);
    EXPECT_EQ(Saved("Card Back"), 5);
}

// A signal while the game-over dialog waits: it closes as with OK, and the loss is saved.
TEST_F(WindowEnd, SignalDuringTheGameOverDialogSavesTheLoss) {
    WriteSettings("Rowan");
    StartUp("Rowan");
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    OneDrawFromLosing();
    bool dialogUp = false;
    WhenReady([this] { return w->frm_lose && w->frm_lose->isVisible(); }, [&] {
        dialogUp = true;
        std::raise(SIGTERM);
    });
    Click(w->Ctl.card_Drawpile, Qt::LeftButton, {35, 20});
    EXPECT_TRUE(dialogUp);
    EXPECT_FALSE(w->frm_lose->isVisible());
    EXPECT_TRUE(w->Ended());
    EXPECT_EQ(Saved("HGame17"), 1);
    EXPECT_EQ(Saved("HLeft17"), 50);
}

// The start-up player dialog: as Exit, so nothing is written for a player not chosen.
TEST_F(WindowEnd, SignalAtTheStartUpPlayerDialogEndsAsExit) {
    WriteSettings("Rowan", {"Card Back=3"});
    QFile f(SettingsPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    MakeWindow();
    WhenReady([this] { return w->frm_Player && w->frm_Player->isVisible(); },
              [] { std::raise(SIGHUP); });
    w->FormCreate();
    EXPECT_TRUE(w->Ended());
    EXPECT_TRUE(w->ExitedAtStartUp());
    EXPECT_FALSE(w->isVisible());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

// Dialogs opened from the menu close as their own close does; the program then ends.
TEST_F(WindowEnd, SignalDuringADialogClosesItAndSaves) {
    for (const char *which : {"New Player", "Options"}) {
        Listen();
        WriteSettings("Rowan");
        StartUp("Rowan");
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        w->State().HistGames[9] = 4;   // since the last save
        w->State().HistWon[9] = 1;
        const bool newPlayer = std::string(which) == "New Player";
        WhenReady([&] {
            return newPlayer ? w->frm_Player->isVisible() : w->frmOptions && w->frmOptions->isVisible();
        }, [&] {
            if (newPlayer) w->frm_Player->cmb_PlayerEdit->setText("Somebody Else");
            std::raise(SIGTERM);
        });
        if (newPlayer) w->Menu.mnu_Newplayer->trigger();
        else w->Menu.mnu_Options->trigger();
        EXPECT_TRUE(w->Ended()) << which;
        EXPECT_EQ(w->State().PlayerName, "Rowan") << which;
        EXPECT_EQ(Saved("HGame9"), 4) << which;
        EXPECT_EQ(Saved("HWon9"), 1) << which;
        w.reset();
        QFile::remove(SettingsPath());
    }
}

// What an exit() from inside the toolkit leaves: the profile as it stands, once.
TEST_F(WindowEnd, AnAbruptEndSavesWhatIsInMemory) {
    WriteSettings("Rowan");
    StartUp("Rowan");
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->State().HistGames[20] = 2;
    w->SaveAtAbruptEnd();
    EXPECT_EQ(Saved("HGame20"), 2);
    w->State().HistGames[20] = 3;
    w->SaveAtAbruptEnd();   // only once
    EXPECT_EQ(Saved("HGame20"), 2);
}

}  // namespace
}  // namespace quillmoor::test
