// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's commands in the window, with a scripted solver: the menu entries, the
// hint mark and when it goes, what the player has seen, the "Can This Deal Be Won?"
// window and its line step by step, the odds, Select Deal, and every command that
// starts a new game or ends the program stopping a running search first.
#include "Carddeck.h"
#include "ClearPlace.h"
#include "DigitalCounter.h"
#include "Frmdeal.h"
#include "FrmmainControls.h"
#include "FrmmainSolve.h"
#include "Frmodds.h"
#include "Frmplay.h"
#include "Frmsolve.h"
#include "HintMark.h"
#include "Label3d.h"
#include "ProfileFile.h"
#include "ScriptedSolver.h"
#include "WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <optional>
#include <vector>

namespace quillmoor::test {
namespace {

using solver::Action;
using solver::Verb;

// Frames as openbox draws them at 1x: the main window 636 x 475 at its first place, the
// two windows 402 x 157 and 392 x 217.
TEST(ClearPlace, BesideTheGameWhereTheScreenHasRoomElseBelowOrAbove) {
    const QRect game(10, 10, 636, 475);
    const QSize solve(402, 157), odds(392, 217);
    struct Case {
        const char *what;
        QRect screen, game;
        QList<QRect> others;
        QSize size;
        QPoint want;
    };
    const Case cases[] = {
        {"1280 wide: to the right", {0, 0, 1280, 800}, game, {}, solve, {654, 10}},
        {"the second one below the first", {0, 0, 1280, 800}, game, {{654, 10, 402, 157}}, odds, {654, 175}},
        {"1024 wide: below", {0, 0, 1024, 768}, game, {}, solve, {10, 493}},
        {"the second one beside the first", {0, 0, 1024, 768}, game, {{10, 493, 402, 157}}, odds, {420, 493}},
        {"a game at the right: to its left", {0, 0, 1280, 800}, {600, 10, 636, 475}, {}, solve, {190, 10}},
        {"a game at the bottom: above it", {0, 0, 1024, 768}, {10, 290, 636, 475}, {}, solve, {10, 125}},
        {"a panel at the top", {0, 30, 1024, 738}, {10, 40, 636, 475}, {}, solve, {10, 523}},
        {"a second screen", {1280, 0, 1024, 768}, {1290, 10, 636, 475}, {}, solve, {1290, 493}},
    };
    for (const Case &c : cases) {
        const QPoint at = ClearPlace(c.size, c.game, 40, c.others, c.screen, 8);
        EXPECT_EQ(at, c.want) << c.what;
        EXPECT_TRUE(c.screen.contains(QRect(at, c.size))) << c.what;
    }
}

// At 2x on 1920 x 1080 (960 x 540 at the toolkit's scale) the game leaves no room: the
// window goes to the screen's corner where it covers the least of it, the second one
// beside the first, and neither over the game's title bar and menus.
TEST(ClearPlace, WithoutRoomTheScreensEdgeOverTheLeastOfTheGame) {
    const QRect screen(0, 0, 960, 540), game(10, 10, 636, 475), first(558, 383, 402, 157);
    const QSize solve(402, 157), odds(392, 217);
    EXPECT_EQ(ClearPlace(solve, game, 40, {}, screen, 8), first.topLeft());
    const QRect second(ClearPlace(odds, game, 40, {first}, screen, 8), odds);
    EXPECT_TRUE(screen.contains(second));
    EXPECT_FALSE(second.intersects(first));
    EXPECT_GE(second.top(), game.top() + 40) << "over the title bar";
}

class WindowSolve : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        solver = script;
    }
    void Start(const QString &name = "Rowan") {
        WriteSettings(name);
        StartUp(name);
    }
    TSolveCommands &Solve() { return w->Solve(); }
    THintMark *Mark() { return Solve().Mark; }
    QRect InClient(QWidget *control) const {
        return {control->mapTo(w->centralWidget(), QPoint(0, 0)), control->size()};
    }
    // Waits, processing messages, for the answer of the hint asked.
    bool HintShown() {
        return QTest::qWaitFor([this] { return Mark()->Marking(); }, 2000);
    }
    bool Answered() {
        return QTest::qWaitFor([this] { return !Solve().Searching(); }, 2000) &&
               (QCoreApplication::processEvents(), true);
    }
    void DrawCard() { Click(w->Ctl.card_Drawpile, Qt::LeftButton, {35, 20}); }
    void AskHint(const Action &a) {
        script->HintAnswer = {true, a, 8, 3};
        w->SolveMenu.mnu_Hint->trigger();
    }

