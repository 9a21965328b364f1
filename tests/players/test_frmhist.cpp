// SPDX-License-Identifier: GPL-3.0-or-later
// The history dialog: figures, totals, the scroll rule and Zero.
#include "Frmhist.h"
#include "MessageCatcher.h"
#include "PlayerSettings.h"
#include "ProfileFile.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace quillmoor;

namespace {

// Checks the history dialog from outside: a test puts figures into a profile in memory, builds the
// dialog on that profile and a settings file in a temporary folder, then compares cells, totals,
// focus and pixels with what it expects. The dialog works on the fixture's own profile, so the
// effect of Zero can be read back there as well as in the file and the grid. Figures go in before
// the dialog is constructed. Each test gets a fresh fixture, so no history carries over.
class HistoryDialog : public ::testing::Test {
protected:
    // These three depend on declaration order: the folder must exist before the path is formed
    // from it, and the path before the file object takes it.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Q.INI"));
    ProfileFile file{path};
    QString PlayerName = "Ann";
    Profile profile;

    // Changes the profile in memory only; nothing reaches the settings file until the dialog
    // saves.
    void Games(int row, int games, int won, int left) {
        profile.HistGames[row] = games;
        profile.HistWon[row] = won;
        profile.HistLeft[row] = left;
    }
};

TEST_F(HistoryDialog, HeadingsLabelsAndAnEmptyHistory) {
    Tfrm_Hist d(PlayerName, profile, file);
    d.show();
    EXPECT_EQ(d.windowTitle(), "Game History for Ann");
    // Cell takes the column first, then the row; row 0 holds the column headings and column 0 the
    // row headings.
    EXPECT_EQ(d.Cell(0, 0), "Starting Draw Pile");
    EXPECT_EQ(d.Cell(1, 0), " Games Played");
    EXPECT_EQ(d.Cell(2, 0), "  Games Won");
    EXPECT_EQ(d.Cell(3, 0), " Avg Cards Left");
    // Between the two open-ended rows, row n stands for a draw pile of n + 8: row 2 is 10 and row
    // 32 is 40.
    EXPECT_EQ(d.Cell(0, 1), "< 10");
    EXPECT_EQ(d.Cell(0, 2), "10");
    EXPECT_EQ(d.Cell(0, 32), "40");
    EXPECT_EQ(d.Cell(0, 33), "> 40");
    for (int row = 1; row <= 33; ++row)
        for (int col = 1; col <= 3; ++col) EXPECT_EQ(d.Cell(col, row), "") << row;
    EXPECT_EQ(d.pan_Total->text(), "Totals");
    // Rows without games stay blank, but the totals show 0, the average too, although there are no
    // games to divide by.
    EXPECT_EQ(d.pan_Games->text(), "0");
    EXPECT_EQ(d.pan_Won->text(), "0");
    EXPECT_EQ(d.pan_Avg->text(), "0");
    EXPECT_EQ(d.TopRow(), 1);
}

TEST_F(HistoryDialog, WholeNumberAveragesAndTotalsOfTheSums) {
    // 5 cards left over 2 games is 2.5 and shows as 2; row 6 gives 2 / 1 = 2.
    Games(4, 2, 1, 5);
    Games(6, 1, 0, 2);
    Games(8, -3, 9, 9);   // an edited file: shown blank, counted nowhere
    Tfrm_Hist d(PlayerName, profile, file);
    d.show();
    EXPECT_EQ(d.Cell(1, 4), "2");
    EXPECT_EQ(d.Cell(2, 4), "1");
    EXPECT_EQ(d.Cell(3, 4), "2");
    EXPECT_EQ(d.Cell(3, 6), "2");
    EXPECT_EQ(d.Cell(1, 8), "");
    EXPECT_EQ(d.pan_Games->text(), "3");
    EXPECT_EQ(d.pan_Won->text(), "1");
    EXPECT_EQ(d.pan_Avg->text(), "2");   // 7 / 3, not the mean of 2 and 2
}

struct ScrollCase {
    std::vector<int> rows;
    // The top row the rule asks for, which the grid may be unable to reach.
    int top;
};

class ScrollRule : public HistoryDialog, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollRule, FirstRowWithGamesOnTopButNeverBelow23) {
    for (int row : GetParam().rows) Games(row, 1, 1, 0);
    Tfrm_Hist d(PlayerName, profile, file);
    d.show();
    const QScrollBar *bar = d.grd_History->verticalScrollBar();
    // With 13 of 33 rows in view, the last possible top row is 33 - 13 + 1 = 21. A history
    // starting at row 30 asks for 23 and stops at the end of the scroll range, so from 21 on only
    // that end position can be checked.
    if (GetParam().top < 21) {
        EXPECT_EQ(d.TopRow(), GetParam().top);
    } else {   // only 13 rows fit: the grid shows its end, row 33 at the bottom
        EXPECT_EQ(bar->value(), bar->maximum());
        EXPECT_LE(d.TopRow(), 21);
    }
}

// Rows 30 and 33 are capped at 23, 23 itself is the limit, the lower of 1 and 5 wins, and an empty
// history starts at row 1.
INSTANTIATE_TEST_SUITE_P(Rows, ScrollRule,
                         ::testing::Values(ScrollCase{{30, 32}, 23}, ScrollCase{{5}, 5},
                                           ScrollCase{{1, 5}, 1}, ScrollCase{{20}, 20}, ScrollCase{{33}, 23},
                                           ScrollCase{{23}, 23}, ScrollCase{{}, 1}));

