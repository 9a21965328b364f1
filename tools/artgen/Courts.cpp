// SPDX-License-Identifier: GPL-3.0-or-later
// Jacks, queens, kings and the joker.
#include "Cards.h"

namespace quillmoor::art {

QImage courtFace(Suit s, int rank) {
    QImage card = cardBlank(White);
    const Colour ink = suitColour(s);
    cardIndex(card, rankGlyph(rank), smallPip(s), ink);
    const QRect panel(12, 5, kCardW - 24, kCardH - 10);
    frame(card, panel, ink);
    bigPip(card, s, 35, 47, 4 * rank - 26, ink);
    cardOutline(card);
    return card;
}

QImage jokerFace() {
    QImage card = cardBlank(White);
    int y = 4;
    for (char c : {'J', 'O', 'K', 'E', 'R'}) {
        stamp(card, 3, y, letterGlyph(c), {Red});
        y += 11;
    }
    fillEllipse(card, 38, 47, 14, 16, Yellow);
    cardOutline(card);
    return card;
}

}  // namespace quillmoor::art
