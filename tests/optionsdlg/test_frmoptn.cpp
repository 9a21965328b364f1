// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog's first three tabs, its buttons and its showing.
#include "Bevel.h"
#include "Carddeck.h"
#include "Fakes.h"
#include "Fonts.h"
#include "HelpViewer.h"
#include "Label3d.h"
#include "frmoptn.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

using namespace quillmoor;
using namespace quillmoor::testing;

namespace {

// A fresh dialog over a fresh game, with a scripted colour chooser and message box.
struct Fixture {
    // Members are built in this order and destroyed in reverse. host keeps a reference to state,
    // and the dialog is given state, host and output, so these three have to stand above dlg to
    // outlive it.
    GameState state;
    RecordingHost host{state};
    RecordingOutput output;
    std::unique_ptr<TfrmOptions> dlg;
    QList<TColor> chooserStarts;          // where each chooser opened
    QList<std::optional<TColor>> answers;  // what each chooser returns; none = cancel
    QStringList messages;
    QList<int> helpTopics;

    explicit Fixture(bool wavCapable = true) {
        state.WavCapable = wavCapable;
        // These two numbers come back in the host's log as the values of the draw and plays
        // counters; digitalColourRepaintsCounters expects exactly 17 and 4.
        state.DrawCount = 17;
        state.PlaysCount = 4;
        dlg = std::make_unique<TfrmOptions>(state, host, output);
        // Called in the middle of a button's click: it notes the colour the chooser would open
        // with, then takes the next scripted answer off the list. An empty list counts as a
        // cancel, so a test has to fill answers before a click that is to choose a colour.
        dlg->SetColorChooser([this](const QColor &start, QWidget *) -> std::optional<QColor> {
            chooserStarts << ToTColor(start);
            const std::optional<TColor> a = answers.isEmpty() ? std::nullopt : answers.takeFirst();
            if (!a) return std::nullopt;
            return ToQColor(*a);
        });
        // Messages are collected because a real modal box would hold up the test until somebody
        // answered it. refusalShowsPlainMessageBox is the test that lets the real box appear.
        dlg->SetMessageShower([this](const QString &text, QWidget *) { messages << text; });
        dlg->SetHelpOpener([this](int context) { helpTopics << context; });
    }
    // Showing makes the dialog take its controls from state, so a test sets its options first and
    // calls this afterwards. The wait lets the window really appear before anything is clicked or
    // asked whether it is visible.
    void Show() {
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
    }
    template <typename W>
    W *Find(const char *name) const {
        return dlg->findChild<W *>(QString::fromLatin1(name));
    }
};

}  // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills a table first,
// and its namesake then runs once per row. Every test builds its own game state and dialog, so
// options changed by one row or test do not reach the next.
class TestFrmOptions : public QObject {
    Q_OBJECT
private slots:
    void formLooksAsLaidOut();
    void controlsSitWhereTheTableSays_data();
    void controlsSitWhereTheTableSays();
    void showingSetsControlsWithoutChangingOptions();
    void valuesNoButtonStandsForCheckNone();
    void optionHandlersActAtOnce_data();
    void optionHandlersActAtOnce();
    void cardBackClickFramesAndAppliesIt();
    void cardBackOutsideRangeHidesFrame_data();
    void cardBackOutsideRangeHidesFrame();
    void panelColourButtons_data();
    void panelColourButtons();
    void allStartsWhereChooserWasLeft();
    void digitalColoursNeverEqual_data();
    void digitalColoursNeverEqual();
    void digitalColourRepaintsCounters();
    void refusalShowsPlainMessageBox();
    void buttonsMoveWithTheTab();
    void helpTopicPerTab_data();
    void helpTopicPerTab();
    void closesThroughOkOrAClose();
    void enterIsOk();
    void helpOpensTheViewer();
    void bevelsShowOnTheirPage_data();
    void bevelsShowOnTheirPage();
    void cardCornersTakeThePageColour();
};

void TestFrmOptions::formLooksAsLaidOut() {
    Fixture f;
    QCOMPARE(f.dlg->windowTitle(), QStringLiteral("Quillmoor Options"));
    QCOMPARE(f.dlg->size(), QSize(529, 319));
    QCOMPARE(f.dlg->font().family(), FormFamily(QStringLiteral("Arial")));
    QCOMPARE(f.dlg->font().pixelSize(), 13);
    // Both hints have to be absent, as the dialog is meant to be left through OK;
    // closesThroughOkOrAClose covers a window manager that draws a close box all the same.
    QVERIFY(!(f.dlg->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(f.dlg->windowFlags() & Qt::WindowSystemMenuHint));
    QTabWidget *pages = f.dlg->PageControl1;
    QCOMPARE(pages->geometry(), QRect(0, 0, 529, 319));
    const QStringList captions{"Options", "Card Backs", "Color", "Sound"};
    QCOMPARE(pages->count(), 4);
    f.Show();
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(pages->tabText(i), captions[i]);
        QCOMPARE(pages->tabBar()->tabRect(i).width(), 90);
        // The tab widget counts pages from 0 and TabSheet counts from 1, so page 2, "Color", is
        // TabSheet[3]. The other tests depend on this shift.
        QCOMPARE(pages->widget(i), f.dlg->TabSheet[i + 1]);
    }
    QVERIFY(f.dlg->btn_OK->isDefault());
}

