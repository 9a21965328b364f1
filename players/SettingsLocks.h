// SPDX-License-Identifier: GPL-3.0-or-later
// Where copies of the game that share one settings file meet: names in the player's
// runtime folder ($XDG_RUNTIME_DIR, or the toolkit's private folder in /tmp), made from the
// settings file's full path, so that copies started from two folders on one per-user
// file meet too.
#pragma once

#include <QString>

namespace quillmoor {

// The runtime folder, made when missing; empty when there is none private to this user.
QString RuntimeFolder();

// A name in the runtime folder for `settingsFile` ending in `suffix`; empty without a
// runtime folder.
QString RuntimeNameFor(const QString &settingsFile, const QString &suffix);

// Held while a save reads the settings file again and replaces it, so that the saves of
// two copies never interleave. A kernel lock: a copy that dies holding it frees it.
class SaveLock {
public:
    explicit SaveLock(const QString &settingsFile);
    ~SaveLock();
    SaveLock(const SaveLock &) = delete;
    SaveLock &operator=(const SaveLock &) = delete;

private:
    int fd_ = -1;
};

}  // namespace quillmoor
