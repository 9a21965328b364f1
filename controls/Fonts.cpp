// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"

#include <QHash>
#include <QMutex>

#include <fontconfig/fontconfig.h>

namespace quillmoor {

namespace {

// What the toolkit itself would come to: its search for an unknown family takes the
// first of fontconfig's sorted list for the name, which is fontconfig's best match.
QString Lookup(const QString &name) {
    FcPattern *pattern = FcNameParse(reinterpret_cast<const FcChar8 *>(name.toUtf8().constData()));
    if (!pattern) return name;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern *match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    QString family = name;
    FcChar8 *found = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch && found)
        family = QString::fromUtf8(reinterpret_cast<const char *>(found));
    if (match) FcPatternDestroy(match);
    return family;
}

}  // namespace

QString FormFamily(const QString &name) {
    static QMutex mutex;
    static QHash<QString, QString> families;
    QMutexLocker lock(&mutex);
    auto known = families.constFind(name);
    if (known != families.constEnd()) return *known;
    return *families.insert(name, Lookup(name));
}

QFont PixelFont(const QString &name, int pixels, bool bold) {
    QFont font(FormFamily(name));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void WarmFormFamilies() {
    FcInit();
    for (const char *name : {"Arial", "System"}) FormFamily(QString::fromLatin1(name));
}

}  // namespace quillmoor
