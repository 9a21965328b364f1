// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: construction, the bindings of its controls, applying the player's
// options, and the menu commands.
#include "Frmmain.h"

#include "Carddeck.h"
#include "DigitalCounter.h"
#include "ErrorReport.h"
#include "Frmabout.h"
#include "Frmdeal.h"
#include "FrmDialogParts.h"
#include "Frmhist.h"
#include "Frmlose.h"
#include "FrmmainKeys.h"
#include "FrmmainLayout.h"
#include "FrmmainSolve.h"
#include "FrmmainTargets.h"
#include "FrmmainPanel.h"
#include "Frmplay.h"
#include "HelpKey.h"
#include "HelpTopic.h"
#include "HelpViewer.h"
#include "Label3d.h"
#include "OptionsHost.h"
#include "ProfileFile.h"
#include "RunningCopy.h"
#include "SolverEngine.h"
#include "SoundEvents.h"
#include "WaveOut.h"
#include "WinnableDeals.h"
#include "WindowFrame.h"
#include "frmoptn.h"

#include <QAction>
#include <QCoreApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <optional>

namespace quillmoor {

namespace {
std::optional<MouseButton> toButton(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return std::nullopt;
    }
}
}  // namespace

Tfrm_Main::Tfrm_Main(TMainServices services)
    : QMainWindow(nullptr,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                      Qt::WindowCloseButtonHint),
      services_(std::move(services)) {
    AllowSounds();   // a run of the program starts with no end cutting its sounds
    host_ = MakeHost();
    optionsHost_ = MakeOptionsHost();
    rules_ = std::make_unique<GameRules>(*host_);
    if (!services_.Output) {
        ownOutput_ = std::make_unique<AlsaWaveOut>();
        services_.Output = ownOutput_.get();
    }
    sound_ = std::make_unique<SoundEventPlayer>(
        State(), *services_.Output, SoundHooks{[] { QCoreApplication::processEvents(); }, {}});

    setWindowTitle(QStringLiteral("Quillmoor"));
    // The window is of a fixed size: nothing to maximise or resize.
    AskForFrame(this, FramePart::Border | FramePart::Title | FramePart::SystemMenu | FramePart::MinimiseButton,
                FrameAction::Move | FrameAction::Minimise | FrameAction::Close);
    auto *client = new QWidget(this);
    client->setFixedSize(layout::ClientSize);
    client->setFont(SystemFont());   // the menu bar keeps the system's menu font
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    Ctl.Build(client);
    Menu.Build(menuBar());
    SolveMenu.Build(menuBar());
    Menu.BuildView(menuBar());
    targets_ = std::make_unique<TMainTargets>(Ctl, client);
    const std::shared_ptr<SolverEngine> engine =
        services_.Solver ? services_.Solver : MakeSolverEngine();
    solve_ = std::make_unique<TSolveCommands>(this, *rules_, *targets_, client, engine);
    winnable_ = std::make_unique<TWinnableDeals>(engine);

    wonTimer = new QTimer(this);
    wonTimer->setInterval(layout::WonInterval);
    wonTimer->setTimerType(Qt::PreciseTimer);
    delayTimer = new QTimer(this);
    delayTimer->setInterval(layout::DelayInterval);
    delayTimer->setTimerType(Qt::PreciseTimer);   // a pause is never cut short
    BindHandlers();
    NameControls();
    MirrorAll();
    keys_ = new TKeyboardPlay(*this);
}

Tfrm_Main::~Tfrm_Main() {
    // The dialogs go first: they refer to the player's name, profile and settings file.
    delete frm_About;
    delete frmOptions;
    delete frm_Player;
    delete frm_lose;
    SetHourglass(false);
}

