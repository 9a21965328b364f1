// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFixture.h"

#include "Frmplay.h"
#include "ProfileFile.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace quillmoor::test {

// Runs a real main window for the tests: its settings and wave files lie in a temporary folder,
// and what it plays is noted here instead of sounded. StartUp makes the window if the test has
// not, and sets a watch on the event loop to answer the player dialog. After that a test can lay
// out a position in the game state and send mouse and key events.
PlayResult RecordingOutput::PlayWave(const QString &fileName, WaveFallback) {
    // Dropping the first letter of the base name leaves the event number: "E12.wav" gives 12.
    Events << QFileInfo(fileName).completeBaseName().mid(1).toInt();
    // Window is still null while the main window is being constructed, so a sound played then
    // counts as not visible.
    WindowVisible << (Window && Window->isVisible());
    if (OnPlay) OnPlay(Events.last());
    return PlayResult::Played;
}

void WindowFixture::SetUp() {
    ASSERT_TRUE(dir.isValid());
    for (int n = 1; n <= 12; ++n) {
        // Empty files will do, as PlayWave above uses only the name.
        QFile f(dir.path() + QStringLiteral("/E%1.wav").arg(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
}

void WindowFixture::TearDown() {
    // The watches go before the window: their callbacks hold plain pointers to it.
    watches.reset();
    w.reset();
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

void WindowFixture::WriteSettings(const QString &player, const QStringList &extra) {
    ProfileFile file(SettingsPath());
    file.WriteString("Settings", "Previous0", player);
    file.WriteString("Settings", "Previous1", player);
    file.WriteBool(player, "Sound", true);
    for (int n = 1; n <= 12; ++n) {
        file.WriteString(player, QStringLiteral("Sound%1").arg(n), QStringLiteral("E%1").arg(n));
        file.WriteString(player, QStringLiteral("Paths%1").arg(n), dir.path() + "/");
    }
    for (const QString &line : extra) {
        // Only the first '=' splits, so "A=b=c" stores "b=c" under "A"; each line needs one.
        const qsizetype eq = line.indexOf('=');
        file.WriteString(player, line.left(eq), line.mid(eq + 1));
    }
}

void WindowFixture::MakeWindow() {
    TMainServices services;
    services.ProgramPath = ProgramPath();
    services.Output = &output;
    services.WaveOutDevices = [] { return 1; };
    services.Solver = solver;
    w = std::make_unique<Tfrm_Main>(services);
    output.Window = w.get();
}

void WindowFixture::WhenReady(std::function<bool()> ready, std::function<void()> act) {
    auto *timer = new QTimer(watches.get());
    timer->setInterval(0);   // at every pass of the event loop, also inside a deal
    QObject::connect(timer, &QTimer::timeout, [timer, ready, act] {
        if (!ready()) return;
        // Stopped before act runs, because act may enter an event loop of its own, where a running
        // timer would call it again.
        timer->stop();
        timer->deleteLater();
        act();
    });
    timer->start();
}

void WindowFixture::StartUp(const QString &name, bool ok) {
    if (!w) MakeWindow();
    Tfrm_Main *main = w.get();
    // Set before FormCreate, because the dialog is answered while that call is still running.
    WhenReady([main] { return main->frm_Player && main->frm_Player->isVisible(); },
              [main, name, ok] {
                  Tfrm_Player *dlg = main->frm_Player;
                  if (!ok) return dlg->btn_Exit->click();
                  dlg->cmb_PlayerEdit->setText(name);
                  dlg->btn_OK->click();
              });
    w->FormCreate();
}

void WindowFixture::OneCardFromWinning() {
    GameState &s = w->State();
    for (int p = 1; p <= 13; ++p) {
        s.TableCount[p] = 0;
        s.TablePile[p].fill(0);
    }
    // Piles count from 1, so the count is also the index of the top card.
    s.TableCount[13] = 1;
    s.TablePile[13][1] = 13;
    for (int st = 1; st <= 8; ++st) s.StackNeed[st] = 0;
    s.StackNeed[7] = 13;
    s.CardsLeft = 1;
    s.DrawCount = 0;
    s.StartDrawCount = 12;
}

void WindowFixture::OneDrawFromLosing() {
    GameState &s = w->State();
    for (int p = 1; p <= 13; ++p) s.TableCount[p] = 0;
    for (int st = 1; st <= 8; ++st) s.StackNeed[st] = 0;
    // The one stack still open needs 52, so the 25 about to be drawn cannot go there.
    s.StackNeed[1] = 52;
    s.DrawCount = 1;
    s.DrawPile[1] = 25;
    s.CardsLeft = 50;
    s.StartDrawCount = 25;
}

QPoint WindowFixture::InWindow(QWidget *control, QPoint at) const {
    return control->mapTo(w.get(), at);
}

void WindowFixture::Press(QWidget *control, Qt::MouseButton button, QPoint at) {
    // Sent to the native window, so Qt itself picks the widget under the point; a covered control
    // gets nothing.
    QTest::mousePress(w->windowHandle(), button, {}, InWindow(control, at));
}

void WindowFixture::Release(QWidget *control, Qt::MouseButton button, QPoint at) {
    QTest::mouseRelease(w->windowHandle(), button, {}, InWindow(control, at));
}

void WindowFixture::Click(QWidget *control, Qt::MouseButton button, QPoint at) {
    Press(control, button, at);
    Release(control, button, at);
}

void WindowFixture::MoveOver(QWidget *control, QPoint at) {
    QTest::mouseMove(w->windowHandle(), InWindow(control, at));
}

void WindowFixture::Key(Qt::Key key) {
    QTest::keyClick(w.get(), key);
}

}  // namespace quillmoor::test