// Name, parent, left, top, width, height, caption, Tag.
void TestFrmOptions::controlsSitWhereTheTableSays_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("tag");
    // The control's name serves twice, as the label of the row and as its first column. The values
    // must follow the order and the exact types of the columns above, since QFETCH looks them up
    // by name and type.
    auto row = [](const char *name, const char *parent, QRect r, const char *caption, int tag) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << r
                            << QString::fromLatin1(caption) << tag;
    };
    // The two buttons are expected on the first page because the test looks at a dialog that has
    // not changed its tab; buttonsMoveWithTheTab covers the other pages.
    row("btn_Help", "TabSheet1", {314, 242, 69, 32}, "&Help", 0);
    row("btn_OK", "TabSheet1", {426, 242, 69, 32}, "&OK", 0);
    // Blanks at either end of a caption belong to the text and are compared too.
    row("boxMisc", "TabSheet1", {26, 8, 185, 105}, " Miscellaneous ", 0);
    row("boxDifficulty", "TabSheet1", {26, 118, 185, 105}, " Difficulty ", 0);
    row("boxDrawCard", "TabSheet1", {310, 8, 185, 105}, " Draw Card ", 0);
    row("boxDrawPile", "TabSheet1", {310, 118, 185, 105}, " Mininum Draw Pile ", 0);
    // A rectangle is relative to the control's parent. This box at 28,34 in boxMisc, which itself
    // lies at 26,8, is therefore at 54,42 on the page.
    row("boxPlays", "boxMisc", {28, 34, 117, 17}, " Show # of plays", 0);
    row("boxPeek", "boxMisc", {28, 74, 121, 17}, " Peek at all Cards", 0);
    // The Tags of the difficulty and draw pile buttons equal the option values they stand for: 1
    // and 2 for Level, 0, 20, 25 and 30 for MinDrawPile. optionHandlersActAtOnce_data expects the
    // same numbers after a click.
    row("radEasy", "boxDifficulty", {28, 34, 113, 17}, " Easy", 1);
    row("radHard", "boxDifficulty", {28, 70, 113, 17}, " Hard", 2);
    row("radPlaceTop", "boxDrawCard", {28, 34, 113, 17}, " Place on Top", 0);
    row("radPlaceBottom", "boxDrawCard", {28, 70, 120, 17}, " Place on Bottom", 0);
    row("radNone", "boxDrawPile", {28, 34, 59, 17}, " None", 0);
    row("rad20", "boxDrawPile", {28, 70, 47, 17}, " 20", 20);
    row("rad25", "boxDrawPile", {110, 34, 45, 17}, " 25", 25);
    row("rad30", "boxDrawPile", {110, 68, 43, 17}, " 30", 30);
    row("Bevel1", "TabSheet3", {32, 12, 221, 205}, "", 0);
    row("btnAll", "TabSheet3", {140, 30, 89, 33}, "&All", 0);
    row("btnStacks", "TabSheet3", {140, 74, 89, 33}, "&Stacks", 0);
    row("lblStacks", "TabSheet3", {52, 76, 73, 29}, "", 0);
    row("btnTable", "TabSheet3", {140, 116, 89, 33}, "&Table", 0);
    row("lblTable", "TabSheet3", {52, 120, 73, 29}, "", 0);
    row("btnPlayPile", "TabSheet3", {140, 162, 89, 33}, "&Play Pile", 0);
    row("lblPlayPile", "TabSheet3", {52, 164, 73, 29}, "", 0);
    row("bevStackCard", "TabSheet3", {280, 12, 217, 63}, "", 0);
    row("btnStackCards", "TabSheet3", {384, 30, 89, 33}, "Stack &Cards", 0);
    row("lblStackCards", "TabSheet3", {292, 32, 73, 29}, "", 0);
    row("bevDigital", "TabSheet3", {280, 76, 217, 141}, "", 0);
    row("lblDigitalDisplay", "TabSheet3", {292, 84, 121, 17}, "Digital Display", 0);
    row("btnDigitalBack", "TabSheet3", {384, 116, 89, 33}, "&BackGround", 0);
    row("lblDigitalBack", "TabSheet3", {292, 120, 73, 29}, "", 0);
    row("btnDigitalFore", "TabSheet3", {384, 160, 89, 33}, "&ForeGround", 0);
    row("lblDigitalFore", "TabSheet3", {292, 164, 73, 29}, "", 0);
    // Left edges of the twelve card backs, six to a row. Back 8 takes lefts[7], which is 95, and
    // as it is past 6 it lies in the lower row at top 130.
    const int lefts[] = {10, 95, 182, 270, 357, 444, 9, 95, 183, 273, 359, 444};
    for (int back = 1; back <= 12; ++back) {
        // The first card's object name has a capital S and the others do not; findChild compares
        // names with case, so the difference has to be kept here.
        const QByteArray name = back == 1 ? "card_Select1" : "card_select" + QByteArray::number(back);
        row(name.constData(), "TabSheet2", {lefts[back - 1], back <= 6 ? 14 : 130, 71, 95}, "", back);
    }
}

