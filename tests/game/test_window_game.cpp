// SPDX-License-Identifier: GPL-3.0-or-later
// The main window at play: the start-up order, a whole game through the real controls
// with its sounds, the win display, the peek, the commands, and closing the window.
#include "Carddeck.h"
#include "Frmabout.h"
#include "Frmdeal.h"
#include "Frmhist.h"
#include "Frmlose.h"
#include "Frmodds.h"
#include "Frmsolve.h"
#include "FrmmainLayout.h"
#include "FrmmainPanel.h"
#include "Frmplay.h"
#include "HelpKey.h"
#include "HelpViewer.h"
#include "Label3d.h"
#include "ProfileFile.h"
#include "WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace quillmoor::test {
namespace {

class WindowGame : public WindowFixture {
protected:
    // Stack that needs `code`, or 0.
    int StackNeeding(TCardNum code) const {
        for (int s = 1; s <= 8; ++s)
            if (code != 0 && w->State().StackNeed[s] == code) return s;
        return 0;
    }
    // One move as a player makes it: a card that fits, else a draw. False when the game
    // has ended.
    bool PlayOneMove();
    bool GameOver() const {
        const GameState &s = w->State();
        return s.CardsLeft == 0 || (s.PlaysCount == 0 && s.DrawCount == 0);
    }
    QList<int> EventsSince(qsizetype from) const { return output.Events.mid(from); }
    void ClickStackFor(int s) {
        if (w->Ctl.StackCardCtl[s]->isVisible()) Click(w->Ctl.StackCardCtl[s]);
        else Click(w->Ctl.StackLabel[s]);
    }
};

bool WindowGame::PlayOneMove() {
    if (GameOver()) return false;
    GameState &s = w->State();
    for (int k = 1; s.ActiveRank != 0 && k <= s.PlayCount; ++k) {
        if (const int st = StackNeeding(s.PlayPile[k])) {
            // Each card of the row shows a strip; the last one shows whole.
            Click(w->Ctl.PlayCardCtl[k], Qt::LeftButton, {5, 60});
            if (s.TwoPlaces) ClickStackFor(st);
            return true;
        }
    }
    for (int p = 1; p <= 13; ++p) {
        if (p == s.ActiveRank || s.TableCount[p] == 0) continue;
        if (const int st = StackNeeding(s.TablePile[p][s.TableCount[p]])) {
            Click(w->Ctl.TableCardCtl[p]);
            if (s.TwoPlaces) ClickStackFor(st);
            return true;
        }
    }
    Click(w->Ctl.card_Drawpile, Qt::LeftButton, {35, 20});
    return true;
}

TEST_F(WindowGame, StartUpInItsOrderThenTheFirstDeal) {
    WriteSettings("Rowan", {"Top=40", "Left=60", "Show Plays=0", "Table Color=255"});
    MakeWindow();
    bool welcomeBehind = false, mainHidden = false;
    WhenReady([this] { return w->frm_Player && w->frm_Player->isVisible(); }, [&] {
        welcomeBehind = w->frm_About->isVisible() && w->frm_About->windowTitle() == "Welcome to" &&
                        !w->frm_About->btn_OK->isVisible();
        mainHidden = !w->isVisible();
        EXPECT_TRUE(w->frm_Player->btn_Exit->isVisible());
        EXPECT_FALSE(w->frm_Player->btn_Delete->isVisible());
        w->frm_Player->btn_OK->click();
    });
    w->FormCreate();
    EXPECT_TRUE(welcomeBehind);
    EXPECT_TRUE(mainHidden);
    // Event 1 before the window shows, then the shuffle of the first deal.
    ASSERT_GE(output.Events.size(), 2);
    EXPECT_EQ(output.Events[0], 1);
    EXPECT_FALSE(output.WindowVisible[0]);
    EXPECT_EQ(output.Events[1], 2);
    EXPECT_TRUE(output.WindowVisible[1]);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->frm_About->isVisible());
    EXPECT_EQ(w->frm_About->windowTitle(), "About");
    EXPECT_EQ(w->windowTitle(), "Quillmoor - Rowan");
    EXPECT_EQ(w->pos(), QPoint(60, 40));
    EXPECT_FALSE(w->Ctl.pan_Plays->isVisible());
    EXPECT_EQ(w->Ctl.pan_Table->Color(), 255);
    EXPECT_EQ(w->State().CardsLeft, 104);
    EXPECT_FALSE(w->State().Dealing);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);   // the hourglass has gone
    // The stack labels lie on the stack cards.
    for (int s = 1; s <= 8; ++s)
        EXPECT_EQ(w->Ctl.StackLabel[s]->geometry(), w->Ctl.StackCardCtl[s]->geometry());
    // The table shows every pile's top card; the menus are on, Undo off.
    for (int p = 1; p <= 13; ++p) {
        const GameState &s = w->State();
        EXPECT_TRUE(w->Ctl.TableCardCtl[p]->isVisible());
        EXPECT_EQ(w->Ctl.TableCardCtl[p]->CardNum(), s.TablePile[p][s.TableCount[p]]);
    }
    EXPECT_TRUE(w->Menu.mnu_File->menuAction()->isEnabled());
    EXPECT_TRUE(w->Menu.mnu_Help->menuAction()->isEnabled());
    EXPECT_TRUE(w->Menu.mnu_Options->isEnabled());
    EXPECT_TRUE(w->Menu.mnu_History->isEnabled());
    EXPECT_FALSE(w->Menu.mnu_Undo->isEnabled());
    EXPECT_FALSE(w->Ended());
    // The window holds the keyboard, so F2 deals at once.
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    const qsizetype before = output.Events.size();
    Key(Qt::Key_F2);
    EXPECT_EQ(EventsSince(before), QList<int>{2});
}

