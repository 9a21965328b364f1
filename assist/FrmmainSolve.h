// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's solver commands: Hint, "Can This Deal Be Won?" and "Odds". Each
// search runs on a worker thread over a copy of the game, so play goes on meanwhile;
// an answer belongs to the position and options it was found for, and the windows say
// so once the game has moved on. Nothing here changes the game: the hint and the
// winning line's next move are only marked on the table.
#pragma once

#include "AssistHost.h"
#include "GameState.h"
#include "LinePositions.h"
#include "SeenTracker.h"
#include "Solver.h"
#include "SolverTask.h"

#include <QObject>
#include <QRect>

#include <array>
#include <memory>
#include <vector>

class QWidget;

namespace quillmoor {

class GameRules;
class SolverEngine;
class THintMark;
class Tfrm_Odds;
class Tfrm_Solve;

class TSolveCommands : public QObject {
    Q_OBJECT
public:
    // Time a search may take: the hint's must answer at once; the odds' four settings
    // together in under a second. The bench times the same budgets.
    static constexpr double HintSeconds = solver::HintSeconds;
    static constexpr double OddsSeconds = solver::OddsSeconds;
    static constexpr double SolveSeconds = 10;
    static constexpr double LongerSeconds = 60;
    // The searches "Can This Deal Be Won?" runs side by side; 0: one for each core.
    int SolveThreads = 0;

    TSolveCommands(QWidget *main, GameRules &rules, const AssistHost &host, QWidget *client,
                   std::shared_ptr<SolverEngine> engine);
    ~TSolveCommands() override;

    // The game's own commands would be taken now: no deal, no move under way, no win
    // display, not ended.
    bool Usable() const;

    void mnu_HintClick();
    void mnu_CanWinClick();
    void mnu_OddsClick();

    // New Game, Replay, Select Deal, New Player, Exit and the window's close: every
    // search stops, its worker joined, before the command goes on.
    void CancelSearches();
    // A place of the game changed: the mark goes, and the answers shown are held
    // against the position.
    void GameChanged();
    // The options may have changed.
    void OptionsChanged() { QueueRecheck(); }
    // The program is ending.
    void Ended();
    bool Searching() const;

    // The action in the player's words, for the windows and the accessibility tree.
    static QString MoveText(const solver::Action &action, const GameState &position);

    THintMark *Mark = nullptr;
    Tfrm_Solve *frm_Solve = nullptr;   // made at their first use, kept to the end
    Tfrm_Odds *frm_Odds = nullptr;

private:
    // What a search is asked about: the game, and what the player has seen.
    struct Asked {
        GameState position{};
        solver::Seen seen{};
    };
    Asked Snapshot() const;
    // The game still stands where `asked` was taken, the Shift panel's offer included.
    bool StillAt(const Asked &asked) const;
    void PlaceBeside(QWidget *dialog);
    void ShowHint(const Asked &asked, const solver::Hint &hint);
    void StartSolve(double seconds);
    void SolveDone(const solver::Result &result, double seconds);
    void StopSolve();
    void SolveAgain();
    void NextMove();
    void StartOdds();
    void QueueRecheck();
    void Recheck();

    QWidget *main_;
    GameRules &rules_;
    const AssistHost &host_;
    QWidget *client_;
    std::shared_ptr<SolverEngine> engine_;
    SeenTracker seen_;
    bool recheckQueued_ = false;

    SolverTask hintTask_;
    SolverTask solveTask_;
    SolverTask oddsTask_;

    Asked solveAsked_{};                   // the position of the last search
    solver::Verdict verdict_ = solver::Verdict::Unknown;
    bool solveAnswered_ = false;           // that search has given its answer (or stopped)
    std::vector<solver::Action> line_;
    LinePositions linePositions_;
    Asked oddsAsked_{};
    bool oddsAnswered_ = false;
};

}  // namespace quillmoor