void TestFrmOptions::controlsSitWhereTheTableSays() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, rect);
    QFETCH(QString, caption);
    QFETCH(int, tag);
    Fixture f;
    auto *w = f.dlg->findChild<QWidget *>(name);
    QVERIFY2(w, qPrintable(name));
    QCOMPARE(w->parentWidget()->objectName(), parent);
    // The dialog is not shown in this test, so the positions are those the form has as soon as it
    // is built.
    QCOMPARE(w->geometry(), rect);
    // The kind of widget decides what else is compared. A widget of none of these four kinds is
    // checked for its parent and place alone, and the caption and Tag in its row go unused.
    if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        QCOMPARE(b->text(), caption);
        // A button without a Tag property reads as 0 here, because an invalid QVariant converts to
        // 0. A row with Tag 0 thus also passes for a button that was given none.
        QCOMPARE(b->property("Tag").toInt(), tag);
    } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
        QCOMPARE(g->title(), caption);
    } else if (auto *l = qobject_cast<TLabel3d *>(w)) {
        QCOMPARE(l->Caption(), caption);
    } else if (auto *c = qobject_cast<TCarddeck *>(w)) {
        QCOMPARE(c->Tag(), tag);
        // The deck's Tag and the back it draws are the same number, which lets a click on a card
        // stand for that card back.
        QCOMPARE(int(c->CardBack()), tag);
        QCOMPARE(int(c->CardNum()), 0);
    }
}

void TestFrmOptions::showingSetsControlsWithoutChangingOptions() {
    Fixture f;
    f.state.MinDrawPile = 25;
    f.state.Level = 1;
    f.state.PeekAll = false;
    f.state.DrawTop = false;
    f.state.ShowPlays = false;
    f.state.SoundOn = true;
    f.state.CardBack = 5;
    // Six different colours, so that a swatch filled from the wrong option shows up in the
    // comparisons below.
    f.state.StackColor = 0x102030;
    f.state.TableColor = 0x405060;
    f.state.PlayColor = 0x708090;
    f.state.CardColor = 0xA0B0C0;
    f.state.DigitalBack = 0x010203;
    f.state.DigitalFore = 0x040506;
    // Leaves the dialog on another tab, so that finding index 0 after the showing proves that the
    // showing itself went back to the first page.
    f.dlg->PageControl1->setCurrentIndex(2);
    // Checking a button from code can set off the same signals as a click. The snapshot and the
    // empty call list show that filling in the controls neither writes to the options nor asks
    // anything of the main window.
    const GameState before = f.state;
    f.Show();
    QCOMPARE(f.state, before);
    QVERIFY(f.host.calls.isEmpty());
    QCOMPARE(f.dlg->PageControl1->currentIndex(), 0);
    QCOMPARE(f.dlg->btn_OK->parentWidget(), f.dlg->TabSheet[1]);
    QVERIFY(f.dlg->rad25->isChecked());
    QVERIFY(f.dlg->radEasy->isChecked());
    QVERIFY(!f.dlg->boxPeek->isChecked());
    QVERIFY(f.dlg->radPlaceBottom->isChecked());
    QVERIFY(!f.dlg->boxPlays->isChecked());
    QVERIFY(f.dlg->rad_On->isChecked());
    // The frame reaches 4 pixels beyond the card on every side. Back 5 lies at 357,14 and measures
    // 71 by 95, which puts the frame at 353,10 with a size of 79 by 103.
    QCOMPARE(f.dlg->bvlCard->geometry(), f.dlg->card_Select[5]->geometry().adjusted(-4, -4, 4, 4));
    QCOMPARE(f.dlg->lblStacks->Color(), 0x102030);
    QCOMPARE(f.dlg->lblTable->Color(), 0x405060);
    QCOMPARE(f.dlg->lblPlayPile->Color(), 0x708090);
    QCOMPARE(f.dlg->lblStackCards->Color(), 0xA0B0C0);
    QCOMPARE(f.dlg->lblDigitalBack->Color(), 0x010203);
    QCOMPARE(f.dlg->lblDigitalFore->Color(), 0x040506);
}

// A level or minimum from an edited file checks nothing the first time; later the group
// keeps what the showing before left checked, and the value stays in force.
void TestFrmOptions::valuesNoButtonStandsForCheckNone() {
    Fixture f;
    // Buttons exist for levels 1 and 2 and for minimums 0, 20, 25 and 30, so 3 and 15 match none
    // of them.
    f.state.Level = 3;
    f.state.MinDrawPile = 15;
    f.Show();
    for (QRadioButton *b : {f.dlg->radEasy, f.dlg->radHard, f.dlg->radNone, f.dlg->rad20,
                            f.dlg->rad25, f.dlg->rad30})
        QVERIFY2(!b->isChecked(), qPrintable(b->objectName()));
    f.dlg->accept();
    // A showing with valid values in between leaves radHard and rad30 checked, which gives the
    // third showing something to keep.
    f.state.Level = 2;
    f.state.MinDrawPile = 30;
    f.Show();
    f.dlg->accept();
    // Values without a button again, but now with a history. Qt lets go of the checked button in
    // an exclusive group when another one is checked, and here no other one is.
    f.state.Level = 7;
    f.state.MinDrawPile = 40;
    f.Show();
    QVERIFY(f.dlg->radHard->isChecked());
    QVERIFY(f.dlg->rad30->isChecked());
    // Neither showing nor closing the dialog has replaced the odd values by those of the buttons
    // that look checked.
    QCOMPARE(int(f.state.Level), 7);
    QCOMPARE(int(f.state.MinDrawPile), 40);
}

