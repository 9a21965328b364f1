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

struct Entry {
    Node node;
    std::uint32_t trace = 0;
};

// A position after the next draw, waiting to be chosen; its steps lie in the layer's list.
struct Candidate {
    Node node;
    std::uint32_t parent = 0, from = 0, count = 0;
    std::int32_t score = 0;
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

bool Search::Beam(const Node &root, std::size_t width, bool eager, bool &complete) {
    complete = true;
    Lines lines;
    std::vector<Step> fresh;   // the steps of the next draw's candidates
    std::vector<Entry> layer, following;
    std::vector<Candidate> candidates;
    std::vector<Step> choices, tail, rolled;
    std::unordered_set<std::uint64_t> seen;
    const std::size_t sameDrawCap = width * 4;
    auto won = [&](std::uint32_t trace) {
        line_ = lines.To(trace, tail);
        return true;
    };

    Node start = root;
    tail.clear();
    Settle(start, tail, eager);
    ++positions_;
    fewest_ = std::min<int>(fewest_, start.left);
    if (start.left == 0) {
        line_ = tail;
        return true;
    }
    lines.Keep(0, tail.data(), tail.size());
    layer.push_back(Entry{start, 0});
    while (!layer.empty()) {
        seen.clear();
        candidates.clear();
        fresh.clear();
        for (std::size_t i = 0; i < layer.size(); ++i) {
            const Entry entry = layer[i];
            Step split[2];
            if (FindSplit(entry.node, split)) choices.assign({split[0], split[1]});
            else Choices(entry.node, rules_, choices, eager);
            for (const Step &choice : choices) {
                ++positions_;
                if (Stopped()) return false;
                Node child = entry.node;
                Apply(child, choice, rules_);
                tail.assign(1, choice);
                Settle(child, tail, eager);
                fewest_ = std::min<int>(fewest_, child.left);
                if (child.left == 0) return won(entry.trace);
                if (!seen.insert(DigestOf(child, rules_).a).second) continue;
                if (child.drawn == entry.node.drawn) {   // still before the same draw
                    if (layer.size() >= sameDrawCap) complete = false;
                    else layer.push_back(Entry{child, lines.Keep(entry.trace, tail.data(), tail.size())});
                    continue;
                }
                const int end = Rollout(child, rolled);
                if (end < 0) return false;
                if (end == 0) {
                    tail.insert(tail.end(), rolled.begin(), rolled.end());
                    return won(entry.trace);
                }
                candidates.push_back(Candidate{child, entry.trace, std::uint32_t(fresh.size()),
                                               std::uint32_t(tail.size()), end * 128 + child.left});
                fresh.insert(fresh.end(), tail.begin(), tail.end());
            }
        }
        if (candidates.size() > width) {
            complete = false;
            std::nth_element(candidates.begin(), candidates.begin() + std::ptrdiff_t(width), candidates.end(),
                             [](const Candidate &a, const Candidate &b) { return a.score < b.score; });
            candidates.resize(width);
        }
        beamBytes_ = std::max(beamBytes_, lines.Bytes() + fresh.capacity() * sizeof(Step) +
                                              (layer.capacity() + following.capacity()) * sizeof(Entry) +
                                              candidates.capacity() * sizeof(Candidate) + seen.size() * 32);
        following.clear();
        for (const Candidate &c : candidates)
            following.push_back(Entry{c.node, lines.Keep(c.parent, fresh.data() + c.from, c.count)});
        layer.swap(following);
    }
    return false;
}

}  // namespace quillmoor::solver
