// SPDX-License-Identifier: GPL-3.0-or-later
// TCarddeck: the control that shows one playing card — a face, one of the twelve card
// backs, or the joker — from the pictures the program carries.
#pragma once

#include "Colors.h"
#include "GraphicControl.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>

class QPainter;

namespace quillmoor {

using TCardBack = std::uint8_t;   // back design 1..12
using TCardNum = std::uint8_t;    // 0 face down, 1..52 a face, 53 the joker

constexpr TCardNum JokerCardNum = 53;
constexpr int CardWidth = 71;
constexpr int CardHeight = 95;
// Where every face shows its rank and suit: the top-left corner, and the same turned in
// the bottom-right one.
constexpr QRect CardIndexTopLeft{1, 3, 10, 20};
constexpr QRect CardIndexBottomRight{CardWidth - 11, CardHeight - 23, 10, 20};

// Indexed by CardSuit, 1..4; slot 0 unused.
constexpr std::array<const char *, 5> SuitNames = {"", "CLUB", "DIAMOND", "HEART", "SPADE"};

struct TRankSuit {
    std::uint8_t Rank;   // 1 ace .. 13 king
    std::uint8_t Suit;   // index into SuitNames
};

// Rank and suit of a card code by repeated subtraction: 1..13 are spades (suit 4), then
// hearts, diamonds, clubs. Gives rank 0, suit 4 for 0 and rank 1, suit 0 for the joker;
// neither is used, those two have pictures of their own.
TRankSuit CardRankSuit(TCardNum num);

// The picture a card shows: "CARDBACK<back>" face down, "JOKER" for 53, else the suit's
// name and the rank ("SPADE1" .. "CLUB13"). Empty (no picture) for a code above 53.
QString CardPictureName(TCardNum num, TCardBack back);

// What a screen reader calls the card: "seven of hearts"; "face down" for 0, "joker" for
// 53, "no card" above.
QString CardName(TCardNum num);

class TCarddeck : public TGraphicControl {
    Q_OBJECT

public:
    explicit TCarddeck(QWidget *parent = nullptr);

    TCardBack CardBack() const { return m_cardBack; }
    // A new back repaints only a face-down card; a face shows it once it is turned down.
    void setCardBack(TCardBack back);

    TCardNum CardNum() const { return m_cardNum; }
    void setCardNum(TCardNum num);

    // The colour that takes the place of white on faces; backs and the joker keep theirs.
    TColor CardColor() const { return m_cardColor; }
    void setCardColor(TColor color);

    std::uint8_t CardRank() const { return m_cardRank; }
    std::uint8_t CardSuit() const { return m_cardSuit; }

    QString PictureName() const { return CardPictureName(m_cardNum, m_cardBack); }

    // Draws the card at (0, 0) of the painter's device: the picture, white replaced on a
    // face with a CardColor other than white, then the twelve corner pixels in the
    // parent's background colour. Without a picture of that name, only the corners.
    void Paint(QPainter &painter) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchParent();

    QPointer<QWidget> m_watchedParent;   // whose palette change repaints the corners

    TCardBack m_cardBack = 1;
    TCardNum m_cardNum = 0;
    TColor m_cardColor = clWhite;
    std::uint8_t m_cardRank = 0;
    std::uint8_t m_cardSuit = 1;
};

// A card's cut-off corners show its parent's background colour (the parent's palette
// colour for its background role) as it is when the card paints. A card is opaque, so a
// panel's own repaint does not reach it; instead every card repaints itself when its
// parent's palette changes. SetPanelColor colours a panel that way.
void SetPanelColor(QWidget &panel, TColor color);

}  // namespace quillmoor
