// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsLocks.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillmoor {

namespace {

// Ours alone: a folder owned by this user that nobody else may enter.
bool IsPrivateFolder(const QString &folder) {
    struct stat st {};
    if (::lstat(QFile::encodeName(folder).constData(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

// The same file whatever way its path was written: the folder's real path.
QString FullPath(const QString &file) {
    const QFileInfo info(file);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? info.absolutePath() : folder) + u'/' + info.fileName();
}

}  // namespace

QString RuntimeFolder() {
    const QString given = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(given) && IsPrivateFolder(given)) return given;
    const QString own = QDir::tempPath() + QStringLiteral("/quillmoor-runtime-%1").arg(::getuid());
    if (::mkdir(QFile::encodeName(own).constData(), 0700) != 0 && errno != EEXIST) return {};
    return IsPrivateFolder(own) ? own : QString();
}

QString RuntimeNameFor(const QString &settingsFile, const QString &suffix) {
    const QString folder = RuntimeFolder();
    if (folder.isEmpty()) return {};
    const QByteArray hash =
        QCryptographicHash::hash(FullPath(settingsFile).toUtf8(), QCryptographicHash::Sha1);
    return folder + QStringLiteral("/quillmoor-") + QString::fromLatin1(hash.toHex().left(20)) +
           suffix;
}

SaveLock::SaveLock(const QString &settingsFile) {
    const QString name = RuntimeNameFor(settingsFile, QStringLiteral(".save"));
    if (name.isEmpty()) return;
    fd_ = ::open(QFile::encodeName(name).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) return;
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
}

SaveLock::~SaveLock() {
    if (fd_ >= 0) ::close(fd_);   // closing frees the lock
}

}  // namespace quillmoor
