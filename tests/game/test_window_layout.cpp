// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as it is created: every control at its place with its initial state,
// the menu with its captions, keys and disabled entries, and the placing of dialogs.
#include "Carddeck.h"
#include "DigitalCounter.h"
#include "Frmabout.h"
#include "Frmlose.h"
#include "FrmmainLayout.h"
#include "FrmmainPanel.h"
#include "Label3d.h"
#include "Version.h"
#include "WindowFixture.h"

#include <QAction>
#include <QDialog>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace quillmoor::test {
namespace {

// Builds real windows and dialogs and compares what they report with literal positions, captions
// and states. WindowLayout creates the main window before each of its tests, so those look at it
// before any game is started. The centring test takes the base fixture and makes its window
// itself, and the dialog tests construct their dialogs directly, with no main window. Tests that
// run a dialog queue the closing action first, because exec() returns only when the dialog has
// ended.
class WindowLayout : public WindowFixture {
protected:
    // The base SetUp has to be called by hand, as GoogleTest runs only the most derived override;
    // the window is made after it.
    void SetUp() override {
        WindowFixture::SetUp();
        MakeWindow();
    }
};

// One row of the control table. The name serves only to label a failure, and rect is relative to
// parent, not to the window.
struct Expected {
    const char *name;
    QWidget *widget;
    QWidget *parent;
    QRect rect;
    bool visible;
};

// Gathers the single controls and then the numbered ones into one list, so that all of them pass
// through the same three checks: parent, geometry and visibility.
TEST_F(WindowLayout, EveryControlAtItsPlace) {
    const TMainControls &c = w->Ctl;
    QWidget *client = w->centralWidget();
    std::vector<Expected> rows = {
        {"pan_Stack1", c.pan_Stack1, client, {0, 0, 92, 434}, true},
        {"pan_Table", c.pan_Table, client, {92, 0, 449, 325}, true},
        {"pan_Stack2", c.pan_Stack2, client, {541, 0, 92, 434}, true},
        {"pan_PlayPile", c.pan_PlayPile, client, {92, 325, 449, 109}, true},
        {"panPeek", c.panPeek, client, {85, 41, 449, 128}, false},
        {"Label3d1", c.Label3d1, c.pan_Stack1, {10, 416, 71, 17}, true},
        {"Label3d2", c.Label3d2, c.pan_Stack2, {10, 416, 71, 17}, true},
        {"card_Drawpile", c.card_Drawpile, c.pan_Table, {365, 219, 71, 95}, true},
        {"pan_Drawpile", c.pan_Drawpile, c.pan_Table, {385, 284, 30, 25}, true},
        {"img_Drawpile1", c.img_Drawpile1, c.pan_Drawpile, {0, 0, 15, 25}, true},
        {"img_Drawpile2", c.img_Drawpile2, c.pan_Drawpile, {15, 0, 15, 25}, true},
        {"pan_Plays", c.pan_Plays, c.pan_Table, {272, 221, 71, 48}, false},
        {"img_Plays1", c.img_Plays1, c.pan_Plays, {21, 20, 15, 25}, true},
        {"img_Plays2", c.img_Plays2, c.pan_Plays, {36, 20, 15, 25}, true},
        {"pan_Shift", c.pan_Shift, c.pan_Table, {272, 269, 71, 47}, false},
        {"btn_Shiftleft", c.btn_Shiftleft, c.pan_Shift, {6, 17, 27, 27}, true},
        {"btn_Shiftright", c.btn_Shiftright, c.pan_Shift, {38, 17, 27, 27}, true},
    };
    // Indexed by s - 1, the left panel's four stacks first and then the right panel's. The tops
    // are 104 apart, but stacks 1 and 2 sit at x 11 and the others at 10, so the points are
    // listed, not computed.
    const QPoint stacks[] = {{11, 8}, {11, 112}, {10, 216}, {10, 320},
                             {10, 8}, {10, 112}, {10, 216}, {10, 320}};
    for (int s = 1; s <= 8; ++s)
        rows.push_back({"card_Stack", c.StackCardCtl[s], s <= 4 ? c.pan_Stack1 : c.pan_Stack2,
                        {stacks[s - 1], QSize(71, 95)}, false});
    // The columns are 87 apart except for pile 12, which is at 101 and not 102. The row comes from
    // whole-number division by five: pile 5 gives 14, pile 6 gives 118 and pile 13 gives 222.
    const int lefts[] = {15, 102, 189, 276, 363, 15, 102, 189, 276, 363, 15, 101, 189};
    for (int p = 1; p <= 13; ++p)
        rows.push_back({"card_Table", c.TableCardCtl[p], c.pan_Table,
                        {lefts[p - 1], 14 + 104 * ((p - 1) / 5), 71, 95}, false});
    // Cards 71 wide are set 24 apart, so each one overlaps the next. The sixteenth starts at 9 +
    // 24 * 15 = 369 and ends at 440, inside the 449 of either panel.
    for (int k = 1; k <= 16; ++k) {
        rows.push_back({"card_playpile", c.PlayCardCtl[k], c.pan_PlayPile,
                        {9 + 24 * (k - 1), 7, 71, 95}, false});
        rows.push_back({"cardPeek", c.PeekCardCtl[k], c.panPeek, {9 + 24 * (k - 1), 15, 71, 95}, false});
    }
    for (const Expected &e : rows) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(e.widget->parentWidget(), e.parent);
        EXPECT_EQ(e.widget->geometry(), e.rect);
        // Asks whether the control would show if its parent did, so the answer doesn't depend on
        // the parent's own state: img_Plays1 counts as visible although pan_Plays is hidden.
        EXPECT_EQ(e.widget->isVisibleTo(e.parent), e.visible);
    }
    // One pixel more each way than the panels cover: 92 + 449 + 92 = 633 across and 325 + 109 =
    // 434 down.
    EXPECT_EQ(client->size(), QSize(634, 435));
}

