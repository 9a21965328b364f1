// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinePositions.h"

#include "GameRules.h"

namespace quillmoor {

bool SamePosition(const GameState &a, const GameState &b) {
    if (a.DrawCount != b.DrawCount || a.ActiveRank != b.ActiveRank || a.DrawnCard != b.DrawnCard ||
        a.StackNeed != b.StackNeed || a.TwoPlaces != b.TwoPlaces || a.Level != b.Level ||
        a.DrawTop != b.DrawTop || a.TableCount != b.TableCount)
        return false;
    if (a.TwoPlaces && (a.SelSource != b.SelSource || a.SelIndex != b.SelIndex)) return false;
    for (int i = 1; i <= a.DrawCount; ++i)
        if (a.DrawPile[i] != b.DrawPile[i]) return false;
    // The spread pile's own slots keep what it held when it was spread; the row is live.
    for (int p = 1; p <= TablePiles; ++p)
        for (int i = 1; p != a.ActiveRank && i <= a.TableCount[p]; ++i)
            if (a.TablePile[p][i] != b.TablePile[p][i]) return false;
    if (a.ActiveRank == 0) return true;
    if (a.PlayCount != b.PlayCount) return false;
    for (int i = 1; i <= a.PlayCount; ++i)
        if (a.PlayPile[i] != b.PlayPile[i]) return false;
    return true;
}

namespace {

// The win display pauses on the delay timer: here each wait for messages is one tick.
class ReplayHost : public NullHost {
public:
    GameRules *rules = nullptr;
    void ProcessMessages() override { rules->delayTimerTimer(); }
};

struct HostHolder {
    ReplayHost host;
};

// The rules on a copy of the game, unseen; each action as its control's handler makes it.
class LineReplay : private HostHolder, public GameRules {
public:
    explicit LineReplay(const GameState &start) : GameRules(host) {
        host.rules = this;
        static_cast<GameState &>(*this) = start;
    }

    bool Apply(const solver::Action &a) {
        using solver::Verb;
        switch (a.verb) {
        case Verb::Draw:
            if (DrawCount < 1) return false;
            Draw();
            return true;
        case Verb::ShiftLeft:
        case Verb::ShiftRight:
            if (ActiveRank == 0 || PlayCount < 2) return false;
            if (a.verb == Verb::ShiftLeft) ShiftLeft();
            else ShiftRight();
            return true;
        case Verb::Table:
            if (a.index < 1 || a.index > TablePiles || a.index == ActiveRank ||
                TableCount[a.index] == 0)
                return false;
            return Choose(2, a.index, TablePile[a.index][TableCount[a.index]]);
        case Verb::Play:
            if (ActiveRank == 0 || a.index < 1 || a.index > PlayCount) return false;
            return Choose(1, a.index, PlayPile[a.index]);
        case Verb::Stack:
            if (!TwoPlaces || a.index < 1 || a.index > Stacks || StackNeed[a.index] != SelCard)
                return false;
            PlayToStack(a.index);
            return true;
        }
        return false;
    }

private:
    bool Choose(std::uint8_t source, int index, TCardNum card) {
        if (card == 0) return false;
        if (TwoPlaces) LowerCard();
        SelSource = source;
        SelIndex = std::uint8_t(index);
        SelCard = card;
        const std::uint8_t before = CardsLeft;
        TryPlay();
        return CardsLeft != before || TwoPlaces;
    }
};

}  // namespace

LinePositions::LinePositions(const GameState &start, const std::vector<solver::Action> &line) {
    positions_.reserve(line.size() + 1);
    LineReplay replay(start);
    positions_.push_back(replay);
    for (const solver::Action &a : line) {
        if (!replay.Apply(a)) break;
        positions_.push_back(replay);
    }
}

int LinePositions::Find(const GameState &now) const {
    // Latest first: a line never comes back to a position it has passed.
    for (int i = int(positions_.size()) - 1; i >= 0; --i)
        if (SamePosition(positions_[size_t(i)], now)) return i;
    return -1;
}

}  // namespace quillmoor
