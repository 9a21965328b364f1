// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard play in the main window: where the arrows and Tab lead, where the focus goes
// when its card leaves, a whole game by keys alone that runs exactly as the same game by
// mouse, the peek and Undo keys, and a window that looks the same until a key is used.
#include "Carddeck.h"
#include "FocusMark.h"
#include "FrmmainKeys.h"
#include "FrmmainLayout.h"
#include "FrmmainPanel.h"
#include "Frmlose.h"
#include "KeyPlan.h"
#include "Label3d.h"
#include "WindowFixture.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

namespace quillmoor {
void PrintTo(const FocusPlace &p, std::ostream *os) { *os << int(p.Kind) << "/" << p.Index; }

namespace test {
namespace {

// --- The focus over a table with pile 7 spread into a row of five cards. -------------

struct Table : ::testing::Test {
    GameState s;
    GameView v;
    void SetUp() override {
        v.InputEnabled = true;
        for (int p = 1; p <= 13; ++p) {
            s.TableCount[p] = 3;
            v.Table[p] = {TCardNum(p), p != 7, false};
        }
        s.ActiveRank = 7;
        s.DrawnCard = 7;
        s.PlayCount = 5;
        for (int k = 1; k <= 5; ++k) v.Play[k] = {7, true, false};
        v.ShiftVisible = true;
        s.DrawCount = 20;
    }
    std::optional<FocusPlace> Step(FocusPlace from, FocusDirection d) const {
        return FocusStep(FocusCandidates(s, v), from, FocusRect(from, s, v), d);
    }
};

constexpr FocusPlace pile(int p) { return {FocusKind::Table, p}; }
constexpr FocusPlace slot(int k) { return {FocusKind::Play, k}; }
constexpr FocusPlace stack(int s) { return {FocusKind::Stack, s}; }
constexpr FocusPlace drawPile{FocusKind::DrawPile, 0};
constexpr FocusPlace shiftLeft{FocusKind::ShiftLeft, 0};
constexpr FocusPlace shiftRight{FocusKind::ShiftRight, 0};

TEST_F(Table, ArrowsLeadToTheNearestPlaceAheadOrNowhere) {
    using D = FocusDirection;
    struct Row { FocusPlace from; D d; std::optional<FocusPlace> to; };
    const Row rows[] = {
        {pile(1), D::Right, pile(2)},         {pile(5), D::Right, stack(5)},
        {stack(1), D::Right, pile(1)},        {pile(6), D::Right, pile(8)},   // 7 is spread
        {pile(13), D::Right, shiftLeft},      {shiftLeft, D::Right, shiftRight},
        {shiftRight, D::Right, drawPile},     {drawPile, D::Up, pile(10)},
        {shiftLeft, D::Up, pile(9)},          {pile(11), D::Down, slot(2)},
        {slot(1), D::Left, stack(4)},         {slot(2), D::Right, slot(3)},
        {slot(3), D::Up, pile(11)},           {pile(1), D::Down, pile(6)},
        {stack(1), D::Down, stack(2)},        {stack(5), D::Right, std::nullopt},
        {stack(1), D::Up, std::nullopt},      {stack(4), D::Down, std::nullopt},
        {drawPile, D::Down, stack(8)},        {pile(12), D::Down, slot(5)},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << int(r.from.Kind) << "/" << r.from.Index << " dir "
                                        << int(r.d));
        EXPECT_EQ(Step(r.from, r.d), r.to);
    }
}

TEST_F(Table, TabGoesToTheFirstPlaceOfTheNextAreaRoundTheEnd) {
    struct Row { FocusPlace from; bool back; FocusPlace to; };
    const Row rows[] = {
        {pile(3), false, drawPile},  {drawPile, false, shiftLeft}, {shiftRight, false, slot(1)},
        {slot(4), false, stack(1)},  {stack(2), false, stack(5)},  {stack(6), false, pile(1)},
        {pile(1), true, stack(5)},   {drawPile, true, pile(1)},    {slot(2), true, shiftLeft},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << int(r.from.Kind) << "/" << r.from.Index);
        EXPECT_EQ(FocusNextArea(FocusCandidates(s, v), r.from, r.back), r.to);
    }
    v.ShiftVisible = false;   // an area without a place is passed over
    EXPECT_EQ(FocusNextArea(FocusCandidates(s, v), drawPile, false), slot(1));
}

TEST_F(Table, TheFocusFollowsWhenItsPlaceLeaves) {
    auto follow = [this](FocusPlace f) {
        return FocusFollow(FocusCandidates(s, v), f, FocusRect(f, s, v), s);
    };
    EXPECT_EQ(follow(pile(3)), pile(3));   // still there: stays
    EXPECT_EQ(follow(pile(7)), slot(5));   // spread: onto its top card in the row
    v.Table[3].Visible = false;            // its last card played: the nearest pile
    EXPECT_EQ(follow(pile(3)), pile(2));
    v.Play[5].Visible = false;             // the row's last card played
    s.PlayCount = 4;
    EXPECT_EQ(follow(slot(5)), slot(4));
    v.ShiftVisible = false;
    EXPECT_EQ(follow(shiftRight), slot(4));
    v.DrawPile.Visible = false;            // the last card drawn: the stack beside it
    EXPECT_EQ(follow(drawPile), stack(7));
    v.InputEnabled = false;                // a deal: nothing to go to
    s.PlayCount = 0;
    EXPECT_EQ(follow(pile(1)), std::nullopt);
}

// --- The window. --------------------------------------------------------------------

class Keys : public WindowFixture {
protected:
    TKeyboardPlay &K() { return *w->Keys(); }
    void Settle() { QCoreApplication::processEvents(); }
    void Press(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(w.get(), key, mods);
        Settle();
    }
    // Moves the focus with arrows and Tab only, as planned over what the window shows.
    void GoTo(FocusPlace to) {
        Settle();
        const auto keys = KeysTo(w->State(), w->Rules().View(), K().Focus(), to);
        ASSERT_TRUE(keys) << "unreachable " << int(to.Kind) << "/" << to.Index;
        static const std::map<PlanKey, std::pair<Qt::Key, Qt::KeyboardModifiers>> codes = {
            {PlanKey::Left, {Qt::Key_Left, {}}}, {PlanKey::Right, {Qt::Key_Right, {}}},
            {PlanKey::Up, {Qt::Key_Up, {}}},     {PlanKey::Down, {Qt::Key_Down, {}}},
            {PlanKey::Tab, {Qt::Key_Tab, {}}},   {PlanKey::Backtab, {Qt::Key_Backtab, Qt::ShiftModifier}}};
        for (PlanKey k : *keys) Press(codes.at(k).first, codes.at(k).second);
        ASSERT_EQ(K().Focus(), to);
    }
    int StackNeeding(TCardNum code) const {
        for (int s = 1; s <= 8; ++s)
            if (code != 0 && w->State().StackNeed[s] == code) return s;
        return 0;
    }
    // The simple player of the mouse game: a card that fits, else a draw. The place to
    // act on, or nothing when the game is over.
    std::optional<FocusPlace> NextMove() const {
        const GameState &s = w->State();
        if (s.CardsLeft == 0 || (s.PlaysCount == 0 && s.DrawCount == 0)) return std::nullopt;
        for (int k = 1; s.ActiveRank != 0 && k <= s.PlayCount; ++k)
            if (StackNeeding(s.PlayPile[k])) return slot(k);
        for (int p = 1; p <= 13; ++p)
            if (p != s.ActiveRank && s.TableCount[p] && StackNeeding(s.TablePile[p][s.TableCount[p]]))
                return pile(p);
        return drawPile;
    }
    void ClickPlace(FocusPlace p) {
        switch (p.Kind) {
        case FocusKind::Table: return Click(w->Ctl.TableCardCtl[p.Index]);
        case FocusKind::Play: return Click(w->Ctl.PlayCardCtl[p.Index], Qt::LeftButton, {5, 60});
        case FocusKind::DrawPile: return Click(w->Ctl.card_Drawpile, Qt::LeftButton, {35, 20});
        case FocusKind::Stack:
            if (w->Ctl.StackCardCtl[p.Index]->isVisible()) return Click(w->Ctl.StackCardCtl[p.Index]);
            return Click(w->Ctl.StackLabel[p.Index]);
        default: return;
        }
    }
    void AnswerGameOver() {
        WhenReady([this] { return w->frm_lose && w->frm_lose->isVisible(); },
                  [this] { w->frm_lose->BitBtn1->click(); });
    }
    bool FocusShown() {
        const auto places = FocusCandidates(w->State(), w->Rules().View());
        for (const FocusCandidate &c : places)
            if (c.Place == K().Focus())
                return K().Mark()->isVisible() && K().Mark()->Marked() == c.Rect;
        return false;
    }
};

TEST_F(Keys, AWholeGameByKeysRunsAsTheSameGameByMouse) {
    WriteSettings("PlumbKiwi");
    StartUp("PlumbKiwi");
    AnswerGameOver();
    QList<GameState> byMouse;
    for (int moves = 0; moves < 400; ++moves) {
        const auto move = NextMove();
        if (!move) break;
        const int need = move->Kind == FocusKind::DrawPile ? 0 : StackNeeding(
            move->Kind == FocusKind::Play ? w->State().PlayPile[move->Index]
                                          : w->State().TablePile[move->Index][w->State().TableCount[move->Index]]);
        ClickPlace(*move);
        if (w->State().TwoPlaces) ClickPlace(stack(need));
        byMouse << w->State();
    }
    const QList<int> mouseEvents = output.Events;
    ASSERT_EQ(byMouse.last().CardsLeft, 0);   // the unshuffled order is won
    EXPECT_FALSE(K().Mark()->isVisible());

    w.reset();
    output.Events.clear();
    StartUp("PlumbKiwi");
    AnswerGameOver();
    int moves = 0, choices = 0;
    for (; moves < byMouse.size(); ++moves) {
        const auto move = NextMove();
        ASSERT_TRUE(move);
        GoTo(*move);
        Press(moves % 2 ? Qt::Key_Space : Qt::Key_Return);
        if (w->State().TwoPlaces) {
            // The focus waits on the first stack that wants the card: the mouse's choice.
            ++choices;
            ASSERT_EQ(K().Focus().Kind, FocusKind::Stack);
            Press(Qt::Key_Space);
        }
        if (moves + 1 < byMouse.size()) {
            ASSERT_EQ(w->State(), byMouse[moves]) << "after move " << moves;
            ASSERT_TRUE(FocusShown()) << "after move " << moves;
        }
    }
    EXPECT_EQ(w->State().CardsLeft, 0);
    EXPECT_EQ(output.Events, mouseEvents);
    EXPECT_GT(choices, 0);
    std::printf("by keys: %d moves, %d choices between two stacks\n", moves, choices);
}

TEST_F(Keys, TheWindowLooksTheSameUntilAKeyIsUsed) {
    WriteSettings("PlumbKiwi");
    StartUp("PlumbKiwi");
    Click(w->Ctl.card_Drawpile, Qt::LeftButton, {35, 20});
    Click(w->Ctl.TableCardCtl[4]);   // the king of clubs to stack 1
    Settle();
    ASSERT_EQ(w->State().StackNeed[1], 51);
    EXPECT_FALSE(K().Mark()->isVisible());
    const QImage mouse = w->grab().toImage();
    Press(Qt::Key_A);   // not a key of the game
    EXPECT_EQ(w->grab().toImage(), mouse);

    Press(Qt::Key_Escape);   // shows the focus where it is: on the draw pile
    ASSERT_EQ(K().Focus(), drawPile);
    const QImage keys = w->grab().toImage();
    const QRect mark = K().Mark()->geometry().translated(w->centralWidget()->pos());
    const QRect inside = mark.adjusted(3, 3, -3, -3);
    int changed = 0, outside = 0, unlike = 0;
    for (int y = 0; y < keys.height(); ++y)
        for (int x = 0; x < keys.width(); ++x) {
            if (keys.pixel(x, y) == mouse.pixel(x, y)) continue;
            ++changed;
            if (!mark.contains(x, y) || inside.contains(x, y)) ++outside;
            const QRgb c = keys.pixel(x, y) & 0xFFFFFF;
            if (c != 0x000000 && c != 0xFFFF00) ++unlike;
        }
    EXPECT_GT(changed, 200);   // a ring round a card: 2 x 2 x (77 + 101) pixels at most
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(unlike, 0);
}

TEST_F(Keys, UndoKeysActOnlyWhileUndoIsEnabled) {
    WriteSettings("PlumbKiwi");
    StartUp("PlumbKiwi");
    Settle();
    const GameState dealt = w->State();
    Press(Qt::Key_Z, Qt::ControlModifier);   // nothing to undo yet
    Press(Qt::Key_Backspace);
    EXPECT_EQ(w->State(), dealt);
    EXPECT_TRUE(FocusShown());   // a key of the table all the same: the mark shows
    Press(Qt::Key_Escape);
    Press(Qt::Key_Space);   // a draw
    ASSERT_EQ(w->State().DrawCount, dealt.DrawCount - 1);
    const qsizetype sounds = output.Events.size();
    Press(Qt::Key_Backspace);
    EXPECT_EQ(w->State().DrawCount, dealt.DrawCount);
    EXPECT_FALSE(w->Menu.mnu_Undo->isEnabled());
    Press(Qt::Key_Z, Qt::ControlModifier);   // one step only: Undo is off again
    EXPECT_EQ(output.Events.size(), sounds + 1);
    Press(Qt::Key_Space);
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w->State().DrawCount, dealt.DrawCount);
}

