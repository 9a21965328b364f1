// SPDX-License-Identifier: GPL-3.0-or-later
// Where the settings file lives. Beside the program wherever its folder takes a new file
// (a player's own install, `make run`), unless the build says the program's folder is
// never written (a distribution's package, where root could write there too); otherwise,
// as for a system install, in the player's own folder $XDG_CONFIG_HOME/quillmoor (~/.config/quillmoor when unset), in the
// same format, first filled from a copy of the file beside the program if there is one, so
// that an administrator can ship defaults. When neither can be written the game still
// plays, keeping results and options in memory for the run.
#pragma once

#include <QString>
#include <QStringList>

namespace quillmoor {

struct SettingsPlace {
    QString fileName;    // the file to read, and to write when `writable`
    bool writable = true;
    QStringList tried;   // the folders tried, in order
};

// The per-user folder from the environment; empty when neither XDG_CONFIG_HOME (an
// absolute path) nor HOME is set.
QString UserSettingsFolder();

// Whether this build may keep the settings file beside the program (the build option
// QUILLMOOR_SETTINGS_BESIDE_PROGRAM, on unless a package turns it off).
bool SettingsMayLieBesideProgram();

// Decides by trying: a folder counts as writable when a new file can be made in it. With
// `besideProgram` off the program's folder is never tried, only read for the defaults.
SettingsPlace ChooseSettingsPlace(const QString &programPath,
                                  bool besideProgram = SettingsMayLieBesideProgram());

// Whether a new file can be created in `folder` (made first, with its parents, when
// `make` is set). Permission bits are not consulted: root, ACLs and read-only mounts
// all decide for themselves.
bool FolderTakesFiles(const QString &folder, bool make = false);

// What the player is told, once, when nothing can be written: at start-up the folders
// tried; later (a write refused in the player dialog) the refused write's message.
QString NothingKeptMessage(const QStringList &tried);
QString NothingKeptAfter(const QString &refusal);

}  // namespace quillmoor