    std::shared_ptr<ScriptedSolver> script = std::make_shared<ScriptedSolver>();
};

QString BarText(QMenuBar *bar, int i) { return bar->actions().at(i)->text(); }

TEST_F(WindowSolve, HintAndSolveFollowHelpAndTheGamesOwnMenus) {
    MakeWindow();
    QMenuBar *bar = w->menuBar();
    ASSERT_GE(bar->actions().size(), 7);
    EXPECT_EQ(BarText(bar, 4), "&Help");
    EXPECT_EQ(BarText(bar, 5), "Hi&nt");
    EXPECT_EQ(BarText(bar, 6), "&Solve");
    QStringList items;
    for (QAction *a : w->SolveMenu.mnu_Solve->actions())
        if (!a->isSeparator()) items << a->text();
    EXPECT_EQ(items, (QStringList{"&Can This Deal Be Won?", "&Odds", "Select &Deal...",
                                  "Deal &Winnable Games Only"}));

    // Every access key of the menu bar is its own.
    QString keys;
    for (QAction *a : bar->actions()) {
        const qsizetype amp = a->text().indexOf('&');
        ASSERT_GE(amp, 0) << a->text().toStdString();
        const QChar key = a->text().at(amp + 1).toLower();
        EXPECT_FALSE(keys.contains(key)) << a->text().toStdString();
        keys += key;
    }

    EXPECT_FALSE(w->SolveMenu.mnu_Hint->isEnabled());   // before the first deal
    bool offDuringDeal = false;
    WhenReady([this] { return w->State().Dealing; }, [&] {
        offDuringDeal = !w->SolveMenu.mnu_Hint->isEnabled() &&
                        !w->SolveMenu.mnu_Solve->menuAction()->isEnabled();
    });
    Start();
    EXPECT_TRUE(offDuringDeal);
    EXPECT_TRUE(w->SolveMenu.mnu_Hint->isEnabled());
    EXPECT_TRUE(w->SolveMenu.mnu_Solve->menuAction()->isEnabled());
    w->EndProgram();
    EXPECT_FALSE(w->SolveMenu.mnu_Hint->isEnabled());
    EXPECT_FALSE(w->SolveMenu.mnu_Solve->menuAction()->isEnabled());
}

