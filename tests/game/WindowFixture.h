// SPDX-License-Identifier: GPL-3.0-or-later
// A main window in a temporary folder of its own (its settings file lands there), with
// sound output recorded instead of played, and helpers that answer its dialogs and
// click its controls through the window as a player would.
#pragma once

#include "Frmmain.h"
#include "WaveOut.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace quillmoor::test {

// Every wave file the window plays; event n's file is named "E<n>".
class RecordingOutput : public WaveOutput {
public:
    PlayResult PlayWave(const QString &fileName, WaveFallback fallback) override;
    QList<int> Events;                 // event numbers in the order played
    QList<bool> WindowVisible;         // whether the main window was visible at each
    QWidget *Window = nullptr;
    std::function<void(int)> OnPlay;   // called with each event number as it plays
};

class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString ProgramPath() const { return dir.path() + "/quillmoor"; }
    QString SettingsPath() const { return dir.path() + "/quillmoor.INI"; }
    // A settings file naming `player` as the last one, with sound on and every event
    // assigned; `extra` lines are added to the player's section.
    void WriteSettings(const QString &player, const QStringList &extra = {});
    void MakeWindow();
    // Runs the start-up, answering the player dialog with `name` and OK (or Exit).
    void StartUp(const QString &name, bool ok = true);
    // Calls `act` once, from the event loop, as soon as `ready` holds (polled at every
    // pass of the loop, also inside a deal); a watch still waiting ends with the test.
    void WhenReady(std::function<bool()> ready, std::function<void()> act);

    // Presses (and releases) a mouse button over a control, through the window.
    void Click(QWidget *control, Qt::MouseButton button = Qt::LeftButton, QPoint at = {35, 30});
    void Press(QWidget *control, Qt::MouseButton button, QPoint at = {35, 30});
    void Release(QWidget *control, Qt::MouseButton button, QPoint at = {35, 30});
    void MoveOver(QWidget *control, QPoint at);
    void Key(Qt::Key key);
    QPoint InWindow(QWidget *control, QPoint at) const;
    // One card left to play, the king of spades on pile 13 that stack 7 needs last: a
    // win counted in row 4 (a starting draw pile of 12).
    void OneCardFromWinning();
    // The last card to draw, a queen of hearts, fits nothing: a loss with 50 cards left
    // counted in row 17 (a starting draw pile of 25).
    void OneDrawFromLosing();

    QTemporaryDir dir;
    std::unique_ptr<QObject> watches = std::make_unique<QObject>();
    RecordingOutput output;
    std::shared_ptr<SolverEngine> solver;   // empty: the solver library
    std::unique_ptr<Tfrm_Main> w;
};

}  // namespace quillmoor::test
