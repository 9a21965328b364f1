// SPDX-License-Identifier: GPL-3.0-or-later
// Test support: the rules with their inner routines reachable, and a host that records
// every call in order and can run a click of its own inside message processing.
#pragma once

#include "GameRules.h"

#include <gtest/gtest.h>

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
        if (delayOn && rules) rules->delayTimerTimer();   // a pause ends at once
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
    }
    void Changed(Place place, int, bool) override {
        if (place == Place::DrawCounter) ++drawCounterShown;
    }
    void RedrawWindow() override { log.push_back("redraw"); }

    GameRules *rules = nullptr;
    std::function<void()> onProcess;
    std::function<void(int)> onSound;   // after the sound's message processing
    std::vector<int> sounds;
    std::vector<std::string> log;
    int processed = 0;
    int pauses = 0;
    int ended = 0;
    int drawCounterShown = 0;
    bool delayOn = false;
};

// The state without the selection, which every click on a card writes even when the
// card goes nowhere.
inline GameState WithoutSelection(GameState s) {
    s.SelSource = 0;
    s.SelCard = 0;
    s.SelIndex = 0;
    return s;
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
    // Lays cards (bottom first) on table pile p; its control keeps its view.
    void SetPile(int p, std::vector<TCardNum> cards) {
        rules.TablePile[p].fill(0);
        rules.TableCount[p] = std::uint8_t(cards.size());
        for (std::size_t i = 0; i < cards.size(); ++i) rules.TablePile[p][i + 1] = cards[i];
    }
    void Draw() { rules.card_DrawpileMouseDown(MouseButton::Left); }

    RecordingHost host;
    TestRules rules{host};
};

}  // namespace quillmoor::test