TEST_F(WindowLayout, TagsCaptionsFontsAndBevels) {
    const TMainControls &c = w->Ctl;
    // A stack's card and its label carry the same tag, which is also their index in the arrays,
    // counted from 1.
    for (int s = 1; s <= 8; ++s) {
        EXPECT_EQ(c.StackCardCtl[s]->Tag(), s);
        EXPECT_EQ(c.StackLabel[s]->Tag(), s);
        EXPECT_TRUE(c.StackLabel[s]->Caption().isEmpty());
        EXPECT_EQ(c.StackLabel[s]->font().pixelSize(), 32);
        EXPECT_TRUE(c.StackLabel[s]->font().bold());
        EXPECT_EQ(c.StackLabel[s]->Alignment(), Qt::AlignHCenter);
    }
    for (int p = 1; p <= 13; ++p) EXPECT_EQ(c.TableCardCtl[p]->Tag(), p);
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(c.PlayCardCtl[k]->Tag(), k);
    EXPECT_EQ(c.Label3d1->Caption(), "Kings");
    EXPECT_EQ(c.Label3d2->Caption(), "Aces");
    EXPECT_EQ(c.Label3d1->BevelOuter(), TLabelBevel::bvLowered);
    EXPECT_EQ(c.Label3d1->font().pixelSize(), 11);
    // Both sides are resolved to the font really used, so the check also holds on a machine that
    // substitutes another font for Arial.
    EXPECT_EQ(QFontInfo(c.Label3d1->font()).family(), QFontInfo(QFont("Arial")).family());
    EXPECT_EQ(c.lbl_Plays->text(), "Plays");
    EXPECT_EQ(c.lbl_Plays->pos(), QPoint(21, 2));
    EXPECT_EQ(c.lbl_Plays->font().pixelSize(), 12);
    EXPECT_EQ(c.lbl_Shift->text(), "Shift");
    EXPECT_EQ(c.lbl_Shift->pos(), QPoint(23, 2));
    EXPECT_EQ(c.pan_Plays->BevelOuter(), PanelBevel::Lowered);
    EXPECT_EQ(c.pan_Shift->BevelOuter(), PanelBevel::Lowered);
    EXPECT_EQ(c.pan_Drawpile->BevelOuter(), PanelBevel::None);
    EXPECT_EQ(c.panPeek->BevelInner(), PanelBevel::Raised);
    EXPECT_EQ(c.panPeek->BorderWidth(), 1);
    EXPECT_EQ(c.panPeek->Color(), clSilver);
    EXPECT_FALSE(c.panPeek->isEnabled());
    // With this attribute the mouse reaches whatever lies under the panel, as if the panel and its
    // cards weren't there.
    EXPECT_TRUE(c.panPeek->testAttribute(Qt::WA_TransparentForMouseEvents));
    for (TPanel *p : {c.pan_Stack1, c.pan_Stack2, c.pan_Table, c.pan_PlayPile})
        EXPECT_EQ(p->Color(), clSilver);
    // The intervals are set at creation, but neither timer may run until something starts it.
    EXPECT_EQ(w->wonTimer->interval(), 100);
    EXPECT_EQ(w->delayTimer->interval(), 500);
    EXPECT_FALSE(w->wonTimer->isActive());
    EXPECT_FALSE(w->delayTimer->isActive());
    EXPECT_EQ(w->windowTitle(), "Quillmoor");
}

