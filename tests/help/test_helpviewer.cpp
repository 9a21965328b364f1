// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer: topics by context number, Back, Forward and Contents, links, and a
// help file that is missing or unusable.
#include "HelpViewer.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

using quillmoor::HelpViewer;

namespace {

QString Shown(const HelpViewer &viewer) { return viewer.Browser()->toPlainText(); }

// The assertion ends this helper but not the test that called it. The file is closed on return, so
// a viewer opened next reads the full text.
void Write(const QString &name, const QByteArray &text) {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

}  // namespace

// Pairs a topic number with the heading that must open its page and end the window title.
class ViewerTopic : public ::testing::TestWithParam<std::pair<int, std::string>> {};

TEST_P(ViewerTopic, OpensAtTheTopic) {
    const auto [context, heading] = GetParam();
    HelpViewer viewer;
    ASSERT_TRUE(viewer.Open(QUILLMOOR_HELP_FILE));
    viewer.ShowTopic(context);
    EXPECT_EQ(viewer.CurrentTopic(), context);
    EXPECT_TRUE(viewer.ErrorText().isEmpty());
    // The heading must come first, so text of another topic placed before it would fail, not just
    // a heading that is absent.
    EXPECT_TRUE(Shown(viewer).startsWith(QString::fromStdString(heading))) << qPrintable(Shown(viewer));
    EXPECT_EQ(viewer.windowTitle(), "Quillmoor Help - " + QString::fromStdString(heading));
}

INSTANTIATE_TEST_SUITE_P(GameTopics, ViewerTopic,
                         ::testing::Values(std::pair{0, std::string("Contents")},
                                           std::pair{3, std::string("Options: the Options page")},
                                           std::pair{12, std::string("Options: the Card Backs page")},
                                           std::pair{14, std::string("Options: the Color page")},
                                           std::pair{15, std::string("Options: the Sound page")}),
                         [](const auto &param) { return "Topic" + std::to_string(param.param.first); });

TEST(HelpViewer, BackForwardAndContents) {
    HelpViewer viewer;
    ASSERT_TRUE(viewer.Open(QUILLMOOR_HELP_FILE));
    viewer.ShowContents();
    EXPECT_FALSE(viewer.CanGoBack());
    // Emits the browser's signal directly, which takes the path of a click without needing the
    // link's place on the page. The steps are now 0 and 5, and 12 follows.
    viewer.Browser()->anchorClicked(QUrl(QStringLiteral("#topic5")));   // a link followed
    viewer.ShowTopic(12);
    viewer.ShowTopic(12);                       // the same topic again is no new step
    // One Back from 12 reaches 5. Had the repeated 12 been stored, this would still show 12.
    viewer.Back();
    EXPECT_EQ(viewer.CurrentTopic(), 5);
    viewer.Back();
    EXPECT_EQ(viewer.CurrentTopic(), 0);
    viewer.Back();                              // nothing further back
    EXPECT_EQ(viewer.CurrentTopic(), 0);
    viewer.Forward();
    // From 0 the first Forward goes to 5 and the second to 12, the end of the steps.
    viewer.Forward();
    EXPECT_EQ(viewer.CurrentTopic(), 12);
    EXPECT_FALSE(viewer.CanGoForward());

    // Back at 5, the new topic 3 takes the place of 12. With the contents added the steps are 0,
    // 5, 3, 0, so two Backs give 3 and then 5.
    viewer.Back();
    viewer.ShowTopic(3);                        // a new step drops the steps ahead
    EXPECT_FALSE(viewer.CanGoForward());
    viewer.ShowContents();
    viewer.Back();
    EXPECT_EQ(viewer.CurrentTopic(), 3);
    viewer.Back();
    EXPECT_EQ(viewer.CurrentTopic(), 5);
}

TEST(HelpViewer, KeysForBackForwardAndContents) {
    HelpViewer viewer;
    ASSERT_TRUE(viewer.Open(QUILLMOOR_HELP_FILE));
    viewer.show();
    viewer.activateWindow();
    // The keys are shortcuts, which Qt matches only in an active window, so the test has to wait
    // for that before it sends them.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
    viewer.ShowTopic(3);
    viewer.ShowTopic(12);
    QTest::keyClick(&viewer, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(viewer.CurrentTopic(), 3);
    QTest::keyClick(&viewer, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(viewer.CurrentTopic(), 12);
    QTest::keyClick(&viewer, Qt::Key_Home, Qt::AltModifier);
    EXPECT_EQ(viewer.CurrentTopic(), 0);
}

TEST(HelpViewer, UnknownTopicGivesAMessageAndKeepsTheHistory) {
    HelpViewer viewer;
    ASSERT_TRUE(viewer.Open(QUILLMOOR_HELP_FILE));
    viewer.ShowTopic(12);
    viewer.ShowTopic(99);
    // -1 stands for a page that is no topic, here the message with its link to the contents.
    EXPECT_EQ(viewer.CurrentTopic(), -1);
    EXPECT_TRUE(Shown(viewer).contains(QLatin1String("There is no help topic 99")));
    viewer.Browser()->anchorClicked(QUrl(QStringLiteral("#topic0")));   // its link
    EXPECT_EQ(viewer.CurrentTopic(), 0);
    // Back from the contents leads to 12, not to the message: the failed 99 was never stored as a
    // step.
    viewer.Back();
    EXPECT_EQ(viewer.CurrentTopic(), 12);
}

TEST(HelpViewer, MissingOrUnusableFileGivesAMessage) {
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("empty.HLP"));
    // This file can be read but has no topic marker, so it gets a different message from the two
    // that cannot be opened.
    Write(empty, "<html><body>nothing here</body></html>");
    const std::pair<QString, const char *> cases[] = {
        {dir.filePath(QStringLiteral("KESTRIN.HLP")), "could not be opened"},
        {dir.path(), "could not be opened"},
        {empty, "holds no help topics"}};
    for (const auto &[name, message] : cases) {
        HelpViewer viewer;
        EXPECT_FALSE(viewer.Open(name));
        // The viewer stays usable after a failed Open: each topic asked for shows the message,
        // with the file's full name so that the player can see where it was looked for.
        for (int context : {0, 3, 12, 14, 15}) {
            viewer.ShowTopic(context);
            EXPECT_EQ(viewer.CurrentTopic(), -1);
            EXPECT_TRUE(Shown(viewer).contains(QLatin1String(message))) << qPrintable(Shown(viewer));
            EXPECT_TRUE(Shown(viewer).contains(name)) << qPrintable(name);
        }
        // The failed topics left no steps, so Back and Forward have nowhere to go and must do no
        // harm.
        viewer.Back();
        viewer.Forward();
        EXPECT_EQ(viewer.CurrentTopic(), -1);
    }
}

TEST(HelpViewer, FileThatGoesMissingLeavesNoTopicBehind) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("KESTRIN.HLP"));
    ASSERT_TRUE(QFile::copy(QUILLMOOR_HELP_FILE, name));
    HelpViewer viewer;
    ASSERT_TRUE(viewer.Open(name));
    viewer.ShowTopic(3);
    ASSERT_TRUE(QFile::remove(name));
    // Opening again replaces the loaded file even when it fails. Topic 3 and the steps of the
    // first opening must both be gone, or old text would be shown for a file that is no longer
    // there.
    EXPECT_FALSE(viewer.Open(name));
    EXPECT_FALSE(viewer.CanGoBack());
    viewer.ShowTopic(3);
    EXPECT_EQ(viewer.CurrentTopic(), -1);
}

