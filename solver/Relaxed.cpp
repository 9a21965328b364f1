// SPDX-License-Identifier: GPL-3.0-or-later
// The easier game of the dead-end bound: chains that give up their top card only, every
// other card a free copy that can be played at any time. Each physical copy is told apart,
// so that which of two copies a stack takes is a choice the search makes.
#include "Relaxed.h"

#include <bitset>
#include <string>
#include <unordered_set>
#include <vector>

namespace quillmoor::solver {

namespace {

class Relaxed {
public:
    Relaxed(const Chains &chains, int effort, const std::function<bool()> &stop);
    // Won, or the effort ran out: either way no proof.
    bool MayWin() { return Explore(); }

private:
    struct Open {
        int card = -1, stack = 0;
    };
    bool Available(int c) const;
    bool Free(int c) const { return chain_[std::size_t(c)] < 0; }
    int Other(int c) const;
    void PlayCard(int c, int s);
    void UndoCard(int c, int s, std::uint8_t code);
    bool NextPlay(int &card, int &stack, Open &open) const;
    bool Explore();
    bool Choose(const Open &open);
    std::string Key() const;

    std::vector<std::uint8_t> codes_;                 // each copy's code
    std::vector<int> chain_;                          // each copy's chain; -1: free
    std::array<std::array<int, Slots>, Piles> order_{};   // each chain's copies, bottom first
    std::array<int, Piles> heights_{};
    int chains_ = 0;
    std::array<std::vector<int>, 53> byCode_{};
    std::bitset<104> played_;
    std::array<std::int8_t, 104> owner_{};            // the stack a copy is kept for; -1: none
    std::array<std::uint8_t, StackCount> need_{};
    std::unordered_set<std::string> failed_;
    int effort_;
    const std::function<bool()> &stop_;
};

Relaxed::Relaxed(const Chains &chains, int effort, const std::function<bool()> &stop)
    : chains_(chains.count), need_(chains.need), effort_(effort), stop_(stop) {
    for (int code = 1; code <= 52; ++code) {
        for (int k = 0; k < chains.free[std::size_t(code)]; ++k) {
            codes_.push_back(std::uint8_t(code));
            chain_.push_back(-1);
        }
    }
    for (int f = 0; f < chains.count; ++f) {
        heights_[std::size_t(f)] = chains.heights[std::size_t(f)];
        for (int j = 0; j < heights_[std::size_t(f)]; ++j) {
            order_[std::size_t(f)][std::size_t(j)] = int(codes_.size());
            codes_.push_back(chains.piles[std::size_t(f)][std::size_t(j)]);
            chain_.push_back(f);
        }
    }
    for (int c = 0; c < int(codes_.size()); ++c) byCode_[codes_[std::size_t(c)]].push_back(c);
    owner_.fill(-1);
}

bool Relaxed::Available(int c) const {
    if (played_[std::size_t(c)]) return false;
    const int f = chain_[std::size_t(c)];
    return f < 0 || order_[std::size_t(f)][std::size_t(heights_[std::size_t(f)] - 1)] == c;
}

// The other copy of the card's code, while it is off the stacks; -1 otherwise.
int Relaxed::Other(int c) const {
    for (int o : byCode_[codes_[std::size_t(c)]])
        if (o != c && !played_[std::size_t(o)]) return o;
    return -1;
}

void Relaxed::PlayCard(int c, int s) {
    played_[std::size_t(c)] = true;
    if (!Free(c)) --heights_[std::size_t(chain_[std::size_t(c)])];
    const StackTable &t = Stacks();
    need_[std::size_t(s)] = need_[std::size_t(s)] == t.end[std::size_t(s)] ? 0 : std::uint8_t(need_[std::size_t(s)] + t.step[std::size_t(s)]);
}

void Relaxed::UndoCard(int c, int s, std::uint8_t code) {
    played_[std::size_t(c)] = false;
    if (!Free(c)) ++heights_[std::size_t(chain_[std::size_t(c)])];
    need_[std::size_t(s)] = code;
}

// Once it is settled which copy of a code goes to which stack, playing each card as soon
// as it is in reach and fits loses nothing (a stack further on, or a chain with fewer
// cards, never takes a play away). So the only choices are which stack a copy in reach
// goes to, and it is forced where: the copy is kept for this stack; no other stack will
// take the code; both copies are in reach of the two stacks that need the code now; or
// the partner takes the code later and the other copy is free (the partner loses nothing
// by getting the free copy later, while a chain's top may hold back the cards under it).
// Returns the play to make, or sets `open` to a copy whose stack must be chosen.
bool Relaxed::NextPlay(int &card, int &stack, Open &open) const {
    Node view;
    view.need = need_;
    for (int s = 0; s < StackCount; ++s) {
        const std::uint8_t code = need_[std::size_t(s)];
        if (code == 0) continue;
        const int t = Partner(s);
        const bool alone = !StillTakes(view, t, code);
        for (int c : byCode_[code]) {
            if (!Available(c) || owner_[std::size_t(c)] == t) continue;
            const int other = Other(c);
            const bool forced = alone || owner_[std::size_t(c)] == s ||
                                (need_[std::size_t(t)] == code && other >= 0 && Available(other)) ||
                                (need_[std::size_t(t)] != code && other >= 0 && Free(other));
            if (forced) {
                card = c;
                stack = s;
                return true;
            }
            if (open.card < 0) open = Open{c, s};
        }
    }
    return false;
}

// The whole state: no two states are taken for one.
std::string Relaxed::Key() const {
    std::string k(need_.begin(), need_.end());
    for (int f = 0; f < chains_; ++f) k.push_back(char(heights_[std::size_t(f)]));
    for (std::size_t i = 0; i < codes_.size(); i += 4) {
        char bits = 0;
        for (std::size_t j = i; j < i + 4 && j < codes_.size(); ++j) {
            const int kept = played_[j] ? 3 : owner_[j] < 0 ? 0 : owner_[j] < 4 ? 1 : 2;
            bits = char(bits | (kept << (2 * (j - i))));
        }
        k.push_back(bits);
    }
    return k;
}

bool Relaxed::Explore() {
    if (--effort_ < 0) return true;
    if ((effort_ & 1023) == 0 && stop_ && stop_()) {
        effort_ = -1;   // no proof: every level above gives up as well
        return true;
    }
    struct Made { int card, stack; std::uint8_t code; };
    Made made[104];
    int count = 0;
    Open open;
    int card = 0, stack = 0;
    while (NextPlay(card, stack, open = Open{})) {
        made[count++] = {card, stack, need_[std::size_t(stack)]};
        PlayCard(card, stack);
    }
    bool won = true;
    for (auto v : need_) won = won && v == 0;
    if (!won && open.card >= 0) {
        const std::string key = Key();
        if (!failed_.count(key)) {
            won = Choose(open);
            if (!won) failed_.insert(key);
        }
    }
    while (count > 0) {
        const Made &m = made[--count];
        UndoCard(m.card, m.stack, m.code);
    }
    return won;
}

// The copy goes to this stack now, or it is kept for the partner and the other copy
// goes to this stack; a line that leaves it and plays it here later does no better.
bool Relaxed::Choose(const Open &open) {
    const std::size_t c = std::size_t(open.card);
    const int other = Other(open.card);
    const std::uint8_t code = need_[std::size_t(open.stack)];
    PlayCard(open.card, open.stack);
    bool won = Explore();
    UndoCard(open.card, open.stack, code);
    if (won) return true;
    owner_[c] = std::int8_t(Partner(open.stack));
    if (other >= 0) owner_[std::size_t(other)] = std::int8_t(open.stack);
    won = Explore();
    owner_[c] = -1;
    if (other >= 0) owner_[std::size_t(other)] = -1;
    return won;
}

}  // namespace

bool RelaxedLost(const Chains &chains, int effort, const std::function<bool()> &stop) {
    if (chains.count == 0) return false;
    Relaxed relaxed(chains, effort, stop);
    return !relaxed.MayWin();
}

}  // namespace quillmoor::solver
