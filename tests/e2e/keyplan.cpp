// SPDX-License-Identifier: GPL-3.0-or-later
// Plans one whole "PlumbKiwi" game for the end-to-end keyboard test: the simple player
// (a card that fits, else a draw) plays the unshuffled deal on the rules alone, and for
// every action prints where the mouse clicks (client coordinates) and which keys lead
// the keyboard's focus there from where the last action left it.
//   line: <what> <x> <y> [keys...]   what = draw | table | play | stack
#include "FrmmainLayout.h"
#include "GameRules.h"
#include "KeyPlan.h"

#include <cstdio>
#include <string>

using namespace quillmoor;

namespace {

// The win display's pauses end at once: nothing here waits for the screen.
struct PlanHost : NullHost {
    GameRules *rules = nullptr;
    void ProcessMessages() override {
        if (rules && rules->View().DelayTimerEnabled) rules->delayTimerTimer();
    }
};

struct Planner {
    PlanHost host;
    GameRules rules{host};
    Planner() { host.rules = &rules; }
    FocusPlace focus{};   // the window starts with the draw pile
    QRect lastRect;

    int StackNeeding(TCardNum code) const {
        for (int s = 1; s <= Stacks; ++s)
            if (code != 0 && rules.StackNeed[s] == code) return s;
        return 0;
    }
    // As the window's focus does after every change.
    void Follow() {
        const auto places = FocusCandidates(rules, rules.View());
        if (lastRect.isNull()) lastRect = FocusRect(focus, rules, rules.View());
        if (auto next = FocusFollow(places, focus, lastRect, rules)) focus = *next;
        lastRect = FocusRect(focus, rules, rules.View());
    }
    // Where a click on the place lands: a row card on its strip, a card above its middle.
    QPoint ClickAt(FocusPlace p) const {
        const QRect r = FocusRect(p, rules, rules.View());
        return {r.left() + std::min(12, r.width() / 2), r.top() + 30};
    }
    void Act(FocusPlace target, const char *what) {
        Follow();
        const auto keys = test::KeysTo(rules, rules.View(), focus, target);
        if (!keys) {
            std::fprintf(stderr, "cannot reach %s %d\n", what, target.Index);
            std::exit(1);
        }
        const QPoint at = ClickAt(target);
        std::string line = std::string(what) + " " + std::to_string(at.x()) + " " + std::to_string(at.y());
        for (test::PlanKey k : *keys) line += std::string(" ") + test::XdotoolName(k);
        std::puts(line.c_str());
        focus = target;
        lastRect = FocusRect(focus, rules, rules.View());
        switch (target.Kind) {
        case FocusKind::DrawPile: rules.card_DrawpileMouseDown(MouseButton::Left); break;
        case FocusKind::Table:
            rules.TableMouseDown(target.Index, MouseButton::Left);
            rules.TableMouseUp(target.Index, MouseButton::Left);
            break;
        case FocusKind::Play: rules.CardPlaypileMouseDown(target.Index, MouseButton::Left); break;
        case FocusKind::Stack:
            if (rules.View().Stack[target.Index].Visible) rules.CardStackClick(target.Index);
            else rules.LabelStackClick(target.Index);
            break;
        default: break;
        }
        if (auto stack = FocusForChoice(rules); stack && focus.Kind != FocusKind::Stack) {
            focus = *stack;
            lastRect = FocusRect(focus, rules, rules.View());
        }
        Follow();
    }
    bool Move() {
        if (rules.CardsLeft == 0 || (rules.PlaysCount == 0 && rules.DrawCount == 0)) return false;
        for (int k = 1; rules.ActiveRank != 0 && k <= rules.PlayCount; ++k)
            if (const int s = StackNeeding(rules.PlayPile[k])) return Play({FocusKind::Play, k}, "play", s);
        for (int p = 1; p <= TablePiles; ++p) {
            if (p == rules.ActiveRank || rules.TableCount[p] == 0) continue;
            if (const int s = StackNeeding(rules.TablePile[p][rules.TableCount[p]]))
                return Play({FocusKind::Table, p}, "table", s);
        }
        Act({FocusKind::DrawPile, 0}, "draw");
        return true;
    }
    bool Play(FocusPlace card, const char *what, int stack) {
        Act(card, what);
        if (rules.TwoPlaces) Act({FocusKind::Stack, stack}, "stack");
        return true;
    }
};

}  // namespace

int main() {
    Planner plan;
    plan.rules.PlayerName = QString::fromLatin1(TestOrderName);
    plan.rules.NewGame();
    int actions = 0;
    while (plan.Move() && actions < 600) ++actions;
    if (plan.rules.CardsLeft != 0) {
        std::fprintf(stderr, "the simple player did not win the unshuffled deal\n");
        return 1;
    }
    return 0;
}
