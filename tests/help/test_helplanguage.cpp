// SPDX-License-Identifier: GPL-3.0-or-later
// The help file in the player's language: KESTRIN.<language>.HLP beside the English
// one, the dialect's first (pt_BR), then the language's (pt), else the English file.
#include "HelpViewer.h"

#include <QFile>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Case {
    const char *language;
    QStringList present;   // besides KESTRIN.HLP
    const char *chosen;
};

TEST(HelpLanguage, TheLanguagesOwnFileOrElseTheEnglishOne) {
    const Case cases[] = {
        {"de", {"KESTRIN.de.HLP"}, "KESTRIN.de.HLP"},
        {"", {"KESTRIN.de.HLP"}, "KESTRIN.HLP"},             // English
        {"fr", {"KESTRIN.de.HLP"}, "KESTRIN.HLP"},           // none in French
        {"pt_BR", {"KESTRIN.pt.HLP"}, "KESTRIN.pt.HLP"},
        {"pt_BR", {"KESTRIN.pt.HLP", "KESTRIN.pt_BR.HLP"}, "KESTRIN.pt_BR.HLP"},
        {"pt", {"KESTRIN.pt_BR.HLP"}, "KESTRIN.HLP"},        // a dialect is not the language
        {"de", {"KESTRIN.de.HLP/"}, "KESTRIN.HLP"},          // a folder of that name
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        QFile(dir.filePath("KESTRIN.HLP")).open(QIODevice::WriteOnly);
        for (QString name : c.present) {
            if (name.endsWith(u'/')) QDir(dir.path()).mkdir(name.chopped(1));
            else QFile(dir.filePath(name)).open(QIODevice::WriteOnly);
        }
        EXPECT_EQ(quillmoor::HelpFileName(dir.path(), QString::fromLatin1(c.language)),
                  dir.filePath(QString::fromLatin1(c.chosen)))
            << c.language << " with " << c.present.join(u' ').toStdString();
    }
}

}  // namespace