// The peek panel is disabled so that it takes no mouse input; its bevels still show in
// the button highlight and shadow, not in the greyed colours of a disabled widget.
TEST_F(WindowLayout, DisabledPeekPanelDrawsItsBevels) {
    TPanel *peek = w->Ctl.panPeek;
    const QImage img = peek->grab().toImage();
    // The Normal group is named outright because the panel is disabled, and a plain palette lookup
    // would give the disabled colours.
    const QRgb light = peek->palette().color(QPalette::Normal, QPalette::Light).rgb();
    const QRgb dark = peek->palette().color(QPalette::Normal, QPalette::Dark).rgb();
    // If the two colours were equal, the pixel checks below couldn't tell a raised bevel from a
    // lowered one.
    ASSERT_NE(light, dark);
    const int right = img.width() - 1, bottom = img.height() - 1, mid = img.height() / 2;
    // From the left edge inward come the outer bevel at 0, the border of width 1 at 1 and the
    // inner bevel at 2; the right edge mirrors this. Light on the left with dark on the right
    // means raised, for both rings. The value mid also serves as an x, just to keep clear of the
    // corners.
    EXPECT_EQ(img.pixel(0, mid), light);            // outer ring
    EXPECT_EQ(img.pixel(right, mid), dark);
    EXPECT_EQ(img.pixel(mid, bottom), dark);
    EXPECT_EQ(img.pixel(right - 1, mid), QColor(0xC0, 0xC0, 0xC0).rgb());   // the border
    EXPECT_EQ(img.pixel(2, mid), light);            // inner ring
    EXPECT_EQ(img.pixel(right - 2, mid), dark);
}