TEST_F(WindowGame, ShortcutsDoNothingDuringADeal) {
    WriteSettings("Rowan");
    StartUp("Rowan");
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    // Once the deal is under way, F2, F6 and F3 are pressed; none may start anything.
    bool pressed = false, menusOffMeanwhile = false;
    WhenReady([this] { return w->State().Dealing; }, [&] {
        menusOffMeanwhile = !w->Menu.mnu_File->menuAction()->isEnabled() &&
                            !w->Ctl.card_Drawpile->isEnabled() &&
                            QGuiApplication::overrideCursor() &&
                            QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
        Key(Qt::Key_F2);
        Key(Qt::Key_F6);
        Key(Qt::Key_F3);
        pressed = true;
    });
    const qsizetype before = output.Events.size();
    w->mnu_NewgameClick();
    ASSERT_TRUE(pressed);
    EXPECT_TRUE(menusOffMeanwhile);
    EXPECT_EQ(EventsSince(before), QList<int>{2});   // one shuffle, no second deal
    EXPECT_FALSE(w->frm_Player->isVisible());
    EXPECT_FALSE(w->State().Dealing);
}

// A deal, and whether the simple player above wins it.
struct WholeGame { const char *player; int seed; bool won; };
class WholeGameTest : public WindowGame, public ::testing::WithParamInterface<WholeGame> {};

