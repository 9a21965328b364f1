// SPDX-License-Identifier: GPL-3.0-or-later
// The help file in the player's language: KESTRIN.<language>.HLP beside the English
// one, the dialect's first (pt_BR), then the language's (pt), else the English file.
#include "HelpFile.h"
#include "HelpViewer.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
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

QStringList Found(const QString &fileName, const QString &pattern) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromUtf8(f.readAll());
    QStringList out;
    for (auto it = QRegularExpression(pattern).globalMatch(text); it.hasNext();) out << it.next().captured(1);
    out.sort();
    return out;
}

// Each help file in another language beside the program is the English one in that
// language: the same topics (the game opens them by number), the same links and
// pictures, and the language named in it.
TEST(HelpLanguage, EveryTranslatedHelpHoldsTheEnglishTopicsLinksAndPictures) {
    const QString english = QStringLiteral(QUILLMOOR_HELP_FILE);
    quillmoor::HelpFile reference;
    ASSERT_TRUE(reference.Load(english)) << reference.Error().toStdString();
    const QDir folder = QFileInfo(english).dir();
    const QStringList translated = folder.entryList({QStringLiteral("KESTRIN.*.HLP")}, QDir::Files);
    EXPECT_TRUE(translated.contains(QStringLiteral("KESTRIN.de.HLP")));
    for (const QString &name : translated) {
        const QString file = folder.filePath(name);
        QString language = name.section(u'.', 1, 1);
        quillmoor::HelpFile help;
        ASSERT_TRUE(help.Load(file)) << help.Error().toStdString();
        EXPECT_EQ(help.Topics(), reference.Topics()) << name.toStdString();
        for (const char *pattern : {R"re(href="([^"]*)")re", R"re(<img src="([^"]*)")re", R"re(id="([^"]*)")re"})
            EXPECT_EQ(Found(file, pattern), Found(english, pattern)) << name.toStdString() << " " << pattern;
        EXPECT_EQ(Found(file, R"re(<html lang="([^"]*)")re"), QStringList{language.replace(u'_', u'-')})
            << name.toStdString();
        for (int topic : help.Topics())
            EXPECT_NE(help.TopicTitle(topic), reference.TopicTitle(topic)) << name.toStdString() << " topic " << topic;
    }
}

}  // namespace
