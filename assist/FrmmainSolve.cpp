// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmmainSolve.h"

#include "Carddeck.h"
#include "ClearPlace.h"
#include "Frmodds.h"
#include "Frmsolve.h"
#include "GameRules.h"
#include "HintMark.h"
#include "PlaceNames.h"
#include "SolverEngine.h"
#include "WindowFrame.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace quillmoor {

namespace {

// Connects the menu commands, the two answer windows and the table mark to searches run by
// SolverTask. A command takes a Snapshot, gives the search its own copy, and holds the snapshot
// against the live game when the result arrives. Changes of the game come in through GameChanged,
// which queues one Recheck to bring the shown answers up to date. solveAnswered_ and oddsAnswered_
// keep that Recheck away from a window whose search is still under way.
constexpr int Gap = 8;   // between the game and a window beside it

}  // namespace

TSolveCommands::TSolveCommands(QWidget *main, GameRules &rules, const AssistHost &host,
                               QWidget *client, std::shared_ptr<SolverEngine> engine)
    : main_(main), rules_(rules), host_(host), client_(client), engine_(std::move(engine)) {
    Mark = new THintMark(client);
}

// The callbacks given to the tasks capture this object, so the searches are ended before its
// members go.
TSolveCommands::~TSolveCommands() { CancelSearches(); }

bool TSolveCommands::Usable() const {
    return !rules_.Ended() && !rules_.Busy() && rules_.View().MenusEnabled;
}

bool TSolveCommands::Searching() const {
    return hintTask_.Running() || solveTask_.Running() || oddsTask_.Running();
}

// The names are the player's and the file's, which no search reads: the copy shares
// nothing with the window's thread.
TSolveCommands::Asked TSolveCommands::Snapshot() const {
    Asked a{rules_, seen_.Seen()};
    a.position.PlayerName.clear();
    a.position.SettingsFileName.clear();
    // Whether the Shift buttons are offered is read from the view and kept with what the player
    // has seen. StillAt must compare it separately, since SamePosition is given only the two
    // games.
    a.seen.shiftVisible = rules_.View().ShiftVisible;
    return a;
}

bool TSolveCommands::StillAt(const Asked &asked) const {
    return SamePosition(asked.position, rules_) &&
           asked.seen.shiftVisible == rules_.View().ShiftVisible;
}

void TSolveCommands::CancelSearches() {
    // Read before the tasks are cancelled, since afterwards they could no longer tell which search
    // was cut short. An answer already shown is left as it is; only a search that was running is
    // reported as stopped.
    const bool solving = solveTask_.Running();
    const bool odds = oddsTask_.Running();
    hintTask_.Cancel();
    solveTask_.Cancel();
    oddsTask_.Cancel();
    if (solving) StopSolve();
    if (odds && frm_Odds) frm_Odds->ShowStopped();
}

void TSolveCommands::Ended() {
    CancelSearches();
    Mark->Clear();
    for (QWidget *w : {static_cast<QWidget *>(frm_Solve), static_cast<QWidget *>(frm_Odds)})
        if (w) w->hide();
}

void TSolveCommands::GameChanged() {
    // Observed before anything else, so that the next Snapshot includes what this change has shown
    // the player.
    seen_.Observe(rules_);
    Mark->Clear();
    QueueRecheck();
}

void TSolveCommands::QueueRecheck() {
    // Several changes in one turn of the event loop lead to a single Recheck, made once the calls
    // that changed the game have returned. The object is the context of the queued call, so Qt
    // drops the call if the object is destroyed first.
    if (recheckQueued_) return;
    recheckQueued_ = true;
    QMetaObject::invokeMethod(
        this, [this] {
            // Cleared before the check, so that a change made during it can queue another.
            recheckQueued_ = false;
            Recheck();
        },
        Qt::QueuedConnection);
}

