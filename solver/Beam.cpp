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

// The steps of every position kept in one pass, each after its parent's.
class Lines {
public:
    std::uint32_t Keep(std::uint32_t parent, const Step *from, std::size_t count) {
        traces_.push_back(Trace{parent, std::uint32_t(steps_.size()), std::uint32_t(count)});
        steps_.insert(steps_.end(), from, from + count);
        return std::uint32_t(traces_.size() - 1);
    }
    // From the root to the kept position, then `last`.
    std::vector<Step> To(std::uint32_t t, const std::vector<Step> &last) const {
        std::vector<std::uint32_t> chain{t};
        while (t != 0) chain.push_back(t = traces_[t].parent);
        std::vector<Step> line;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            const auto from = steps_.begin() + traces_[*it].from;
            line.insert(line.end(), from, from + traces_[*it].count);
        }
        line.insert(line.end(), last.begin(), last.end());
        return line;
    }
    std::size_t Bytes() const { return traces_.capacity() * sizeof(Trace) + steps_.capacity() * sizeof(Step); }

private:
    struct Trace {
        std::uint32_t parent = 0, from = 0, count = 0;
    };
    std::vector<Trace> traces_;
    std::vector<Step> steps_;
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
    fewest_ = std::min<int>(fewest_, n.left);
    return n.left;
}

struct Search::BeamEntry {
    Node node;
    std::uint32_t trace = 0;
};

// A position after the next draw, waiting to be chosen; its steps lie in `fresh`.
struct Search::BeamCandidate {
    Node node;
    std::uint32_t parent = 0, from = 0, count = 0;
    std::int32_t score = 0;
};

struct Search::BeamPass {
    std::size_t width = 0;
    bool eager = true;
    bool complete = true;
    Lines lines;
    std::vector<Step> fresh;   // the steps of the next draw's candidates
    std::vector<BeamEntry> layer, following;
    std::vector<BeamCandidate> candidates;
    std::vector<Step> choices, tail, rolled;
    std::unordered_set<std::uint64_t> seen;

    std::size_t Bytes() const {
        return lines.Bytes() + fresh.capacity() * sizeof(Step) +
               (layer.capacity() + following.capacity()) * sizeof(BeamEntry) +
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
    pass.lines.Keep(0, pass.tail.data(), pass.tail.size());
    pass.layer.push_back(BeamEntry{start, 0});
    Outcome outcome = Outcome::Open;
    while (!pass.layer.empty() && outcome == Outcome::Open) {
        outcome = BeamLayer(pass);
        if (outcome == Outcome::Open) Narrow(pass);
    }
    complete = pass.complete && outcome == Outcome::Open;
    return outcome == Outcome::Won;
}

// Every position before this draw, and those its choices lead to before the same draw,
// gives the next draw's candidates.
Search::Outcome Search::BeamLayer(BeamPass &pass) {
    pass.seen.clear();
    pass.candidates.clear();
    pass.fresh.clear();
    for (std::size_t i = 0; i < pass.layer.size(); ++i) {
        const BeamEntry entry = pass.layer[i];
        Step split[2];
        if (FindSplit(entry.node, split)) pass.choices.assign({split[0], split[1]});
        else Choices(entry.node, rules_, pass.choices, pass.eager);
        for (const Step &choice : pass.choices) {
            const Outcome outcome = BeamStep(pass, entry, choice);
            if (outcome != Outcome::Open) return outcome;
        }
    }
    return Outcome::Open;
}

Search::Outcome Search::BeamStep(BeamPass &pass, const BeamEntry &entry, const Step &choice) {
    ++positions_;
    if (Stopped()) return Outcome::Stopped;
    Node child = entry.node;
    Apply(child, choice, rules_);
    pass.tail.assign(1, choice);
    Settle(child, pass.tail, pass.eager);
    fewest_ = std::min<int>(fewest_, child.left);
    if (child.left == 0) {
        line_ = pass.lines.To(entry.trace, pass.tail);
        return Outcome::Won;
    }
    if (!pass.seen.insert(DigestOf(child, rules_).a).second) return Outcome::Open;
    if (child.drawn == entry.node.drawn) {   // still before the same draw
        if (pass.layer.size() >= pass.width * SameDrawShare) pass.complete = false;
        else pass.layer.push_back(BeamEntry{child, pass.lines.Keep(entry.trace, pass.tail.data(), pass.tail.size())});
        return Outcome::Open;
    }
    const int end = Rollout(child, pass.rolled);
    if (end < 0) return Outcome::Stopped;
    if (end == 0) {
        pass.tail.insert(pass.tail.end(), pass.rolled.begin(), pass.rolled.end());
        line_ = pass.lines.To(entry.trace, pass.tail);
        return Outcome::Won;
    }
    pass.candidates.push_back(BeamCandidate{child, entry.trace, std::uint32_t(pass.fresh.size()),
                                            std::uint32_t(pass.tail.size()), end * 128 + child.left});
    pass.fresh.insert(pass.fresh.end(), pass.tail.begin(), pass.tail.end());
    return Outcome::Open;
}

// The `width` candidates whose plainest lines end nearest a win go on.
void Search::Narrow(BeamPass &pass) {
    auto &c = pass.candidates;
    if (c.size() > pass.width) {
        pass.complete = false;
        std::nth_element(c.begin(), c.begin() + std::ptrdiff_t(pass.width), c.end(),
                         [](const BeamCandidate &a, const BeamCandidate &b) { return a.score < b.score; });
        c.resize(pass.width);
    }
    beamBytes_ = std::max(beamBytes_, pass.Bytes());
    pass.following.clear();
    for (const BeamCandidate &k : c)
        pass.following.push_back(BeamEntry{k.node, pass.lines.Keep(k.parent, pass.fresh.data() + k.from, k.count)});
    pass.layer.swap(pass.following);
}

}  // namespace quillmoor::solver
