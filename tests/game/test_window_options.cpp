// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog over the real main window: opened from the menu bar, made once at
// its first opening, and each kind of change showing behind it at once.
#include "Carddeck.h"
#include "Colors.h"
#include "DigitalCounter.h"
#include "FrmmainPanel.h"
#include "Frmplay.h"
#include "ProfileFile.h"
#include "WindowFixture.h"
#include "frmoptn.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace quillmoor::test {
namespace {

class WindowOptions : public WindowFixture {
protected:
    // Runs `act` on the dialog once it is up, then closes it with OK.
    void WhileOpen(std::function<void(TfrmOptions &)> act) {
        // As a player does, once it has the keyboard.
        WhenReady([this] { return w->frmOptions && w->frmOptions->isVisible() && w->frmOptions->isActiveWindow(); },
                  [this, act] {
                      act(*w->frmOptions);
                      w->frmOptions->btn_OK->click();
                  });
    }
    // The colour chooser answers `c` every time.
    void ChooserAnswers(TColor c) {
        w->OptionsDialog().SetColorChooser(
            [c](const QColor &, QWidget *) -> std::optional<QColor> { return ToQColor(c); });
    }
    static void ClickOn(QWidget *control) {
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    }
    static bool Shows(const QImage &picture, TColor c) {
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (ToTColor(picture.pixelColor(x, y)) == c) return true;
        return false;
    }
};

// The command sits on the menu bar itself: a click there opens the one dialog, made at
// this first opening and centred over the window at its first tab; after OK the window
// has the keyboard again, and the next opening shows the same dialog.
TEST_F(WindowOptions, MenuBarCommandOpensTheDialogOverTheWindow) {
    WriteSettings("Rowan");
    StartUp("Rowan");
    EXPECT_EQ(w->frmOptions, nullptr);   // not needed to start
    bool centred = false;
    int tab = -1;
    WhileOpen([&](TfrmOptions &dlg) {
        const QRect main = w->frameGeometry(), outer = dlg.frameGeometry();
        centred = outer.topLeft() == QPoint(main.left() + (main.width() - outer.width()) / 2,
                                           main.top() + (main.height() - outer.height()) / 2);
        tab = dlg.PageControl1->currentIndex();
        dlg.PageControl1->setCurrentIndex(2);   // the next showing starts at "Options" again
    });
    QMenuBar *bar = w->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(w->Menu.mnu_Options).center());
    TfrmOptions *made = w->frmOptions;
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(centred);
    EXPECT_EQ(tab, 0);
    EXPECT_FALSE(made->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));

    WhileOpen([&](TfrmOptions &dlg) { tab = dlg.PageControl1->currentIndex(); });
    w->Menu.mnu_Options->trigger();
    EXPECT_EQ(tab, 0);
    EXPECT_EQ(w->frmOptions, made);
    EXPECT_EQ(w->findChildren<TfrmOptions *>().size(), 1);
}

// Made after the wave-output test of the start-up: the Sound page offers "On" exactly
// when there is wave output.
TEST_F(WindowOptions, OffersSoundAsTheWaveOutputTestFound) {
    for (const int devices : {0, 1}) {
        SCOPED_TRACE(devices);
        TMainServices services;
        services.ProgramPath = ProgramPath();
        services.Output = &output;
        services.WaveOutDevices = [devices] { return devices; };
        w = std::make_unique<Tfrm_Main>(services);
        StartUp("Rowan");
        bool onOffered = false;
        WhileOpen([&](TfrmOptions &dlg) { onOffered = dlg.rad_On->isEnabled(); });
        w->Menu.mnu_Options->trigger();
        EXPECT_EQ(onOffered, devices != 0);
        w.reset();
    }
}