TEST_F(WindowSolve, HintMarksTheControlOfItsMoveUntilTheNextAction) {
    Start("PlumbKiwi");   // the unshuffled order: the same table every time
    AskHint({Verb::Draw, 0});
    ASSERT_TRUE(HintShown());
    EXPECT_EQ(Mark()->Target(), InClient(w->Ctl.card_Drawpile));
    EXPECT_EQ(Mark()->Tag(), "Hint");
    EXPECT_EQ(Mark()->accessibleName(), "Hint: draw a card");
    // Drawn in orange just outside the card; the card itself is left as it is.
    auto colourAt = [this](QPoint at) { return w->centralWidget()->grab().toImage().pixelColor(at); };
    const QRect pile = Mark()->Target();
    const QPoint frame(pile.left() - 2, pile.center().y());
    const QColor inside = colourAt(pile.center());
    EXPECT_EQ(colourAt(frame), QColor(0xFF, 0x80, 0x00));
    DrawCard();
    EXPECT_FALSE(Mark()->Marking());
    EXPECT_NE(colourAt(frame), QColor(0xFF, 0x80, 0x00));
    EXPECT_EQ(colourAt(pile.center()), inside);
    const GameState &s = w->State();
    ASSERT_GE(s.PlayCount, 2);

    struct Case {
        Action action;
        QWidget *control;
        int width;   // of the part shown
    };
    const int p = s.ActiveRank == 1 ? 2 : 1;
    const Case cases[] = {
        {{Verb::Table, p}, w->Ctl.TableCardCtl[p], 71},
        {{Verb::Play, 1}, w->Ctl.PlayCardCtl[1], 24},   // the next card covers all but a strip
        {{Verb::Play, s.PlayCount}, w->Ctl.PlayCardCtl[s.PlayCount], 71},
        {{Verb::ShiftLeft, 0}, w->Ctl.btn_Shiftleft, 27},
        {{Verb::ShiftRight, 0}, w->Ctl.btn_Shiftright, 27},
        {{Verb::Stack, 3}, w->Ctl.StackLabel[3], 71},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(solver::ToText(c.action));
        AskHint(c.action);
        ASSERT_TRUE(HintShown());
        QRect want = InClient(c.control);
        want.setWidth(c.width);
        EXPECT_EQ(Mark()->Target(), want);
        Mark()->Clear();
    }

    // An Undo is an action too; so is any play.
    AskHint({Verb::Draw, 0});
    ASSERT_TRUE(HintShown());
    w->mnu_UndoClick();
    EXPECT_FALSE(Mark()->Marking());
}

TEST_F(WindowSolve, HintWithNoMoveShowsANoteAndAHintForAnEarlierPositionIsDropped) {
    Start("PlumbKiwi");
    script->HintAnswer = {};
    w->SolveMenu.mnu_Hint->trigger();
    ASSERT_TRUE(HintShown());
    EXPECT_TRUE(Mark()->Target().isNull());
    EXPECT_EQ(Mark()->Tag(), "No move left");

    // The player draws while the hint is still searching: its answer is for a position
    // the game has left.
    Mark()->Clear();
    script->Block = true;
    AskHint({Verb::Draw, 0});
    ASSERT_TRUE(QTest::qWaitFor([this] { return script->Running == 1; }, 2000));
    script->Block = false;   // the next search answers at once
    DrawCard();
    Solve().CancelSearches();
    AskHint({Verb::Table, 5});
    EXPECT_TRUE(HintShown());
    EXPECT_EQ(Mark()->Target(), InClient(w->Ctl.TableCardCtl[5]));
}

// What a mark must leave in view, found on the window's own controls: both corners of
// every face that shows (the bottom one only where no card above it in its row covers
// it), and every caption, counter digit and button.
QList<QRect> InViewOn(QWidget *client) {
    QList<QRect> keep;
    auto at = [client](QWidget *c) { return QRect(c->mapTo(client, QPoint(0, 0)), c->size()); };
    auto shown = [client](QWidget *c) { return c->isVisibleTo(client); };
    for (TCarddeck *card : client->findChildren<TCarddeck *>()) {
        if (!shown(card) || card->CardNum() == 0) continue;
        const QRect r = at(card);
        keep << CardIndexTopLeft.translated(r.topLeft());
        const QRect bottom = CardIndexBottomRight.translated(r.topLeft());
        const QObjectList &row = card->parentWidget()->children();
        bool covered = false;
        for (qsizetype i = row.indexOf(card) + 1; i < row.size(); ++i)
            if (auto *above = qobject_cast<TCarddeck *>(row[i]); above && shown(above))
                covered = covered || at(above).intersects(bottom);
        if (!covered) keep << bottom;
    }
    for (QLabel *l : client->findChildren<QLabel *>())
        if (shown(l) && !l->text().isEmpty()) keep << at(l);
    for (TLabel3d *l : client->findChildren<TLabel3d *>())
        if (shown(l) && !l->Caption().isEmpty()) keep << at(l);
    for (TDigitImage *d : client->findChildren<TDigitImage *>())
        if (shown(d)) keep << at(d);
    for (QPushButton *b : client->findChildren<QPushButton *>())
        if (shown(b)) keep << at(b);
    return keep;
}

