// SPDX-License-Identifier: GPL-3.0-or-later
// A main window and a wave output that only record what the options dialog asks of them.
#pragma once

#include "GameState.h"
#include "OptionsHost.h"
#include "WaveOut.h"

#include <QCursor>
#include <QGuiApplication>
#include <QString>
#include <QStringList>

namespace quillmoor::testing {

// Each call is recorded with the option value it is meant to apply, read at call time.
class RecordingHost : public OptionsHost {
public:
    explicit RecordingHost(const GameState &state) : state_(state) {}

    void ShowPlaysPanel(bool visible) override { Log(QStringLiteral("ShowPlaysPanel %1").arg(visible)); }
    void ApplyStackColor() override { Log(Colour("ApplyStackColor", state_.StackColor)); }
    void ApplyTableColor() override { Log(Colour("ApplyTableColor", state_.TableColor)); }
    void ApplyPlayColor() override { Log(Colour("ApplyPlayColor", state_.PlayColor)); }
    void ApplyCardBacks() override { Log(QStringLiteral("ApplyCardBacks %1").arg(state_.CardBack)); }
    void ApplyCardColor() override { Log(Colour("ApplyCardColor", state_.CardColor)); }
    void ShowDrawCounter(std::uint8_t value) override { Counter("ShowDrawCounter", value); }
    void ShowPlaysCounter(std::uint8_t value) override { Counter("ShowPlaysCounter", value); }

    QStringList calls;

private:
    void Log(const QString &call) { calls << call; }
    static QString Colour(const char *call, TColor c) {
        return QStringLiteral("%1 %2").arg(QLatin1String(call)).arg(c, 6, 16, QLatin1Char('0'));
    }
    // A counter is repainted in the colours in force at the call.
    void Counter(const char *call, std::uint8_t value) {
        Log(QStringLiteral("%1 %2 %3/%4")
                .arg(QLatin1String(call))
                .arg(value)
                .arg(state_.DigitalFore, 6, 16, QLatin1Char('0'))
                .arg(state_.DigitalBack, 6, 16, QLatin1Char('0')));
    }

    const GameState &state_;
};

struct Playback {
    QString fileName;
    WaveFallback fallback;
    bool hourglass;   // the wait cursor was showing during the playback
};

class RecordingOutput : public WaveOutput {
public:
    PlayResult PlayWave(const QString &fileName, WaveFallback fallback) override {
        const QCursor *c = QGuiApplication::overrideCursor();
        plays.push_back({fileName, fallback, c && c->shape() == Qt::WaitCursor});
        return PlayResult::Nothing;
    }
    std::vector<Playback> plays;
};

}  // namespace quillmoor::testing
