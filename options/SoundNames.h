// SPDX-License-Identifier: GPL-3.0-or-later
// How the Sound page turns a wave file and its folder into the stored name and path.
#pragma once

#include <QString>

namespace quillmoor {

constexpr int SoundNameMax = 20;   // stored file name, without extension
constexpr int SoundPathMax = 80;   // stored folder, ending in "/"
constexpr int TestPlayMax = 100;   // composed name of a test playback

// The first n characters, never splitting a surrogate pair.
QString CutText(const QString &text, int n);

// Everything from the last "." on is removed, provided no "/" follows that dot.
QString RemoveExtension(const QString &name);

// The folder as stored: a root ("/") unchanged, any other folder with "/" appended;
// cut to 80 characters.
QString StoredSoundFolder(const QString &folder);

// Folder + name + ".wav", cut to 100 characters.
QString TestPlayName(const QString &path, const QString &name);

}  // namespace quillmoor