// A hint's mark, or a note, for every place of a table with a spread row, the Shift and
// Plays panels, a stack with a card and empty ones: not one pixel of what is to stay in
// view changes, and the tag still finds a place. Also run at twice and three times the
// scale, where the tag's text is measured anew.
TEST_F(WindowSolve, AHintsMarkLeavesEveryRankSuitCaptionAndCounterInView) {
    Start("PlumbKiwi");
    DrawCard();
    Click(w->Ctl.TableCardCtl[4]);   // the king of clubs to stack 1
    const GameState &s = w->State();
    ASSERT_EQ(s.StackNeed[1], 51);
    ASSERT_TRUE(w->Rules().View().ShiftVisible);
    ASSERT_GE(s.PlayCount, 3);
    std::vector<std::optional<Action>> asks = {Action{Verb::Draw, 0}, Action{Verb::ShiftLeft, 0},
                                               Action{Verb::ShiftRight, 0}, std::nullopt};
    for (int p = 1; p <= 13; ++p)
        if (w->Ctl.TableCardCtl[p]->isVisible()) asks.push_back(Action{Verb::Table, p});
    for (int k = 1; k <= s.PlayCount; ++k) asks.push_back(Action{Verb::Play, k});
    for (int st = 1; st <= 8; ++st) asks.push_back(Action{Verb::Stack, st});

    QWidget *client = w->centralWidget();
    const QList<QRect> keep = InViewOn(client);
    for (const auto &ask : asks) {
        SCOPED_TRACE(ask ? solver::ToText(*ask) : std::string("no move left"));
        Mark()->Clear();
        const QImage bare = client->grab().toImage();
        if (ask) {
            AskHint(*ask);
        } else {
            script->HintAnswer = {};
            w->SolveMenu.mnu_Hint->trigger();
        }
        ASSERT_TRUE(HintShown());
        const QImage marked = client->grab().toImage();
        const qreal dpr = marked.devicePixelRatio();
        int covered = 0, drawn = 0;
        for (int y = 0; y < marked.height(); ++y)
            for (int x = 0; x < marked.width(); ++x) {
                if (marked.pixel(x, y) == bare.pixel(x, y)) continue;
                ++drawn;
                const QPoint logical(int(x / dpr), int(y / dpr));
                covered += std::any_of(keep.begin(), keep.end(), [&](const QRect &k) { return k.contains(logical); });
            }
        EXPECT_EQ(covered, 0);
        EXPECT_GT(drawn, 0);
        EXPECT_FALSE(Mark()->TagPlace().isNull()) << "no room for the tag";
    }
}

TEST_F(WindowSolve, HintKnowsTheNextCardOnlyAfterADrawAndItsUndo) {
    Start("PlumbKiwi");
    auto askedSeen = [this] {
        AskHint({Verb::Draw, 0});
        EXPECT_TRUE(HintShown());
        Mark()->Clear();
        return script->HintsSeen().back();
    };
    EXPECT_FALSE(askedSeen().nextDrawKnown);
    DrawCard();
    EXPECT_FALSE(askedSeen().nextDrawKnown);
    w->mnu_UndoClick();
    EXPECT_TRUE(askedSeen().nextDrawKnown);
    EXPECT_EQ(askedSeen().shiftVisible, std::optional<bool>(false));   // no pile spread
    DrawCard();
    EXPECT_FALSE(askedSeen().nextDrawKnown);
    EXPECT_EQ(askedSeen().shiftVisible, std::optional<bool>(w->Rules().View().ShiftVisible));
    DrawCard();
    w->mnu_UndoClick();
    ASSERT_TRUE(askedSeen().nextDrawKnown);
    w->mnu_NewgameClick();   // a new deal forgets it
    EXPECT_FALSE(askedSeen().nextDrawKnown);
}

