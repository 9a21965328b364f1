// SPDX-License-Identifier: GPL-3.0-or-later
// The beam: the lines are followed draw by draw side by side, and after each draw only
// the most promising positions go on. A wrong turn early in the game costs a depth-first
// search the whole tree below it; here the lines that went otherwise are still alive.
// A position is judged by where the plainest line from it ends: every card played as
// soon as it fits and the first choice taken at every draw. An eager beam plays each card
// as soon as it fits, as that line does; the other kind also tries keeping a card for
// the other stack of its suit. Each finds wins the other misses.
#include "Search.h"

#include <unordered_set>

namespace quillmoor::solver {

namespace {

// A pass may look at this many times its width of positions before one draw.
constexpr std::size_t SameDrawShare = 4;

// Every position kept in one pass, as its parent and the choice that led from it: the
// plays that follow a choice are made again when a line is written out, so that a kept
// position costs a few bytes whatever its steps.
class Lines {
public:
    std::uint32_t Keep(std::uint32_t parent, const Step &choice) {
        traces_.push_back(Trace{parent, choice});
        return std::uint32_t(traces_.size() - 1);
    }
    // The choices from the root (trace 0) to the kept position, first first.
    std::vector<Step> ChoicesTo(std::uint32_t t) const {
        std::vector<Step> choices;
        for (; t != 0; t = traces_[t].parent) choices.push_back(traces_[t].choice);
        return {choices.rbegin(), choices.rend()};
    }
    std::size_t Bytes() const { return traces_.capacity() * sizeof(Trace); }

private:
    struct Trace {
        std::uint32_t parent = 0;
        Step choice;
    };
    std::vector<Trace> traces_;
};

// Safe plays, then (when `eager`) every play that fits, until a code must go one of two
// ways.
void Settle(Node &n, std::vector<Step> &out, bool eager) {
    Step step;
    while (eager ? FindEagerPlay(n, step, true) : FindSafePlay(n, step)) {
        Play(n, step.pile, step.index, step.stack);
        out.push_back(step);
    }
}

}  // namespace

int Search::Rollout(Node n, std::vector<Step> &steps) {
    steps.clear();
    Step step;
    for (;;) {
        while (FindEagerPlay(n, step, false)) {
            Play(n, step.pile, step.index, step.stack);
            steps.push_back(step);
        }
        if (n.left == 0) break;
        Choices(n, rules_, rollChoices_, true);
        if (rollChoices_.empty()) break;
        ++positions_;
        if (Stopped()) return -1;
        Apply(n, rollChoices_[0], rules_);
        steps.push_back(rollChoices_[0]);
    }
    if (n.left < fewest_) {
        fewest_ = n.left;
        nearest_ = n;
    }
    return n.left;
}

// A seeded search's beam breaks near ties between candidates its own way (a card of
// the plainest line's end is worth 128), so that beams side by side keep different lines.
int Search::Noise() {
    constexpr std::uint64_t Span = 128;
    return random_ == 0 ? 0 : int(Next() % Span);
}

struct Search::BeamEntry {
    Node node;
    std::uint32_t trace = 0;
};

// A position after the next draw, waiting to be chosen: the choice from an entry of the
// layer. Only the chosen are made again in full, so that a candidate costs a few bytes
// rather than a position, and the beam can be that much wider.
struct Search::BeamCandidate {
    std::uint32_t entry = 0;
    Step choice;
    std::int32_t score = 0;
};

struct Search::BeamPass {
    std::size_t width = 0;
    bool eager = true;
    bool complete = true;
    Node root;
    Lines lines;
    std::vector<BeamEntry> layer, following;
    std::vector<BeamCandidate> candidates;
    std::vector<Step> choices, tail, rolled;
    std::unordered_set<std::uint64_t> seen;

