// SPDX-License-Identifier: GPL-3.0-or-later
// The help file: its topics, its links and its pictures, and how it is split.
#include "HelpFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using quillmoor::HelpFile;

namespace {

// A file that cannot be opened gives the same empty string as an empty one, so a caller has to
// make sure some other way that there was text to check.
QString ReadAll(const QString &name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Returns what the first group caught in each match, in text order and with repeats kept. The
// pattern therefore needs a capturing group: the link pattern below turns href="#topic7" into
// #topic7.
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
    // The text beside each number is a part the title must contain, not the whole title.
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
    // The raw string needs its own delimiter, re, because the pattern itself contains a
    // parenthesis followed by a quote, which would end a plain raw string early.
    for (const QString &href : Captures(text, QStringLiteral(R"re(href="([^"]*)")re"))) {
        // A link that is not of the #topic form gives -1 and fails here too, so a web address in
        // the help file is also reported.
        const int context = quillmoor::TopicOfLink(href);
        EXPECT_TRUE(context >= 0 && file.Has(context)) << qPrintable(href);
    }
    const QString contents = file.TopicHtml(HelpFile::ContentsTopic);
    for (int context : file.Topics()) {
        if (context == HelpFile::ContentsTopic) continue;
        // The closing quote is part of the searched text: without it a link to #topic12 would pass
        // for one to topic 1.
        EXPECT_TRUE(contents.contains(QStringLiteral("href=\"#topic%1\"").arg(context)))
            << "topic " << context << " is missing from the contents";
    }
}

// Pictures lie in the folder beside the help file. They are drawn by the build: from the
// game's compiled-in pictures, and the window's from the main window itself; each is
// required once what draws it is built.
TEST(HelpFile, PicturesArePlacedBesideIt) {
    const QString dir = QFileInfo(QStringLiteral(QUILLMOOR_HELP_FILE)).absolutePath();
    const QStringList drawn = {"help/cardbacks.png", "help/stacks.png", "help/shift.png",
                               "help/sound.png"};
    const QString window = QStringLiteral("help/dealt-game.png");
    const QStringList pictures =
        Captures(ReadAll(QUILLMOOR_HELP_FILE), QStringLiteral(R"re(<img src="([^"]*)")re"));
    // Without this, a file that could not be read, or a pattern that matched nothing, would let
    // the loop pass with no picture checked.
    ASSERT_FALSE(pictures.isEmpty());
    for (const QString &picture : pictures) {
        const bool expected = (drawn.contains(picture) && QUILLMOOR_HELP_PICTURES_DRAWN) ||
                              (picture == window && QUILLMOOR_WINDOW_PICTURE_DRAWN);
        if (expected) {
            EXPECT_TRUE(QFile::exists(dir + u'/' + picture)) << qPrintable(picture);
        }
        // This holds whatever has been built: a picture newly used in the help text must also be
        // named in one of the two lists above.
        if (!drawn.contains(picture) && picture != window) {
            ADD_FAILURE() << "nothing makes " << qPrintable(picture);
        }
    }
}

TEST(HelpFile, SplitsAtTopicMarkersAndKeepsTheHead) {
    HelpFile file;
    // The markers are written with and without inner spaces, and 7 comes twice. Topic 0 runs up to
    // the first marker 7, and that topic runs up to the second.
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
    // The repeated marker still ends the first topic 7, although its own text is dropped.
    EXPECT_FALSE(seven.contains(QLatin1String("Second seven")));
    // An unknown number gives empty text rather than some other topic.
    EXPECT_TRUE(file.TopicHtml(8).isEmpty());
}

TEST(HelpFile, ReportsFilesItCannotUse) {
    HelpFile file;
    EXPECT_FALSE(file.Load(QStringLiteral("/nonexistent/KESTRIN.HLP")));
    EXPECT_TRUE(file.Error().contains(QLatin1String("/nonexistent/KESTRIN.HLP")));
    EXPECT_TRUE(file.Error().contains(QLatin1String("could not be opened")));
    EXPECT_FALSE(file.Load(QDir::tempPath()));   // a folder, not a file

    // A good file is loaded into the same object first, so that the empty topic list below shows
    // that a failed Parse clears what was there.
    ASSERT_TRUE(file.Load(QUILLMOOR_HELP_FILE));
    EXPECT_FALSE(file.Parse(QStringLiteral("<html><body>no topics</body></html>")));
    EXPECT_TRUE(file.Error().contains(QLatin1String("holds no help topics")));
    EXPECT_TRUE(file.Topics().isEmpty());   // nothing of the earlier file is left
}

// A replaced or damaged help file: only a regular file of a sane size is read, and
// quickly, with the message of a file that cannot be used.
TEST(HelpFile, OnlyARegularFileOfASaneSizeIsRead) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo.HLP"), zero = dir.filePath("zero.HLP"),
                  big = dir.filePath("big.HLP");
    // Opening a pipe for reading normally blocks until someone writes to it, and nobody does here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The link leads to a device whose data never ends, so the kind of file has to be judged by
    // the link's target.
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    {
        // The inner scope closes the file, which flushes it to disk before Load looks at its size.
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QByteArray topic = "<!-- topic 0 --><h1>Contents</h1>";
        // Pads the text to 1,048,577 bytes, one more than 1 MB. It starts with a proper topic, so
        // only its size can be the reason for refusing it.
        f.write(topic + QByteArray((1 << 20) + 1 - topic.size(), ' '));
    }
    struct Case {
        QString file;
        const char *why;
    };
    for (const Case &c : {Case{fifo, "not a regular file"}, Case{zero, "not a regular file"},
                          Case{dir.path(), "not a regular file"}, Case{big, "larger than 1 MB"}}) {
        HelpFile file;
        QElapsedTimer t;
        t.start();
        EXPECT_FALSE(file.Load(c.file)) << qPrintable(c.file);
        EXPECT_LT(t.elapsed(), 5000) << "reading " << qPrintable(c.file) << " took too long";
        EXPECT_TRUE(file.Error().contains("could not be opened")) << qPrintable(file.Error());
        EXPECT_TRUE(file.Error().contains(c.why)) << qPrintable(file.Error());
        EXPECT_TRUE(file.Error().contains(c.file)) << qPrintable(file.Error());
    }
}

// Nesting the viewer cannot lay out quickly (each level of tables doubles the time, deep
// divs or bold cost more the deeper they go) is refused; what a help file needs is not.
TEST(HelpFile, DocumentsNestedTooDeeplyAreRefused) {
    // Puts the opening tags, one x and the closing tags under topic 0: two levels of div give
    // <div><div>x</div></div>. An empty close leaves every tag open.
    auto nested = [](const char *open, const char *close, int levels) {
        QString body;
        for (int i = 0; i < levels; ++i) body += QString::fromLatin1(open);
        body += "x";
        for (int i = 0; i < levels; ++i) body += QString::fromLatin1(close);
        return "<html><body><!-- topic 0 --><h1>Contents</h1>" + body + "</body></html>";
    };
    struct Case {
        const char *what;
        QString document;
        bool usable;
    };
    // The pairs 8 and 9, 200 and 201 pin the two limits. Nine tables open only 27 elements, so
    // tables have a limit of their own, while 150 lists open 300 and still pass. Unclosed
    // paragraphs and items, tags without content such as br, and tags inside comments must not add
    // depth, or the usable cases with thousands of them would be refused.
    const Case cases[] = {
        {"8 nested tables", nested("<table><tr><td>", "</td></tr></table>", 8), true},
        {"9 nested tables", nested("<table><tr><td>", "</td></tr></table>", 9), false},
        {"tables with unclosed cells", nested("<TABLE><TR><TD>", "", 9), false},
        {"3000 nested tables", nested("<table><tr><td>", "</td></tr></table>", 3000), false},
        {"200 nested divs", nested("<div>", "</div>", 200), true},
        {"201 nested divs", nested("<div>", "</div>", 201), false},
        {"100000 nested divs", nested("<div>", "</div>", 100000), false},
        {"100000 bold tags never closed", nested("<b>", "", 100000), false},
        {"many paragraphs and items, unclosed", nested("<p>a<li>b", "", 5000), true},
        {"many lines and pictures", nested("<br><img src=\"x.png\"><hr/>", "", 5000), true},
        {"a comment of tags", nested("<!-- <div><div><div> -->", "", 500), true},
        {"deep lists", nested("<ul><li>", "</li></ul>", 150), true},
    };
    for (const Case &c : cases) {
        HelpFile file;
        QElapsedTimer t;
        t.start();
        EXPECT_EQ(file.Parse(c.document), c.usable) << c.what;
        // The time limit covers the usable documents as well as the refused ones.
        EXPECT_LT(t.elapsed(), 2000) << c.what;
        if (!c.usable) {
            EXPECT_TRUE(file.Error().contains("could not be opened")) << qPrintable(file.Error());
            // Each document has a valid topic 0, so an empty list shows that it is refused whole,
            // not cut at the depth limit.
            EXPECT_TRUE(file.Topics().isEmpty());
        }
    }
}

TEST(HelpFile, LinksToTopics) {
    EXPECT_EQ(quillmoor::TopicOfLink(QStringLiteral("#topic12")), 12);
    EXPECT_EQ(quillmoor::TopicOfLink(QStringLiteral("#topic0")), 0);
    // A missing number must not read as 0, which is the contents topic.
    EXPECT_EQ(quillmoor::TopicOfLink(QStringLiteral("#topic")), -1);
    // The fragment counts only when it is the whole link, not at the end of an address.
    EXPECT_EQ(quillmoor::TopicOfLink(QStringLiteral("http://example.org/#topic3")), -1);
}