// An answer stays while the game is at its position, or, for a winning line, at any
// step along it.
void TSolveCommands::Recheck() {
    // While a search runs solveAnswered_ is false, and its window keeps showing the progress.
    if (frm_Solve && solveAnswered_) {
        if (verdict_ == solver::Verdict::Won) {
            // The index counts the moves of the line already made: 0 is the position asked about,
            // line_.size() the end of the line, and a negative value a position off the line.
            // Playing along the line therefore keeps the answer valid, though StillAt would fail
            // after the first move.
            const int at = linePositions_.Find(rules_);
            if (at < 0) frm_Solve->ShowMovedOn();
            else frm_Solve->ShowOnLine(at, int(line_.size()));
        } else if (!StillAt(solveAsked_)) {
            frm_Solve->ShowMovedOn();
        }
    }
    if (frm_Odds && oddsAnswered_ && !StillAt(oddsAsked_)) frm_Odds->ShowMovedOn();
}

// Where it covers none of the game (its title bar included) and not the other of the two
// windows: beside the game, below or above it, or, on a screen without room for that, at
// the screen's edge over as little of the game as it can, never its title bar or menus.
// Only the first showing is placed: after that the window is where the player leaves it.
void TSolveCommands::PlaceBeside(QWidget *dialog) {
    if (dialog->isVisible()) return;
    // The mark is kept on the dialog itself, so each of the two windows has its own first showing.
    if (dialog->property("placed").toBool()) return;
    dialog->setProperty("placed", true);
    QList<QRect> others;
    for (QWidget *w : {static_cast<QWidget *>(frm_Solve), static_cast<QWidget *>(frm_Odds)})
        if (w && w != dialog && w->isVisible()) others << w->frameGeometry();
    // ClearPlace compares whole frames, but a window not yet shown has only its inner size. The
    // expected margins are added here, and the same frame is passed on when the window is moved.
    const ExpectedFrame frame = FrameBeforeShow(dialog);
    const QRect game = main_->frameGeometry();
    // The height from the top of the main window's frame down to the client area. With the frame
    // at 100, the window's inside at 130 and the client 22 below that, it is 22 + 130 - 100 = 52.
    const int titleAndMenus = client_->mapTo(main_, QPoint(0, 0)).y() + main_->geometry().top() - game.top();
    const QPoint at = ClearPlace(dialog->size().grownBy(frame.margins), game, titleAndMenus, others,
                                 main_->screen()->availableGeometry(), Gap);
    MoveFrameBeforeShow(dialog, at, frame);
}

// Names the card from the position passed in, so that must be the one in which the action is to be
// made. An index out of range, or an empty pile, leaves the switch and falls back to the solver's
// own text. The range is tested first because the index is then used in the arrays.
QString TSolveCommands::MoveText(const solver::Action &action, const GameState &s) {
    const int i = action.index;
    switch (action.verb) {
    case solver::Verb::Draw: return tr("draw a card");
    case solver::Verb::ShiftLeft: return tr("the left Shift button");
    case solver::Verb::ShiftRight: return tr("the right Shift button");
    case solver::Verb::Table:
        if (i < 1 || i > TablePiles || s.TableCount[i] == 0) break;
        return tr("play the %1 from pile %2").arg(CardName(s.TablePile[i][s.TableCount[i]])).arg(i);
    case solver::Verb::Play:
        if (i < 1 || i > s.PlayCount) break;
        return tr("play the %1 from the row").arg(CardName(s.PlayPile[i]));
    case solver::Verb::Stack:
        if (i < 1 || i > Stacks) break;
        return tr("put it on %1").arg(StackTitle(i));
    }
    return QString::fromStdString(solver::ToText(action));
}

// Hint.

void TSolveCommands::mnu_HintClick() {
    if (!Usable()) return;
    Mark->Clear();
    const Asked asked = Snapshot();
    // Drawn anew at each click and captured by value, so the search does not touch the global
    // generator.
    const std::uint64_t seed = QRandomGenerator::global()->generate64();
    hintTask_.Start<solver::Hint>(
        [engine = engine_, asked, seed](const SolverTask::Cancel_t &cancel) {
            return engine->FairHint(asked.position, asked.seen, seed, HintSeconds, &cancel);
        },
        [this, asked](const solver::Hint &hint) { ShowHint(asked, hint); });
}

