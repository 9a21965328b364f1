// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileReplace.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillmoor {

namespace {

bool WriteAll(int fd, const char *data, qsizetype size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= n;
    }
    return true;
}

// A fresh file beside `target`, mode 0600 while it is written when an old file's mode is
// to be copied, else 0666 less the umask, as any new file. The name comes from the
// system's source each time: processes forked from one another share the state of any
// generator of their own, so they would all try the same names, and the files left by
// saves that were killed would take every one of them in the end.
int CreateBeside(const QByteArray &target, bool copyMode, QByteArray &name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + '.' + QByteArray::number(QRandomGenerator::system()->generate(), 36);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                              copyMode ? 0600 : 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Owner first: a change of owner clears the set-id bits, which the mode then restores.
void TakeOwnerAndMode(int fd, const struct stat &old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) (void)!::fchown(fd, uid_t(-1), old.st_gid);
    (void)!::fchmod(fd, old.st_mode & 07777);
}

// The rename itself reaches the disk with its folder.
void SyncFolderOf(const QByteArray &target) {
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? target.left(slash) : QByteArray(slash == 0 ? "/" : ".");
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

}  // namespace

bool ReplaceFile(const QString &path, const QByteArray &bytes) {
    QByteArray target = QFile::encodeName(path);
    // A link is followed: its target is what gets replaced, the link stays.
    if (char *real = ::realpath(target.constData(), nullptr)) {
        target = real;
        ::free(real);
    }
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    QByteArray temp;
    const int fd = CreateBeside(target, exists, temp);
    if (fd < 0) return false;
    if (exists) TakeOwnerAndMode(fd, old);
    bool ok = WriteAll(fd, bytes.constData(), bytes.size()) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temp.constData(), target.constData()) == 0;
    if (!ok) {
        ::unlink(temp.constData());
        return false;
    }
    SyncFolderOf(target);
    return true;
}

}  // namespace quillmoor
