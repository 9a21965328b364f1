// SPDX-License-Identifier: GPL-3.0-or-later
// Test support: the rules with their inner routines reachable, and a host that records
// every call in order and can run a click of its own inside message processing.
#pragma once

#include "GameRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace quillmoor::test {

class TestRules : public GameRules {
public:
    using GameRules::GameRules;
    using GameRules::ClosePlayPile;
    using GameRules::CountPlays;
    using GameRules::Deal;
    using GameRules::RecordResult;
    using GameRules::ShiftLeft;
    using GameRules::ShiftRight;
    using GameRules::Shuffle;
    using GameRules::SpreadPile;
};

class RecordingHost : public GameHost {
public:
    void ProcessMessages() override {
        ++processed;
        if (onProcess) onProcess();
        if (autoDelay && delayOn && rules) rules->delayTimerTimer();   // a pause ends at once
    }
    void PlaySoundEvent(int n) override {
        sounds.push_back(n);
        log.push_back("sound " + std::to_string(n));
        ProcessMessages();
        if (onSound) onSound(n);
    }
    void ShowGameOver(std::uint8_t start, std::uint8_t left) override {
        log.push_back("gameover " + std::to_string(start) + " " + std::to_string(left));
    }
    void EnableWonTimer(bool on) override { log.push_back(on ? "wonTimer on" : "wonTimer off"); }
    void EnableDelayTimer(bool on) override {
        delayOn = on;
        if (on) ++pauses;
    }
    void EndProgram() override {
        ++ended;
        log.push_back("end");
        if (onEnd) onEnd();
    }
    void Changed(Place place, int, bool) override {
        if (place == Place::DrawCounter) ++drawCounterShown;
    }
    void RedrawWindow() override { log.push_back("redraw"); }

    GameRules *rules = nullptr;
    std::function<void()> onProcess;
    std::function<void(int)> onSound;   // after the sound's message processing
    std::function<void()> onEnd;        // where the window saves the profile
    std::vector<int> sounds;
    std::vector<std::string> log;
    int processed = 0;
    int pauses = 0;
    int ended = 0;
    int drawCounterShown = 0;
    bool delayOn = false;
    bool autoDelay = true;
};

// The state without the selection, which every click on a card writes even when the
// card goes nowhere.
inline GameState WithoutSelection(GameState s) {
    s.SelSource = 0;
    s.SelCard = 0;
    s.SelIndex = 0;
    return s;
}

// What a player can see and what decides the game from here on: the piles by their live
// content (a spread pile by its row), the stacks, the counters and every shown control.
// Left out: the selection, a raised card, the undo record and the peek, which an undo
// does not restore, and the codes of hidden controls, which nobody sees.
struct Observable {
    Array1<TCardNum, DrawPileSlots> drawPile{};
    Array1<Array1<TCardNum, PileSlots>, TablePiles> piles{};
    Array1<TCardNum, PileSlots> row{};
    std::int32_t drawCount = 0;
    TCardNum drawnCard = 0;
    std::uint8_t activeRank = 0;
    Array1<TCardNum, Stacks> stackNeed{};
    std::uint8_t cardsLeft = 0;
    std::uint8_t playsCount = 0;
    GameView view;
    bool operator==(const Observable &) const = default;
};

inline Observable Observe(const GameRules &r) {
    Observable o;
    o.drawCount = r.DrawCount;
    for (int i = 1; i <= r.DrawCount; ++i) o.drawPile[i] = r.DrawPile[i];
    for (int p = 1; p <= TablePiles; ++p)
        for (int i = 1; p != r.ActiveRank && i <= r.TableCount[p]; ++i) o.piles[p][i] = r.TablePile[p][i];
    for (int i = 1; r.ActiveRank != 0 && i <= r.PlayCount; ++i) o.row[i] = r.PlayPile[i];
    o.drawnCard = r.DrawnCard;
    o.activeRank = r.ActiveRank;
    o.stackNeed = r.StackNeed;
    o.cardsLeft = r.CardsLeft;
    o.playsCount = r.PlaysCount;
    o.view = r.View();
    auto seen = [](CardPlace &c) {
        c.Raised = false;
        if (!c.Visible) c.CardNum = 0;
    };
    for (auto &c : o.view.Table) seen(c);
    for (auto &c : o.view.Play) seen(c);
    for (auto &c : o.view.Stack) seen(c);
    o.view.Peek = {};
    o.view.PeekPanel = {};
    o.view.UndoEnabled = false;
    return o;
}

// Lays cards (bottom first) on table pile p; its control keeps what it shows.
inline void LayPile(GameState &s, int p, const std::vector<TCardNum> &cards) {
    s.TablePile[p].fill(0);
    s.TableCount[p] = std::uint8_t(cards.size());
    for (std::size_t i = 0; i < cards.size(); ++i) s.TablePile[p][i + 1] = cards[i];
}

// Names parameterised cases after their `name` field.
struct CaseName {
    template <typename T>
    std::string operator()(const ::testing::TestParamInfo<T> &param) const {
        return param.param.name;
    }
};

// Fresh rules over a recording host; Deal(name) starts a game for that player.
class RulesTest : public ::testing::Test {
protected:
    RulesTest() { host.rules = &rules; }

    void NewGame(const char *player = TestOrderName, std::uint64_t seed = 1) {
        rules.PlayerName = QString::fromLatin1(player);
        rules.Seed(seed);
        rules.NewGame();
        Forget();
    }
    void Forget() {
        host.sounds.clear();
        host.log.clear();
    }
    const GameView &view() const { return rules.View(); }
    TCardNum Top(int p) const { return rules.TablePile[p][rules.TableCount[p]]; }
    std::vector<TCardNum> Row() const {
        return {rules.PlayPile.begin() + 1, rules.PlayPile.begin() + 1 + rules.PlayCount};
    }
    void SetPile(int p, const std::vector<TCardNum> &cards) { LayPile(rules, p, cards); }
    void Draw() { rules.card_DrawpileMouseDown(MouseButton::Left); }
    // All but the king of clubs on the stacks, and that king on top of pile 4.
    void OneCardFromWinning() {
        NewGame();
        for (int s = 1; s <= Stacks; ++s) rules.StackNeed[s] = 0;
        rules.StackNeed[1] = 52;
        for (int p = 1; p <= TablePiles; ++p) SetPile(p, {});
        SetPile(4, {52});
        rules.DrawCount = 0;
        rules.CardsLeft = 1;
    }
    // The draw pile's last card, a queen of hearts, fits nothing: drawing it loses the
    // game, with 37 cards left from a starting draw pile of 25 (row 17).
    void OneDrawFromLosing() {
        NewGame();
        rules.DrawCount = 1;
        rules.DrawPile[1] = 25;
        for (int p = 1; p <= TablePiles; ++p)
            if (Top(p) == 52 || Top(p) == 39) SetPile(p, {7});
        rules.StartDrawCount = 25;
        rules.CardsLeft = 37;
    }

    RecordingHost host;
    TestRules rules{host};
};

}  // namespace quillmoor::test