TEST_F(WindowLayout, MenuCaptionsKeysAndAllFiveEntriesDisabled) {
    const TMainMenu &m = w->Menu;
    // An empty key is an expectation too: such an entry, Undo among them, must have no shortcut.
    struct Item { QAction *action; const char *caption; QKeySequence key; };
    const Item items[] = {
        {m.mnu_File->menuAction(), "&File", {}},
        {m.mnu_Newgame, "&New Game", QKeySequence(Qt::Key_F2)},
        {m.mnuReplay, "&Replay Same Deck", QKeySequence(Qt::Key_F6)},
        {m.mnu_Newplayer, "New &Player", QKeySequence(Qt::Key_F3)},
        {m.mnu_Exit, "E&xit", QKeySequence(Qt::Key_F7)},
        {m.mnu_Options, "&Options", {}},
        {m.mnu_History, "H&istory", {}},
        {m.mnu_Undo, "&Undo", {}},
        {m.mnu_Help->menuAction(), "&Help", {}},
        {m.mnu_Instruction, "&Instructions", {}},
        {m.mnu_About, "&About", {}},
    };
    for (const Item &i : items) {
        EXPECT_EQ(i.action->text(), i.caption);
        EXPECT_EQ(i.action->shortcut(), i.key) << i.caption;
    }
    // The menu bar itself: File, Options, History, Undo, Help first, then the added
    // entries with View last; none of them enabled.
    const QList<QAction *> top = w->menuBar()->actions();
    // Stops the test before the fixed indexes below could run past the end. Six is the least, five
    // entries and View, which leaves room for others between them.
    ASSERT_GE(top.size(), 6);
    EXPECT_EQ(top.last(), m.mnu_View->menuAction());
    EXPECT_EQ(top[0], m.mnu_File->menuAction());
    EXPECT_EQ(top[1], m.mnu_Options);
    EXPECT_EQ(top[2], m.mnu_History);
    EXPECT_EQ(top[3], m.mnu_Undo);
    EXPECT_EQ(top[4], m.mnu_Help->menuAction());
    for (QAction *a : top) EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    // Separators N3, N1 in File and N2 in Help.
    EXPECT_TRUE(m.mnu_File->actions()[2]->isSeparator());
    EXPECT_TRUE(m.mnu_File->actions()[4]->isSeparator());
    EXPECT_TRUE(m.mnu_Help->actions()[1]->isSeparator());
    // View: the four scales, one checked (automatic until a player chose), and the note;
    // last the note on scales too large for the screen, hidden until one is.
    QStringList view;
    // A separator has an empty text, which accounts for the "" in the expected list. Only six
    // texts are compared; the seventh entry is checked by identity and by being hidden, so its
    // wording is free.
    for (QAction *a : m.mnu_View->actions()) view << a->text();
    EXPECT_EQ(view.mid(0, 6), QStringList({"&Automatic Scale", QString::fromUtf8("Scale &1\u00d7"),
                                           QString::fromUtf8("Scale &2\u00d7"), QString::fromUtf8("Scale &3\u00d7"),
                                           "", "Takes effect at the next start"}));
    ASSERT_EQ(view.size(), 7);
    EXPECT_EQ(m.mnu_View->actions().last(), m.mnu_ScaleFit);
    EXPECT_FALSE(m.mnu_ScaleFit->isVisible());
    EXPECT_TRUE(m.mnu_Scale[0]->isChecked());
    EXPECT_FALSE(m.mnu_ScaleNote->isEnabled());
}

// Outer sizes, halved toward zero, with no keeping on the screen.
struct CentreCase { QRect main; QSize dialog; QPoint expected; };
class CentreOverMainTest : public WindowFixture, public ::testing::WithParamInterface<CentreCase> {};

TEST_P(CentreOverMainTest, PlacesByHalfTheDifference) {
    MakeWindow();
    const CentreCase &c = GetParam();
    // setGeometry takes the area inside a frame, while frameGeometry below reads the outer corner;
    // the two are the same where windows have no frame.
    w->setGeometry(c.main);
    QDialog dlg(w.get());
    dlg.setFixedSize(c.dialog);
    w->CentreOverMain(&dlg);
    EXPECT_EQ(dlg.frameGeometry().topLeft(), c.expected);
}

// The second and fourth rows have a dialog larger than the window by an odd number, where rounding
// down would give -3 and -1 in place of -2 and 0. The third starts left of the screen at -500 and
// must stay there: (634 - 331) / 2 = 151 is simply added. Test names may hold only letters, digits
// and underscores, hence Row plus the index.
INSTANTIATE_TEST_SUITE_P(Rows, CentreOverMainTest, ::testing::Values(
    CentreCase{{10, 10, 634, 454}, {268, 152}, {10 + 183, 10 + 151}},
    CentreCase{{10, 10, 634, 454}, {639, 459}, {10 - 2, 10 - 2}},        // -5 div 2 = -2
    CentreCase{{-500, 900, 634, 454}, {331, 249}, {-500 + 151, 900 + 102}},
    CentreCase{{3, 4, 634, 454}, {635, 455}, {3, 4}}),                   // -1 div 2 = 0
    [](const ::testing::TestParamInfo<CentreCase> &row) { return "Row" + std::to_string(row.index); });