// A hint for a position the game has left is no hint.
void TSolveCommands::ShowHint(const Asked &asked, const solver::Hint &hint) {
    // The player may have moved, or changed what the Shift panel offers, while the hint was being
    // found; a mark would then point at a move for another position.
    if (!StillAt(asked) || rules_.Ended()) return;
    const QRect target = hint.found ? host_.TargetOf(hint.action) : QRect();
    if (target.isNull()) Mark->Note(tr("No move left"), host_.KeepInView());
    else Mark->Mark(target, MoveText(hint.action, asked.position), host_.KeepInView());
}

// Can this deal be won?

void TSolveCommands::mnu_CanWinClick() {
    if (!Usable()) return;
    if (!frm_Solve) {
        frm_Solve = new Tfrm_Solve(main_);
        auto stop = [this] {
            // Closing the window also comes here. Without this test, closing it after an answer
            // would replace that answer with "Stopped".
            if (!solveTask_.Running()) return;
            solveTask_.Cancel();
            StopSolve();
        };
        connect(frm_Solve, &Tfrm_Solve::StopClicked, this, stop);
        connect(frm_Solve, &Tfrm_Solve::NextClicked, this, &TSolveCommands::NextMove);
        connect(frm_Solve, &Tfrm_Solve::AgainClicked, this, &TSolveCommands::SolveAgain);
        // A closed window's search would only keep a core busy for an answer nobody sees.
        connect(frm_Solve, &QDialog::finished, this, stop);
    }
    // Must come before show(), because PlaceBeside leaves a visible window where it is.
    PlaceBeside(frm_Solve);
    frm_Solve->show();
    frm_Solve->raise();
    StartSolve(SolveSeconds);
}

// Forgets the last answer before the new search starts: with the verdict back at Unknown NextMove
// does nothing, and with solveAnswered_ false Recheck leaves the window alone. The window must
// exist already.
void TSolveCommands::StartSolve(double seconds) {
    solveAsked_ = Snapshot();
    solveAnswered_ = false;
    verdict_ = solver::Verdict::Unknown;
    line_.clear();
    linePositions_ = {};
    frm_Solve->ShowDeal(rules_.DealNumber());
    frm_Solve->ShowSearching();
    solver::Budget budget;
    budget.seconds = seconds;
    budget.threads = SolveThreads;   // all stopped by the first answer
    solveTask_.Start<solver::Result>(
        [engine = engine_, asked = solveAsked_, budget](const SolverTask::Cancel_t &cancel) {
            return engine->Solve(asked.position, asked.seen, budget, &cancel);
        },
        [this, seconds](const solver::Result &result) { SolveDone(result, seconds); });
}

// A search stopped by the player or by a new game has proved nothing.
void TSolveCommands::StopSolve() {
    if (!frm_Solve) return;
    // Being stopped counts as an answer, so that Recheck can say when the game has left the
    // position.
    solveAnswered_ = true;
    verdict_ = solver::Verdict::Unknown;
    frm_Solve->ShowAnswer(tr("Stopped: no win found in %1 s.").arg(frm_Solve->Elapsed()), false);
    // Queued rather than called, because the stop may come from CancelSearches, ahead of a command
    // that changes the game. The check then sees the game as that command left it.
    QueueRecheck();
}

void TSolveCommands::SolveDone(const solver::Result &result, double seconds) {
    solveAnswered_ = true;
    verdict_ = result.verdict;
    switch (result.verdict) {
    case solver::Verdict::Won:
        line_ = result.line;
        // Worked out from the position that was asked about, not from the live game, which may
        // have moved during the search. Recheck and NextMove find the game's place on the line
        // through it, so it is filled before the Recheck at the end.
        linePositions_ = LinePositions(solveAsked_.position,
                                       solveAsked_.seen.shiftVisible.value_or(false), line_);
        if (line_.empty()) {
            frm_Solve->ShowAnswer(tr("Yes: the game is won."), false);
        } else {
            frm_Solve->ShowAnswer(line_.size() == 1
                                      ? tr("Yes: this position can be won, in 1 move.")
                                      : tr("Yes: this position can be won, in %1 moves.").arg(line_.size()),
                                  true);
        }
        break;
    case solver::Verdict::Lost:
        frm_Solve->ShowAnswer(tr("No: this position cannot be won."), false);
        break;
    case solver::Verdict::Unknown:
        frm_Solve->ShowAnswer(tr("No win found in %1 s.").arg(seconds), false);
        break;
    case solver::Verdict::Invalid:
        frm_Solve->ShowAnswer(tr("This position cannot be searched: %1")
                                  .arg(QString::fromStdString(result.error)),
                              false);
        break;
    }
    // A search that ran out of time may be given longer for the same position.
    const bool longer = verdict_ == solver::Verdict::Unknown && StillAt(solveAsked_);
    frm_Solve->btn_Again->setText(longer ? tr("Search &Longer") : tr("Search &Again"));
    // Last, so that its message about the game's place is not cleared by ShowAnswer.
    Recheck();
}

