// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file whole or not at all: the new content goes to a temporary file beside
// it, which is checked to the last byte (every write, fsync, close) before it is renamed
// over the old one. A full disk or a failing device therefore never leaves a short file
// in the old one's place.
#pragma once

#include <QByteArray>
#include <QString>

namespace quillmoor {

// True once `path` holds `bytes`. On false the old file is untouched and no temporary
// file is left. The new file keeps the old one's mode, and its owner and group where
// the process may set them (a save by root leaves the file to its player).
bool ReplaceFile(const QString &path, const QByteArray &bytes);

}  // namespace quillmoor