TEST_F(Keys, PeekKeyStartsAndEndsAPeekLikeTheRightButton) {
    WriteSettings("PlumbKiwi");
    StartUp("PlumbKiwi");
    Settle();
    GoTo(pile(4));
    const qsizetype sounds = output.Events.size();
    Press(Qt::Key_P);
    EXPECT_EQ(w->State().PeekPile, 4);
    EXPECT_TRUE(w->Ctl.panPeek->isVisible());
    EXPECT_EQ(output.Events.mid(sounds), QList<int>{12});
    Press(Qt::Key_P);
    EXPECT_EQ(w->State().PeekPile, 0);
    EXPECT_FALSE(w->Ctl.panPeek->isVisible());
    for (Qt::Key ender : {Qt::Key_Escape, Qt::Key_Right}) {   // and like moving the mouse
        Press(Qt::Key_Menu);
        ASSERT_TRUE(w->Ctl.panPeek->isVisible());
        Press(ender);
        EXPECT_FALSE(w->Ctl.panPeek->isVisible());
        EXPECT_EQ(w->State().PeekPile, 0);
        GoTo(pile(4));
    }
    GoTo(drawPile);   // only a table pile is peeked at
    Press(Qt::Key_P);
    EXPECT_EQ(w->State().PeekPile, 0);
}

