// SPDX-License-Identifier: GPL-3.0-or-later
// Tfrm_Main: the main window. It owns the game (the rules and their state), lays out
// every card place, carries the menu, mirrors the game on its controls and runs the
// start-up and the end of the program.
#pragma once

#include "FrmmainControls.h"
#include "FrmmainMenu.h"
#include "GameHost.h"
#include "GameRules.h"
#include "SolveMenu.h"

#include <QMainWindow>
#include <QMargins>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QRect;
class QTimer;

namespace quillmoor {

class OptionsHost;
class ProfileFile;
class SolverEngine;
class SoundEventPlayer;
class TCarddeck;
class TSolveCommands;
class TWinnableDeals;
class Tfrm_About;
class Tfrm_Player;
class Tfrm_lose;
class TfrmOptions;
class TKeyboardPlay;
class TMainTargets;
class TRunningCopy;
class WaveOutput;

// What the window takes from the system; tests substitute their own.
struct TMainServices {
    QString ProgramPath;                  // empty: the running program's own path
    WaveOutput *Output = nullptr;         // empty: ALSA
    std::function<int()> WaveOutDevices;  // empty: the ALSA probe
    std::function<void()> ShowHelpContents;   // the Instructions command
    std::shared_ptr<SolverEngine> Solver;     // empty: the solver library
};

class Tfrm_Main : public QMainWindow {
    Q_OBJECT
public:
    explicit Tfrm_Main(TMainServices services = {});
    ~Tfrm_Main() override;

    // The start-up, before the message loop runs.
    void FormCreate();
    // EndProgram has told the application to end (also before the loop started).
    bool Ended() const { return ended_; }
    // The start-up player dialog was left with Exit.
    bool ExitedAtStartUp() const;
    // Another copy of the game runs on the same settings file: this start asked it to
    // come to the front and ended at once, touching nothing.
    bool SecondStart() const { return secondStart_; }
    // A later start with the same settings file: the window (or the dialog that waits
    // for the player) comes to the front.
    void RaiseForAnotherStart();

    // Applying the player's options to the window; also used by the Options dialog.
    void ApplyTableColor();
    void ApplyStackColor();
    void ApplyPlayColor();
    void ApplyCardBacks();
    void ApplyCardColor();
    void EnableInput(bool on);
    void CentreOverMain(QWidget *dialog);
    void EndProgram();
    // A signal asking the program to end: the end the close box gives, from wherever the
    // program is. Dialogs waiting for the player close as their own close would (the
    // start-up player dialog as Exit, so that nothing is saved for a player not chosen).
    void EndAsClosed();
    // The program is being ended under us (the display's connection lost: the toolkit
    // then calls exit()): the profile is saved as it stands, once a player was chosen,
    // unless the end has saved it already. Nothing is shown.
    void SaveAtAbruptEnd();

    // Menu commands.
    void mnu_NewgameClick();
    void ReplayClick();
    void mnu_NewplayerClick();
    void mnu_OptionsClick();
    void mnu_HistoryClick();
    void mnu_UndoClick();
    void mnu_InstructionClick();
    void mnu_AboutClick();
    void mnu_SelectDealClick();
    void mnu_ScaleClick(int scale);   // kept with the profile, used at the next start
    void mnu_WinnableOnlyClick(bool on);

    GameRules &Rules() { return *rules_; }
    GameState &State() { return *rules_; }
    ProfileFile *SettingsFile() const { return settingsFile_.get(); }

    // Keyboard play: the focus, its mark and the keys (the window's child).
    TKeyboardPlay *Keys() const { return keys_; }
    // Renames every card place and counter after what the game shows now.
    void NamePlaces();

    TMainControls Ctl;
    TMainMenu Menu;
    TSolveMenu SolveMenu;
    TSolveCommands &Solve() { return *solve_; }
    TWinnableDeals &Winnable() { return *winnable_; }
    QTimer *wonTimer = nullptr;
    QTimer *delayTimer = nullptr;
    // The Options and game-over dialogs are made when first needed (empty until then)
    // and kept to the end, like the others: neither is wanted for the start-up.
    TfrmOptions &OptionsDialog();
    Tfrm_lose &GameOverDialog();
    Tfrm_About *frm_About = nullptr;
    TfrmOptions *frmOptions = nullptr;
    Tfrm_Player *frm_Player = nullptr;
    Tfrm_lose *frm_lose = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;   // FormClose

private:
    class Host;
    friend class Host;
    class OptionsSide;
    friend class OptionsSide;

    std::unique_ptr<GameHost> MakeHost();
    std::unique_ptr<OptionsHost> MakeOptionsHost();
    void BindHandlers();
    void BindCards();
    void Mirror(Place place, int index, bool repaintNow);
    void MirrorPlace(Place place, int index, bool repaintNow);
    void NameControls();
    void NamePlace(Place place);
    void MirrorCard(TCarddeck *card, const CardPlace &place, const QRect &at);
    void MirrorAll();
    void MirrorInput();
    void SetHourglass(bool on);
    void ShowDrawCounter();
    void ShowPlaysCounter();
    void FinishProgram();
    void SaveProfile();
    void StartUp();
    bool ClaimSettingsFile(const QString &fileName);
    void ChoosePlayer();
    QMargins PlaceFrame(QPoint corner);
    int LargestScaleHere(const QMargins &frame) const;
    QPoint FrameCorner() const;
    void ShowModal(QDialog *dialog);
    void TakeKeyboard();
    // Shuffled deals: a winnable one when the player wants it.
    void NewShuffledGame();
    void WantWinnable();
    std::optional<std::uint32_t> WinnableDealNumber();
    bool WaitForWinnableDeal();

    TMainServices services_;
    std::unique_ptr<GameHost> host_;
    std::unique_ptr<OptionsHost> optionsHost_;
    std::unique_ptr<WaveOutput> ownOutput_;
    std::unique_ptr<GameRules> rules_;
    std::unique_ptr<SoundEventPlayer> sound_;
    std::unique_ptr<ProfileFile> settingsFile_;
    std::unique_ptr<TMainTargets> targets_;
    // After the rules: its searches end, their workers joined, before the game goes.
    std::unique_ptr<TSolveCommands> solve_;
    std::unique_ptr<TWinnableDeals> winnable_;
    std::unique_ptr<TRunningCopy> copy_;   // the claim on the settings file, for the run
    TKeyboardPlay *keys_ = nullptr;
    bool ended_ = false;
    bool secondStart_ = false;
    bool endAsked_ = false;    // EndAsClosed has run
    bool startedUp_ = false;   // a player was chosen at start-up
    bool hourglass_ = false;
};

}  // namespace quillmoor
