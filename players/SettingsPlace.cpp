// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsPlace.h"

#include "PlayerSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace quillmoor {

namespace {

const QString UserFileName = QStringLiteral("quillmoor.INI");

// Shipped defaults are small; a larger file beside the program is not copied.
constexpr qint64 MaxDefaultsSize = qint64(1) << 24;

// The folder and its missing parents, private to the player as the XDG rules ask.
bool MakeFolder(const QString &folder) {
    if (QFileInfo(folder).isDir()) return true;
    const QString parent = QFileInfo(folder).path();
    if (parent != folder && !MakeFolder(parent)) return false;
    return ::mkdir(QFile::encodeName(folder).constData(), 0700) == 0 || errno == EEXIST;
}

// The file beside the program as the player's first settings file. Written whole or not
// at all, so a failed copy leaves no half file that would hide the defaults next time.
bool CopyDefaults(const QString &from, const QString &to) {
    const QFileInfo source(from);
    if (!source.isFile() || source.size() > MaxDefaultsSize) return true;   // nothing to copy
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) return true;   // unreadable defaults: start empty
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError) return true;
    QSaveFile out(to);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
}

}  // namespace

QString UserSettingsFolder() {
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (QDir::isAbsolutePath(config)) return QDir::cleanPath(config + QStringLiteral("/quillmoor"));
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty()) return {};
    return QDir::cleanPath(home + QStringLiteral("/.config/quillmoor"));
}

bool FolderTakesFiles(const QString &folder, bool make) {
    if (make && !MakeFolder(folder)) return false;
    QByteArray probe = QFile::encodeName(folder + QStringLiteral("/.quillmoor-XXXXXX"));
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.constData());
    return true;
}

bool SettingsMayLieBesideProgram() { return QUILLMOOR_SETTINGS_BESIDE_PROGRAM; }

SettingsPlace ChooseSettingsPlace(const QString &programPath, bool besideProgram) {
    SettingsPlace place;
    const QString beside = SettingsFileNameFor(programPath);
    place.fileName = beside;
    if (besideProgram) {
        const QString programFolder = QFileInfo(beside).absolutePath();
        place.tried << programFolder;
        if (FolderTakesFiles(programFolder)) return place;
    }

    const QString user = UserSettingsFolder();
    if (user.isEmpty()) {
        place.writable = false;   // the defaults beside the program are still read
        return place;
    }
    place.tried << user;
    const QString own = user + u'/' + UserFileName;
    const bool exists = QFileInfo::exists(own);
    if (exists) place.fileName = own;   // read even when it can no longer be written
    place.writable = FolderTakesFiles(user, true) && (exists || CopyDefaults(beside, own));
    if (place.writable) place.fileName = own;
    return place;
}

QString NothingKeptMessage(const QStringList &tried) {
    return QCoreApplication::translate("SettingsPlace",
                                       "Quillmoor cannot write its settings file in any of these "
                                       "folders:\n\n%1\n\nYou can play, but your results and options "
                                       "will not be kept after Quillmoor ends.")
        .arg(tried.join(u'\n'));
}

QString NothingKeptAfter(const QString &refusal) {
    return QCoreApplication::translate("SettingsPlace",
                                       "%1.\n\nYou can play, but your results and options will "
                                       "not be kept after Quillmoor ends.")
        .arg(refusal);
}

}  // namespace quillmoor
