// SPDX-License-Identifier: GPL-3.0-or-later
// The player dialog: the recent-players list, Delete, Exit, refusals and refused writes.
#include "ErrorReport.h"
#include "Frmplay.h"
#include "MessageCatcher.h"
#include "ProfileFile.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace quillmoor;

namespace {

// Runs the player dialog against a temporary settings file and checks three views of the same
// state: the widgets, the caller's PlayerName and the file. A test writes a starting list with
// PutList, builds the dialog, often calls PrepareStartUp or PrepareNewPlayer before showing it,
// and then clicks and types. Shown reads the list on screen and FileList the stored one, because
// the two differ between a Delete and the next OK. MessageCatcher is set up before a step that is
// expected to complain.
class PlayerDialog : public ::testing::Test {
protected:
    // The folder comes first because path and file are built from it in this order.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Q.INI"));
    ProfileFile file{path};
    QString PlayerName;

    void Put(const QByteArray &bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // PutList("A", {"A", "B"}) writes Previous0=A, Previous1=A and Previous2=B, then the sections
    // [A] and [B] with Level=1. That Level is the mark by which tests see whether a player's
    // profile is still there. PlayerName is set to the current player as well, so that caller and
    // file agree.
    void PutList(const QString &current, const QStringList &names) {
        QByteArray text = "[Settings]\r\nPrevious0=" + current.toUtf8() + "\r\n";
        for (int i = 0; i < names.size(); ++i)
            text += QString("Previous%1=%2\r\n").arg(i + 1).arg(names[i]).toUtf8();
        for (const QString &n : names) text += "[" + n.toUtf8() + "]\r\nLevel=1\r\n";
        Put(text);
        PlayerName = current;
    }
    // Reads through the ProfileFile object, not from disk, so it also sees a list kept in memory
    // after a refused write. Empty entries are skipped.
    QStringList FileList() {
        QStringList names;
        for (int n = 1; n <= 4; ++n) {
            const QString v = file.ReadString("Settings", QString("Previous%1").arg(n), "");
            if (!v.isEmpty()) names << v;
        }
        return names;
    }
    static QStringList Shown(Tfrm_Player &d) {
        QStringList names;
        for (int i = 0; i < d.cmb_PlayerList->count(); ++i) names << d.cmb_PlayerList->item(i)->text();
        return names;
    }
    static void Type(Tfrm_Player &d, const QString &text) {
        // Selecting everything first makes the first key replace the old name instead of adding to
        // it.
        d.cmb_PlayerEdit->selectAll();
        QTest::keyClicks(d.cmb_PlayerEdit, text);
    }
    static void Pick(Tfrm_Player &d, int row) {
        QListWidget *list = d.cmb_PlayerList;
        // Mouse events for a list go to its viewport, and the item's rectangle is in viewport
        // coordinates. The row counts from 0 and must exist.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
};

TEST_F(PlayerDialog, FirstRunStartsEmptyAndOKWritesTheOneName) {
    Tfrm_Player d(PlayerName, file);
    d.show();
    EXPECT_EQ(d.cmb_PlayerEdit->text(), "");
    EXPECT_EQ(d.cmb_PlayerList->count(), 0);
    // Delete needs a selected entry, and an empty list has none.
    EXPECT_FALSE(d.btn_Delete->isEnabled());
    EXPECT_EQ(d.windowTitle(), "Enter Player Name");
    EXPECT_FALSE(d.btn_OK->icon().isNull() || d.btn_Exit->icon().isNull() ||
                 d.btn_Delete->icon().isNull() || d.Image1->pixmap().isNull());
    Type(d, "Rowan");
    QTest::mouseClick(d.btn_OK, Qt::LeftButton);
    EXPECT_EQ(d.ModalResult(), Tfrm_Player::mrOK);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(PlayerName, "Rowan");
    EXPECT_EQ(file.ReadString("Settings", "Previous0", ""), "Rowan");
    EXPECT_EQ(FileList(), QStringList{"Rowan"});
}

struct ListCase {
    // Used as the suffix of the test's name, where letters, digits and underscores are allowed but
    // no spaces.
    const char *what;
    const char *typed;   // typed into the name box, or "#n" to pick entry n
    QStringList after;
};

class ListRules : public PlayerDialog, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ListRules, MostRecentFirstAtMostFourComparedExactly) {
    PutList("A", {"A", "B", "C", "D"});
    Tfrm_Player d(PlayerName, file);
    d.show();
    EXPECT_EQ(d.cmb_PlayerEdit->text(), "A");
    EXPECT_EQ(d.cmb_PlayerEdit->selectedText(), "A");
    const QString typed = GetParam().typed;
    // "#2" picks row 2 counted from 0, which is C in the list A, B, C, D.
    if (typed.startsWith('#')) Pick(d, typed.mid(1).toInt());
    else Type(d, typed);
    QTest::keyClick(d.cmb_PlayerEdit, Qt::Key_Return);
    EXPECT_EQ(d.ModalResult(), Tfrm_Player::mrOK);
    EXPECT_EQ(Shown(d), GetParam().after);
    EXPECT_EQ(FileList(), GetParam().after);
    // Previous0 holds the current player, apart from the list in Previous1 to Previous4.
    EXPECT_EQ(file.ReadString("Settings", "Previous0", ""), PlayerName);
    EXPECT_EQ(file.ReadInteger("D", "Level", 0), 1) << "a player leaving the list keeps the profile";
}

// A new E goes to the front and pushes D off the end. A listed name moves to the front and nobody
// is lost. A small b differs from B, so it counts as new and D drops out again.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListRules,
    ::testing::Values(ListCase{"new", "E", {"E", "A", "B", "C"}},
                      ListCase{"listed", "#2", {"C", "A", "B", "D"}},
                      ListCase{"typedListed", "D", {"D", "A", "B", "C"}},
                      ListCase{"current", "A", {"A", "B", "C", "D"}},
                      ListCase{"otherCase", "b", {"b", "A", "B", "C"}}),
    [](const auto &row) { return std::string(row.param.what); });

TEST_F(PlayerDialog, CentredOnTheScreenTheFirstTimeThenWhereTheCallerPutsIt) {
    Tfrm_Player d(PlayerName, file);
    d.show();
    const QPoint centre = d.screen()->geometry().center();
    // The distance is horizontal plus vertical; a few pixels are allowed for rounding.
    EXPECT_LE((d.geometry().center() - centre).manhattanLength(), 4);
    d.hide();
    // Centring belongs to the first showing, so a position set before the second one must hold.
    d.move(5, 7);
    d.show();
    EXPECT_EQ(d.pos(), QPoint(5, 7));
}

// The widgets that Tab visits, in order, from the name box.
QStringList TabOrder(Tfrm_Player &d) {
    QStringList order;
    QWidget *w = d.cmb_PlayerEdit;
    // The focus chain is a ring, so the walk ends when it is back at the name box.
    do {
        // The dialog is not shown here, so isVisible would be false for its widgets; isVisibleTo
        // asks whether they would show with it. A tab stop other than the name box is cast to a
        // push button without a check, so a new kind of tab stop needs a change here.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&d))
            order << (w == d.cmb_PlayerEdit ? QString("name") : static_cast<QPushButton *>(w)->text());
        w = w->nextInFocusChain();
    } while (w != d.cmb_PlayerEdit);
    return order;
}

TEST_F(PlayerDialog, TabOrderNameBoxThenExitDeleteOK) {
    Tfrm_Player d(PlayerName, file);
    EXPECT_EQ(TabOrder(d), (QStringList{"name", "E&xit", "&Delete", "&OK"}));
    d.PrepareStartUp();
    EXPECT_EQ(TabOrder(d), (QStringList{"name", "E&xit", "&OK"}));
    EXPECT_TRUE(d.btn_OK->isDefault());
}

TEST_F(PlayerDialog, EmptyNameIsRefusedSilently) {
    Tfrm_Player d(PlayerName, file);
    d.show();
    QTest::keyClick(d.cmb_PlayerEdit, Qt::Key_Return);
    QTest::mouseClick(d.btn_OK, Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    // 0 means that no decision has been made, and the dialog stays open.
    EXPECT_EQ(d.ModalResult(), 0);
    // A refused name writes nothing, so the settings file is not even created.
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(PlayerDialog, EscapeDoesNothingAndExitEndsWithCancel) {
    PutList("A", {"A"});
    Tfrm_Player d(PlayerName, file);
    d.PrepareStartUp();
    d.show();
    EXPECT_EQ(d.btn_Exit->x(), 151);
    EXPECT_FALSE(d.btn_Delete->isVisible());
    QTest::keyClick(d.cmb_PlayerEdit, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    QTest::mouseClick(d.btn_Exit, Qt::LeftButton);
    EXPECT_EQ(d.ModalResult(), Tfrm_Player::mrCancel);
    d.PrepareNewPlayer();
    // The dialog is closed by now, which makes isVisible false for both buttons; isHidden tells
    // which one was hidden by itself.
    EXPECT_TRUE(d.btn_Exit->isHidden());
    EXPECT_FALSE(d.btn_Delete->isHidden());
}

// A window manager's close box: Exit while Exit is offered, OK afterwards.
TEST_F(PlayerDialog, ACloseIsExitAtStartUpAndOKLater) {
    PutList("A", {"A"});
    Tfrm_Player d(PlayerName, file);
    d.PrepareStartUp();
    d.show();
    d.close();
    // The wait runs the event loop, so the dialog may disappear after close has returned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }));
    EXPECT_EQ(d.ModalResult(), Tfrm_Player::mrCancel);
    // The same dialog is used again, so the earlier mrCancel must give way to mrOK.
    d.PrepareNewPlayer();
    d.show();
    d.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }));
    EXPECT_EQ(d.ModalResult(), Tfrm_Player::mrOK);
    EXPECT_EQ(PlayerName, "A");
}

TEST_F(PlayerDialog, DeleteErasesTheSelectedPlayerAtOnceAndTheListAtTheNextOK) {
    PutList("A", {"A", "B", "C"});
    Tfrm_Player d(PlayerName, file);
    d.PrepareNewPlayer();
    d.show();
    // The name box shows A, but no entry is selected yet, so the first Down selects A and the
    // second B.
    EXPECT_FALSE(d.btn_Delete->isEnabled());
    QTest::keyClick(d.cmb_PlayerEdit, Qt::Key_Down);   // arrow keys select as clicks do
    QTest::keyClick(d.cmb_PlayerEdit, Qt::Key_Down);
    EXPECT_EQ(d.cmb_PlayerEdit->text(), "B");
    EXPECT_TRUE(d.btn_Delete->isEnabled());
    QTest::mouseClick(d.btn_Delete, Qt::LeftButton);
    EXPECT_EQ(Shown(d), (QStringList{"A", "C"}));
    EXPECT_EQ(d.cmb_PlayerEdit->text(), "A");
    EXPECT_EQ(d.cmb_PlayerEdit->selectedText(), "A");
    EXPECT_FALSE(d.btn_Delete->isEnabled());
    // The default of 0 comes back because B's stored Level is gone at once.
    EXPECT_EQ(file.ReadInteger("B", "Level", 0), 0);
    // B is still listed in the file at this point; the shortened list is written by the OK below.
    EXPECT_EQ(FileList(), (QStringList{"A", "B", "C"}));
    QTest::mouseClick(d.btn_OK, Qt::LeftButton);
    EXPECT_EQ(FileList(), (QStringList{"A", "C"}));
}

TEST_F(PlayerDialog, DeletingTheLastEntryKeepsTheTextAndEditingDropsTheSelection) {
    PutList("A", {"A"});
    Tfrm_Player d(PlayerName, file);
    d.show();
    Type(d, "Zed");
    Pick(d, 0);
    EXPECT_TRUE(d.btn_Delete->isEnabled());
    QTest::keyClicks(d.cmb_PlayerEdit, "x");   // the name box is edited: nothing selected
    // The edit has dropped the selection and disabled Delete, so this click has no effect and A
    // stays.
    QTest::mouseClick(d.btn_Delete, Qt::LeftButton);
    EXPECT_EQ(Shown(d), QStringList{"A"});
    EXPECT_FALSE(d.btn_Delete->isEnabled());
    Pick(d, 0);
    QTest::mouseClick(d.btn_Delete, Qt::LeftButton);
    EXPECT_EQ(d.cmb_PlayerList->count(), 0);
    // No entry is left to take over the name box, so it keeps the deleted name.
    EXPECT_EQ(d.cmb_PlayerEdit->text(), "A");
}

TEST_F(PlayerDialog, DoubleClickAccepts) {
    PutList("A", {"A", "B"});
    Tfrm_Player d(PlayerName, file);
    d.show();
    QListWidget *list = d.cmb_PlayerList;
    const QPoint at = list->visualItemRect(list->item(1)).center();
    // The single click selects B; the double click then accepts it as OK would.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(d.ModalResult(), Tfrm_Player::mrOK);
    EXPECT_EQ(PlayerName, "B");
}

class UnsafeNames : public PlayerDialog, public ::testing::WithParamInterface<const char *> {};

TEST_P(UnsafeNames, AreRefusedWithAMessageAndHarmNothing) {
    PutList("A", {"A"});
    // The bytes are kept so that the end of the test can show that the refusal left the file
    // unchanged.
    const QByteArray before = [&] { QFile f(path); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    Tfrm_Player d(PlayerName, file);
    d.show();
    // Set in one piece rather than typed, since some of the names hold line breaks or 1024
    // characters.
    d.cmb_PlayerEdit->setText(QString::fromUtf8(GetParam()));
    MessageCatcher catcher;
    QTest::mouseClick(d.btn_OK, Qt::LeftButton);
    EXPECT_EQ(catcher.seen, 1);
    EXPECT_EQ(catcher.caption, ApplicationTitle());
    EXPECT_TRUE(catcher.text.contains("cannot be a player's name")) << catcher.text.toStdString();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(PlayerName, "A");
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), before);
}