TEST(HelpViewer, PicturesAreFoundBesideTheHelpFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("help")));
    // The sides differ, so the size check below tells this picture from a placeholder and from one
    // turned on its side. A new QImage has undefined pixels, hence the fill.
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(dir.filePath(QStringLiteral("help/p.png"))));
    const QString name = dir.filePath(QStringLiteral("KESTRIN.HLP"));
    Write(name, "<html><body><!-- topic 0 --><h1>C</h1><img src=\"help/p.png\">"
                "<img alt=\"gone\" src=\"help/gone.png\"><img src=\"help/p.png\"></body></html>");
    HelpViewer viewer;
    ASSERT_TRUE(viewer.Open(name));
    viewer.ShowContents();
    // Asks the document for the picture under the name written in the page, so this also proves
    // that a relative name is resolved against the help file's folder.
    const QVariant loaded = viewer.Browser()->document()->resource(
        QTextDocument::ImageResource, QUrl(QStringLiteral("help/p.png")));
    ASSERT_TRUE(loaded.isValid());
    EXPECT_EQ(loaded.value<QImage>().size(), QSize(7, 5));
    // A picture that is not there is left out, not drawn as a broken frame.
    const QString html = viewer.Browser()->toHtml();
    EXPECT_FALSE(html.contains(QLatin1String("gone.png")));
    // Both uses of the good picture are still there, one on each side of the one left out, so no
    // more than the bad tag was removed.
    EXPECT_EQ(html.count(QLatin1String("help/p.png")), 2);
}

