// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyPlan.h"

#include <deque>
#include <map>

namespace quillmoor::test {

namespace {
// Tries one key without moving any real focus: arrows step from the rectangle of the current
// place, Tab and Backtab change area. An empty result means the key leads nowhere, and KeysTo
// skips it.
std::optional<FocusPlace> press(const std::vector<FocusCandidate> &places, const GameState &s,
                                const GameView &v, FocusPlace from, PlanKey key) {
    const QRect r = FocusRect(from, s, v);
    switch (key) {
    case PlanKey::Left: return FocusStep(places, from, r, FocusDirection::Left);
    case PlanKey::Right: return FocusStep(places, from, r, FocusDirection::Right);
    case PlanKey::Up: return FocusStep(places, from, r, FocusDirection::Up);
    case PlanKey::Down: return FocusStep(places, from, r, FocusDirection::Down);
    case PlanKey::Tab: return FocusNextArea(places, from, false);
    case PlanKey::Backtab: return FocusNextArea(places, from, true);
    }
    return std::nullopt;
}

// Packs a place into one map key: kind 2 with index 13 gives 213. Keys stay distinct only while
// Index is within 0 to 99.
int order(FocusPlace p) { return int(p.Kind) * 100 + p.Index; }
}  // namespace

// Breadth-first search over key presses, so the path found is a shortest one. It is an empty list
// when from equals to, and nullopt when no keys lead there.
std::optional<std::vector<PlanKey>> KeysTo(const GameState &state, const GameView &view,
                                           FocusPlace from, FocusPlace to) {
    const auto places = FocusCandidates(state, view);
    std::map<int, std::vector<PlanKey>> seen{{order(from), {}}};
    std::deque<FocusPlace> queue{from};
    while (!queue.empty()) {
        const FocusPlace at = queue.front();
        queue.pop_front();
        const std::vector<PlanKey> path = seen[order(at)];
        if (at == to) return path;
        for (PlanKey k : {PlanKey::Left, PlanKey::Right, PlanKey::Up, PlanKey::Down,
                          PlanKey::Tab, PlanKey::Backtab}) {
            const auto next = press(places, state, view, at, k);
            // The first path to a place is already as short as any later one; without this check
            // Left and Right could requeue each other endlessly.
            if (!next || seen.count(order(*next))) continue;
            auto longer = path;
            longer.push_back(k);
            seen[order(*next)] = longer;
            queue.push_back(*next);
        }
    }
    return std::nullopt;
}

// The planner joins these names with spaces, so a name must not contain one.
const char *XdotoolName(PlanKey key) {
    switch (key) {
    case PlanKey::Left: return "Left";
    case PlanKey::Right: return "Right";
    case PlanKey::Up: return "Up";
    case PlanKey::Down: return "Down";
    case PlanKey::Tab: return "Tab";
    case PlanKey::Backtab: return "shift+Tab";
    }
    return "";
}

}  // namespace quillmoor::test
