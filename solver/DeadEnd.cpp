// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeadEnd.h"

#include <string>
#include <unordered_set>

namespace quillmoor::solver {

namespace {

// The easier game: fixed piles played from the top, every other card a free copy that
// can be played at any time.
class Relaxed {
public:
    Relaxed(const Node &n, const Rules &rules, int effort) : effort_(effort) {
        std::array<int, Piles> toCome{};
        for (int k = n.drawn; k < rules.drawTotal; ++k) ++toCome[RankIndex(rules.draws[k])];
        for (int k = n.drawn; k < rules.drawTotal; ++k) ++free_[rules.draws[k]];
        for (int p = 0; p < Piles; ++p) {
            const bool fixed = p != n.Row() && !n.pend[p] && toCome[p] == 0 && n.count[p] > 0;
            for (int i = 0; i < n.count[p]; ++i) {
                if (fixed) piles_[fixedCount_][i] = n.pile[p][i];
                else ++free_[n.pile[p][i]];
            }
            if (fixed) heights_[fixedCount_++] = n.count[p];
        }
        need_ = n.need;
    }

    bool AnyFixed() const { return fixedCount_ > 0; }
    // Won, or the effort ran out: either way no proof.
    bool MayWin() { return Explore(); }

private:
    int TopWith(std::uint8_t code) const {
        for (int f = 0; f < fixedCount_; ++f)
            if (heights_[f] > 0 && piles_[f][heights_[f] - 1] == code) return f;
        return -1;
    }
    void Take(int s) {
        const StackTable &t = Stacks();
        need_[s] = need_[s] == t.end[s] ? 0 : std::uint8_t(need_[s] + t.step[s]);
    }
    // From a fixed pile (f >= 0) or a free copy.
    void PlayFrom(int f, int s) {
        if (f >= 0) --heights_[f];
        else --free_[need_[s]];
        Take(s);
    }
    void Undo(int f, int s, std::uint8_t code) {
        need_[s] = code;
        if (f >= 0) ++heights_[f];
        else ++free_[code];
    }
    // The whole state, so that no two states are taken for one.
    std::string Key() const {
        std::string k(need_.begin(), need_.end());
        for (int f = 0; f < fixedCount_; ++f) k.push_back(char(heights_[f]));
        return k;
    }

    // Plays that cannot be wrong: a card only one stack still takes, or a free copy while
    // another free copy remains for the partner.
    bool SafeStep(int &from, int &stack) {
        for (int s = 0; s < StackCount; ++s) {
            const std::uint8_t code = need_[s];
            if (code == 0) continue;
            Node view;
            view.need = need_;
            const bool alone = !StillTakes(view, Partner(s), code);
            const int f = TopWith(code);
            if (alone && (f >= 0 || free_[code] > 0)) {
                from = f;
                stack = s;
                return true;
            }
            if (free_[code] >= 2 || (free_[code] >= 1 && need_[Partner(s)] == code && f >= 0)) {
                from = free_[code] >= 2 ? -1 : f;
                stack = s;
                return true;
            }
        }
        return false;
    }

    bool Explore() {
        if (--effort_ < 0) return true;
        struct Made { int from, stack; std::uint8_t code; };
        Made made[104];
        int count = 0;
        int from = 0, stack = 0;
        while (SafeStep(from, stack)) {
            made[count++] = {from, stack, need_[stack]};
            PlayFrom(from, stack);
        }
        bool won = true;
        for (auto v : need_) won = won && v == 0;
        if (!won && !failed_.count(Key())) {
            for (int s = 0; s < StackCount && !won; ++s) {
                const std::uint8_t code = need_[s];
                if (code == 0) continue;
                const int f = TopWith(code);
                // From the fixed pile's top, or a free copy.
                int options[2], k = 0;
                if (f >= 0) options[k++] = f;
                if (free_[code] > 0) options[k++] = -1;
                for (int i = 0; i < k; ++i) {
                    const int option = options[i];
                    PlayFrom(option, s);
                    won = Explore();
                    Undo(option, s, code);
                    if (won) break;
                }
            }
            if (!won) failed_.insert(Key());
        }
        while (count > 0) {
            const Made &m = made[--count];
            Undo(m.from, m.stack, m.code);
        }
        return won;
    }

    std::array<std::array<std::uint8_t, Slots>, Piles> piles_{};
    std::array<int, Piles> heights_{};
    int fixedCount_ = 0;
    std::array<int, 53> free_{};
    std::array<std::uint8_t, StackCount> need_{};
    std::unordered_set<std::string> failed_;
    int effort_;
};

}  // namespace

bool DeadEnd(const Node &n, const Rules &rules, int effort) {
    Relaxed relaxed(n, rules, effort);
    if (!relaxed.AnyFixed()) return false;
    return !relaxed.MayWin();
}

}  // namespace quillmoor::solver