namespace {

// An option of the profile as an int, to read and to set.
struct OptionField {
    // Working through int lets one table row describe a bool and an 8-bit option alike; the
    // setters narrow the number again, and for a bool anything but 0 is true.
    std::function<int(const GameState &)> get;
    std::function<void(GameState &, int)> set;
};

// Turns the field column of optionHandlersActAtOnce_data into a pair of functions, so that the
// test can set the starting value, read the result and build the expected state without knowing
// the option.
OptionField FieldOf(const QString &name) {
    if (name == "ShowPlays") return {[](const GameState &s) { return int(s.ShowPlays); },
                                     [](GameState &s, int v) { s.ShowPlays = v; }};
    if (name == "PeekAll") return {[](const GameState &s) { return int(s.PeekAll); },
                                   [](GameState &s, int v) { s.PeekAll = v; }};
    if (name == "Level") return {[](const GameState &s) { return int(s.Level); },
                                 [](GameState &s, int v) { s.Level = std::uint8_t(v); }};
    if (name == "DrawTop") return {[](const GameState &s) { return int(s.DrawTop); },
                                   [](GameState &s, int v) { s.DrawTop = v; }};
    if (name == "MinDrawPile") return {[](const GameState &s) { return int(s.MinDrawPile); },
                                       [](GameState &s, int v) { s.MinDrawPile = std::uint8_t(v); }};
    // Any name not matched above ends here, which in the present table is SoundOn. A new option
    // needs its own branch before this line, or its row would test the sound switch.
    return {[](const GameState &s) { return int(s.SoundOn); }, [](GameState &s, int v) { s.SoundOn = v; }};
}

}  // namespace

// The control clicked, its tab, the option before and after, what the main window was asked.
void TestFrmOptions::optionHandlersActAtOnce_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<QStringList>("hostCalls");
    // In every row the value before differs from the value after, so a handler that did nothing
    // would fail. The plays box is the one control here that asks something of the main window;
    // the empty lists demand that the others stay silent.
    QTest::newRow("boxPlays off") << "boxPlays" << 0 << "ShowPlays" << 1 << 0 << QStringList{"ShowPlaysPanel 0"};
    QTest::newRow("boxPlays on") << "boxPlays" << 0 << "ShowPlays" << 0 << 1 << QStringList{"ShowPlaysPanel 1"};
    QTest::newRow("boxPeek off") << "boxPeek" << 0 << "PeekAll" << 1 << 0 << QStringList{};
    QTest::newRow("boxPeek on") << "boxPeek" << 0 << "PeekAll" << 0 << 1 << QStringList{};
    QTest::newRow("radEasy") << "radEasy" << 0 << "Level" << 2 << 1 << QStringList{};
    QTest::newRow("radHard") << "radHard" << 0 << "Level" << 1 << 2 << QStringList{};
    // Starts from a level that has no button, so nothing in the group is checked before the click,
    // and the click must still store 2. The rad30 row does the same from a minimum of 17.
    QTest::newRow("radHard from 5") << "radHard" << 0 << "Level" << 5 << 2 << QStringList{};
    QTest::newRow("radPlaceTop") << "radPlaceTop" << 0 << "DrawTop" << 0 << 1 << QStringList{};
    QTest::newRow("radPlaceBottom") << "radPlaceBottom" << 0 << "DrawTop" << 1 << 0 << QStringList{};
    QTest::newRow("radNone") << "radNone" << 0 << "MinDrawPile" << 30 << 0 << QStringList{};
    QTest::newRow("rad20") << "rad20" << 0 << "MinDrawPile" << 0 << 20 << QStringList{};
    QTest::newRow("rad25") << "rad25" << 0 << "MinDrawPile" << 0 << 25 << QStringList{};
    QTest::newRow("rad30") << "rad30" << 0 << "MinDrawPile" << 17 << 30 << QStringList{};
    QTest::newRow("rad_On") << "rad_On" << 3 << "SoundOn" << 0 << 1 << QStringList{};
    QTest::newRow("rad_Off") << "rad_Off" << 3 << "SoundOn" << 1 << 0 << QStringList{};
}

void TestFrmOptions::optionHandlersActAtOnce() {
    QFETCH(QString, control);
    QFETCH(int, tab);
    QFETCH(QString, field);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(QStringList, hostCalls);
    Fixture f;
    const OptionField option = FieldOf(field);
    // Must come before the showing, so that the control starts out in the old value and the click
    // really changes it.
    option.set(f.state, before);
    f.Show();
    // The tab is chosen after the showing, because a showing goes back to the first page and a
    // control on a hidden page could not be clicked.
    f.dlg->PageControl1->setCurrentIndex(tab);
    auto *w = f.dlg->findChild<QAbstractButton *>(control);
    QVERIFY(w);
    // Copied after the showing and changed in the one field the click should alter, so comparing
    // whole states catches any side effect on another option.
    GameState expected = f.state;
    option.set(expected, after);
    // Clicks 3 pixels from the right edge at half height, for boxPlays (117 by 17) at 114,8. The
    // whole width of the control has to react, not just the mark and its text.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() - 3, w->height() / 2));
    QCOMPARE(option.get(f.state), after);
    QCOMPARE(f.state, expected);   // nothing else changed
    QCOMPARE(f.host.calls, hostCalls);
}

