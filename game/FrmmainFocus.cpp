// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmmainFocus.h"

#include "FrmmainLayout.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace quillmoor {

namespace {
// Straight ahead counts, a step aside three times as much: from the last table pile of a
// row the arrow finds the stack beside it before a card diagonally nearer. A place more
// aside than ahead is not in that direction at all.
constexpr int SideWeight = 3;

bool available(FocusPlace p, const std::vector<FocusCandidate> &places) {
    return std::any_of(places.begin(), places.end(),
                       [p](const FocusCandidate &c) { return c.Place == p; });
}

// The table's rectangles are relative to its panel; adding the panel's corner gives client
// coordinates, in which places on different panels can be compared.
QRect inTable(const QRect &r) { return r.translated(layout::pan_Table.topLeft()); }
}  // namespace

// Both Shift buttons form one area, while the stacks form two: stack 4 is in Kings and stack 5 in
// Aces.
FocusArea AreaOf(FocusPlace place) {
    switch (place.Kind) {
    case FocusKind::Table: return FocusArea::Table;
    case FocusKind::DrawPile: return FocusArea::DrawPile;
    case FocusKind::ShiftLeft:
    case FocusKind::ShiftRight: return FocusArea::Shift;
    case FocusKind::Play: return FocusArea::Play;
    case FocusKind::Stack: return place.Index <= 4 ? FocusArea::Kings : FocusArea::Aces;
    }
    return FocusArea::Table;
}

// Gives the rectangle in client coordinates whether or not the place can be reached now. The index
// must fit the kind, as it goes straight into the layout and view arrays.
QRect FocusRect(FocusPlace place, const GameState &state, const GameView &view) {
    const int k = place.Index;
    switch (place.Kind) {
    case FocusKind::Table:
        return inTable(layout::card_Table[k]).translated(0, view.Table[k].Raised ? -layout::RaiseBy : 0);
    case FocusKind::DrawPile: return inTable(layout::card_Drawpile);
    case FocusKind::ShiftLeft:
        // The button lies in the Shift panel, which lies in the table panel, so two corners are
        // added.
        return inTable(layout::btn_Shiftleft.translated(layout::pan_Shift.topLeft()));
    case FocusKind::ShiftRight:
        return inTable(layout::btn_Shiftright.translated(layout::pan_Shift.topLeft()));
    case FocusKind::Play: {
        QRect r = layout::card_playpile(k).translated(layout::pan_PlayPile.topLeft());
        // Every card of the row but the last is partly covered by the next. With PlayCount 5,
        // slots 1 to 4 are cut to the strip and slot 5 keeps its full width, so the centres used
        // for arrow steps lie on what the player sees.
        if (k < state.PlayCount) r.setWidth(layout::RowStrip);
        return r.translated(0, view.Play[k].Raised ? -layout::RaiseBy : 0);
    }
    case FocusKind::Stack: {
        const QPoint panel = k <= 4 ? layout::pan_Stack1.topLeft() : layout::pan_Stack2.topLeft();
        return layout::card_Stack[k].translated(panel);
    }
    }
    return {};
}

// The order of the pushes matters: FocusNextArea takes the first match of an area, and ties in
// FocusStep and FocusFollow go to the earlier entry.
std::vector<FocusCandidate> FocusCandidates(const GameState &state, const GameView &view) {
    std::vector<FocusCandidate> out;
    auto add = [&](FocusKind kind, int index) {
        const FocusPlace p{kind, index};
        out.push_back({p, FocusRect(p, state, view)});
    };
    // While a deal runs the table takes no clicks; the play pile and Shift are hidden.
    if (view.InputEnabled) {
        for (int p = 1; p <= TablePiles; ++p)
            if (view.Table[p].Visible) add(FocusKind::Table, p);
        if (view.DrawPile.Visible) add(FocusKind::DrawPile, 0);
    }
    if (view.ShiftVisible) {
        add(FocusKind::ShiftLeft, 0);
        add(FocusKind::ShiftRight, 0);
    }
    // The second limit keeps the index inside the view's slots whatever the count says.
    for (int k = 1; k <= state.PlayCount && k <= PileSlots; ++k)
        if (view.Play[k].Visible) add(FocusKind::Play, k);
    // A stack is a candidate even without a visible card, because its label can be clicked too.
    if (view.InputEnabled)
        for (int s = 1; s <= Stacks; ++s) add(FocusKind::Stack, s);
    return out;
}

