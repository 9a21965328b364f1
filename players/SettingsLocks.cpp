// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsLocks.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillmoor {

namespace {

// The same file whatever way its path was written: the folder's real path.
QString FullPath(const QString &file) {
    const QFileInfo info(file);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? info.absolutePath() : folder) + u'/' + info.fileName();
}

}  // namespace

// Asked once: the toolkit warns at every asking when $XDG_RUNTIME_DIR is not set.
QString RuntimeFolder() {
    static const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder;
}

QString RuntimeNameFor(const QString &settingsFile, const QString &suffix) {
    const QString folder = RuntimeFolder();
    if (folder.isEmpty()) return {};
    const QByteArray hash =
        QCryptographicHash::hash(FullPath(settingsFile).toUtf8(), QCryptographicHash::Sha1);
    return folder + QStringLiteral("/quillmoor-") + QString::fromLatin1(hash.toHex().left(20)) +
           suffix;
}

// A lock on the settings file's folder: it is there for every copy whatever its runtime
// folder, and leaves no file behind. (The file itself will not do: a save replaces it.)
SaveLock::SaveLock(const QString &settingsFile) {
    const QByteArray folder = QFile::encodeName(QFileInfo(settingsFile).absolutePath());
    fd_ = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    int locked;
    while ((locked = ::flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (locked != 0) {   // no locks to be had here: the save goes on without
        ::close(fd_);
        fd_ = -1;
    }
}

SaveLock::~SaveLock() {
    if (fd_ >= 0) ::close(fd_);   // closing frees the lock
}

}  // namespace quillmoor