TEST(GameOverDialog, LayoutAndFigures) {
    Tfrm_lose d;
    EXPECT_EQ(d.size(), QSize(268, 152));
    EXPECT_EQ(d.windowTitle(), "Game Over!");
    EXPECT_EQ(d.Carddeck1->geometry(), QRect(4, 5, 71, 95));
    // Code 53 is the one CardName calls the joker.
    EXPECT_EQ(d.Carddeck1->CardNum(), 53);
    EXPECT_EQ(d.Carddeck1->CardBack(), 6);
    EXPECT_EQ(d.lbl_desc->pos(), QPoint(96, 12));
    EXPECT_EQ(d.lbl_desc->text(), "Draw Pile Start Number");
    EXPECT_EQ(d.lbl_desc2->pos(), QPoint(112, 52));
    EXPECT_EQ(d.lbl_desc2->text(), "Cards Left To Play");
    EXPECT_EQ(d.lbl_drawbegin->pos(), QPoint(152, 32));
    EXPECT_EQ(d.lbl_cardsleft->pos(), QPoint(152, 76));
    EXPECT_TRUE(d.lbl_cardsleft->font().bold());
    EXPECT_EQ(d.BitBtn1->geometry(), QRect(194, 112, 69, 32));
    EXPECT_TRUE(d.BitBtn1->isDefault());
    // Two different numbers, so that figures put in each other's label would be noticed.
    d.SetFigures(25, 37);
    EXPECT_EQ(d.lbl_drawbegin->text(), "25");
    EXPECT_EQ(d.lbl_cardsleft->text(), "37");
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST(AboutWindow, WelcomeFirstThenAbout) {
    Tfrm_About a;
    EXPECT_EQ(a.size(), QSize(287, 303));
    EXPECT_EQ(a.windowTitle(), "Welcome to");
    // The welcome form hides its OK button; BecomeAbout is what shows it and changes the title.
    EXPECT_FALSE(a.btn_OK->isVisibleTo(&a));
    EXPECT_EQ(a.pan_About->geometry(), QRect(10, 4, 267, 253));
    EXPECT_EQ(a.lbl_Desc1->text(), "Quillmoor");
    EXPECT_EQ(a.lbl_Desc1->pos(), QPoint(77, 8));
    EXPECT_EQ(a.lbl_Desc2->text(), "Version " QUILLMOOR_VERSION);   // "Version 1.2" for 1.2
    EXPECT_EQ(a.lbl_Desc2->pos(), QPoint(91, 28));
    EXPECT_EQ(a.Carddeck1->pos(), QPoint(94, 143));
    EXPECT_EQ(a.Carddeck1->CardNum(), 0);
    EXPECT_EQ(a.Carddeck1->CardBack(), 12);
    EXPECT_EQ(a.btn_OK->geometry(), QRect(208, 265, 69, 32));
    a.BecomeAbout();
    EXPECT_EQ(a.windowTitle(), "About");
    EXPECT_TRUE(a.btn_OK->isVisibleTo(&a));
    EXPECT_TRUE(a.btn_OK->isDefault());
    // Queued before exec(), so that the click arrives once the dialog's own event loop is running.
    QTimer::singleShot(0, a.btn_OK, &QPushButton::click);
    EXPECT_EQ(a.exec(), QDialog::Accepted);
}

// Where a window manager draws a close box anyway: the welcome window has no way out and
// stays; the About window and Game Over close as with OK. Escape leaves Game Over up.
TEST(GameOverDialog, OnlyOKOrACloseEndsIt) {
    Tfrm_lose d;
    QTimer::singleShot(0, &d, [&d] {
        // A plain QDialog would reject and close on Escape, so still being visible shows that the
        // key was refused.
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        d.close();
    });
    // Should the close be refused, this ends exec() with 99 and the test fails instead of hanging.
    // The timer belongs to d and goes with it, so it can't fire after the test.
    QTimer::singleShot(5000, &d, [&d] { d.done(99); });   // a safety net
    EXPECT_EQ(d.exec(), QDialog::Accepted);
}

TEST(AboutWindow, ACloseIsRefusedWhileWelcomeAndIsOKAfter) {
    Tfrm_About a;
    a.show();
    a.close();
    // Lets the event loop run for a moment, so that a close carried out late would be seen too.
    QTest::qWait(20);
    EXPECT_TRUE(a.isVisible());
    a.BecomeAbout();
    // The same call that was refused above must now end exec() with Accepted, where a plain
    // QDialog would give Rejected.
    QTimer::singleShot(0, &a, [&a] { a.close(); });
    QTimer::singleShot(5000, &a, [&a] { a.done(99); });
    EXPECT_EQ(a.exec(), QDialog::Accepted);
}

}  // namespace
}  // namespace quillmoor::test