// One character longer than a value read back: its profile would be lost at a restart.
const std::string TooLong(1024, 'n');

// "Settings" in either case would clash with the section that holds the list, and a bracket or
// line break could end a section header early: "x]\r\n[A" would open section A. The cases keep a
// pointer into TooLong, so that string has to be defined before them and last for the whole run.
INSTANTIATE_TEST_SUITE_P(Names, UnsafeNames,
                         ::testing::Values("Settings", "settINGS", "x]\r\n[A", "[A]", "a\nb",
                                           "   ", TooLong.c_str()));

// A file that cannot be written must not keep the player in the dialog: the player is
// told once and plays on, with the list kept in memory.
TEST_F(PlayerDialog, ARefusedWriteAtNewPlayerIsToldOnceAndPlaysOnInMemory) {
    PutList("A", {"A", "B"});
    const QByteArray before = [&] { QFile f(path); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    ::chmod(QFile::encodeName(path).constData(), 0444);
    // The file can be read but has no write permission, so the dialog still starts with A and B.
    Tfrm_Player d(PlayerName, file);
    d.PrepareNewPlayer();
    d.show();
    Type(d, "Cy");
    MessageCatcher catcher;
    QTest::mouseClick(d.btn_OK, Qt::LeftButton);
    EXPECT_EQ(catcher.seen, 1);
    EXPECT_TRUE(catcher.text.startsWith("Unable to write to " + path + "."));
    EXPECT_TRUE(catcher.text.contains("will not be kept"));
    EXPECT_EQ(d.ModalResult(), Tfrm_Player::mrOK);
    EXPECT_EQ(PlayerName, "Cy");
    EXPECT_TRUE(file.KeptInMemory());
    // The new list is complete when read through the same ProfileFile, although the disk has the
    // old one.
    EXPECT_EQ(FileList(), QStringList({"Cy", "A", "B"}));
    d.show();   // the next showing, Delete and OK work in memory without a word
    // Row 2 is B in the list Cy, A, B.
    Pick(d, 2);
    QTest::mouseClick(d.btn_Delete, Qt::LeftButton);
    QTest::mouseClick(d.btn_OK, Qt::LeftButton);
    // The count is still 1: once the file is kept in memory, later changes bring no second
    // message.
    EXPECT_EQ(catcher.seen, 1);
    EXPECT_EQ(FileList(), QStringList({"Cy", "A"}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

TEST_F(PlayerDialog, ARefusedWriteAtStartUpNoLongerLeavesOnlyExit) {
    ProfileFile refused(dir.filePath("gone/Q.INI"));
    // With a plain file where the folder should be, nothing can be created below it, whatever
    // rights the user has.
    ASSERT_TRUE(QFile(dir.filePath("gone")).open(QIODevice::WriteOnly));   // a plain file
    Tfrm_Player d(PlayerName, refused);
    d.PrepareStartUp();
    d.show();
    Type(d, "Cy");
    MessageCatcher catcher;
    QTest::keyClick(d.cmb_PlayerEdit, Qt::Key_Return);
    EXPECT_EQ(catcher.seen, 1);
    EXPECT_EQ(d.ModalResult(), Tfrm_Player::mrOK);
    EXPECT_EQ(PlayerName, "Cy");
    // Read back from memory, since no file exists at that path.
    EXPECT_EQ(refused.ReadString("Settings", "Previous1", ""), "Cy");
}

}  // namespace