void TSolveCommands::SolveAgain() {
    if (!Usable() || solveTask_.Running()) return;
    const bool longer =
        solveAnswered_ && verdict_ == solver::Verdict::Unknown && StillAt(solveAsked_);
    // A search that found nothing in 10 seconds is given 60 for the same position; after a move it
    // starts again at 10.
    StartSolve(longer ? LongerSeconds : SolveSeconds);
}

// The line's action from where the game stands on it, marked on the table.
void TSolveCommands::NextMove() {
    if (!Usable() || verdict_ != solver::Verdict::Won) return;
    // The place is looked up at each press and not counted, so pressing twice without playing
    // marks the same move again. With 2 of 5 moves made, the index is 2, the action is line_[2]
    // and the window calls it move 3.
    const int at = linePositions_.Find(rules_);
    if (at < 0) return frm_Solve->ShowMovedOn();
    const int steps = int(line_.size());
    // At the end of the line there is no action to index, so the window only shows that the line
    // has been played.
    if (at >= steps) return frm_Solve->ShowOnLine(at, steps);
    const solver::Action &action = line_[size_t(at)];
    const QString text = MoveText(action, rules_);
    frm_Solve->ShowNextMove(at + 1, steps, text);
    const QRect target = host_.TargetOf(action);
    // When the control is not shown there is nothing to mark, and the move is given in the window
    // alone.
    if (!target.isNull()) Mark->Mark(target, text, host_.KeepInView());
}

// Odds.

void TSolveCommands::mnu_OddsClick() {
    if (!Usable()) return;
    if (!frm_Odds) {
        frm_Odds = new Tfrm_Odds(main_);
        connect(frm_Odds, &Tfrm_Odds::AgainClicked, this, [this] {
            if (Usable() && !oddsTask_.Running()) StartOdds();
        });
        connect(frm_Odds, &QDialog::finished, this, [this] {
            // Closing the window after the odds are known must not turn them into "Stopped".
            if (!oddsTask_.Running()) return;
            oddsTask_.Cancel();
            frm_Odds->ShowStopped();
        });
    }
    PlaceBeside(frm_Odds);
    frm_Odds->show();
    frm_Odds->raise();
    StartOdds();
}

void TSolveCommands::StartOdds() {
    oddsAsked_ = Snapshot();
    // Cleared until the result is in, so that a move made meanwhile does not put "moved on" over
    // the working message.
    oddsAnswered_ = false;
    frm_Odds->ShowDeal(rules_.DealNumber());
    frm_Odds->ShowWorking(oddsAsked_.position.Level, oddsAsked_.position.DrawTop);
    const std::uint64_t seed = QRandomGenerator::global()->generate64();
    oddsTask_.Start<solver::OddsTable>(
        [engine = engine_, asked = oddsAsked_, seed](const SolverTask::Cancel_t &cancel) {
            return engine->EstimateOddsTable(asked.position, asked.seen, seed, OddsSeconds, &cancel);
        },
        [this](const solver::OddsTable &odds) {
            for (int row = 1; row <= Tfrm_Odds::Rows; ++row)
                frm_Odds->ShowOdds(row, odds.At(Tfrm_Odds::RowLevel(row), Tfrm_Odds::RowDrawTop(row)));
            frm_Odds->ShowDone();
            oddsAnswered_ = true;
            // After ShowDone, because both write the status line: if the game moved during the
            // search, the "moved on" text must be the one that stays.
            Recheck();
        });
}

}  // namespace quillmoor