TEST_F(WindowSolve, CanThisDealBeWonAnswersWithoutANoThatIsNotProved) {
    Start();
    const struct {
        solver::Verdict verdict;
        const char *answer;
        bool steps;
    } cases[] = {
        {solver::Verdict::Won, "Yes: this position can be won, in 2 moves.", true},
        {solver::Verdict::Lost, "No: this position cannot be won.", false},
        {solver::Verdict::Unknown, "No win found in 10 s.", false},
        {solver::Verdict::Invalid, "This position cannot be searched: a card three times", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer);
        script->SolveAnswer = {};
        script->SolveAnswer.verdict = c.verdict;
        if (c.verdict == solver::Verdict::Won)
            script->SolveAnswer.line = {{Verb::Draw, 0}, {Verb::Draw, 0}};
        if (c.verdict == solver::Verdict::Invalid) script->SolveAnswer.error = "a card three times";
        w->SolveMenu.mnu_CanWin->trigger();
        Tfrm_Solve *dlg = Solve().frm_Solve;
        ASSERT_TRUE(dlg && dlg->isVisible());
        EXPECT_FALSE(dlg->isModal());
        ASSERT_TRUE(Answered());
        EXPECT_EQ(dlg->lbl_Answer->text(), c.answer);
        EXPECT_EQ(dlg->lbl_Deal->text(), QStringLiteral("Deal %1").arg(w->Rules().DealNumber()));
        EXPECT_EQ(dlg->btn_Next->isVisible(), c.steps);
        EXPECT_FALSE(dlg->btn_Stop->isVisible());
    }
    // Asked about the game as it stands: a copy, not the window's own state.
    ASSERT_FALSE(script->SolvesAsked().empty());
    EXPECT_TRUE(SamePosition(script->SolvesAsked().back(), w->State()));
    EXPECT_TRUE(script->SolvesAsked().back().PlayerName.isEmpty());

    // The budget ran out: the same position may be searched longer.
    EXPECT_EQ(Solve().frm_Solve->btn_Again->text(), "Search &Again");   // after Invalid
}

TEST_F(WindowSolve, StopEndsTheSearchWithoutAnAnswerAndPlayGoesOnMeanwhile) {
    Start();
    script->Block = true;
    w->SolveMenu.mnu_CanWin->trigger();
    Tfrm_Solve *dlg = Solve().frm_Solve;
    ASSERT_TRUE(dlg->btn_Stop->isVisible());
    EXPECT_TRUE(dlg->lbl_Answer->text().startsWith("Searching..."));
    DrawCard();   // the window plays on during the search
    EXPECT_EQ(w->State().DrawnCard, w->State().DrawPile[w->State().DrawCount + 1]);
    dlg->btn_Stop->click();
    EXPECT_EQ(script->Cancelled, 1);
    EXPECT_FALSE(Solve().Searching());
    EXPECT_TRUE(dlg->lbl_Answer->text().startsWith("Stopped: no win found in "));
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg->lbl_Move->text(), "The game has moved on since this answer.");

    // Closing either window stops its search too.
    w->SolveMenu.mnu_CanWin->trigger();
    w->SolveMenu.mnu_Odds->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return script->Running == 2; }, 2000));
    dlg->close();
    Solve().frm_Odds->close();
    EXPECT_EQ(script->Cancelled, 3);
    EXPECT_FALSE(Solve().Searching());
}

