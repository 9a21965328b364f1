// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundEvents.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace quillmoor {

namespace {

const QString WaveExt = QStringLiteral(".wav");

bool IsRegularFile(const QString &fileName) {
    const QFileInfo info(fileName);  // follows symbolic links
    return info.isFile();
}

void DefaultHourglass(bool on) {
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) == nullptr) return;
    if (on)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

}  // namespace

QString SoundFileName(const QString &path, const QString &name) {
    return path + name + WaveExt;
}

QString FindWaveFile(const QString &fileName) {
    if (IsRegularFile(fileName)) return fileName;
    if (!fileName.endsWith(WaveExt, Qt::CaseInsensitive)) return {};
    // Names are case-sensitive here, but a wave file made elsewhere often carries
    // ".WAV": accept any letter case of the extension, never of the name itself.
    const QFileInfo info(fileName);
    const QString stem = info.fileName().chopped(WaveExt.size());
    const QDir dir = info.dir();
    QStringList names = dir.entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Unsorted);
    names.sort(Qt::CaseSensitive);  // "Ding.WAV" before "Ding.wAV", whatever the locale
    for (const QString &entry : names) {
        if (entry.size() != stem.size() + WaveExt.size() || !entry.startsWith(stem)) continue;
        if (!entry.endsWith(WaveExt, Qt::CaseInsensitive)) continue;
        const QString candidate = dir.filePath(entry);
        if (IsRegularFile(candidate)) return candidate;
    }
    return {};
}

SoundEventPlayer::SoundEventPlayer(const Profile &profile_, WaveOutput &output_, SoundHooks hooks_)
    : profile(profile_), output(output_), hooks(std::move(hooks_)) {
    if (!hooks.Hourglass) hooks.Hourglass = DefaultHourglass;
}

void SoundEventPlayer::PlaySoundEvent(std::uint8_t n) {
    // Bring the window up to date before playback blocks the thread, whether or not a
    // sound plays.
    if (hooks.ProcessMessages) hooks.ProcessMessages();
    if (!profile.SoundOn) return;
    if (n < 1 || n > SoundEvents) return;
    if (profile.SoundName[n].isEmpty()) return;
    const QString file = FindWaveFile(SoundFileName(profile.SoundPath[n], profile.SoundName[n]));
    if (file.isEmpty()) return;
    output.PlayWave(file, WaveFallback::DefaultSound);
}

void SoundEventPlayer::PlaySoundFile(const QString &fileName) {
    if (fileName.isEmpty()) return;
    const QString found = FindWaveFile(fileName);
    hooks.Hourglass(true);
    output.PlayWave(found.isEmpty() ? fileName : found, WaveFallback::Suppressed);
    hooks.Hourglass(false);
}

}  // namespace quillmoor