// An edited file's card back outside 1..12 shows the default back (no black boxes); the
// file keeps its value until the player chooses a back.
TEST_F(WindowOptions, ACardBackOutOfRangeShowsTheDefaultAndStaysInTheFile) {
    for (const char *stored : {"0", "13", "200"}) {
        WriteSettings("Rowan", {QStringLiteral("Card Back=") + stored});
        StartUp("Rowan");
        const TMainControls &c = w->Ctl;
        EXPECT_EQ(c.card_Drawpile->CardBack(), 8) << stored;
        for (int s = 1; s <= 8; ++s) EXPECT_EQ(c.StackCardCtl[s]->CardBack(), 8);
        for (int p = 1; p <= 13; ++p) EXPECT_EQ(c.TableCardCtl[p]->CardBack(), 8);
        for (int k = 1; k <= 16; ++k) EXPECT_EQ(c.PlayCardCtl[k]->CardBack(), 8);
        w->EndProgram();
        EXPECT_EQ(ProfileFile(SettingsPath()).ReadString("Rowan", "Card Back", ""), stored);
        w.reset();
    }
}

// Clicks in the dialog reach the real window behind it while the dialog is still open.
TEST_F(WindowOptions, ChangesShowOnTheWindowAtOnce) {
    WriteSettings("Rowan", {"Show Plays=1", "Card Back=8"});
    StartUp("Rowan");
    const TMainControls &c = w->Ctl;
    ASSERT_TRUE(c.pan_Plays->isVisible());
    ASSERT_TRUE(c.TableCardCtl[1]->isVisible());
    constexpr TColor teal = 0x808000, green = 0x008000;
    QImage tableCard;
    bool playsHidden = false;
    WhileOpen([&](TfrmOptions &dlg) {
        ClickOn(dlg.boxPlays);
        playsHidden = !c.pan_Plays->isVisible();

        dlg.PageControl1->setCurrentIndex(1);
        ClickOn(dlg.card_Select[3]);

        dlg.PageControl1->setCurrentIndex(2);
        ChooserAnswers(teal);
        ClickOn(dlg.btnTable);
        tableCard = c.TableCardCtl[1]->grab().toImage();
        ChooserAnswers(green);
        ClickOn(dlg.btnDigitalBack);
    });
    w->Menu.mnu_Options->trigger();

    EXPECT_TRUE(playsHidden);
    EXPECT_FALSE(w->State().ShowPlays);

    EXPECT_EQ(c.card_Drawpile->CardBack(), 3);
    for (int s = 1; s <= 8; ++s) EXPECT_EQ(c.StackCardCtl[s]->CardBack(), 3);
    for (int p = 1; p <= 13; ++p) EXPECT_EQ(c.TableCardCtl[p]->CardBack(), 3);
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(c.PlayCardCtl[k]->CardBack(), 3);

    EXPECT_EQ(c.pan_Table->Color(), teal);
    EXPECT_EQ(c.pan_Stack1->Color(), clSilver);   // the other panels keep theirs
    EXPECT_EQ(c.pan_PlayPile->Color(), clSilver);
    ASSERT_FALSE(tableCard.isNull());
    EXPECT_EQ(ToTColor(tableCard.pixelColor(0, 0)), teal);   // the card's corner

    // Both counters are painted again on the new background, the value unchanged.
    EXPECT_TRUE(Shows(c.img_Drawpile1->Picture(), green));
    EXPECT_TRUE(Shows(c.img_Plays1->Picture(), green));
    EXPECT_FALSE(Shows(c.img_Drawpile1->Picture(), clBlack));
    const GameView &v = w->Rules().View();
    EXPECT_EQ(v.DrawCounter, std::uint8_t(w->State().DrawCount));
    EXPECT_EQ(v.PlaysCounter, w->State().PlaysCount);
}

// The dialog closes only through OK: while it is up, neither the Exit key nor Escape
// ends anything; after it, Exit ends the message loop as usual.
TEST_F(WindowOptions, ProgramStillEndsAfterTheDialog) {
    WriteSettings("Rowan");
    StartUp("Rowan");
    bool endedMeanwhile = true;
    WhileOpen([&](TfrmOptions &dlg) {
        QTest::keyClick(&dlg, Qt::Key_F7);
        QTest::keyClick(&dlg, Qt::Key_Escape);
        endedMeanwhile = w->Ended() || !dlg.isVisible();
    });
    QTimer::singleShot(0, w.get(), [this] {
        w->Menu.mnu_Options->trigger();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        QTest::keyClick(w.get(), Qt::Key_F7);
    });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });   // a safety net
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(endedMeanwhile);
    EXPECT_TRUE(w->Ended());
    EXPECT_EQ(output.Events.last(), 10);
}

}  // namespace
}  // namespace quillmoor::test
