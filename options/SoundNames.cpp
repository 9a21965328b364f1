// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundNames.h"

namespace quillmoor {

QString CutText(const QString &text, int n) {
    if (text.size() <= n) return text;
    // Unit n - 1 is the last one kept, so a high surrogate there would lose its partner; the cut
    // then falls one unit earlier.
    if (n > 0 && text.at(n - 1).isHighSurrogate()) --n;
    return text.left(n);
}

QString RemoveExtension(const QString &name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    // In "a.d/ding" a slash follows the last dot, so the whole name is returned.
    if (dot < 0 || name.indexOf(u'/', dot) >= 0) return name;
    return name.left(dot);
}

QString StoredSoundFolder(const QString &folder) {
    // Only the root already ends with the separator.
    const QString full = folder.endsWith(u'/') ? folder : folder + u'/';
    return CutText(full, SoundPathMax);
}

QString TestPlayName(const QString &path, const QString &name) {
    return CutText(path + name + QStringLiteral(".wav"), TestPlayMax);
}

}  // namespace quillmoor