void TestFrmOptions::cardBackClickFramesAndAppliesIt() {
    Fixture f;
    // Starts on a back other than the one clicked, so both the option and the frame have to
    // change.
    f.state.CardBack = 8;
    f.Show();
    f.dlg->PageControl1->setCurrentIndex(1);
    TCarddeck *card = f.dlg->card_Select[3];
    QTest::mouseClick(card, Qt::LeftButton);
    QCOMPARE(int(f.state.CardBack), 3);
    // Back 3 lies at 182,14; with 4 pixels added on each side, 71 by 95 becomes 79 by 103.
    QCOMPARE(f.dlg->bvlCard->geometry(), QRect(182 - 4, 14 - 4, 79, 103));
    QVERIFY(f.dlg->bvlCard->isVisible());
    QCOMPARE(f.dlg->bvlCard->Shape(), TBevelShape::Box);
    QCOMPARE(f.dlg->bvlCard->Style(), TBevelStyle::Raised);
    // Compared before the second click, while the log holds the one call. The host reads the
    // option at the moment of the call, so the 3 also shows that the new back was stored first.
    QCOMPARE(f.host.calls, QStringList{"ApplyCardBacks 3"});
    QTest::mouseClick(f.dlg->card_Select[12], Qt::LeftButton);
    QCOMPARE(f.dlg->bvlCard->geometry(), QRect(444 - 4, 130 - 4, 79, 103));
}

void TestFrmOptions::cardBackOutsideRangeHidesFrame_data() {
    QTest::addColumn<int>("back");
    // Backs run from 1 to 12. The rows take the values next to both ends and the largest one that
    // fits in 8 bits.
    QTest::newRow("0") << 0;
    QTest::newRow("13") << 13;
    QTest::newRow("255") << 255;
}

void TestFrmOptions::cardBackOutsideRangeHidesFrame() {
    QFETCH(int, back);
    Fixture f;
    f.state.CardBack = std::uint8_t(back);
    f.Show();
    f.dlg->PageControl1->setCurrentIndex(1);
    QVERIFY(!f.dlg->bvlCard->isVisible());
    // The unusable number stays in the options until a card is clicked; hiding the frame does not
    // correct it.
    QCOMPARE(int(f.state.CardBack), back);
    QTest::mouseClick(f.dlg->card_Select[7], Qt::LeftButton);
    QVERIFY(f.dlg->bvlCard->isVisible());
    QCOMPARE(f.dlg->bvlCard->pos(), QPoint(9 - 4, 130 - 4));
}

// A button, the option it sets, and what the main window is asked to do.
void TestFrmOptions::panelColourButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<QString>("call");
    // The call column has two uses: it is the name expected in the host's log, and it selects the
    // field of the expected state.
    QTest::newRow("Stacks") << "btnStacks" << "lblStacks" << "ApplyStackColor";
    QTest::newRow("Table") << "btnTable" << "lblTable" << "ApplyTableColor";
    QTest::newRow("PlayPile") << "btnPlayPile" << "lblPlayPile" << "ApplyPlayColor";
    QTest::newRow("StackCards") << "btnStackCards" << "lblStackCards" << "ApplyCardColor";
}

void TestFrmOptions::panelColourButtons() {
    QFETCH(QString, button);
    QFETCH(QString, swatch);
    QFETCH(QString, call);
    Fixture f;
    // Four different starting colours, so the colour the chooser opens with tells which option the
    // button belongs to.
    f.state.StackColor = 0x000011;
    f.state.TableColor = 0x000022;
    f.state.PlayColor = 0x000033;
    f.state.CardColor = 0x000044;
    f.Show();
    f.dlg->PageControl1->setCurrentIndex(2);
    auto *b = f.dlg->findChild<QPushButton *>(button);
    auto *s = f.dlg->findChild<TLabel3d *>(swatch);
    const TColor old = s->Color();
    const GameState before = f.state;

    f.answers = {std::nullopt};   // cancelled: nothing changes
    QTest::mouseClick(b, Qt::LeftButton);
    // The chooser opens with the colour the swatch shows, even though this attempt is then
    // cancelled.
    QCOMPARE(f.chooserStarts, QList<TColor>{old});
    QCOMPARE(f.state, before);
    QCOMPARE(s->Color(), old);
    QVERIFY(f.host.calls.isEmpty());

    f.answers = {TColor(0x3366CC)};
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(s->Color(), 0x3366CC);
    // One entry, as the cancelled attempt logged nothing. The host writes the option's value at
    // the time of the call, so the new colour in the text proves that it was stored before the
    // main window was asked to apply it.
    QCOMPARE(f.host.calls, QStringList{call + " 3366cc"});
    // The expected state is the old one with a single colour replaced. The conditional below
    // yields the field itself, not a copy, and so can stand on the left of the assignment.
    GameState expected = before;
    (call == "ApplyStackColor"   ? expected.StackColor
     : call == "ApplyTableColor" ? expected.TableColor
     : call == "ApplyPlayColor"  ? expected.PlayColor
                                 : expected.CardColor) = 0x3366CC;
    QCOMPARE(f.state, expected);
}