// Undo under an open peek would change piles the panel hides: every key of the table
// ends the peek first, then does what it does without one.
TEST_F(Keys, EveryKeyOfTheTableEndsAPeekBeforeItActs) {
    WriteSettings("PlumbKiwi");
    StartUp("PlumbKiwi");
    Settle();
    const int dealt = w->State().DrawCount;
    struct Row { Qt::Key key; Qt::KeyboardModifiers mods; };
    const Row undoKeys[] = {{Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_Backspace, {}}};
    for (const Row &row : undoKeys) {
        GoTo(drawPile);
        Press(Qt::Key_Space);   // a draw, which Undo takes back
        ASSERT_EQ(w->State().DrawCount, dealt - 1);
        GoTo(pile(4));
        Press(Qt::Key_P);
        ASSERT_TRUE(w->Ctl.panPeek->isVisible());
        Press(row.key, row.mods);
        EXPECT_FALSE(w->Ctl.panPeek->isVisible()) << row.key;
        EXPECT_EQ(w->State().PeekPile, 0) << row.key;
        EXPECT_EQ(w->State().DrawCount, dealt) << row.key;
        EXPECT_TRUE(FocusShown()) << row.key;
    }
    GoTo(pile(4));
    Press(Qt::Key_P);
    Press(Qt::Key_Tab);   // the next area: the draw pile
    EXPECT_FALSE(w->Ctl.panPeek->isVisible());
    EXPECT_EQ(K().Focus(), drawPile);
}