TEST_P(WholeGameTest, PlayedThroughTheControls) {
    const WholeGame &g = GetParam();
    WriteSettings(g.player);
    StartUp(g.player);
    if (g.seed) {
        w->Rules().Seed(std::uint64_t(g.seed));
        w->mnu_NewgameClick();
    }
    // A lost game ends in the game-over dialog, centred over the window by outer sizes
    // (its first showing too, before its frame is known).
    QRect dialogAt;
    QString shownStart, shownLeft;
    WhenReady([this] { return w->frm_lose && w->frm_lose->isVisible(); }, [&] {
        dialogAt = w->frm_lose->frameGeometry();
        shownStart = w->frm_lose->lbl_drawbegin->text();
        shownLeft = w->frm_lose->lbl_cardsleft->text();
        w->frm_lose->BitBtn1->click();
    });
    const std::uint8_t start = w->State().StartDrawCount;
    int moves = 0;
    while (PlayOneMove() && moves < 400) {
        ++moves;
        const GameState &s = w->State();
        // The window mirrors the game after every move.
        EXPECT_EQ(w->Ctl.pan_Shift->isVisible(), s.ActiveRank != 0 && s.PlayCount > 1 &&
                                                      w->Rules().View().ShiftVisible);
        EXPECT_EQ(w->Ctl.card_Drawpile->isVisible(), s.DrawCount > 0);
        for (int k = 1; k <= 16; ++k)
            EXPECT_EQ(w->Ctl.PlayCardCtl[k]->isVisible(), s.ActiveRank != 0 && k <= s.PlayCount);
    }
    ASSERT_TRUE(GameOver());
    const GameState &s = w->State();
    std::printf("whole game: %d moves, %d cards left\n", moves, int(s.CardsLeft));
    const int row = std::clamp(int(start) - 8, 1, 33);
    EXPECT_EQ(s.HistGames[row], 1);
    // Every draw sounded "Draw Card", every play "Play Card", a full stack "Fill Stack".
    const int draws = int(output.Events.count(3)), plays = int(output.Events.count(5));
    EXPECT_EQ(draws, int(start) - s.DrawCount);
    EXPECT_EQ(plays, 104 - s.CardsLeft);
    int full = 0;
    for (int st = 1; st <= 8; ++st) full += s.StackNeed[st] == 0;
    EXPECT_EQ(int(output.Events.count(6)), full);
    EXPECT_EQ(s.CardsLeft == 0, g.won);
    EXPECT_EQ(s.HistWon[row], g.won ? 1 : 0);
    if (g.won) {
        EXPECT_EQ(output.Events.last(), 9);
        EXPECT_EQ(w->Ctl.StackLabel[1]->Caption(), "Y");
        EXPECT_TRUE(w->wonTimer->isActive());
    } else {
        EXPECT_EQ(output.Events.last(), 8);
        EXPECT_EQ(shownStart, QString::number(start));
        EXPECT_EQ(shownLeft, QString::number(s.CardsLeft));
        const QRect m = w->frameGeometry();
        EXPECT_EQ(dialogAt.topLeft(), QPoint(m.left() + (m.width() - dialogAt.width()) / 2,
                                             m.top() + (m.height() - dialogAt.height()) / 2));
    }
}

INSTANTIATE_TEST_SUITE_P(Deals, WholeGameTest, ::testing::Values(
    WholeGame{"PlumbKiwi", 0, true},   // the unshuffled order
    WholeGame{"Rowan", 7, false},
    WholeGame{"Rowan", 11, false}),
    [](const ::testing::TestParamInfo<WholeGame> &row) {
        return std::string(row.param.player) + std::to_string(row.param.seed);
    });

TEST_F(WindowGame, WinDisplayPausesWithInputShutOutThenAnimates) {
    WriteSettings("Rowan");
    StartUp("Rowan");
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    OneCardFromWinning();
    // During the first pause the menus are already off and F2 does nothing.
    bool checked = false, menusOff = false;
    WhenReady([this] { return w->State().DelayActive; }, [&] {
        menusOff = !w->Menu.mnu_File->menuAction()->isEnabled() && !w->Menu.mnu_Undo->isEnabled() &&
                   !w->Menu.mnu_Options->isEnabled();
        Key(Qt::Key_F2);
        checked = true;
    });
    const qsizetype before = output.Events.size();
    QElapsedTimer t;
    t.start();
    Click(w->Ctl.TableCardCtl[13]);
    const qint64 ms = t.elapsed();
    EXPECT_TRUE(checked);
    EXPECT_TRUE(menusOff);
    EXPECT_GE(ms, 1490);   // three pauses of 500 ms
    EXPECT_EQ(EventsSince(before), (QList<int>{5, 6, 9}));
    const char *letters[] = {"Y", "o", "u", "", "W", "o", "n", ""};
    for (int st = 1; st <= 8; ++st) {
        EXPECT_EQ(w->Ctl.StackLabel[st]->Caption(), letters[st - 1]);
        EXPECT_FALSE(w->Ctl.StackCardCtl[st]->isVisible());
    }
    // The row holds clubs, ace to king (stack 8's suit), then cycles every 100 ms.
    for (int p = 1; p <= 13; ++p) EXPECT_EQ(w->Ctl.TableCardCtl[p]->CardNum(), 26 + p);
    EXPECT_TRUE(w->wonTimer->isActive());
    EXPECT_TRUE(w->Menu.mnu_File->menuAction()->isEnabled());
    EXPECT_FALSE(w->Menu.mnu_Undo->isEnabled());
    QTest::qWait(260);
    EXPECT_EQ(w->Ctl.TableCardCtl[1]->CardNum(), 27 + 13);
    EXPECT_EQ(w->State().HistWon[4], 1);
    // New Game stops the animation and clears the letters.
    Key(Qt::Key_F2);
    EXPECT_FALSE(w->wonTimer->isActive());
    for (int st = 1; st <= 8; ++st) EXPECT_TRUE(w->Ctl.StackLabel[st]->Caption().isEmpty());
}