void TestFrmOptions::allStartsWhereChooserWasLeft() {
    Fixture f;
    // No option that All sets is compared with its own start: the chooser's memory is followed
    // through the Table button, while the card and digital colours are there to prove that All
    // leaves them alone.
    f.state.TableColor = 0x00AA00;
    f.state.CardColor = 0x123456;
    f.state.DigitalBack = 0x000001;
    f.state.DigitalFore = 0x000002;
    f.Show();
    f.dlg->PageControl1->setCurrentIndex(2);

    f.answers = {std::nullopt};   // first time in a run: black
    QTest::mouseClick(f.dlg->btnAll, Qt::LeftButton);
    f.answers = {std::nullopt};   // Table cancelled: the chooser still held its start
    QTest::mouseClick(f.dlg->btnTable, Qt::LeftButton);
    f.answers = {std::nullopt};
    QTest::mouseClick(f.dlg->btnAll, Qt::LeftButton);
    f.answers = {TColor(0x0000FF)};   // Table chosen: the chooser holds the choice
    QTest::mouseClick(f.dlg->btnTable, Qt::LeftButton);
    f.answers = {TColor(0xABCDEF)};
    // Choosing a colour for the table has just logged a call of its own; clearing the list leaves
    // what All asks for.
    f.host.calls.clear();
    QTest::mouseClick(f.dlg->btnAll, Qt::LeftButton);
    // In order: All at black, Table at its own colour, All at what the cancelled Table left
    // behind, Table at its unchanged colour, and All at the 0000FF just chosen. The black start
    // also shows that a new dialog does not take over colours chosen in the dialogs of earlier
    // tests.
    QCOMPARE(f.chooserStarts, (QList<TColor>{0x000000, 0x00AA00, 0x00AA00, 0x00AA00, 0x0000FF}));

    // One choice is applied to three areas in this order, and each has the new colour stored by
    // the time of its call.
    QCOMPARE(f.host.calls, (QStringList{"ApplyStackColor abcdef", "ApplyTableColor abcdef",
                                        "ApplyPlayColor abcdef"}));
    for (TLabel3d *s : {f.dlg->lblStacks, f.dlg->lblTable, f.dlg->lblPlayPile}) QCOMPARE(s->Color(), 0xABCDEF);
    QCOMPARE(f.dlg->lblStackCards->Color(), 0x123456);
    QCOMPARE(f.state.CardColor, 0x123456);
    QCOMPARE(f.dlg->lblDigitalBack->Color(), 0x000001);
    QCOMPARE(f.dlg->lblDigitalFore->Color(), 0x000002);
}

void TestFrmOptions::digitalColoursNeverEqual_data() {
    QTest::addColumn<bool>("background");
    QTest::newRow("BackGround = ForeGround") << true;
    QTest::newRow("ForeGround = BackGround") << false;
}

void TestFrmOptions::digitalColoursNeverEqual() {
    QFETCH(bool, background);
    Fixture f;
    f.state.DigitalBack = 0x000000;
    f.state.DigitalFore = 0xFFFF00;
    f.Show();
    f.dlg->PageControl1->setCurrentIndex(2);
    const GameState before = f.state;
    // The answer is the colour the other side already has. In the first row the background button
    // is answered with FFFF00, the foreground, and in the second the foreground button with
    // 000000.
    f.answers = {background ? f.state.DigitalFore : f.state.DigitalBack};
    QTest::mouseClick(background ? f.dlg->btnDigitalBack : f.dlg->btnDigitalFore, Qt::LeftButton);
    QCOMPARE(f.messages, QStringList{"Can't make Background and Foreground colors the same"});
    // A refusal has to come before anything is stored or painted, hence the untouched state, the
    // empty call list and the two old swatches.
    QCOMPARE(f.state, before);
    QVERIFY(f.host.calls.isEmpty());
    QCOMPARE(f.dlg->lblDigitalBack->Color(), 0x000000);
    QCOMPARE(f.dlg->lblDigitalFore->Color(), 0xFFFF00);
}

void TestFrmOptions::digitalColourRepaintsCounters() {
    Fixture f;
    f.state.DigitalBack = 0x000000;
    f.state.DigitalFore = 0xFFFF00;
    f.Show();
    f.dlg->PageControl1->setCurrentIndex(2);
    f.answers = {TColor(0x0000FF)};
    QTest::mouseClick(f.dlg->btnDigitalBack, Qt::LeftButton);
    f.answers = {TColor(0x00FF00)};
    QTest::mouseClick(f.dlg->btnDigitalFore, Qt::LeftButton);
    QCOMPARE(f.chooserStarts, (QList<TColor>{0x000000, 0xFFFF00}));
    QCOMPARE(f.state.DigitalBack, 0x0000FF);
    QCOMPARE(f.state.DigitalFore, 0x00FF00);
    QCOMPARE(f.dlg->lblDigitalBack->Color(), 0x0000FF);
    QCOMPARE(f.dlg->lblDigitalFore->Color(), 0x00FF00);
    // Each choice repaints both counters, the draw counter first. The log gives
    // foreground/background: after the first click just the background is new, after the second
    // both are. A colour stored after the repaint would show here as the old one.
    QCOMPARE(f.host.calls, (QStringList{"ShowDrawCounter 17 ffff00/0000ff", "ShowPlaysCounter 4 ffff00/0000ff",
                                        "ShowDrawCounter 17 00ff00/0000ff", "ShowPlaysCounter 4 00ff00/0000ff"}));
    QVERIFY(f.messages.isEmpty());
}

// The real message box: plain, with one OK button and the refusal's text.
void TestFrmOptions::refusalShowsPlainMessageBox() {
    Fixture g;
    g.state.DigitalBack = 0x000000;
    g.state.DigitalFore = 0x0000FF;
    // Replaces the fixture's dialog by one without the scripted hooks, so the built-in message box
    // is used. The colour chooser has to be set again, as the earlier one went with the old
    // dialog.
    g.dlg = std::make_unique<TfrmOptions>(g.state, g.host, g.output);   // default message box
    // Qt's red is 0x0000FF as a TColor, which has red in its lowest byte. That is the foreground
    // set above, so choosing it for the background must be refused.
    g.dlg->SetColorChooser([](const QColor &, QWidget *) { return std::optional<QColor>(Qt::red); });
    g.Show();
    QString text;
    QMessageBox::StandardButtons buttons;
    // Has to be queued before the click handler runs: the message box blocks in an event loop of
    // its own, and the timer fires inside that loop, where it reads the box and closes it. If
    // there is no box, text stays empty and the comparison below fails.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) return;
        text = box->text();
        buttons = box->standardButtons();
        box->accept();
    });
    g.dlg->ClickBackGround();
    QCOMPARE(text, QStringLiteral("Can't make Background and Foreground colors the same"));
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(g.state.DigitalBack, 0x000000);
}