// Compares centres and keeps the lowest score. The starting rectangle is passed in, so the step
// can start from a place that is no longer in the list.
std::optional<FocusPlace> FocusStep(const std::vector<FocusCandidate> &places, FocusPlace from,
                                    const QRect &fromRect, FocusDirection d) {
    const QPoint c0 = fromRect.center();
    std::optional<FocusPlace> best;
    int bestScore = std::numeric_limits<int>::max();
    for (const FocusCandidate &c : places) {
        if (c.Place == from) continue;
        const QPoint delta = c.Rect.center() - c0;
        const bool across = d == FocusDirection::Left || d == FocusDirection::Right;
        // The sign is turned so that ahead is positive in the wanted direction; y grows downwards,
        // so Up negates it.
        const int ahead = across ? (d == FocusDirection::Right ? delta.x() : -delta.x())
                                 : (d == FocusDirection::Down ? delta.y() : -delta.y());
        const int aside = std::abs(across ? delta.y() : delta.x());
        if (ahead <= 0 || aside > ahead) continue;
        // For Right, a place 60 ahead and 20 aside scores 60 + 3 * 20 = 120 and loses to one 100
        // straight ahead, which scores 100.
        const int score = ahead + SideWeight * aside;
        if (score < bestScore) {
            bestScore = score;
            best = c.Place;
        }
    }
    return best;
}

std::optional<FocusPlace> FocusNextArea(const std::vector<FocusCandidate> &places,
                                        FocusPlace from, bool back) {
    // Must equal the number of FocusArea values, whose numeric order is the order of Tab.
    constexpr int areas = 6;
    const int here = int(AreaOf(from));
    for (int step = 1; step <= areas; ++step) {
        // Going back adds areas - step instead of subtracting, so the remainder never sees a
        // negative number: from area 0, step 1 gives 5. The sixth step lands on the starting area
        // again, so Tab can still reach another place there when the other areas are empty.
        const int area = (here + (back ? areas - step : step)) % areas;
        for (const FocusCandidate &c : places)
            if (int(AreaOf(c.Place)) == area && !(c.Place == from)) return c.Place;
    }
    return std::nullopt;
}

std::optional<FocusPlace> FocusFollow(const std::vector<FocusCandidate> &places,
                                      FocusPlace focus, const QRect &lastRect,
                                      const GameState &state) {
    if (available(focus, places)) return focus;
    // With an empty play pile this is slot 0, which is not among the candidates, so the tests
    // below fall through to the nearest place.
    const FocusPlace rowTop{FocusKind::Play, state.PlayCount};
    // The focused table pile is the active one and a card is drawn, so its cards are looked for in
    // the play pile.
    const bool spreadHere = focus.Kind == FocusKind::Table && focus.Index == state.ActiveRank &&
                            state.DrawnCard != 0;
    const bool rowPlace = focus.Kind == FocusKind::Play || AreaOf(focus) == FocusArea::Shift;
    if ((spreadHere || rowPlace) && available(rowTop, places)) return rowTop;
    std::optional<FocusPlace> best;
    long bestDistance = std::numeric_limits<long>::max();
    for (const FocusCandidate &c : places) {
        const QPoint d = c.Rect.center() - lastRect.center();
        // Squared distance is enough to compare, so no root is taken. With no candidates the loop
        // does not run and the result is empty, which leaves the caller's focus as it was.
        const long distance = long(d.x()) * d.x() + long(d.y()) * d.y();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = c.Place;
        }
    }
    return best;
}

// Searches from stack 1 up, so the lower of two matching stacks wins; empty when no choice is
// pending.
std::optional<FocusPlace> FocusForChoice(const GameState &state) {
    if (!state.TwoPlaces) return std::nullopt;
    for (int s = 1; s <= Stacks; ++s)
        if (state.StackNeed[s] == state.SelCard) return FocusPlace{FocusKind::Stack, s};
    return std::nullopt;
}

}  // namespace quillmoor