// The window closed while the game's end is on display: the game is in the file after
// the program has ended.
struct CloseCase {
    const char *name;
    bool win;
    int closeAtSound;   // 0: at the win display's first pause
    const char *events;  // the sounds from the last move on: none of the display after the close
};

class CloseDuringTheEnd : public WindowGame, public ::testing::WithParamInterface<CloseCase> {};

INSTANTIATE_TEST_SUITE_P(Ends, CloseDuringTheEnd,
                         ::testing::Values(CloseCase{"WinDisplaysFirstPause", true, 0, "5 6 10"},
                                           CloseCase{"WinSound", true, 9, "5 6 9 10"},
                                           CloseCase{"LastPlaysSound", true, 5, "5 10"},
                                           CloseCase{"LoseSound", false, 8, "3 8 10"}),
                         [](const auto &row) { return std::string(row.param.name); });

TEST_P(CloseDuringTheEnd, TheGameIsInTheFile) {
    const CloseCase &c = GetParam();
    WriteSettings("Rowan");
    StartUp("Rowan");
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    if (c.win) OneCardFromWinning();
    else OneDrawFromLosing();
    auto close = [this] { w->close(); };
    if (c.closeAtSound) {
        output.OnPlay = [&](int n) {
            if (n == c.closeAtSound) close();
        };
    } else {
        WhenReady([this] { return w->State().DelayActive; }, close);
    }
    const qsizetype before = output.Events.size();
    if (c.win) Click(w->Ctl.TableCardCtl[13]);
    else Click(w->Ctl.card_Drawpile, Qt::LeftButton, {35, 20});
    output.OnPlay = nullptr;
    EXPECT_TRUE(w->Ended());
    QStringList events;
    for (int n : EventsSince(before)) events << QString::number(n);
    EXPECT_EQ(events.join(' '), c.events);
    ProfileFile file(SettingsPath());
    const int row = c.win ? 4 : 17;
    EXPECT_EQ(file.ReadInteger("Rowan", QStringLiteral("HGame%1").arg(row), 0), 1);
    EXPECT_EQ(file.ReadInteger("Rowan", QStringLiteral("HWon%1").arg(row), 0), c.win ? 1 : 0);
    EXPECT_EQ(file.ReadInteger("Rowan", QStringLiteral("HLeft%1").arg(row), -1), c.win ? 0 : 50);
}

TEST_F(WindowGame, PeekPanelOverTheTableEndsOverAPanel) {
    WriteSettings("PlumbKiwi");
    StartUp("PlumbKiwi");
    const GameState &s = w->State();
    const int n = s.TableCount[1];
    Press(w->Ctl.TableCardCtl[1], Qt::RightButton);
    ASSERT_TRUE(w->Ctl.panPeek->isVisible());
    EXPECT_EQ(w->Ctl.panPeek->geometry(), QRect(284 - 12 * n, 111, 24 * n + 65, 128));
    for (int k = 1; k <= 16; ++k) {
        EXPECT_EQ(w->Ctl.PeekCardCtl[k]->isVisible(), k <= n);
        if (k <= n) {
            EXPECT_EQ(w->Ctl.PeekCardCtl[k]->CardNum(), s.TablePile[1][k]);
        }
    }
    EXPECT_EQ(output.Events.last(), 12);
    Release(w->Ctl.TableCardCtl[1], Qt::RightButton);
    EXPECT_FALSE(w->Ctl.panPeek->isVisible());
    // A peek whose release went astray ends when the mouse moves over a panel's
    // background, not while it moves over a card of that panel.
    QTest::mousePress(w->Ctl.TableCardCtl[2], Qt::RightButton, {}, {35, 30});
    ASSERT_TRUE(w->Ctl.panPeek->isVisible());
    QTest::mouseMove(w->Ctl.pan_Table, w->Ctl.TableCardCtl[3]->geometry().center());
    EXPECT_TRUE(w->Ctl.panPeek->isVisible());
    QTest::mouseMove(w->Ctl.pan_PlayPile, {440, 100});
    EXPECT_FALSE(w->Ctl.panPeek->isVisible());
    QTest::mouseRelease(w->Ctl.TableCardCtl[2], Qt::RightButton, {}, {35, 30});
}

