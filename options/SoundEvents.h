// SPDX-License-Identifier: GPL-3.0-or-later
// The twelve sound events of the game and the Sound page's test playback.
#pragma once

#include "Profile.h"
#include "WaveOut.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace quillmoor {

// Sound event numbers; the captions are those of the Sound page.
enum SoundEvent : std::uint8_t {
    sndStartGame = 1,
    sndShuffleDeck = 2,
    sndDrawCard = 3,
    sndShiftCards = 4,
    sndPlayCard = 5,
    sndFillStack = 6,
    sndUndo = 7,
    sndLoseGame = 8,
    sndWinGame = 9,
    sndEndGame = 10,
    sndPlay2Places = 11,
    sndPeek = 12,
};

// Folder + name + ".wav", joined with nothing in between: the folder already ends in "/".
QString SoundFileName(const QString &path, const QString &name);

// The regular file to play for fileName: fileName itself when it is a regular file;
// else, when fileName ends in ".wav", the same name with another letter case of ".wav"
// ("Ding.WAV" for "Ding.wav"; the first in byte order when there are several). Empty
// when there is none: a directory, FIFO or device node never counts as a file.
QString FindWaveFile(const QString &fileName);

// What the sound events need from the window besides the profile and the output.
struct SoundHooks {
    // Processes pending window messages; the window passes
    // [] { QCoreApplication::processEvents(); }.
    std::function<void()> ProcessMessages;
    // Shows (true) and removes (false) the hourglass over the whole application around a
    // test playback. Empty: QGuiApplication's override cursor, when a QGuiApplication
    // exists.
    std::function<void(bool)> Hourglass;
};

class SoundEventPlayer {
public:
    // Keeps references: the profile (SoundOn, SoundName, SoundPath) and the output must
    // outlive this object.
    SoundEventPlayer(const Profile &profile, WaveOutput &output, SoundHooks hooks);

    // Plays event n's sound, if there is one, synchronously; never reports an error.
    // Pending window messages are processed first on every call.
    void PlaySoundEvent(std::uint8_t n);

    // The Sound page's test playback: no SoundOn check, the default sound suppressed,
    // the hourglass shown while it plays. An empty name does nothing.
    void PlaySoundFile(const QString &fileName);

private:
    const Profile &profile;
    WaveOutput &output;
    SoundHooks hooks;
};

}  // namespace quillmoor
