// SPDX-License-Identifier: GPL-3.0-or-later
// A player's profile in the settings file: one section per player, named by the player.
#pragma once

#include "Profile.h"

#include <QPoint>
#include <QString>

namespace quillmoor {

class ProfileFile;

inline const QString SettingsSection = QStringLiteral("Settings");

// The settings file lies beside the program and shares its base name: the extension of
// the program's file name (from its last ".") is replaced by ".INI", or ".INI" is added.
QString SettingsFileNameFor(const QString &programPath);

// Reads the player's section into `profile`; every item is overwritten. Without a wave
// output device sound stays off whatever the file says.
void LoadPlayerSettings(const ProfileFile &file, const QString &PlayerName, bool WavCapable,
                        Profile &profile);

// Writes the profile and the main window's position into the player's section, as one
// replacement of the file. Keys it does not write keep their values. Throws ProfileError.
void SavePlayerSettings(ProfileFile &file, const QString &PlayerName, const Profile &profile,
                        int top, int left);

// The main window's position stored for the player ("Left", "Top"; 10 and 10 when absent).
QPoint LoadPlayerWindowPos(const ProfileFile &file, const QString &PlayerName);

// Whether a typed name can name a player's section without harming the file: not empty
// nor blanks only, at most 1,023 characters (the longest value read back), no "[", "]"
// or control character (line breaks included), not "Settings" in any letter case nor
// with blanks around it, and representable in UTF-8.
bool IsUsablePlayerName(const QString &name);

// The message shown when a typed name is refused.
QString UnusableNameMessage(const QString &name);

}  // namespace quillmoor