TEST_F(WindowSolve, TheWinningLineIsShownStepByStepWhileTheGameFollowsIt) {
    Start("PlumbKiwi");
    script->SolveAnswer.verdict = solver::Verdict::Won;
    script->SolveAnswer.line = {{Verb::Draw, 0}, {Verb::Draw, 0}, {Verb::Draw, 0}};
    w->SolveMenu.mnu_CanWin->trigger();
    ASSERT_TRUE(Answered());
    Tfrm_Solve *dlg = Solve().frm_Solve;
    ASSERT_TRUE(dlg->btn_Next->isEnabled());
    EXPECT_EQ(dlg->lbl_Deal->text(), "Deal: the unshuffled order");

    dlg->btn_Next->click();
    EXPECT_EQ(dlg->lbl_Move->text(), "Move 1 of 3: draw a card");
    EXPECT_EQ(Mark()->Target(), InClient(w->Ctl.card_Drawpile));
    DrawCard();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Mark()->Marking());
    EXPECT_EQ(dlg->lbl_Move->text(), "On the line: 1 of 3 moves made.");
    dlg->btn_Next->click();
    EXPECT_EQ(dlg->lbl_Move->text(), "Move 2 of 3: draw a card");

    // Undo goes back along the line; a move off it drops the answer.
    w->mnu_UndoClick();
    QCoreApplication::processEvents();
    dlg->btn_Next->click();
    EXPECT_EQ(dlg->lbl_Move->text(), "Move 1 of 3: draw a card");
    DrawCard();
    ASSERT_TRUE(w->Ctl.btn_Shiftleft->isVisible());
    Click(w->Ctl.btn_Shiftleft, Qt::LeftButton, {10, 10});
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg->lbl_Move->text(), "The game has moved on since this answer.");
    EXPECT_FALSE(dlg->btn_Next->isEnabled());
    // Back where it was found, the answer holds again.
    w->mnu_UndoClick();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dlg->btn_Next->isEnabled());
}

TEST_F(WindowSolve, OddsForEverySettingAsBandsWithTheirSamples) {
    Start();
    // The hard level with the drawn card under is proved lost: no order was sampled.
    script->OddsAnswer = [](std::uint8_t level, bool drawTop) {
        if (level == 2 && !drawTop) return solver::Odds{0, 0, solver::Band::None, true};
        return solver::Odds{20 + level * 2 + drawTop, 0,
                            level == 1 ? solver::Band::Good : solver::Band::Poor};
    };
    w->SolveMenu.mnu_Odds->trigger();
    Tfrm_Odds *dlg = Solve().frm_Odds;
    ASSERT_TRUE(dlg && dlg->isVisible());
    ASSERT_TRUE(Answered());
    const GameState &s = w->State();
    for (int row = 1; row <= Tfrm_Odds::Rows; ++row) {
        const std::uint8_t level = Tfrm_Odds::RowLevel(row);
        const bool top = Tfrm_Odds::RowDrawTop(row);
        SCOPED_TRACE(dlg->lbl_Setting[row]->text().toStdString());
        const bool proved = level == 2 && !top;
        EXPECT_EQ(dlg->lbl_Band[row]->text(), proved ? "cannot win" : level == 1 ? "good" : "poor");
        EXPECT_EQ(dlg->lbl_Samples[row]->text(), QString::number(proved ? 0 : 20 + level * 2 + top));
        EXPECT_EQ(dlg->lbl_Setting[row]->text().endsWith("(yours)"),
                  level == s.Level && top == s.DrawTop);
    }
    DrawCard();
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg->lbl_Status->text(), "The game has moved on since these odds.");
}