TEST_F(HistoryDialog, ZeroWritesZerosOnlyForRowsWithGames) {
    Games(3, 4, 2, 10);
    Games(10, 1, 1, 0);
    // A negative count is not a row with games: no keys are written for row 12, yet its figures in
    // memory are cleared with the rest.
    Games(12, -1, 5, 5);
    Tfrm_Hist d(PlayerName, profile, file);
    d.show();
    QTest::mouseClick(d.btn_Zero, Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The whole file is compared, so the section name, ascending rows, key order and CRLF line
    // ends all count.
    EXPECT_EQ(f.readAll(), "[Ann]\r\nHGame3=0\r\nHWon3=0\r\nHLeft3=0\r\nHGame10=0\r\nHWon10=0\r\n"
                           "HLeft10=0\r\n");
    EXPECT_EQ(profile, Profile{});
    EXPECT_EQ(d.Cell(1, 3), "");
    EXPECT_EQ(d.pan_Games->text(), "0");
    EXPECT_EQ(d.pan_Avg->text(), "0");
    Profile loaded;
    // Starts at 9 so that the 0 below has to come from the load, not from a fresh Profile.
    loaded.HistGames[3] = 9;
    LoadPlayerSettings(file, PlayerName, true, loaded);
    EXPECT_EQ(loaded.HistGames[3], 0);
}

TEST_F(HistoryDialog, EnterClosesWithOKAndEscapeDoesNothing) {
    Games(3, 4, 2, 10);
    Tfrm_Hist d(PlayerName, profile, file);
    d.show();
    d.activateWindow();
    // Without an active window focusWidget() may be null, so the test stops here rather than send
    // a key to nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    // 1 is QDialog::Accepted, the same result a click on OK gives.
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(profile.HistGames[3], 4) << "Enter never zeroes";
}

TEST_F(HistoryDialog, ARefusedZeroKeepsTheHistoryAndTheDisplay) {
    // The folder "gone" is never created, so the write has to fail.
    ProfileFile refused(dir.filePath("gone/Q.INI"));
    Games(3, 4, 2, 10);
    Tfrm_Hist d(PlayerName, profile, refused);
    d.show();
    // Must exist before the click: the message box holds up the click until it is closed, and the
    // catcher's timer closes it from within the box's own event loop.
    MessageCatcher catcher;
    QTest::mouseClick(d.btn_Zero, Qt::LeftButton);
    EXPECT_EQ(catcher.seen, 1);
    EXPECT_EQ(catcher.text, "Unable to write to " + refused.FileName() + ".");
    EXPECT_EQ(profile.HistGames[3], 4);
    EXPECT_EQ(d.Cell(1, 3), "4");
    // The refused write leaves the dialog usable, and OK still closes it normally.
    QTest::mouseClick(d.btn_OK, Qt::LeftButton);
    EXPECT_EQ(d.result(), 1);
}

// The totals row continues the grid: each panel spans its column, lines included, and
// the scroll bar follows the last column without a strip between them.
TEST_F(HistoryDialog, TotalsStandUnderTheColumnsAndTheScrollBarClosesTheGrid) {
    Tfrm_Hist d(PlayerName, profile, file);
    d.show();
    QTableWidget *grid = d.grd_History;
    const QLabel *panels[] = {d.pan_Total, d.pan_Games, d.pan_Won, d.pan_Avg};
    // The viewport's left edge in dialog coordinates, to which the column positions are added so
    // they can be compared with the panels' x().
    const int left = grid->viewport()->mapTo(&d, QPoint(0, 0)).x();
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(left + grid->columnViewportPosition(c), panels[c]->x()) << c;
        EXPECT_EQ(grid->columnWidth(c), panels[c]->width()) << c;
    }
    // One pixel past the last column: the scroll bar has to start exactly here, and the viewport
    // has to be as wide as the four columns together.
    const int end = left + grid->columnViewportPosition(3) + grid->columnWidth(3);
    EXPECT_EQ(grid->verticalScrollBar()->mapTo(&d, QPoint(0, 0)).x(), end);
    EXPECT_EQ(grid->viewport()->width(), end - left);
}

// The grid has the focus when the dialog opens (Enter means OK), and no cell is marked
// for it: the "< 10" heading looks as every other row's heading does.
TEST_F(HistoryDialog, NoRowHeadingIsDrawnAsChosen) {
    Tfrm_Hist d(PlayerName, profile, file);
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    ASSERT_EQ(QApplication::focusWidget(), d.grd_History);
    QTableWidget *grid = d.grd_History;
    const QImage shown = grid->viewport()->grab().toImage();
    // Each heading's right half, where its short label does not reach.
    auto plain = [&](int row) {
        // Moves only the left edge, by half the cell's width, so the differing label texts stay
        // out of the comparison.
        const QRect cell = grid->visualItemRect(grid->item(row, 0));
        return shown.copy(cell.adjusted(cell.width() / 2, 0, 0, 0));
    };
    // Row 1, the "< 10" heading, is the reference; a selection or focus mark on it would make its
    // pixels differ from the others.
    for (int row : {0, 2, 5}) EXPECT_EQ(plain(row), plain(1)) << "row " << row;
}

// Tab leaves the grid for the buttons, and Shift+Tab comes back.
TEST_F(HistoryDialog, TabReachesZeroAndOK) {
    Tfrm_Hist d(PlayerName, profile, file);
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    ASSERT_EQ(QApplication::focusWidget(), d.grd_History);
    // Each key goes to whichever widget has the focus by then, so the steps build on one another:
    // grid, Zero, OK and round to the grid.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), d.btn_Zero);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), d.btn_OK);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), d.grd_History);
    // Qt reports Shift+Tab as Key_Backtab; from the grid it wraps backwards to OK.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), d.btn_OK);
}

}  // namespace