TEST_F(WindowGame, NewPlayerSavesCentresOffersDeleteAndDeals) {
    WriteSettings("Rowan");
    StartUp("Rowan");
    w->move(100, 120);
    QPoint at;
    bool deleteOffered = false;
    WhenReady([this] { return w->frm_Player->isVisible(); }, [&] {
        at = w->frm_Player->pos();
        deleteOffered = w->frm_Player->btn_Delete->isVisible() && !w->frm_Player->btn_Exit->isVisible();
        w->frm_Player->cmb_PlayerEdit->setText("Ash");
        w->frm_Player->btn_OK->click();
    });
    const qsizetype before = output.Events.size();
    w->mnu_NewplayerClick();
    EXPECT_TRUE(deleteOffered);
    const QRect m = w->frameGeometry();
    const QSize d = w->frm_Player->frameGeometry().size();
    EXPECT_EQ(at, QPoint(100 + (m.width() - d.width()) / 2, 120 + (m.height() - d.height()) / 2));
    ProfileFile file(SettingsPath());
    EXPECT_EQ(file.ReadInteger("Rowan", "Left", 0), 100);
    EXPECT_EQ(file.ReadInteger("Rowan", "Top", 0), 120);
    EXPECT_EQ(w->windowTitle(), "Quillmoor - Ash");
    EXPECT_EQ(w->pos(), QPoint(10, 10));   // Ash has no position yet
    EXPECT_EQ(EventsSince(before), QList<int>{});   // Ash has no sounds: the deal is silent
    EXPECT_EQ(w->State().CardsLeft, 104);
}

TEST_F(WindowGame, HistoryIsAFreshDialogEachTime) {
    WriteSettings("Rowan");
    StartUp("Rowan");
    QList<Tfrm_Hist *> seen;
    auto answer = [&] {
        WhenReady([] { return qobject_cast<Tfrm_Hist *>(QApplication::activeModalWidget()); }, [&] {
            auto *h = qobject_cast<Tfrm_Hist *>(QApplication::activeModalWidget());
            seen << h;
            EXPECT_EQ(h->windowTitle(), "Game History for Rowan");
            // Centred by the outer size it has once shown, though it had no frame before.
            const QRect m = w->frameGeometry();
            const QSize outer = h->frameGeometry().size();
            EXPECT_EQ(h->frameGeometry().topLeft(),
                      QPoint(m.left() + (m.width() - outer.width()) / 2,
                             m.top() + (m.height() - outer.height()) / 2));
            h->btn_OK->click();
        });
    };
    answer();
    w->mnu_HistoryClick();
    EXPECT_TRUE(w->findChildren<Tfrm_Hist *>().isEmpty());   // released after it closed
    answer();
    w->mnu_HistoryClick();
    ASSERT_EQ(seen.size(), 2);
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));   // the keyboard is back
}

HelpViewer *ShownViewer() {
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *h = qobject_cast<HelpViewer *>(top); h && h->isVisible()) return h;
    return nullptr;
}

// F1 where the keyboard is: over the main window the contents, as Instructions opens
// them, and nothing while the menu does not offer it; over a dialog or window of its
// own, that window's topic.
TEST_F(WindowGame, F1OpensTheHelpAtTheTopicOfTheWindowInFront) {
    WriteSettings("Rowan");
    StartUp("Rowan");
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QTest::keyClick(w.get(), Qt::Key_F1);
    HelpViewer *viewer = ShownViewer();
    ASSERT_NE(viewer, nullptr);
    viewer->close();
    w->Menu.EnableMenus(false);   // as during a deal
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QTest::keyClick(w.get(), Qt::Key_F1);
    EXPECT_EQ(ShownViewer(), nullptr);
    w->Menu.EnableMenus(true);

    QList<int> opened;
    OpenHelpTopicsThrough([&opened](int topic) { opened << topic; });
    Tfrm_Hist history(w->State().PlayerName, w->State(), *w->SettingsFile(), w.get());
    Tfrm_Solve solve(w.get());
    Tfrm_Odds odds(w.get());
    Tfrm_SelectDeal deal(w.get());
    HelpViewer help;
    const std::pair<QWidget *, int> windows[] = {
        {w->frm_Player, 16}, {&history, 17}, {&w->GameOverDialog(), 10}, {w->frm_About, 0},
        {&solve, 21}, {&odds, 21}, {&deal, 21}, {&help, 0}};
    for (const auto &[window, topic] : windows) {
        ASSERT_NE(window, nullptr) << "topic " << topic;
        opened.clear();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << window->windowTitle().toStdString();
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        QTest::keyClick(focus, Qt::Key_F1);
        EXPECT_EQ(opened, QList<int>{topic}) << window->windowTitle().toStdString();
        window->hide();
    }
    OpenHelpTopicsThrough({});
}