void Tfrm_Main::BindHandlers() {
    GameRules &r = *rules_;
    BindCards();
    connect(Ctl.btn_Shiftleft, &QPushButton::clicked, this, [&r] { r.btn_ShiftleftClick(); });
    connect(Ctl.btn_Shiftright, &QPushButton::clicked, this, [&r] { r.btn_ShiftrightClick(); });
    for (int i = 1; i <= 7; ++i)
        connect(Ctl.PeekEndingPanels()[i], &TPanel::MouseMove, this, [&r] { r.PanMouseMove(); });
    connect(wonTimer, &QTimer::timeout, this, [&r] { r.wonTimerTimer(); });
    connect(delayTimer, &QTimer::timeout, this, [&r] { r.delayTimerTimer(); });

    connect(Menu.mnu_Newgame, &QAction::triggered, this, &Tfrm_Main::mnu_NewgameClick);
    connect(Menu.mnuReplay, &QAction::triggered, this, &Tfrm_Main::ReplayClick);
    connect(Menu.mnu_Newplayer, &QAction::triggered, this, &Tfrm_Main::mnu_NewplayerClick);
    connect(Menu.mnu_Exit, &QAction::triggered, this, &Tfrm_Main::EndProgram);
    connect(Menu.mnu_Options, &QAction::triggered, this, &Tfrm_Main::mnu_OptionsClick);
    connect(Menu.mnu_History, &QAction::triggered, this, &Tfrm_Main::mnu_HistoryClick);
    connect(Menu.mnu_Undo, &QAction::triggered, this, &Tfrm_Main::mnu_UndoClick);
    connect(Menu.mnu_Instruction, &QAction::triggered, this, &Tfrm_Main::mnu_InstructionClick);
    connect(Menu.mnu_About, &QAction::triggered, this, &Tfrm_Main::mnu_AboutClick);
    // F1, the help key of every desktop program: here what Instructions does, and only
    // while the menu offers it (not during a deal). Over a dialog, the dialog's own help.
    auto *helpKey = new QAction(this);
    SetHelpAction(this, helpKey);
    connect(helpKey, &QAction::triggered, this, [this] {
        if (Menu.mnu_Instruction->isEnabled() && Menu.mnu_Help->menuAction()->isEnabled() &&
            menuBar()->isEnabled())
            mnu_InstructionClick();
    });
    InstallHelpKey();
    TSolveCommands &solve = *solve_;
    connect(SolveMenu.mnu_Hint, &QAction::triggered, this, [&solve] { solve.mnu_HintClick(); });
    connect(SolveMenu.mnu_CanWin, &QAction::triggered, this, [&solve] { solve.mnu_CanWinClick(); });
    connect(SolveMenu.mnu_Odds, &QAction::triggered, this, [&solve] { solve.mnu_OddsClick(); });
    connect(SolveMenu.mnu_SelectDeal, &QAction::triggered, this, &Tfrm_Main::mnu_SelectDealClick);
    connect(SolveMenu.mnu_WinnableOnly, &QAction::triggered, this, &Tfrm_Main::mnu_WinnableOnlyClick);
    for (int n = 0; n <= 3; ++n)
        connect(Menu.mnu_Scale[n], &QAction::triggered, this, [this, n] { mnu_ScaleClick(n); });
}

// The card controls report presses with the sender, so one handler serves each array.
void Tfrm_Main::BindCards() {
    GameRules &r = *rules_;
    auto drawDown = [&r](TGraphicControl *, Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) {
        if (auto button = toButton(b)) r.card_DrawpileMouseDown(*button);
    };
    for (TGraphicControl *c : {static_cast<TGraphicControl *>(Ctl.card_Drawpile),
                               static_cast<TGraphicControl *>(Ctl.img_Drawpile1),
                               static_cast<TGraphicControl *>(Ctl.img_Drawpile2)})
        connect(c, &TGraphicControl::MouseDown, this, drawDown);
    for (int p = 1; p <= 13; ++p) {
        connect(Ctl.TableCardCtl[p], &TGraphicControl::MouseDown, this,
                [&r](TGraphicControl *s, Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) {
                    if (auto button = toButton(b)) r.TableMouseDown(s->Tag(), *button);
                });
        connect(Ctl.TableCardCtl[p], &TGraphicControl::MouseUp, this,
                [&r](TGraphicControl *s, Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) {
                    if (auto button = toButton(b)) r.TableMouseUp(s->Tag(), *button);
                });
    }
    for (int k = 1; k <= 16; ++k)
        connect(Ctl.PlayCardCtl[k], &TGraphicControl::MouseDown, this,
                [&r](TGraphicControl *s, Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) {
                    if (auto button = toButton(b)) r.CardPlaypileMouseDown(s->Tag(), *button);
                });
    for (int s = 1; s <= 8; ++s) {
        connect(Ctl.StackCardCtl[s], &TGraphicControl::Click, this,
                [&r](TGraphicControl *c) { r.CardStackClick(c->Tag()); });
        connect(Ctl.StackLabel[s], &TGraphicControl::Click, this,
                [&r](TGraphicControl *c) { r.LabelStackClick(c->Tag()); });
    }
}

void Tfrm_Main::ApplyTableColor() { Ctl.pan_Table->SetColor(State().TableColor); }
void Tfrm_Main::ApplyPlayColor() { Ctl.pan_PlayPile->SetColor(State().PlayColor); }

void Tfrm_Main::ApplyStackColor() {
    Ctl.pan_Stack1->SetColor(State().StackColor);
    Ctl.pan_Stack2->SetColor(State().StackColor);
}