void TestFrmOptions::buttonsMoveWithTheTab() {
    Fixture f;
    f.Show();
    // Goes forwards and backwards, skips pages and ends on the last one, so the buttons have to
    // move correctly from any of these pages and not just to the next.
    for (int tab : {1, 3, 2, 0, 3}) {
        f.dlg->PageControl1->setCurrentIndex(tab);
        for (QPushButton *b : {f.dlg->btn_Help, f.dlg->btn_OK}) {
            QCOMPARE(b->parentWidget(), f.dlg->TabSheet[tab + 1]);
            QVERIFY(b->isVisible());
        }
        // The place is relative to the page, so the buttons seem to stand still while their parent
        // changes.
        QCOMPARE(f.dlg->btn_Help->geometry(), QRect(314, 242, 69, 32));
        QCOMPARE(f.dlg->btn_OK->geometry(), QRect(426, 242, 69, 32));
    }
    // Closes the dialog while the Sound page is on top, so that the reopening has to bring both
    // the tab and the buttons back to the first page.
    f.dlg->accept();
    f.Show();   // reopened: back at "Options"
    QCOMPARE(f.dlg->PageControl1->currentIndex(), 0);
    QCOMPARE(f.dlg->btn_OK->parentWidget(), f.dlg->TabSheet[1]);
    QVERIFY(f.dlg->btn_OK->isVisible());
}

void TestFrmOptions::helpTopicPerTab_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("topic");
    // The topic is the number handed to the help opener, and it has to match the tab in front at
    // the time of the click.
    QTest::newRow("Options") << 0 << 3;
    QTest::newRow("Card Backs") << 1 << 12;
    QTest::newRow("Color") << 2 << 14;
    QTest::newRow("Sound") << 3 << 15;
}

void TestFrmOptions::helpTopicPerTab() {
    QFETCH(int, tab);
    QFETCH(int, topic);
    Fixture f;
    f.Show();
    f.dlg->PageControl1->setCurrentIndex(tab);
    QTest::mouseClick(f.dlg->btn_Help, Qt::LeftButton);
    QCOMPARE(f.helpTopics, QList<int>{topic});
    // F1 is the same button, wherever the focus is on the page.
    f.dlg->activateWindow();
    // Qt reports a focus widget only while one of the program's windows is active, so the next
    // line would get null without this wait.
    QVERIFY(QTest::qWaitForWindowActive(f.dlg.get()));
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    // The key goes to the focused control and not to the dialog, as a real key press would, so it
    // also has to get past that control.
    QTest::keyClick(focus, Qt::Key_F1);
    // The list keeps the topic from the click above, so a working F1 makes it the same number
    // twice.
    QCOMPARE(f.helpTopics, QList<int>({topic, topic}));
}

void TestFrmOptions::closesThroughOkOrAClose() {
    Fixture f;
    f.Show();
    // A plain QDialog is rejected by Escape; this one has to stay open.
    QTest::keyClick(f.dlg.get(), Qt::Key_Escape);
    QVERIFY(f.dlg->isVisible());
    QTest::mouseClick(f.dlg->btn_OK, Qt::LeftButton);
    QVERIFY(!f.dlg->isVisible());
    QCOMPARE(f.dlg->result(), int(QDialog::Accepted));
    // A window manager's close box, where one is drawn anyway, is OK.
    f.Show();
    // Wipes out the Accepted left by the OK click above, so that the last comparison shows what
    // the close itself has set.
    f.dlg->setResult(0);
    f.dlg->close();
    // Polls for a while instead of looking once, which allows for a close that is completed only
    // after further events.
    QTRY_VERIFY(!f.dlg->isVisible());
    QCOMPARE(f.dlg->result(), int(QDialog::Accepted));
}

void TestFrmOptions::enterIsOk() {
    Fixture f;
    f.Show();
    // The focus is put on a check box so that Return has to travel on to the dialog, which presses
    // its default button, OK.
    f.dlg->boxPeek->setFocus();
    QTest::keyClick(f.dlg->boxPeek, Qt::Key_Return);
    QVERIFY(!f.dlg->isVisible());
    QCOMPARE(f.dlg->result(), int(QDialog::Accepted));
}

// Without an opener of its own the dialog asks the program's help viewer.
void TestFrmOptions::helpOpensTheViewer() {
    // Built without Fixture, which would install a help opener and so keep the viewer from being
    // asked for.
    GameState state;
    RecordingHost host(state);
    RecordingOutput output;
    TfrmOptions dlg(state, host, output);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QTest::mouseClick(dlg.btn_Help, Qt::LeftButton);
    HelpViewer *viewer = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *v = qobject_cast<HelpViewer *>(w); v && v->isVisible()) viewer = v;
    // The viewer may be a window of its own or a child of the dialog, so both places are searched,
    // visible windows first.
    if (!viewer) viewer = dlg.findChild<HelpViewer *>();
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    // Closed again so that the viewer does not stay on the screen during the tests that follow.
    viewer->close();
}

