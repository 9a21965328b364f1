// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of play: routines without parameters over the game state they inherit, each
// finishing its own move (a play ends with CountPlays and CheckGameEnd here, not in the
// window). What the window shows is kept in View(); everything else that reaches outside
// the state goes through the GameHost. No widget is needed.
//
// The window owns one GameRules for the whole run, binds its handlers to the controls
// (each control's Tag is its index) and mirrors View() when the host hears of a change.
#pragma once

#include "GameHost.h"
#include "GameState.h"
#include "GameView.h"
#include "Random.h"

#include <cstdint>

namespace quillmoor {

enum class MouseButton : std::uint8_t { Left, Right, Middle };

// The player name that deals the unshuffled test order.
inline constexpr char TestOrderName[] = "PlumbKiwi";
// The largest draw pile a deal can leave: 35 table cards diverting two each.
constexpr int MaxDealtDrawPile = 69;
// The most passes one New Game deals for a minimum the Options dialog does not offer
// (only an edited file holds one): a pass on screen costs up to 13.5 ms here (with the
// machine busy), so the budget ends within 2 s. One deal in 1,100 leaves 36 cards and one
// in 40,000 leaves 40, so such minimums mostly end at the budget, with the last deal.
// The dialog's own 20, 25 and 30 deal until they are reached, as they always have: one
// deal in 20 leaves 30 or more, so 30 takes some 20 passes on average.
constexpr int MaxDealPasses = 140;
constexpr int LargestOfferedMinimum = 30;

class GameRules : public GameState {
public:
    // Sets the stack tables; the generator starts from seed 0 until Seed is called.
    explicit GameRules(GameHost &host);
    GameRules(const GameRules &) = delete;
    GameRules &operator=(const GameRules &) = delete;

    const GameView &View() const { return view_; }
    // Seeds the game's generator, and the shuffle's until the next New Game draws a
    // deal number from it.
    void Seed(std::uint64_t seed) {
        random_.Seed(seed);
        dealRandom_.Seed(seed);
    }
    // The number of the deal in play (1..4294967295): seeded with it, the shuffle's
    // generator makes every pass of its New Game, so the number and the minimum draw
    // pile give the same deal again. 0 for the unshuffled test order.
    std::uint32_t DealNumber() const { return dealNumber_; }

    // A deal or a move is under way (its sounds, the game-over dialog and the win
    // display process messages): the window's own commands that change the game
    // (New Player) should wait; the handlers below ignore such clicks themselves.
    bool Busy() const { return Dealing || inMove_; }
    // EndProgram has handed the end to the host: from now on every handler is ignored.
    bool Ended() const { return ended_; }

    // Start-up and end.
    void SetStackTables();
    void EnableInput(bool on);
    // Menu Exit and the window's close: stops a running deal, otherwise hands the end to
    // the host (GameHost::EndProgram). A close during a deal therefore ends nothing
    // itself: the window stays until NewGame, back from the stopped deal, comes here
    // again and the host ends the program. A close during a move (its sounds, the
    // game-over dialog, the win display's pauses) lets the move finish at once, without
    // its remaining sounds, pauses and dialog, so that a game it ends is counted before
    // the host saves; the host ends the program when the move is complete.
    void EndProgram();
    void NewGame();
    // Puts a position of a game in progress (any state a game can reach) in place of the
    // game in play, with the view a player would see of it; the Shift panel, which the
    // state does not hold, as given. For running a line of moves from a position the
    // rules did not reach themselves: the solver's own check, tests.
    void SetPosition(const GameState &state, bool shiftVisible);

    // Handlers bound by the window. A click that does not fit is ignored.
    void card_DrawpileMouseDown(MouseButton button);
    void btn_ShiftleftClick();
    void btn_ShiftrightClick();
    void TableMouseDown(int tag, MouseButton button);
    void TableMouseUp(int tag, MouseButton button);
    void CardPlaypileMouseDown(int tag, MouseButton button);
    void CardStackClick(int tag);
    void LabelStackClick(int tag);
    void PanMouseMove();
    void mnu_UndoClick();
    void mnu_NewgameClick();
    void ReplayClick();
    // Deals the given number through New Game's own path (its sound, its minimum);
    // 0 is no deal number and is ignored.
    void SelectDealClick(std::uint32_t number);
    // New Game with this deal number in place of one drawn at random (0: drawn at random,
    // as New Game); a replay or the test order is dealt as ever. For the window's own
    // choice of deal, whatever state its menus are in.
    void NewGameOf(std::uint32_t number);
    void wonTimerTimer();
    void delayTimerTimer();

    // The counters, shown (the low 8 bits) and repainted at once in the player's counter
    // colours; also after the colours change.
    void ShowDrawCounter(std::int32_t value);
    void ShowPlaysCounter(std::uint8_t value);

protected:
    // The rules themselves. Each expects the situation its callers above set up; tests
    // reach them through a subclass.
    void Shuffle();
    void Deal();
    void Draw();
    void ClosePlayPile();
    void SpreadPile();
    void ShiftLeft();
    void ShiftRight();
    void TryPlay();
    void PlayToStack(int s);
    void RaiseCard();
    void LowerCard();
    void RemoveFromTable();
    void RemoveFromPlayPile();
    void UndoDraw();
    void UndoTablePlay();
    void UndoPlayPilePlay();
    void RestoreStack();
    void CountPlays();
    void CheckGameEnd();
    void RecordResult();
    void WinSequence();
    void Pause();
    void StartPeek(int p);
    void EndPeek();

    GameHost &host_;

private:
    // Marks a move from the point where it starts to change the game: clicks that arrive
    // through the messages processed from there on (sounds, the game-over dialog, the
    // pauses of the win display) are ignored, so that no move runs inside another one's
    // half-done change. A draw's, a shift's and Undo's opening sound lies before it.
    class MoveGuard {
    public:
        explicit MoveGuard(GameRules &rules) : rules_(rules), was_(rules.inMove_) {
            rules_.inMove_ = true;
        }
        ~MoveGuard() {
            rules_.inMove_ = was_;
            if (!was_ && rules_.endAsked_) rules_.EndProgram();   // asked during the move
        }
        MoveGuard(const MoveGuard &) = delete;
        MoveGuard &operator=(const MoveGuard &) = delete;

    private:
        GameRules &rules_;
        bool was_;
    };

    bool Accepting() const { return !ended_ && !inMove_; }
    // The program has ended, or is to end once the move under way is complete.
    bool Ending() const { return ended_ || endAsked_; }
    // A sound inside a move: none once the program is to end.
    void MoveSound(int n);
    bool Playable(int p) const;
    void Shift(std::uint8_t undoKind, bool toRight);
    void Rotate(bool toRight);
    void ShowTableTop(int p, bool repaintNow);
    void SetCard(CardPlace &place, Place kind, int index, TCardNum code, bool visible,
                 bool repaintNow = false);
    void SetRaised(bool raised);
    void SetFlag(bool &flag, Place kind, bool on);
    void SetCaption(int s, const QString &caption);
    void SetPeekPanel(const PeekPanelPlace &panel);
    bool DealRepeats() const;
    void ChooseDealNumber();
    void SetWonTimer(bool on);
    void SetDelayTimer(bool on);

    GameView view_{};
    Random random_{};
    Random dealRandom_{};           // every shuffle pass of one New Game
    std::uint32_t dealNumber_ = 0;
    std::uint32_t selectedDeal_ = 0;   // asked for by SelectDealClick, until its New Game
    bool inMove_ = false;
    bool endAsked_ = false;
    bool ended_ = false;
};

}  // namespace quillmoor
