// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads in the main window and its dialogs: every card place named
// after what it shows, with its number of cards; the counters' numbers; the names
// renamed as the game changes them; no action that does nothing; no control without a
// name.
#include "Carddeck.h"
#include "FrmmainKeys.h"
#include "FrmmainPanel.h"
#include "Frmabout.h"
#include "Frmhist.h"
#include "Frmlose.h"
#include "Frmplay.h"
#include "Label3d.h"
#include "PlaceNames.h"
#include "WindowFixture.h"
#include "frmoptn.h"

#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
void PrintTo(const QStringList &l, std::ostream *os) {
    *os << "\n  " << l.join("\n  ").toStdString();
}

namespace quillmoor::test {
namespace {

QString nameOf(QObject *o) {
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(o);
    return i ? i->text(QAccessible::Name) : QString();
}

TEST(CardNames, EveryCodeByRankAndSuit) {
    const std::pair<TCardNum, const char *> rows[] = {
        {1, "ace of spades"},     {7, "seven of spades"},   {13, "king of spades"},
        {14, "ace of hearts"},    {24, "jack of hearts"},   {39, "king of diamonds"},
        {40, "ace of clubs"},     {51, "queen of clubs"},   {52, "king of clubs"},
        {0, "face down"},         {53, "joker"}};
    for (const auto &[code, name] : rows) EXPECT_EQ(CardName(code), name) << int(code);
}

TEST(StackNames, WhatEachStackHoldsAndNeeds) {
    GameState s;
    NullHost host;
    GameRules rules(host);   // only for the stack tables
    for (int st = 1; st <= 8; ++st) {
        s.StackStart[st] = rules.StackStart[st];
        s.StackStep[st] = rules.StackStep[st];
        s.StackNeed[st] = rules.StackStart[st];
    }
    EXPECT_EQ(StackName(s, 1), "Kings stack 1, empty, needs the king of clubs");
    EXPECT_EQ(StackName(s, 6), "Aces stack 2, empty, needs the ace of hearts");
    s.StackNeed[1] = 49;   // king, queen and jack of clubs played
    EXPECT_EQ(StackName(s, 1), "Kings stack 1, jack of clubs, needs the ten of clubs");
    EXPECT_EQ(StackHeight(s, 1), 3);
    s.StackNeed[8] = 30;
    EXPECT_EQ(StackName(s, 8), "Aces stack 4, three of diamonds, needs the four of diamonds");
    s.StackNeed[7] = 0;
    EXPECT_EQ(StackName(s, 7), "Aces stack 3, complete");
    EXPECT_EQ(StackHeight(s, 7), 13);
}

class Names : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        WriteSettings("PlumbKiwi");
        StartUp("PlumbKiwi");
        QCoreApplication::processEvents();
    }
};

TEST_F(Names, CardPlacesSayWhatTheyShowAndFollowADrawAndAPlay) {
    const TMainControls &c = w->Ctl;
    const GameState &s = w->State();
    const int left = s.DrawCount;
    EXPECT_EQ(nameOf(c.card_Drawpile), QStringLiteral("Draw pile, %1 cards").arg(left));
    EXPECT_EQ(nameOf(c.TableCardCtl[4]),
              QStringLiteral("Table pile 4, king of clubs, %1 cards").arg(s.TableCount[4]));
    EXPECT_EQ(nameOf(c.StackLabel[1]), "Kings stack 1, empty, needs the king of clubs");
    EXPECT_EQ(nameOf(c.StackLabel[5]), "Aces stack 1, empty, needs the ace of clubs");
    EXPECT_EQ(nameOf(c.pan_Plays), QStringLiteral("Plays, %1").arg(s.PlaysCount));
    EXPECT_EQ(nameOf(c.PlayCardCtl[1]), "Play pile, empty");

    Click(c.card_Drawpile, Qt::LeftButton, {35, 20});   // the ace of clubs, onto pile 1
    QCoreApplication::processEvents();
    ASSERT_EQ(s.ActiveRank, 1);
    const int n = s.PlayCount;
    EXPECT_EQ(nameOf(c.card_Drawpile), QStringLiteral("Draw pile, %1 cards").arg(left - 1));
    EXPECT_EQ(nameOf(c.TableCardCtl[1]), "Table pile 1, spread in the play pile");
    EXPECT_EQ(nameOf(c.PlayCardCtl[n]), QStringLiteral("Play pile %1 of %1, ace of clubs").arg(n));
    EXPECT_EQ(nameOf(c.PlayCardCtl[1]), QStringLiteral("Play pile 1 of %1, %2")
                                            .arg(n).arg(CardName(s.PlayPile[1])));

    Click(c.TableCardCtl[4]);   // the king of clubs to Kings stack 1
    QCoreApplication::processEvents();
    ASSERT_EQ(s.StackNeed[1], 51);
    EXPECT_EQ(nameOf(c.StackCardCtl[1]), "Kings stack 1, king of clubs, needs the queen of clubs");
    EXPECT_EQ(nameOf(c.TableCardCtl[4]), QStringLiteral("Table pile 4, %1, %2 cards")
                                             .arg(CardName(s.TablePile[4][s.TableCount[4]]))
                                             .arg(s.TableCount[4]));

    // The keyboard's focus, and what a key did added to its place. (That the changes
    // are announced is seen through a real screen reader's bus, in the AT-SPI test.)
    QTest::keyClick(w.get(), Qt::Key_Escape);
    QTest::keyClick(w.get(), Qt::Key_Space);
    QAccessibleInterface *draw = QAccessible::queryAccessibleInterface(c.card_Drawpile);
    EXPECT_TRUE(draw->state().focused);
    EXPECT_EQ(draw->text(QAccessible::Description),
              QStringLiteral("Drew the %1").arg(CardName(s.DrawnCard)));
}