namespace {

// The dialog as the screen shows it, with the page `tab` (0..3) on top.
QImage ShowTab(Fixture &f, int tab) {
    f.dlg->PageControl1->setCurrentIndex(tab);
    // Format_RGB32 has no alpha, so pixels can be compared as plain numbers. The callers use
    // widget positions as image positions, which holds at a device pixel ratio of 1.
    return f.dlg->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The colour of the page where nothing lies on it (left of everything, above the buttons).
QRgb PageColour(const Fixture &f, const QImage &shot, int tab) {
    // The shot is of the whole dialog, so the point on the page is converted to dialog
    // coordinates. The tab must be the one that was on top when the shot was taken.
    const QWidget *page = f.dlg->PageControl1->widget(tab);
    return shot.pixel(page->mapTo(f.dlg.get(), QPoint(2, page->height() - 40)));
}

// Two colours an eye tells apart at a glance: white on a near-white page is not.
bool StandsOut(QRgb a, QRgb b) {
    // Takes the largest difference among the three channels, so one clearly different channel is
    // enough. White against F0F0F0 differs by 15 and fails, white against C0C0C0 differs by 63 and
    // passes.
    const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                            std::abs(qBlue(a) - qBlue(b))});
    return d >= 40;
}

}  // namespace

// Every line of a bevel, light or dark, stands out from the page it lies on: the
// middle of each side, ring by ring from the outside in.
void TestFrmOptions::bevelsShowOnTheirPage_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("rings");
    // This row needs a card back from 1 to 12 in the game's default state, as the frame is hidden
    // for any other number.
    QTest::newRow("chosen back") << "bvlCard" << 1 << 1;
    // rings is the number of one-pixel lines to check from the outside in: two for the large
    // frames, one for the swatches and labels below.
    QTest::newRow("panel colours") << "Bevel1" << 2 << 2;
    QTest::newRow("stack card") << "bevStackCard" << 2 << 2;
    QTest::newRow("digital") << "bevDigital" << 2 << 2;
    for (const char *swatch : {"lblStacks", "lblTable", "lblPlayPile", "lblStackCards",
                               "lblDigitalBack", "lblDigitalFore"})
        QTest::newRow(swatch) << swatch << 2 << 1;
    for (int e = 1; e <= 12; ++e) {
        // As with the card backs, the first label's name is spelled with a capital S and the other
        // eleven are not.
        const QString name = e == 1 ? QStringLiteral("lbl_Sound1") : QStringLiteral("lbl_sound%1").arg(e);
        QTest::newRow(qPrintable(name)) << name << 3 << 1;
    }
}

void TestFrmOptions::bevelsShowOnTheirPage() {
    QFETCH(QString, name);
    QFETCH(int, tab);
    QFETCH(int, rings);
    Fixture f;
    f.state.CardColor = 0xFFFFFF;   // a white swatch: its light lines lie beside white
    f.state.DigitalBack = 0xFFFFFF;
    f.Show();
    const QImage shot = ShowTab(f, tab);
    const QRgb page = PageColour(f, shot, tab);
    const QWidget *bevel = f.dlg->findChild<QWidget *>(name);
    QVERIFY(bevel);
    // Moves the bevel's rectangle into dialog coordinates, which are also those of the shot.
    const QRect r(bevel->mapTo(f.dlg.get(), QPoint(0, 0)), bevel->size());
    for (int k = 0; k < rings; ++k) {
        // Each ring lies one pixel further in on all sides: a bevel of 221 by 205 is checked at
        // its edge first and then at 219 by 203. QRect's right and bottom are the last pixels
        // inside, so no point falls outside the bevel.
        const QRect ring = r.adjusted(k, k, -k, -k);
        const QPoint sides[] = {{ring.center().x(), ring.top()}, {ring.left(), ring.center().y()},
                                {ring.right(), ring.center().y()}, {ring.center().x(), ring.bottom()}};
        // The message's arguments fill %1 to %5 by number and not by position, which is why the
        // page's colour is passed before that of the line although it is printed after it.
        for (QPoint p : sides)
            QVERIFY2(StandsOut(shot.pixel(p), page), qPrintable(QStringLiteral("ring %1 at %2,%3: %5 on the page's %4")
                                                           .arg(k).arg(p.x()).arg(p.y())
                                                           .arg(page, 6, 16)
                                                           .arg(shot.pixel(p), 6, 16)));
    }
}

// A card's cut-off corners are the colour of the page around it.
void TestFrmOptions::cardCornersTakeThePageColour() {
    Fixture f;
    f.Show();
    const QImage shot = ShowTab(f, 1);
    const QRgb page = PageColour(f, shot, 1);
    for (int back = 1; back <= 12; ++back) {
        const TCarddeck *card = f.dlg->card_Select[back];
        const QPoint at = card->mapTo(f.dlg.get(), QPoint(0, 0));
        // Compared as hexadecimal text so that a failure prints readable colours.
        QCOMPARE(QString::number(shot.pixel(at), 16), QString::number(page, 16));
        // The last pixel lies at size minus one. The top left and bottom right corners stand for
        // all four.
        QCOMPARE(QString::number(shot.pixel(at + QPoint(CardWidth - 1, CardHeight - 1)), 16),
                 QString::number(page, 16));
    }
}

// Supplies main() with the application object the widgets need. The class with Q_OBJECT is defined
// in a .cpp file, so the output of moc has to be included after it.
QTEST_MAIN(TestFrmOptions)
#include "test_frmoptn.moc"