// Not on the peek cards, which only ever show faces. A back outside 1..12 (an edited
// settings file) has no picture: the default back shows, and the profile keeps the value
// until the player chooses a back.
void Tfrm_Main::ApplyCardBacks() {
    constexpr TCardBack DefaultBack = 8;
    const TCardBack stored = State().CardBack;
    const TCardBack back = stored >= 1 && stored <= 12 ? stored : DefaultBack;
    Ctl.card_Drawpile->setCardBack(back);
    for (int s = 1; s <= 8; ++s) Ctl.StackCardCtl[s]->setCardBack(back);
    for (int p = 1; p <= 13; ++p) Ctl.TableCardCtl[p]->setCardBack(back);
    for (int k = 1; k <= 16; ++k) Ctl.PlayCardCtl[k]->setCardBack(back);
}

void Tfrm_Main::ApplyCardColor() {
    for (int s = 1; s <= 8; ++s) Ctl.StackCardCtl[s]->setCardColor(State().CardColor);
}

void Tfrm_Main::ShowDrawCounter() {
    ShowCounter(*Ctl.img_Drawpile1, *Ctl.img_Drawpile2, rules_->View().DrawCounter,
                State().DigitalFore, State().DigitalBack);
}

void Tfrm_Main::ShowPlaysCounter() {
    ShowCounter(*Ctl.img_Plays1, *Ctl.img_Plays2, rules_->View().PlaysCounter,
                State().DigitalFore, State().DigitalBack);
}

void Tfrm_Main::EnableInput(bool on) { rules_->EnableInput(on); }

// Over the window by outer sizes, halved toward zero; a dialog larger than the window
// gets negative offsets, and nothing keeps it on the screen. A dialog never shown has
// no frame yet: it is given one as wide as the window's own.
void Tfrm_Main::CentreOverMain(QWidget *dialog) {
    const QRect main = frameGeometry();
    const QSize outer = dialog->windowHandle()
                            ? dialog->frameGeometry().size()
                            : dialog->size() + (main.size() - size());
    dialog->move(main.left() + (main.width() - outer.width()) / 2,
                 main.top() + (main.height() - outer.height()) / 2);
    // Where the compositor places the windows (Wayland), a dialog goes over the window it
    // is transient for; one first shown before the window existed is told now.
    if (dialog->windowHandle() && windowHandle()) dialog->windowHandle()->setTransientParent(windowHandle());
}

void Tfrm_Main::ShowModal(QDialog *dialog) {
    dialog->exec();
    TakeKeyboard();
}

// Without a window manager nobody gives the window the keyboard after it is shown or
// after a dialog closes; ask for it, so that F2 works at once.
void Tfrm_Main::TakeKeyboard() {
    if (isVisible()) activateWindow();
}

// A new deal, a new player and the end first stop every search.
void Tfrm_Main::mnu_NewgameClick() {
    solve_->CancelSearches();
    if (!State().WinnableOnly) return rules_->mnu_NewgameClick();
    if (solve_->Usable()) NewShuffledGame();
}

void Tfrm_Main::ReplayClick() {
    solve_->CancelSearches();
    rules_->ReplayClick();
}

void Tfrm_Main::mnu_SelectDealClick() {
    if (!solve_->Usable()) return;
    Tfrm_SelectDeal dialog(this);
    CentreOverMain(&dialog);
    ShowModal(&dialog);
    const std::optional<std::uint32_t> number = dialog.Number();
    if (dialog.result() != QDialog::Accepted || !number) return;
    solve_->CancelSearches();
    rules_->SelectDealClick(*number);
}
void Tfrm_Main::mnu_UndoClick() { rules_->mnu_UndoClick(); }

// The player who leaves is saved first; a refused write ends the command there.
void Tfrm_Main::mnu_NewplayerClick() {
    if (rules_->Busy() || rules_->Ended() || !rules_->View().MenusEnabled) return;
    solve_->CancelSearches();
    if (!ReportErrors([this] { SaveProfile(); })) return;
    CentreOverMain(frm_Player);
    ChoosePlayer();
    if (rules_->Ended()) return;   // told to end while the dialog was up
    NewShuffledGame();
}

void Tfrm_Main::mnu_HistoryClick() {
    if (rules_->Ended() || !settingsFile_) return;
    Tfrm_Hist frm_Hist(State().PlayerName, State(), *settingsFile_, this);
    CentreOverMain(&frm_Hist);
    ShowModal(&frm_Hist);
}

void Tfrm_Main::mnu_InstructionClick() {
    if (services_.ShowHelpContents) services_.ShowHelpContents();
    else ShowHelpContents();
}

void Tfrm_Main::mnu_ScaleClick(int scale) {
    State().Scale = std::uint8_t(scale);
    Menu.ShowScale(scale);
}

void Tfrm_Main::mnu_AboutClick() {
    if (rules_->Ended()) return;
    CentreOverMain(frm_About);
    ShowModal(frm_About);
}

}  // namespace quillmoor
