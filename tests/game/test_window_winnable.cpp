// SPDX-License-Identifier: GPL-3.0-or-later
// "Deal Winnable Games Only", with a scripted solver that wins only deals whose first
// card is one of the four lowest codes (one deal in thirteen): the option is off until
// the player chooses it and then kept in the player's section; every shuffled deal is
// one the solver won, under the player's options; New Game waits, saying so, while no
// such deal has been found, and the end of the program stops that wait.
#include "FrmmainSolve.h"
#include "Frmplay.h"
#include "frmoptn.h"
#include "HintMark.h"
#include "ProfileFile.h"
#include "ScriptedSolver.h"
#include "WindowFixture.h"
#include "WinnableDeals.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <atomic>
#include <memory>
#include <set>

namespace quillmoor::test {
namespace {

bool WonByRule(const GameState &deal) { return deal.Deck[1] >= 1 && deal.Deck[1] <= 4; }

class WindowWinnable : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        script->SolveRule = [allow = allow](const GameState &deal) {
            solver::Result r;
            if (allow->load() && WonByRule(deal)) r.verdict = solver::Verdict::Won;
            return r;
        };
        solver = script;
    }
    QByteArray FileText() const {
        QFile f(SettingsPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QAction *Option() const { return w->SolveMenu.mnu_WinnableOnly; }
    // The deal in play is the one its number gives with these options.
    void ExpectDealOfItsNumber(const solver::DealOptions &options) {
        EXPECT_EQ(solver::DealNumbered(w->Rules().DealNumber(), options).Deck, w->State().Deck);
    }

    std::shared_ptr<std::atomic<bool>> allow = std::make_shared<std::atomic<bool>>(true);
    std::shared_ptr<ScriptedSolver> script = std::make_shared<ScriptedSolver>();
};

TEST_F(WindowWinnable, IsOffUntilChosenThenKeptAsThePlayersLastKey) {
    WriteSettings("Rowan");
    StartUp("Rowan");
    ASSERT_TRUE(Option()->isCheckable());
    EXPECT_FALSE(Option()->isChecked());
    w->mnu_NewgameClick();
    EXPECT_TRUE(script->SolvesAsked().empty()) << "a search for a player who never asked";
    w->EndProgram();
    EXPECT_FALSE(FileText().contains("Winnable")) << "a key written unchosen";

    w.reset();
    StartUp("Rowan");
    Option()->trigger();
    EXPECT_TRUE(w->State().WinnableOnly);
    w->EndProgram();
    EXPECT_TRUE(FileText().endsWith("\r\nWinnable Only=1\r\n")) << FileText().right(80).toStdString();

    // The next start has it on for Rowan; another player has it off.
    w.reset();
    StartUp("Rowan");
    EXPECT_TRUE(Option()->isChecked());
    WhenReady([this] { return w->frm_Player->isVisible(); }, [this] {
        w->frm_Player->cmb_PlayerEdit->setText("Ann");
        w->frm_Player->btn_OK->click();
    });
    w->mnu_NewplayerClick();
    EXPECT_FALSE(Option()->isChecked());
    EXPECT_FALSE(w->State().WinnableOnly);
}

TEST_F(WindowWinnable, EveryShuffledDealIsOneTheSolverWonUnderThePlayersOptions) {
    WriteSettings("Rowan", {"Winnable Only=1", "Mininum=25", "Level=1", "Draw Top=0"});
    StartUp("Rowan");
    const solver::DealOptions options{1, false, 25};
    std::set<std::uint32_t> numbers;
    for (int game = 0; game < 5; ++game) {
        SCOPED_TRACE(game);
        if (game > 0) w->mnu_NewgameClick();   // the first is the start-up's
        EXPECT_TRUE(WonByRule(w->State())) << "deal " << w->Rules().DealNumber();
        EXPECT_GE(w->State().StartDrawCount, 25);
        ExpectDealOfItsNumber(options);
        numbers.insert(w->Rules().DealNumber());
    }
    EXPECT_EQ(numbers.size(), 5u);
    for (const GameState &asked : script->SolvesAsked()) {
        EXPECT_EQ(asked.Level, 1);
        EXPECT_FALSE(asked.DrawTop);
        EXPECT_GE(asked.DrawCount, 25);
        EXPECT_EQ(asked.CardsLeft, 104);
    }

    // Replay Same Deck deals the same deal again, under its number.
    const std::uint32_t number = w->Rules().DealNumber();
    const auto deck = w->State().Deck;
    w->ReplayClick();
    EXPECT_EQ(w->Rules().DealNumber(), number);
    EXPECT_EQ(w->State().Deck, deck);

    // The options changed: what was found for the old ones is not dealt.
    WhenReady([this] { return w->frmOptions && w->frmOptions->isVisible(); }, [this] {
        w->State().DrawTop = true;   // as the dialog's own boxes would set them
        w->State().MinDrawPile = 0;
        w->frmOptions->btn_OK->click();
    });
    w->mnu_OptionsClick();
    w->mnu_NewgameClick();
    EXPECT_TRUE(WonByRule(w->State()));
    ExpectDealOfItsNumber({1, true, 0});
}

TEST_F(WindowWinnable, NewGameWaitsSayingSoUntilOneIsFoundAndTheEndStopsTheWait) {
    for (const bool found : {true, false}) {
        SCOPED_TRACE(found ? "found" : "ended");
        w.reset();
        allow->store(false);
        WriteSettings("Rowan");
        StartUp("Rowan");
        Option()->trigger();
        w->Rules().card_DrawpileMouseDown(MouseButton::Left);
        ASSERT_TRUE(w->Menu.mnu_Undo->isEnabled());
        const std::uint32_t before = w->Rules().DealNumber();
        bool waited = false;
        WhenReady([this] { return w->Solve().Mark->Marking(); }, [&] {
            waited = true;
            const QString searching = QString::fromUtf8("Looking for a winnable deal\u2026");
            EXPECT_EQ(w->Solve().Mark->Tag(), searching);
            EXPECT_EQ(w->Solve().Mark->accessibleName(), searching);
            EXPECT_FALSE(w->Menu.mnu_File->menuAction()->isEnabled());
            EXPECT_FALSE(w->SolveMenu.mnu_Hint->isEnabled());
            EXPECT_FALSE(w->Menu.mnu_Undo->isEnabled());
            EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
            EXPECT_EQ(w->Rules().DealNumber(), before) << "dealt before one was found";
            if (found) allow->store(true);
            else w->close();
        });
        w->mnu_NewgameClick();
        EXPECT_TRUE(waited);
        EXPECT_FALSE(w->Solve().Mark->Marking());
        if (found) {
            EXPECT_TRUE(WonByRule(w->State()));
            EXPECT_EQ(w->State().CardsLeft, 104);
            EXPECT_TRUE(w->Menu.mnu_File->menuAction()->isEnabled());
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        } else {
            EXPECT_TRUE(w->Ended());
            EXPECT_EQ(w->Rules().DealNumber(), before);
            EXPECT_FALSE(w->Winnable().Searching()) << "the search outlived the program";
            EXPECT_EQ(script->Running, 0);
            EXPECT_TRUE(FileText().endsWith("\r\nWinnable Only=1\r\n")) << "not saved";
        }
    }
}

}  // namespace
}  // namespace quillmoor::test