    std::size_t Bytes() const {
        return lines.Bytes() + (layer.capacity() + following.capacity()) * sizeof(BeamEntry) +
               candidates.capacity() * sizeof(BeamCandidate) + seen.size() * 32;
    }
};

bool Search::Beam(const Node &root, std::size_t width, bool eager, bool &complete) {
    BeamPass pass;
    pass.width = width;
    pass.eager = eager;
    Node start = root;
    Settle(start, pass.tail, eager);
    ++positions_;
    fewest_ = std::min<int>(fewest_, start.left);
    if (start.left == 0) {
        line_ = pass.tail;
        return true;
    }
    pass.root = root;
    pass.lines.Keep(0, Step{});
    pass.layer.push_back(BeamEntry{start, 0});
    Outcome outcome = Outcome::Open;
    while (!pass.layer.empty() && outcome == Outcome::Open) {
        outcome = BeamLayer(pass);
        if (outcome == Outcome::Open) outcome = Narrow(pass);
    }
    complete = pass.complete && outcome == Outcome::Open;
    return outcome == Outcome::Won;
}

// Every position before this draw, and those its choices lead to before the same draw,
// gives the next draw's candidates.
Search::Outcome Search::BeamLayer(BeamPass &pass) {
    pass.seen.clear();
    pass.candidates.clear();
    for (std::size_t i = 0; i < pass.layer.size(); ++i) {
        const BeamEntry entry = pass.layer[i];
        Step split[2];
        if (FindSplit(entry.node, split)) pass.choices.assign({split[0], split[1]});
        else Choices(entry.node, rules_, pass.choices, pass.eager);
        for (const Step &choice : pass.choices) {
            const Outcome outcome = BeamStep(pass, std::uint32_t(i), choice);
            if (outcome != Outcome::Open) return outcome;
        }
    }
    return Outcome::Open;
}

// The steps from the root to a kept position, made again as the pass made them, then
// `last`.
std::vector<Step> Search::LineTo(BeamPass &pass, std::uint32_t trace, const std::vector<Step> &last) {
    const std::vector<Step> last_ = last;   // `last` may be the pass's own tail
    std::vector<Step> line;
    BeamEntry at{pass.root, 0};
    Settle(at.node, line, pass.eager);
    Node child;
    for (const Step &choice : pass.lines.ChoicesTo(trace)) {
        BeamChild(pass, at, choice, child);
        line.insert(line.end(), pass.tail.begin(), pass.tail.end());
        at.node = child;
    }
    line.insert(line.end(), last_.begin(), last_.end());
    return line;
}

// The entry's child by the choice, as the beam settles it: the steps in `pass.tail`.
void Search::BeamChild(BeamPass &pass, const BeamEntry &entry, const Step &choice, Node &child) {
    child = entry.node;
    Apply(child, choice, rules_);
    pass.tail.assign(1, choice);
    Settle(child, pass.tail, pass.eager);
}

Search::Outcome Search::BeamStep(BeamPass &pass, std::uint32_t at, const Step &choice) {
    ++positions_;
    if (Stopped()) return Outcome::Stopped;
    const BeamEntry entry = pass.layer[at];
    Node child;
    BeamChild(pass, entry, choice, child);
    fewest_ = std::min<int>(fewest_, child.left);
    if (child.left == 0) {
        line_ = LineTo(pass, entry.trace, pass.tail);
        return Outcome::Won;
    }
    if (!pass.seen.insert(DigestOf(child, rules_).a).second) return Outcome::Open;
    if (child.drawn == entry.node.drawn) {   // still before the same draw
        if (pass.layer.size() >= pass.width * SameDrawShare) pass.complete = false;
        else pass.layer.push_back(BeamEntry{child, pass.lines.Keep(entry.trace, choice)});
        return Outcome::Open;
    }
    const int end = Rollout(child, pass.rolled);
    if (end < 0) return Outcome::Stopped;
    if (end == 0) {
        pass.tail.insert(pass.tail.end(), pass.rolled.begin(), pass.rolled.end());
        line_ = LineTo(pass, entry.trace, pass.tail);
        return Outcome::Won;
    }
    pass.candidates.push_back(BeamCandidate{at, choice, end * 128 + child.left + Noise()});
    return Outcome::Open;
}

// The `width` candidates whose plainest lines end nearest a win go on.
Search::Outcome Search::Narrow(BeamPass &pass) {
    auto &c = pass.candidates;
    if (c.size() > pass.width) {
        pass.complete = false;
        std::nth_element(c.begin(), c.begin() + std::ptrdiff_t(pass.width), c.end(),
                         [](const BeamCandidate &a, const BeamCandidate &b) { return a.score < b.score; });
        c.resize(pass.width);
    }
    beamBytes_ = std::max(beamBytes_, pass.Bytes());
    pass.following.clear();
    Node child;
    for (const BeamCandidate &k : c) {
        if ((pass.following.size() & 255) == 255 && Cancelled()) return Outcome::Stopped;
        const BeamEntry &entry = pass.layer[k.entry];
        BeamChild(pass, entry, k.choice, child);
        pass.following.push_back(BeamEntry{child, pass.lines.Keep(entry.trace, k.choice)});
    }
    pass.layer.swap(pass.following);
    return Outcome::Open;
}

}  // namespace quillmoor::solver
