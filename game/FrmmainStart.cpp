// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up of the program (welcome window, player, first deal) and its end.
#include "Frmmain.h"

#include "ErrorReport.h"
#include "Frmabout.h"
#include "FrmmainSolve.h"
#include "FrmmainPanel.h"
#include "Frmplay.h"
#include "PlayerSettings.h"
#include "ProfileFile.h"
#include "RunningCopy.h"
#include "SettingsPlace.h"
#include "SoundEvents.h"
#include "WaveOut.h"
#include "WaylandWindow.h"
#include "WindowFrame.h"
#include "WindowScale.h"
#include "WinnableDeals.h"

#include <QCloseEvent>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

#include <cstdio>

namespace quillmoor {

namespace {
// The longest the "End Game" sound plays: the program has saved and ended within a second.
constexpr std::chrono::milliseconds EndSoundLimit{500};

// The first showing of a window is in the middle of the screen.
void centreOnScreen(QWidget *w) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    w->move(screen.left() + (screen.width() - w->width()) / 2,
            screen.top() + (screen.height() - w->height()) / 2);
}
}  // namespace

void Tfrm_Main::FormCreate() {
    const QString program = services_.ProgramPath.isEmpty()
                                ? QCoreApplication::applicationFilePath()
                                : services_.ProgramPath;
    const SettingsPlace place = ChooseSettingsPlace(program, services_.SettingsBesideProgram);
    if (!ClaimSettingsFile(place.fileName)) return;

    // The welcome window, painted at once, while the rest starts up.
    frm_About = new Tfrm_About(this);
    centreOnScreen(frm_About);
    frm_About->show();
    frm_About->repaint();
    QCoreApplication::processEvents();

    const int devices = services_.WaveOutDevices ? services_.WaveOutDevices() : WaveOutDevices();
    State().WavCapable = devices != 0;

    // The player dialog works on the settings file; opening it reads nothing yet.
    State().SettingsFileName = place.fileName;
    settingsFile_ = std::make_unique<ProfileFile>(State().SettingsFileName);
    if (!place.writable) {
        // Told once, before the player is asked for a name; every later write then stays
        // in memory and succeeds.
        settingsFile_->KeepInMemory();
        QMessageBox::warning(frm_About, ApplicationTitle(), NothingKeptMessage(place.tried));
    }
    frm_Player = new Tfrm_Player(State().PlayerName, *settingsFile_, this);

    StartUp();
    if (ExitedAtStartUp()) {
        move(-10000, y());   // never seen
        EndProgram();
        return;
    }
    frm_About->BecomeAbout();
}

// A double click on the menu entry starts the game twice: the second start brings the
// first one's window to the front and ends, before it shows or writes anything.
bool Tfrm_Main::ClaimSettingsFile(const QString &fileName) {
    copy_ = std::make_unique<TRunningCopy>();
    const TRunningCopy::Claim claim = copy_->ClaimFor(fileName);
    if (claim == TRunningCopy::Claim::First) {
        connect(copy_.get(), &TRunningCopy::RaiseAsked, this, &Tfrm_Main::RaiseForAnotherStart);
        return true;
    }
    copy_.reset();
    const QString told = claim == TRunningCopy::Claim::Raised
        ? tr("Quillmoor is already running with the settings file %1: its window has been "
             "brought to the front.")
        : tr("Quillmoor is already running with the settings file %1, but did not answer.");
    std::fprintf(stderr, "%s\n", qPrintable(told.arg(fileName)));
    secondStart_ = true;
    ended_ = true;
    return false;
}

void Tfrm_Main::RaiseForAnotherStart() {
    QWidget *front = QApplication::activeModalWidget();
    if (!front) front = isVisible() ? static_cast<QWidget *>(this) : frm_About;
    if (!front || !front->isVisible()) return;
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    front->raise();
    front->activateWindow();
}

void Tfrm_Main::StartUp() {
    rules_->Seed(std::uint64_t(QDateTime::currentMSecsSinceEpoch()));
    rules_->SetStackTables();
    State().PlayerName = settingsFile_->ReadString(SettingsSection, QStringLiteral("Previous0"), {});
    frm_Player->PrepareStartUp();
    ChoosePlayer();
    if (ExitedAtStartUp()) return;
    startedUp_ = true;
    frm_Player->PrepareNewPlayer();
    Ctl.MoveStackLabels();
    sound_->PlaySoundEvent(sndStartGame);
    show();
    repaint();
    TakeKeyboard();
    frm_About->hide();
    State().ReplayRequested = false;
    NewShuffledGame();
}