TEST_F(WindowSolve, SelectDealTakesOnlyADealNumberAndDealsIt) {
    const struct {
        const char *text;
        std::optional<std::uint32_t> number;
    } cases[] = {{"1", 1u},        {"4294967295", 4294967295u}, {" 77 ", 77u}, {"", {}},
                 {"0", {}},        {"4294967296", {}},          {"-3", {}},    {"12a", {}},
                 {"99999999999", {}}};
    for (const auto &c : cases)
        EXPECT_EQ(Tfrm_SelectDeal::ParseNumber(c.text), c.number) << c.text;

    Start();
    auto select = [this](const QString &text) {
        WhenReady([] { return qobject_cast<Tfrm_SelectDeal *>(QApplication::activeModalWidget()); },
                  [text] {
                      auto *dlg = qobject_cast<Tfrm_SelectDeal *>(QApplication::activeModalWidget());
                      dlg->edt_Deal->setText("0");
                      EXPECT_FALSE(dlg->btn_OK->isEnabled());
                      dlg->edt_Deal->setText(text);
                      dlg->btn_OK->click();
                  });
        w->SolveMenu.mnu_SelectDeal->trigger();
    };
    select("123456789");
    EXPECT_EQ(w->Rules().DealNumber(), 123456789u);
    const auto deck = w->State().Deck;
    w->mnu_NewgameClick();
    EXPECT_NE(w->State().Deck, deck);
    select("123456789");
    EXPECT_EQ(w->State().Deck, deck);
}

// Each command that deals anew or ends the program stops every search before it goes
// on, and goes on as it would without one.
TEST_F(WindowSolve, NewGameReplaySelectDealNewPlayerExitAndCloseStopTheSearchFirst) {
    const struct {
        const char *name;
        std::function<void()> command;
        std::function<void()> check;
    } cases[] = {
        {"New Game", [this] { w->mnu_NewgameClick(); },
         [this] { EXPECT_EQ(w->State().CardsLeft, 104); }},
        {"Replay", [this] { w->ReplayClick(); },
         [this] { EXPECT_EQ(w->State().CardsLeft, 104); }},
        {"Select Deal",
         [this] {
             WhenReady([] { return qobject_cast<Tfrm_SelectDeal *>(QApplication::activeModalWidget()); },
                         [] {
                             auto *d = qobject_cast<Tfrm_SelectDeal *>(QApplication::activeModalWidget());
                             d->edt_Deal->setText("42");
                             d->btn_OK->click();
                         });
             w->mnu_SelectDealClick();
         },
         [this] { EXPECT_EQ(w->Rules().DealNumber(), 42u); }},
        {"New Player",
         [this] {
             WhenReady([this] { return w->frm_Player->isVisible(); },
                         [this] { w->frm_Player->btn_OK->click(); });
             w->mnu_NewplayerClick();
         },
         [this] {
             EXPECT_EQ(w->State().CardsLeft, 104);
             EXPECT_EQ(ProfileFile(SettingsPath()).ReadInteger("Rowan", "Left", 0), 60);
         }},
        {"Exit", [this] { w->EndProgram(); },
         [this] {
             EXPECT_TRUE(w->Ended());
             EXPECT_EQ(ProfileFile(SettingsPath()).ReadInteger("Rowan", "Left", 0), 60);
         }},
        {"Close", [this] { w->close(); },
         [this] {
             EXPECT_TRUE(w->Ended());
             EXPECT_EQ(ProfileFile(SettingsPath()).ReadInteger("Rowan", "Left", 0), 60);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        w.reset();
        script = std::make_shared<ScriptedSolver>();
        script->Block = true;
        solver = script;
        Start();
        w->move(60, 70);
        w->SolveMenu.mnu_CanWin->trigger();
        w->SolveMenu.mnu_Odds->trigger();
        w->SolveMenu.mnu_Hint->trigger();
        ASSERT_TRUE(QTest::qWaitFor([this] { return script->Running == 3; }, 2000));
        c.command();
        // Every worker has been waited for before the command went on.
        EXPECT_EQ(script->Running, 0);
        EXPECT_EQ(script->Cancelled, 3);
        EXPECT_FALSE(Solve().Searching());
        c.check();
    }
}

TEST_F(WindowSolve, EveryNewControlHasAnAccessibleName) {
    Start();
    w->SolveMenu.mnu_CanWin->trigger();
    w->SolveMenu.mnu_Odds->trigger();
    ASSERT_TRUE(Answered());
    Tfrm_SelectDeal deal(w.get());
    QList<QWidget *> controls;
    for (QWidget *top : {static_cast<QWidget *>(Solve().frm_Solve),
                         static_cast<QWidget *>(Solve().frm_Odds), static_cast<QWidget *>(&deal)}) {
        for (QWidget *c : top->findChildren<QPushButton *>()) controls << c;
        for (QWidget *c : top->findChildren<QLineEdit *>()) controls << c;
    }
    controls << Mark() << Solve().frm_Solve->lbl_Answer << Solve().frm_Odds->lbl_Band[1];
    for (QWidget *c : controls) EXPECT_FALSE(c->accessibleName().isEmpty()) << c->metaObject()->className();
}

}  // namespace
}  // namespace quillmoor::test