// A reader's "press" on a place is the click: the same handlers, the same move.
TEST_F(Names, AReadersPressOnAPlaceIsTheClick) {
    const TMainControls &c = w->Ctl;
    const GameState &s = w->State();
    auto press = [](QWidget *place) {
        QAccessibleActionInterface *a = QAccessible::queryAccessibleInterface(place)->actionInterface();
        ASSERT_TRUE(a && a->actionNames().contains(QAccessibleActionInterface::pressAction()));
        a->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
    };
    const int left = s.DrawCount;
    press(c.card_Drawpile);
    EXPECT_EQ(s.DrawCount, left - 1);
    press(c.TableCardCtl[4]);   // the king of clubs to Kings stack 1
    EXPECT_EQ(s.StackNeed[1], 51);
    press(c.StackLabel[2]);     // no card waits for a stack: nothing happens
    EXPECT_EQ(s.CardsLeft, 103);
}

// A reader offers Increase and Decrease on anything with a value, and they would report
// success and change nothing: a place's number is in its name, and its one action is the
// press (a button's) that plays.
TEST_F(Names, APlaceOffersOnlyTheActionThatActs) {
    const TMainControls &c = w->Ctl;
    QList<QWidget *> places = {c.card_Drawpile, c.pan_Drawpile, c.pan_Plays};
    for (int p = 1; p <= TablePiles; ++p) places << c.TableCardCtl[p];
    for (int k = 1; k <= PileSlots; ++k) places << c.PlayCardCtl[k] << c.PeekCardCtl[k];
    for (int st = 1; st <= Stacks; ++st) places << c.StackCardCtl[st] << c.StackLabel[st];
    for (QWidget *place : places) {
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(place);
        EXPECT_EQ(i->valueInterface(), nullptr) << nameOf(place).toStdString();
        const QStringList acts = i->actionInterface() ? i->actionInterface()->actionNames() : QStringList();
        const QStringList press = {QAccessibleActionInterface::pressAction()};
        EXPECT_EQ(acts, i->role() == QAccessible::Button ? press : QStringList()) << nameOf(place).toStdString();
    }
}

// Walks everything a reader can reach from `root` and lists the controls without a name.
void unnamed(QAccessibleInterface *i, const QString &path, QStringList &out) {
    static const QList<QAccessible::Role> needName = {
        QAccessible::Button, QAccessible::CheckBox, QAccessible::RadioButton,
        QAccessible::EditableText, QAccessible::List, QAccessible::ComboBox,
        QAccessible::Graphic, QAccessible::Client, QAccessible::Table,
        QAccessible::PageTab, QAccessible::PageTabList, QAccessible::StaticText,
        QAccessible::Grouping, QAccessible::ScrollBar, QAccessible::Pane, QAccessible::Dialog,
        QAccessible::Border};
    if (!i || i->state().invisible) return;
    const QString here = path + "/" + (i->object() ? i->object()->metaObject()->className() : "?");
    if (needName.contains(i->role()) && i->text(QAccessible::Name).trimmed().isEmpty())
        out << QStringLiteral("%1 (role %2)").arg(here).arg(int(i->role()));
    if (i->role() == QAccessible::List || i->role() == QAccessible::Table) return;   // rows
    for (int k = 0; k < i->childCount(); ++k) unnamed(i->child(k), here, out);
}

QStringList unnamedIn(QWidget *window) {
    QStringList out;
    unnamed(QAccessible::queryAccessibleInterface(window), {}, out);
    return out;
}

TEST_F(Names, NoControlOfTheWindowOrItsDialogsIsLeftWithoutAName) {
    EXPECT_EQ(unnamedIn(w.get()), QStringList());
    Tfrm_Player &player = *w->frm_Player;
    EXPECT_EQ(nameOf(player.cmb_PlayerEdit), "Player name");
    EXPECT_EQ(nameOf(player.cmb_PlayerList), "Recent players");
    player.show();
    EXPECT_EQ(unnamedIn(&player), QStringList());
    player.hide();
    TfrmOptions &options = w->OptionsDialog();
    options.show();
    for (int page = 0; page < options.PageControl1->count(); ++page) {
        options.PageControl1->setCurrentIndex(page);
        EXPECT_EQ(unnamedIn(&options), QStringList()) << "options page " << page;
    }
    options.hide();
    for (QWidget *d : std::initializer_list<QWidget *>{&w->GameOverDialog(), w->frm_About}) {
        d->show();
        EXPECT_EQ(unnamedIn(d), QStringList()) << d->metaObject()->className();
        d->hide();
    }
    Tfrm_Hist history(w->State().PlayerName, w->State(), *w->SettingsFile(), w.get());
    history.show();
    EXPECT_EQ(unnamedIn(&history), QStringList());
}

}  // namespace
}  // namespace quillmoor::test