TEST_F(Keys, ACardTwoStacksWantWaitsOnTheFirstOfThemForTheChoice) {
    WriteSettings("PlumbKiwi");
    StartUp("PlumbKiwi");
    Settle();
    GameState &s = w->State();
    const TCardNum top = s.TablePile[1][s.TableCount[1]];
    s.StackNeed[2] = s.StackNeed[6] = top;
    GoTo(pile(1));
    Press(Qt::Key_Space);
    ASSERT_TRUE(s.TwoPlaces);
    EXPECT_EQ(K().Focus(), stack(2));
    EXPECT_EQ(K().Mark()->Marked(), FocusRect(stack(2), s, w->Rules().View()));
    GoTo(stack(6));
    Press(Qt::Key_Return);
    EXPECT_FALSE(s.TwoPlaces);
    EXPECT_EQ(w->Ctl.StackCardCtl[6]->CardNum(), top);
    EXPECT_TRUE(w->Ctl.StackCardCtl[6]->isVisible());
}

// The end of a game takes the mark away, through the win display and the game-over
// dialog, whether the last move was a key's or a click's; the next key brings it back.
TEST_F(Keys, TheMarkGoesWithTheGamesEndAndComesBackWithTheNextKey) {
    WriteSettings("PlumbKiwi");
    for (const bool won : {true, false}) {
        for (const bool byKey : {true, false}) {
            SCOPED_TRACE(testing::Message() << (won ? "won" : "lost") << (byKey ? " by key" : " by click"));
            StartUp("PlumbKiwi");
            Settle();
            const FocusPlace last = won ? pile(13) : drawPile;
            GoTo(last);
            Press(Qt::Key_Escape);   // the mark, also where no arrow was needed
            ASSERT_TRUE(FocusShown());
            if (won) OneCardFromWinning();
            else OneDrawFromLosing();
            bool seenDuringEnd = false, askedDuringEnd = false;
            auto during = [&] {
                askedDuringEnd = true;
                seenDuringEnd = K().Mark()->isVisible();
            };
            if (won) WhenReady([this] { return w->State().DelayActive; }, during);
            else WhenReady([this] { return w->frm_lose && w->frm_lose->isVisible(); }, [&, this] {
                during();
                w->frm_lose->BitBtn1->click();
            });
            if (byKey) Press(Qt::Key_Space);
            else ClickPlace(last);
            Settle();
            ASSERT_EQ(w->State().CardsLeft, won ? 0 : 50);
            EXPECT_TRUE(askedDuringEnd);
            EXPECT_FALSE(seenDuringEnd);
            EXPECT_FALSE(K().Mark()->isVisible()) << "after the end";
            Press(Qt::Key_Left);
            EXPECT_TRUE(FocusShown()) << "with the next key";
            w.reset();
        }
    }
}

TEST_F(Keys, AMouseDrawThatSpreadsTheFocusedPileTakesTheFocusToItsTopCard) {
    WriteSettings("PlumbKiwi");
    StartUp("PlumbKiwi");
    Settle();
    GoTo(pile(1));   // the first card drawn is an ace
    Click(w->Ctl.card_Drawpile, Qt::LeftButton, {35, 20});
    Settle();
    ASSERT_EQ(w->State().ActiveRank, 1);
    EXPECT_EQ(K().Focus(), slot(w->State().PlayCount));
    EXPECT_TRUE(FocusShown());
}

}  // namespace
}  // namespace test
}  // namespace quillmoor