// The help's picture of the window is drawn from the window as this build makes it: its
// menu bar is the one the window shows, with every menu the window has.
TEST_F(WindowGame, TheHelpsPictureOfTheWindowShowsItsMenuBarAsItIs) {
    WriteSettings("Rowan");
    StartUp("Rowan");
    const QImage picture(QStringLiteral(QUILLMOOR_HELP_PICTURES "/dealt-game.png"));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), w->size());
    w->Rules().card_DrawpileMouseDown(MouseButton::Left);   // as the picture: Undo offered
    // The bar's captions; its last pixel row, where the window meets the bar, is the
    // window's.
    const QRect captions = w->menuBar()->rect().adjusted(0, 0, 0, -1);
    const QImage bar = w->menuBar()->grab(captions).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(picture.copy(captions.translated(w->menuBar()->pos())).convertToFormat(QImage::Format_RGB32), bar);
}

// Instructions asks the help viewer for the contents of the help file; with no help
// file beside the program it opens all the same and says why.
TEST_F(WindowGame, InstructionsOpenTheHelpViewer) {
    WriteSettings("Rowan");
    StartUp("Rowan");
    w->Menu.mnu_Instruction->trigger();
    HelpViewer *viewer = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *h = qobject_cast<HelpViewer *>(top); h && h->isVisible()) viewer = h;
    ASSERT_NE(viewer, nullptr);
    viewer->close();
}

TEST_F(WindowGame, ExitAtStartUpShowsNothingAndWritesNothing) {
    MakeWindow();
    bool everShown = false;
    struct ShowWatch : QObject {
        bool *flag;
        bool eventFilter(QObject *, QEvent *e) override {
            if (e->type() == QEvent::Show) *flag = true;
            return false;
        }
    } watch;
    watch.flag = &everShown;
    w->installEventFilter(&watch);
    StartUp("Nobody", false);
    EXPECT_TRUE(w->Ended());
    EXPECT_FALSE(everShown);
    EXPECT_FALSE(QFile::exists(SettingsPath()));
    EXPECT_TRUE(output.Events.isEmpty());   // no event 10 either
    EXPECT_EQ(w->pos().x(), -10000);
}

// Closing the window while the first deal runs, before any message loop: the deal stops,
// the profile is saved after event 10, and the program is over.
TEST_F(WindowGame, CloseDuringTheFirstDealEndsAfterSaving) {
    WriteSettings("Rowan");
    MakeWindow();
    WhenReady([this] { return w->State().Dealing && w->State().TableCount[3] > 0; },
              [this] { QCoreApplication::postEvent(w->windowHandle(), new QCloseEvent); });
    StartUp("Rowan");
    EXPECT_TRUE(w->Ended());
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->State().Dealing);
    int dealt = 0;
    for (int p = 1; p <= 13; ++p) dealt += w->State().TableCount[p];
    EXPECT_LT(dealt + w->State().DrawCount, 104);   // stopped part way
    EXPECT_EQ(output.Events.last(), 10);
    ProfileFile file(SettingsPath());
    EXPECT_EQ(file.ReadInteger("Rowan", "Mininum", -1), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Inside the message loop, closing during a deal ends the loop once the deal has stopped.
TEST_F(WindowGame, CloseDuringALaterDealEndsTheMessageLoop) {
    WriteSettings("Rowan");
    StartUp("Rowan");
    WhenReady([this] { return w->State().Dealing && w->State().TableCount[3] > 0; },
              [this] { QCoreApplication::postEvent(w->windowHandle(), new QCloseEvent); });
    QTimer::singleShot(0, w.get(), [this] { w->mnu_NewgameClick(); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });   // a safety net
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(w->Ended());
    EXPECT_EQ(output.Events.last(), 10);
    EXPECT_TRUE(QFile::exists(SettingsPath()));
}

}  // namespace
}  // namespace quillmoor::test
