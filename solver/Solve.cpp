// SPDX-License-Identifier: GPL-3.0-or-later
// The known-order solver's entry points: from the game's state to the search and from
// the search's steps back to the player's own clicks.
#include "Search.h"

#include "QuietHost.h"

#include <charconv>

namespace quillmoor::solver {

namespace {

struct VerbName {
    Verb verb;
    std::string_view name;
    int last;   // the highest index; 0 for none
};
constexpr VerbName VerbNames[] = {
    {Verb::Draw, "draw", 0},     {Verb::ShiftLeft, "shift_left", 0}, {Verb::ShiftRight, "shift_right", 0},
    {Verb::Table, "table", 13},  {Verb::Play, "play", 16},           {Verb::Stack, "stack", 8},
};

// The turn made before each draw (counted from 1), including the turns the search chose
// only later, when it first needed them.
std::vector<int> TurnsBeforeDraws(const Node &root, const std::vector<Step> &steps, const Rules &rules) {
    std::vector<int> turns(std::size_t(rules.drawTotal) + 2, 0);
    Node n = root;
    for (const Step &step : steps) {
        if (step.draw) {
            const int target = RankIndex(rules.draws[n.drawn]);
            if (n.pend[target]) turns[n.pend[target]] = step.resolve;
            if (n.active != 0 && (step.now || n.Row() == target)) turns[n.drawn + 1] = step.turn;
        } else if (n.pend[step.pile]) {
            turns[n.pend[step.pile]] = step.resolve;
        }
        Apply(n, step, rules);
    }
    return turns;
}

// The steps as the player makes them: a play is a click on its card, and a stack when two
// need it; a turn of the row is made with the fewer clicks of one shift button.
std::vector<Action> ActionsOf(const Node &root, const std::vector<Step> &steps, const Rules &rules) {
    const std::vector<int> turns = TurnsBeforeDraws(root, steps, rules);
    std::vector<Action> actions;
    Node n = root;
    for (const Step &step : steps) {
        if (step.draw) {
            const int c = n.active ? n.count[n.Row()] : 0;
            const int turn = turns[n.drawn + 1];
            if (turn != 0) {
                const int right = turn, left = c - turn;
                const Action shift{right <= left ? Verb::ShiftRight : Verb::ShiftLeft, 0};
                for (int i = 0; i < std::min(right, left); ++i) actions.push_back(shift);
            }
            actions.push_back({Verb::Draw, 0});
            Apply(n, step, rules);
            continue;
        }
        Node after = n;
        if (after.pend[step.pile]) Turn(after, step.pile, step.resolve);
        const int index = n.pend[step.pile] ? after.count[step.pile] - 1 : step.index;
        const std::uint8_t code = after.pile[step.pile][index];
        if (step.pile == n.Row()) actions.push_back({Verb::Play, index + 1});
        else actions.push_back({Verb::Table, step.pile + 1});
        if (n.need[Partner(step.stack)] == code) actions.push_back({Verb::Stack, step.stack + 1});
        Apply(n, step, rules);
    }
    return actions;
}

}  // namespace

std::string ToText(const Action &action) {
    for (const VerbName &v : VerbNames) {
        if (v.verb != action.verb) continue;
        std::string text(v.name);
        if (v.last != 0) {
            text.push_back(' ');
            text.append(std::to_string(action.index));
        }
        return text;
    }
    return {};
}

bool FromText(std::string_view text, Action &action) {
    for (const VerbName &v : VerbNames) {
        if (text.substr(0, v.name.size()) != v.name) continue;
        std::string_view rest = text.substr(v.name.size());
        if (v.last == 0) {
            if (!rest.empty()) return false;
            action = {v.verb, 0};
            return true;
        }
        if (rest.size() < 2 || rest[0] != ' ') return false;
        rest.remove_prefix(1);
        int index = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), index);
        if (error != std::errc() || end != rest.data() + rest.size() || index < 1 || index > v.last)
            return false;
        action = {v.verb, index};
        return true;
    }
    return false;
}

// The hard level hides the panel after one shift, and the undo record tells whether the
// last action was that shift.
bool ShiftOffered(const GameState &position, const Seen &seen) {
    if (seen.shiftVisible) return *seen.shiftVisible;
    if (position.ActiveRank == 0 || position.PlayCount < 2) return false;
    return !(position.Level == 2 && (position.UndoKind == 2 || position.UndoKind == 3));
}

void Perform(GameRules &rules, const Action &a) {
    switch (a.verb) {
    case Verb::Draw: rules.card_DrawpileMouseDown(MouseButton::Left); break;
    case Verb::ShiftLeft: rules.btn_ShiftleftClick(); break;
    case Verb::ShiftRight: rules.btn_ShiftrightClick(); break;
    case Verb::Table: rules.TableMouseDown(a.index, MouseButton::Left); break;
    case Verb::Play: rules.CardPlaypileMouseDown(a.index, MouseButton::Left); break;
    case Verb::Stack: rules.LabelStackClick(a.index); break;
    }
}

bool LineWins(const GameState &position, const Seen &seen, const std::vector<Action> &line) {
    QuietHost host;   // the win display's pauses end at once
    GameRules rules(host);
    host.Attach(rules);
    rules.SetPosition(position, ShiftOffered(position, seen));
    for (const Action &a : line) Perform(rules, a);
    return rules.CardsLeft == 0;
}

Result Solve(const GameState &position, const Budget &budget, const std::atomic<bool> *cancel) {
    return Solve(position, Seen{}, budget, cancel);
}

Result Solve(const GameState &position, const Seen &seen, const Budget &budget,
             const std::atomic<bool> *cancel) {
    Result result;
    result.error = CheckPosition(position);
    if (!result.error.empty()) {
        result.verdict = Verdict::Invalid;
        return result;
    }
    Rules rules;
    const Node root = FromState(position, ShiftOffered(position, seen), rules);
    // A line the game itself does not win is never given out as a win.
    const auto wins = [&](const std::vector<Step> &steps) {
        return LineWins(position, seen, ActionsOf(root, steps, rules));
    };
    if (budget.threads == 1) {
        Search search(rules, budget, cancel);
        result.verdict = search.Run(root);
        result.seconds = search.Elapsed();
        result.fewestCardsLeft = search.FewestLeft();
        result.positions = search.Positions();
        result.memoryBytes = search.PeakBytes();
        if (result.verdict == Verdict::Won && !wins(search.Line())) result.verdict = Verdict::Unknown;
        if (result.verdict == Verdict::Won) result.line = ActionsOf(root, search.Line(), rules);
        return result;
    }
    const SideBySide answer = SolveSideBySide(root, rules, budget, cancel, wins);
    result.verdict = answer.verdict;
    result.seconds = answer.seconds;
    result.fewestCardsLeft = answer.fewestLeft;
    result.positions = answer.positions;
    result.memoryBytes = answer.bytes;
    if (result.verdict == Verdict::Won) result.line = ActionsOf(root, answer.line, rules);
    return result;
}

}  // namespace quillmoor::solver
