// SPDX-License-Identifier: GPL-3.0-or-later
#include "Art.h"
#include "Cards.h"

#include <algorithm>
#include <vector>

namespace quillmoor::art {

QImage cardBlank(Colour inside) {
    QImage card = canvas(kCardW, kCardH, inside);
    cardOutline(card);
    return card;
}

void cardOutline(QImage &card) {
    const int r = kCardW - 1, b = kCardH - 1;
    hline(card, 2, r - 2, 0, Black);
    hline(card, 2, r - 2, b, Black);
    vline(card, 0, 2, b - 2, Black);
    vline(card, r, 2, b - 2, Black);
    for (auto [x, y] : {std::pair{1, 1}, {r - 1, 1}, {1, b - 1}, {r - 1, b - 1}}) px(card, x, y, Black);
    // The black lines stop two pixels short of each corner and a single black pixel steps across
    // the diagonal. These three lie outside that step, and mirroring x and y lets one list serve
    // the four corners.
    for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}}) {
        px(card, x, y, Silver);
        px(card, r - x, y, Silver);
        px(card, x, b - y, Silver);
        px(card, r - x, b - y, Silver);
    }
}

void cardIndex(QImage &card, const Sprite &glyph, const Sprite &suitSign, Colour ink) {
    // The corner column is 7 pixels wide, centred on x = 5; wider glyphs ("10") grow both ways.
    const int gx = std::max(2, 5 - (glyph.width() - 1) / 2);
    stamp(card, gx, 4, glyph, {ink});
    stamp(card, 2, 15, suitSign, {ink});
    // A 6-wide glyph starts at x = 3 and the 9-wide ten at x = 2, ending at 10; the suit sign ends
    // in row 21. The rectangle spans columns 1 to 10 and rows 3 to 22, so it holds both, and it
    // must be copied after both are stamped.
    copyTurned(card, QRect(1, 3, 10, 20));
}

namespace {

// Pip centres for the ranks 2..10 on a grid of three columns; rows measured from the card's
// top; pips below the middle row are drawn turned, as on printed cards.
struct PipAt {
    int x, y;
};

// Opposite positions add up to 70 across (kCardW - 1) and 94 down (kCardH - 1), so a half turn of
// the card maps the grid onto itself. Moving one means moving its partner.
constexpr int kLeft = 21, kMid = 35, kRight = 49;
constexpr int kTop = 14, kBottom = 80, kCentre = 47;

std::vector<PipAt> layout(int rank) {
    const int third = (kBottom - kTop) / 3;
    // A third is 22, giving rows 36 and 58, which again add up to 94. The ten's two middle pips
    // then fall in rows 25 and 69.
    const int r1 = kTop + third, r2 = kBottom - third;
    std::vector<PipAt> v;
    auto sides = [&](int y) { v.push_back({kLeft, y}); v.push_back({kRight, y}); };
    switch (rank) {
    case 2: v = {{kMid, kTop}, {kMid, kBottom}}; break;
    case 3: v = {{kMid, kTop}, {kMid, kCentre}, {kMid, kBottom}}; break;
    case 4: sides(kTop); sides(kBottom); break;
    case 5: sides(kTop); sides(kBottom); v.push_back({kMid, kCentre}); break;
    case 6: sides(kTop); sides(kCentre); sides(kBottom); break;
    case 7: sides(kTop); sides(kCentre); sides(kBottom); v.push_back({kMid, (kTop + kCentre) / 2}); break;
    case 8:
        sides(kTop); sides(kCentre); sides(kBottom);
        v.push_back({kMid, (kTop + kCentre) / 2});
        v.push_back({kMid, kCardH - 1 - (kTop + kCentre) / 2});
        break;
    case 9: sides(kTop); sides(r1); sides(r2); sides(kBottom); v.push_back({kMid, kCentre}); break;
    case 10:
        sides(kTop); sides(r1); sides(r2); sides(kBottom);
        v.push_back({kMid, (kTop + r1) / 2});
        v.push_back({kMid, kCardH - 1 - (kTop + r1) / 2});
        break;
    default: break;
    }
    return v;
}

void placePip(QImage &card, const Sprite &s, PipAt at, Colour ink) {
    const int w = s.width(), h = s.height();
    if (at.y <= kCentre) {
        stamp(card, at.x - w / 2, at.y - h / 2, s, {ink});
        return;
    }
    // A turned pip covers exactly the turned rectangle of its upright partner.
    const int px0 = (kCardW - 1 - at.x) - w / 2, py0 = (kCardH - 1 - at.y) - h / 2;
    // For a heart, 11 by 10, at (35, 80) the partner's corner is (30, 9), so the turned one is
    // (30, 76). Centring it directly would give row 75, one off, because an even height has no
    // middle row.
    stamp(card, kCardW - px0 - w, kCardH - py0 - h, s, {ink}, true);
}

}  // namespace

QImage pipFace(Suit s, int rank) {
    QImage card = cardBlank(White);
    const Colour ink = suitColour(s);
    cardIndex(card, rankGlyph(rank), smallPip(s), ink);
    if (rank == 1) {
        bigPip(card, s, kMid, kCentre, s == Suit::Heart ? 30 : 34, ink);
    } else {
        for (PipAt at : layout(rank)) placePip(card, pip(s), at, ink);
    }
    // Drawn again at the end so that the border stands over anything the index or the pips put
    // there.
    cardOutline(card);
    return card;
}

void addCards(PictureList &out) {
    for (Suit s : {Suit::Spade, Suit::Heart, Suit::Diamond, Suit::Club})
        for (int rank = 1; rank <= 13; ++rank)
            addBmp(out, "cards", QString("%1%2").arg(suitName(s)).arg(rank),
                   rank <= 10 ? pipFace(s, rank) : courtFace(s, rank));
    for (int n = 1; n <= 12; ++n) addBmp(out, "cards", QString("CARDBACK%1").arg(n), cardBack(n));
    addBmp(out, "cards", "JOKER", jokerFace());
}

}  // namespace quillmoor::art