// The profile is loaded and applied even after Exit; the caller then ends the program.
void Tfrm_Main::ChoosePlayer() {
    if (endAsked_) frm_Player->LeaveAsClosed();   // asked before the dialog came up
    else ShowModal(frm_Player);
    GameState &s = State();
    LoadPlayerSettings(*settingsFile_, s.PlayerName, s.WavCapable, s);
    const QString title = tr("Quillmoor - %1").arg(s.PlayerName);
    setWindowTitle(title);
    SetApplicationTitle(title);
    Ctl.pan_Plays->setVisible(s.ShowPlays);
    ApplyTableColor();
    ApplyPlayColor();
    ApplyStackColor();
    ApplyCardBacks();
    ApplyCardColor();
    Menu.ShowScale(s.Scale);
    SolveMenu.mnu_WinnableOnly->setChecked(s.WinnableOnly);
    WantWinnable();
    const QMargins frame = PlaceFrame(LoadPlayerWindowPos(*settingsFile_, s.PlayerName));
    Menu.ShowRoom(LargestScaleHere(frame), qRound(devicePixelRatioF()));
    repaint();
}

// The window's own size is its size at 1x; the screen and the frame are counted in device
// pixels, as at the start (where a factor that does not fit is not used).
int Tfrm_Main::LargestScaleHere(const QMargins &frame) const {
    const qreal f = devicePixelRatioF();
    return LargestFittingScale({screen()->availableGeometry().size() * f, frame * f, size()});
}

// "Top" and "Left" are the corner of the frame the window manager draws, so the frame is
// put there: before the first showing the window manager is asked how large its frame
// will be. A corner that leaves the title bar off every screen is brought back onto one;
// the file keeps its value until the next save. Returns the frame it counted with.
// A Wayland compositor places the windows itself: there the player's place is not applied.
QMargins Tfrm_Main::PlaceFrame(QPoint corner) {
    layout()->activate();   // the window's fixed size, before it is first shown
    const bool shown = isVisible() && windowHandle();
    if (OnWayland()) return shown ? windowHandle()->frameMargins() : QMargins();
    const ExpectedFrame expected = shown ? ExpectedFrame{} : FrameBeforeShow(this);
    const QMargins frame = shown ? windowHandle()->frameMargins() : expected.margins;
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens()) screens.append(screen->availableGeometry());
    // Without a frame the menu bar is what the player looks for at the top.
    const int title = frame.top() > 0 ? frame.top() : menuBar()->sizeHint().height();
    const QPoint at = PlaceOnScreen(QRect(corner, size().grownBy(frame)), title, screens);
    if (shown) move(at);   // the toolkit places a shown window's frame
    else MoveFrameBeforeShow(this, at, expected);
    return frame;
}

QPoint Tfrm_Main::FrameCorner() const {
    return FrameCornerNow(this);
}

bool Tfrm_Main::ExitedAtStartUp() const {
    return frm_Player && frm_Player->ModalResult() == Tfrm_Player::mrCancel;
}

// Menu Exit and the window's close: a running deal is stopped first, and the deal then
// comes back here through the game.
void Tfrm_Main::EndProgram() {
    solve_->CancelSearches();
    rules_->EndProgram();
}

// The window's part of the end. The dialogs and the settings file are released with the
// window, once the message loop has ended, since a start-up or a deal may still be on
// the call stack here.
void Tfrm_Main::FinishProgram() {
    solve_->Ended();
    winnable_->Stop();
    SolveMenu.Enable(false);
    if (!ExitedAtStartUp()) {
        // However long the player's "End Game" sound, the program ends promptly: a
        // desktop logging out waits for no sound.
        CutSoundsAt(std::chrono::steady_clock::now() + EndSoundLimit);
        sound_->PlaySoundEvent(sndEndGame);
        // A refused write is reported; the program ends all the same.
        ReportErrors([this] { SaveProfile(); });
    }
    ended_ = true;
    SetHourglass(false);   // a deal stopped part way leaves it on
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

// Under Wayland the window cannot learn where it is: the file keeps the place an X
// session saved (or the first start's).
void Tfrm_Main::SaveProfile() {
    const QPoint corner = OnWayland() ? LoadPlayerWindowPos(*settingsFile_, State().PlayerName) : FrameCorner();
    SavePlayerSettings(*settingsFile_, State().PlayerName, State(), corner.y(), corner.x());
}

void Tfrm_Main::closeEvent(QCloseEvent *event) {
    EndProgram();
    event->accept();
}

}  // namespace quillmoor
