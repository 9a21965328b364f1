// SPDX-License-Identifier: GPL-3.0-or-later
// The help file: its topics, its links and its pictures, and how it is split.
#include "HelpFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

using quillmoor::HelpFile;

namespace {

QString ReadAll(const QString &name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QStringList Captures(const QString &text, const QString &pattern) {
    QStringList found;
    auto it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext()) found << it.next().captured(1);
    return found;
}

}  // namespace

// The topics the game opens: the contents (Help > Instructions) and one per tab of the
// options dialog.
TEST(HelpFile, HoldsEveryTopicTheGameOpens) {
    HelpFile file;
    ASSERT_TRUE(file.Load(QUILLMOOR_HELP_FILE)) << qPrintable(file.Error());
    const std::pair<int, const char *> topics[] = {
        {0, "Contents"}, {3, "Options page"}, {12, "Card Backs"}, {14, "Color"}, {15, "Sound"}};
    for (const auto &[context, title] : topics) {
        ASSERT_TRUE(file.Has(context)) << context;
        EXPECT_TRUE(file.TopicTitle(context).contains(QLatin1String(title)))
            << context << ": " << qPrintable(file.TopicTitle(context));
    }
}

TEST(HelpFile, EveryLinkLeadsToATopicAndEveryTopicIsInTheContents) {
    HelpFile file;
    ASSERT_TRUE(file.Load(QUILLMOOR_HELP_FILE));
    const QString text = ReadAll(QUILLMOOR_HELP_FILE);
    for (const QString &href : Captures(text, QStringLiteral(R"re(href="([^"]*)")re"))) {
        const int context = quillmoor::TopicOfLink(href);
        EXPECT_TRUE(context >= 0 && file.Has(context)) << qPrintable(href);
    }
    const QString contents = file.TopicHtml(HelpFile::ContentsTopic);
    for (int context : file.Topics()) {
        if (context == HelpFile::ContentsTopic) continue;
        EXPECT_TRUE(contents.contains(QStringLiteral("href=\"#topic%1\"").arg(context)))
            << "topic " << context << " is missing from the contents";
    }
}

// Pictures lie in the folder beside the help file. The screenshot of a dealt game is
// made from the running program (tools/screenshots.sh) and the drawn pictures need the
// game's compiled-in pictures; each is required once its source is there.
TEST(HelpFile, PicturesArePlacedBesideIt) {
    const QString dir = QFileInfo(QStringLiteral(QUILLMOOR_HELP_FILE)).absolutePath();
    const QStringList drawn = {"help/cardbacks.png", "help/stacks.png", "help/shift.png",
                               "help/sound.png"};
    const QStringList pictures =
        Captures(ReadAll(QUILLMOOR_HELP_FILE), QStringLiteral(R"re(<img src="([^"]*)")re"));
    ASSERT_FALSE(pictures.isEmpty());
    for (const QString &picture : pictures) {
        const bool kept = QFile::exists(QStringLiteral(QUILLMOOR_HELP_KEPT "/") +
                                        QFileInfo(picture).fileName());
        const bool expected = kept || (drawn.contains(picture) && QUILLMOOR_HELP_PICTURES_DRAWN);
        if (expected) {
            EXPECT_TRUE(QFile::exists(dir + u'/' + picture)) << qPrintable(picture);
        }
        if (!kept && !drawn.contains(picture) && picture != QLatin1String("help/dealt-game.png")) {
            ADD_FAILURE() << "nothing makes " << qPrintable(picture);
        }
    }
}

TEST(HelpFile, SplitsAtTopicMarkersAndKeepsTheHead) {
    HelpFile file;
    ASSERT_TRUE(file.Parse(QStringLiteral(
        "<html><head><style>h1 { color: red; }</style></head><body>\n"
        "<!-- topic 0 --><h1>Contents <i>here</i></h1><a href=\"#topic7\">x</a>\n"
        "<!--topic 7--><h1>Seven</h1>seven text\n"
        "<!-- topic 7 --><h1>Second seven</h1>\n"
        "</body></html>")));
    EXPECT_EQ(file.Topics(), (QList<int>{0, 7}));
    EXPECT_EQ(file.TopicTitle(0), QStringLiteral("Contents here"));
    EXPECT_EQ(file.TopicTitle(7), QStringLiteral("Seven"));   // the first of two wins
    const QString seven = file.TopicHtml(7);
    EXPECT_TRUE(seven.contains(QLatin1String("h1 { color: red; }")));
    EXPECT_TRUE(seven.contains(QLatin1String("seven text")));
    EXPECT_FALSE(seven.contains(QLatin1String("Contents")));
    EXPECT_FALSE(seven.contains(QLatin1String("Second seven")));
    EXPECT_TRUE(file.TopicHtml(8).isEmpty());
}

TEST(HelpFile, ReportsFilesItCannotUse) {
    HelpFile file;
    EXPECT_FALSE(file.Load(QStringLiteral("/nonexistent/KESTRIN.HLP")));
    EXPECT_TRUE(file.Error().contains(QLatin1String("/nonexistent/KESTRIN.HLP")));
    EXPECT_TRUE(file.Error().contains(QLatin1String("could not be opened")));
    EXPECT_FALSE(file.Load(QDir::tempPath()));   // a folder, not a file

    ASSERT_TRUE(file.Load(QUILLMOOR_HELP_FILE));
    EXPECT_FALSE(file.Parse(QStringLiteral("<html><body>no topics</body></html>")));
    EXPECT_TRUE(file.Error().contains(QLatin1String("holds no help topics")));
    EXPECT_TRUE(file.Topics().isEmpty());   // nothing of the earlier file is left
}

TEST(HelpFile, LinksToTopics) {
    EXPECT_EQ(quillmoor::TopicOfLink(QStringLiteral("#topic12")), 12);
    EXPECT_EQ(quillmoor::TopicOfLink(QStringLiteral("#topic0")), 0);
    EXPECT_EQ(quillmoor::TopicOfLink(QStringLiteral("#topic")), -1);
    EXPECT_EQ(quillmoor::TopicOfLink(QStringLiteral("http://example.org/#topic3")), -1);
}