namespace quillmoor::test {
namespace {

// The same commands on the solver library itself, from positions small enough to settle.
class WindowRealSolver : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        WriteSettings("Rowan");
        StartUp("Rowan");
    }
    // Every card home but the spades that pile 1 holds, bottom first; the spades Kings
    // stack needs the highest of them, the Aces one is complete.
    void SpadesLeft(std::initializer_list<TCardNum> pile) {
        GameState s = w->State();
        s.DrawCount = 0;
        s.DrawnCard = 0;
        s.ActiveRank = 0;
        s.PlayCount = 0;
        s.TwoPlaces = false;
        s.UndoKind = 0;
        s.TableCount.fill(0);
        for (auto &p : s.TablePile) p.fill(0);
        for (TCardNum c : pile) s.TablePile[1][++s.TableCount[1]] = c;
        s.StackNeed.fill(0);
        s.StackNeed[3] = std::max(pile);
        s.CardsLeft = std::uint8_t(pile.size());
        w->Rules().SetPosition(s, false);
    }
    bool Answered() {
        return QTest::qWaitFor([this] { return !w->Solve().Searching(); }, 20000) &&
               (QCoreApplication::processEvents(), true);
    }
    Tfrm_Solve *Ask() {
        w->SolveMenu.mnu_CanWin->trigger();
        EXPECT_TRUE(Answered());
        return w->Solve().frm_Solve;
    }
};

TEST_F(WindowRealSolver, AWinIsFoundAndItsLineWinsTheGameInTheWindow) {
    // The Kings stack needs the two first, and it lies under the ace: nothing can move.
    SpadesLeft({2, 1});
    Tfrm_Solve *dlg = Ask();
    EXPECT_EQ(dlg->lbl_Answer->text(), "No: this position cannot be won.");

    SpadesLeft({1, 2});   // the two on top, the ace beneath it
    dlg = Ask();
    ASSERT_EQ(dlg->lbl_Answer->text(), "Yes: this position can be won, in 2 moves.");
    for (int step = 1; step <= 2; ++step) {
        dlg->btn_Next->click();
        EXPECT_EQ(dlg->lbl_Move->text(),
                  QStringLiteral("Move %1 of 2: play the %2 of spades from pile 1").arg(step).arg(step == 1 ? "two" : "ace"));
        ASSERT_EQ(w->Solve().Mark->Target(),
                  QRect(w->Ctl.TableCardCtl[1]->mapTo(w->centralWidget(), QPoint(0, 0)), QSize(71, 95)));
        Click(w->Ctl.TableCardCtl[1]);
    }
    EXPECT_EQ(w->State().CardsLeft, 0);
}

TEST_F(WindowRealSolver, HintMarksAMoveOfANumberedDeal) {
    w->Rules().SelectDealClick(1);
    w->SolveMenu.mnu_Hint->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return w->Solve().Mark->Marking(); }, 2000));
    EXPECT_FALSE(w->Solve().Mark->Target().isNull());
    EXPECT_EQ(w->Solve().Mark->Tag(), "Hint");
}

}  // namespace
}  // namespace quillmoor::test