// The program's own calls look beside the test program, where there is no help file.
TEST(HelpViewer, ProgramCallsReportTheMissingHelpFile) {
    // The rest of the test relies on there being no help file at this place, so that is made sure
    // of first.
    ASSERT_FALSE(QFile::exists(quillmoor::HelpFileName()));
    HelpViewer *viewer = quillmoor::ShowHelpTopic(14);
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->CurrentTopic(), -1);
    EXPECT_TRUE(viewer->ErrorText().contains(quillmoor::HelpFileName()));
    EXPECT_EQ(quillmoor::ShowHelpContents(), viewer);   // one viewer for the program
    // Deleting the shared viewer must also make the program forget it, since the next call has to
    // create a new one.
    delete viewer;
}

// Opened from a modal dialog (the options dialog's Help button) the viewer must not be
// blocked by that dialog.
TEST(HelpViewer, OpenedFromAModalDialogBelongsToIt) {
    auto *dialog = new QDialog;
    dialog->setModal(true);
    dialog->show();
    // The viewer takes the active modal dialog as its parent, so the test is pointless unless Qt
    // already counts this dialog as such.
    ASSERT_EQ(QApplication::activeModalWidget(), dialog);
    // QPointer becomes null when the viewer is destroyed, which is how the test sees that it went
    // with its parent.
    QPointer<HelpViewer> viewer = quillmoor::ShowHelpTopic(3);
    EXPECT_EQ(viewer->parentWidget(), dialog);
    // It has a parent and yet is a window of its own. Qt does not block the child windows of a
    // modal dialog, so the player can use it while the dialog is open.
    EXPECT_TRUE(viewer->isWindow());
    EXPECT_TRUE(viewer->isVisible());
    delete dialog;
    EXPECT_TRUE(viewer.isNull());
    // The next call, with no modal dialog, makes a free-standing viewer again.
    HelpViewer *again = quillmoor::ShowHelpContents();
    EXPECT_EQ(again->parentWidget(), nullptr);
    delete again;
}

// The window's own ways out, for a desktop without a window manager: Escape and Close.
TEST(HelpViewer, EscapeAndCloseEndIt) {
    for (const bool byKey : {true, false}) {
        QPointer<HelpViewer> viewer = quillmoor::ShowHelpContents();
        // The Escape key needs an active window. The Close button is found by its object name, so
        // renaming it breaks this test.
        viewer->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
        if (byKey) {
            QTest::keyClick(viewer, Qt::Key_Escape);
        } else {
            auto *close = viewer->findChild<QToolButton *>(QStringLiteral("btn_Close"));
            ASSERT_NE(close, nullptr);
            close->click();
        }
        // The viewer may be destroyed only once the event loop runs, so the test waits for that
        // instead of checking at once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return viewer.isNull(); })) << "by key: " << byKey;
        // Does nothing when the viewer is already gone. If it is not, this keeps it from being
        // reused in the next round.
        delete viewer;
    }
}

// The topic with the window's picture (the widest) needs no scrolling sideways, and the
// frame fits on the screen.
TEST(HelpViewer, FitsItsWidestPictureAndTheScreen) {
    HelpViewer viewer;
    ASSERT_TRUE(viewer.Open(QUILLMOOR_HELP_FILE));
    viewer.ShowTopic(2);
    // A picture that cannot be found is left out of the page, and the width checks would then pass
    // without testing anything.
    ASSERT_TRUE(viewer.Browser()->toHtml().contains(QLatin1String("dealt-game.png")));
    viewer.FitToScreen(QRect(0, 0, 1024, 768));
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    // A maximum of 0 means that the page is no wider than the view.
    EXPECT_EQ(viewer.Browser()->horizontalScrollBar()->maximum(), 0);
    EXPECT_GE(viewer.Browser()->viewport()->width(), 634);
    // The frame has its true size only after the window is exposed, so this check follows the
    // wait.
    EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(viewer.frameGeometry()));
    // A screen lower than the window: the window shrinks to it.
    HelpViewer low;
    // This screen does not start at 0, 0, so the window must be moved into it as well as made
    // lower than 400.
    low.FitToScreen(QRect(100, 50, 800, 400));
    low.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&low));
    EXPECT_TRUE(QRect(100, 50, 800, 400).contains(low.frameGeometry())) << low.frameGeometry().y();
}
