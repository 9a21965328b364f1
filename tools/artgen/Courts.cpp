// SPDX-License-Identifier: GPL-3.0-or-later
// Jacks, queens and kings: a double-headed half-length figure in a framed panel, each of the
// twelve with its own dress, headgear and the thing it holds; and the joker.
#include "Cards.h"

#include <QPainter>
#include <QPolygon>
#include <cmath>
#include <cstdlib>

namespace quillmoor::art {
namespace {

// The panel; the figure is drawn in its upper half and turned into the lower half.
const QRect kPanel(12, 5, kCardW - 24, kCardH - 10);
// Rows 6 to 46. A half turn takes them to rows 48 to 88, which leaves row 47 free for the dividing
// line in courtFace.
const QRect kUpper(13, 6, kCardW - 26, 41);
constexpr int kCx = kCardW / 2;  // 35, the figure's axis

enum class Held { Sword, Axe, Sceptre, Orb, Fan, Rose, Mirror, Lily, Halberd, Leaf, Horn, Arrow };
enum class Cloth { Checks, Stripes, Lattice, Dots };

// robe fills the dress and a jack's cap; robeShade marks the cloth and colours the sleeves, so it
// must differ from robe or checks, stripes and lattice vanish. trim serves the seams and dots,
// hair also the king's beard.
struct Court {
    Colour robe, robeShade, trim, hair;
    Cloth cloth;
    Held held;
};

// Rows: king, queen, jack; columns: club, diamond, heart, spade (Suit order).
const Court kCourts[3][4] = {
    {{Green, Teal, Yellow, Silver, Cloth::Dots, Held::Orb},
     {Purple, Fuchsia, Yellow, Olive, Cloth::Lattice, Held::Sceptre},
     {Red, Maroon, Yellow, Maroon, Cloth::Stripes, Held::Axe},
     {Blue, Navy, Yellow, Grey, Cloth::Checks, Held::Sword}},
    {{Teal, Green, Yellow, Maroon, Cloth::Dots, Held::Lily},
     {Fuchsia, Purple, Yellow, Yellow, Cloth::Lattice, Held::Mirror},
     {Maroon, Red, Yellow, Olive, Cloth::Stripes, Held::Rose},
     {Navy, Blue, Aqua, Black, Cloth::Checks, Held::Fan}},
    {{Olive, Green, Lime, Yellow, Cloth::Dots, Held::Arrow},
     {Purple, Navy, Aqua, Maroon, Cloth::Lattice, Held::Horn},
     {Red, Maroon, Yellow, Yellow, Cloth::Stripes, Held::Leaf},
     {Teal, Navy, Yellow, Olive, Cloth::Checks, Held::Halberd}},
};

// The % operator takes the sign of its left operand; this brings the result into 0..m-1, so
// mod(-3, 8) is 5 and a pattern keeps its rhythm across zero.
int mod(int a, int m) { return ((a % m) + m) % m; }

QImage cardLayer() { return layer(kCardW, kCardH); }

void body(QImage &l, const Court &c, int rank) {
    // The shoulders start 6 wide on each side at row 26 and spread by this much per row. The limit
    // of 21 is reached at row 38 for queens and at row 40 for the others.
    const double slope = rank == 12 ? 1.3 : 1.1;
    fillShape(l, QRect(13, 26, 45, 21), kCx, 0,
              [slope](double dx, double y) { return std::abs(dx) <= std::min(21.0, 6.0 + (y - 26) * slope); },
              c.robe);
    // the cloth's pattern over the robe
    for (int y = 27; y <= 46; ++y)
        for (int x = 13; x <= 57; ++x) {
            // Touching nothing but plain robe pixels keeps the pattern inside the shape just
            // filled, without working out its sloping edge again.
            if ((l.pixel(x, y) | 0xff000000) != rgb(c.robe)) continue;
            // The patterns depend on the distance from the axis, not on x itself, so the left and
            // right of the dress mirror each other.
            const int dx = std::abs(x - kCx);
            bool mark = false;
            switch (c.cloth) {
            // The cells are 3 by 3. The + 1 centres one of them on the axis: distances 0 and 1
            // give 1 and 2, so the middle cell covers three columns, and the next one starts at
            // distance 2.
            case Cloth::Checks: mark = (mod(dx + 1, 6) < 3) != (mod(y, 6) < 3); break;
            case Cloth::Stripes: mark = mod(dx, 5) == 3; break;
            case Cloth::Lattice: mark = mod(dx + y, 8) == 0 || mod(y - dx, 8) == 0; break;
            case Cloth::Dots: mark = mod(dx, 5) == 2 && mod(y, 4) == 1; break;
            }
            if (mark) px(l, x, y, c.cloth == Cloth::Dots ? c.trim : c.robeShade);
        }
    // the front: a trimmed seam for kings and jacks, a laced bodice for queens
    for (int y = 31; y <= 46; ++y) {
        if (rank == 12) {
            // On even rows the laces sit one pixel from the axis and on odd rows two, which makes
            // the zigzag.
            px(l, kCx - 1 - (y % 2), y, c.trim);
            px(l, kCx + 1 + (y % 2), y, c.trim);
            px(l, kCx, y, White);
        } else {
            vline(l, kCx - 1, y, y, c.trim);
            vline(l, kCx + 1, y, y, c.trim);
            px(l, kCx, y, y % 3 == 0 ? Black : c.trim);
        }
    }
}

void collar(QImage &l, const Court &c, int rank) {
    if (rank == 13) {  // ermine
        fillShape(l, QRect(24, 26, 23, 5), kCx, 0,
                  [](double dx, double y) { return std::abs(dx) <= 8 + (y - 26) * 1.2; }, White);
        // The ermine tails are staggered: those at 0 and 8 from the axis sit in row 28, those at 4
        // in row 29.
        for (int dx : {-8, -4, 0, 4, 8}) px(l, kCx + dx, 28 + (std::abs(dx) % 8 ? 1 : 0), Black);
    } else if (rank == 12) {  // a lace collar and a necklace
        // The second condition opens a V at the throat that widens downwards: in row 29 the lace
        // runs from 3 to 10 pixels off the axis.
        fillShape(l, QRect(25, 26, 21, 4), kCx, 0,
                  [](double dx, double y) { return std::abs(dx) <= 7 + (y - 26) && std::abs(dx) >= (y - 26) * 0.7; },
                  White);
        for (int dx = -5; dx <= 5; ++dx) px(l, kCx + dx, 30 + (std::abs(dx) > 3 ? 0 : 1), c.trim);
        px(l, kCx, 32, Red);
    } else {  // a plain falling collar
        fillShape(l, QRect(27, 26, 17, 3), kCx, 0,
                  [](double dx, double y) { return std::abs(dx) <= 6 - (y - 26) && std::abs(dx) >= 1; }, White);
        // Buttons in rows 31, 35, 39 and 43. They go over the seam that body has already drawn, so
        // the black stitch in row 39 is replaced.
        for (int y = 31; y <= 45; y += 4) px(l, kCx, y, c.trim);
    }
}

void head(QImage &l, const Court &c, int rank) {
    // hair behind the face: long for queens, short for jacks and kings
    if (rank == 12) {
        fillEllipse(l, kCx, 21, 8.5, 8.5, c.hair);
        fill(l, QRect(kCx - 8, 21, 17, 8), c.hair);
    } else {
        fillEllipse(l, kCx, 18, 7.0, 6.5, c.hair);
    }
    // The face gets a layer of its own because outline is given just an area and two colours, and
    // on l the white collar reaches into rows 26 to 29 of that area.
    QImage face = cardLayer();
    fillEllipse(face, kCx, 19.5, 5.0, 6.0, White);
    outline(face, QRect(26, 10, 19, 20), White, Black);
    putLayer(l, face, QRect(26, 10, 19, 20));
    // The beard fills rows 22 to 29 and narrows towards the bottom. The mouth is in row 23, so it
    // has to be drawn afterwards or the beard would hide it.
    if (rank == 13) {  // beard and moustache
        fillShape(l, QRect(29, 20, 13, 10), kCx, 19.5,
                  [](double dx, double dy) { return dy >= 2 && std::abs(dx) <= 5.5 - (dy - 2) * 0.5; }, c.hair);
        hline(l, kCx - 2, kCx + 2, 21, c.hair);
    }
    // eyes, brows, nose and mouth
    px(l, kCx - 2, 18, Black);
    px(l, kCx + 2, 18, Black);
    // Silver hair gets grey brows instead of black.
    hline(l, kCx - 3, kCx - 2, 16, c.hair == Silver ? Grey : Black);
    hline(l, kCx + 2, kCx + 3, 16, c.hair == Silver ? Grey : Black);
    px(l, kCx, 20, Grey);
    hline(l, kCx - 1, kCx + 1, 23, Red);
    if (rank == 12) {
        px(l, kCx - 3, 21, c.robe == Fuchsia ? Red : Fuchsia);  // rouged cheeks
        px(l, kCx + 3, 21, c.robe == Fuchsia ? Red : Fuchsia);
    }
}

void headgear(QImage &l, const Court &c, int rank) {
    if (rank == 13) {  // a crown of five points with jewels
        fill(l, QRect(kCx - 7, 10, 15, 4), Yellow);
        for (int dx : {-7, -4, 0, 4, 7}) {
            const int h = dx == 0 ? 4 : (std::abs(dx) == 4 ? 3 : 2);
            vline(l, kCx + dx, 10 - h, 9, Yellow);
            px(l, kCx + dx, 9 - h, dx == 0 ? Red : Yellow);
        }
        for (int dx : {-4, 0, 4}) px(l, kCx + dx, 11, dx == 0 ? Blue : Red);
        hline(l, kCx - 7, kCx + 7, 13, Olive);
    } else if (rank == 12) {  // a small crown of pearls
        fill(l, QRect(kCx - 5, 10, 11, 3), Yellow);
        for (int dx : {-5, -2, 2, 5}) px(l, kCx + dx, 9, Yellow);
        for (int dx : {-5, -2, 2, 5}) px(l, kCx + dx, 8, White);
        // The band is yellow, so a yellow trim would make the middle ornament disappear into it;
        // red stands in for it.
        fill(l, QRect(kCx - 1, 6, 3, 4), c.trim == Yellow ? Red : c.trim);
        px(l, kCx, 11, c.robe);
    } else {  // a brimmed cap with a feather
        fillEllipse(l, kCx - 1, 11.5, 8.5, 3.5, c.robe);
        hline(l, kCx - 8, kCx + 6, 14, c.robeShade);
        line(l, kCx - 6, 10, kCx - 14, 4, c.trim);
        line(l, kCx - 6, 9, kCx - 13, 3, c.trim);
        line(l, kCx - 5, 10, kCx - 12, 5, White);
    }
}

// The thing a figure holds, in its left hand (the right of the picture).
void held(QImage &l, Held h, Colour sleeve) {
    const int x = 50;
    // Draws an arm and a closed fist centred on (hx, hy). It is called after the object is drawn,
    // so the fist covers the shaft and seems to grip it.
    auto hand = [&l, sleeve](int hx, int hy) {
        // the sleeve from the shoulder down to the hand
        for (int d : {-2, 2}) line(l, kCx + 8 + d, 29, hx - 2 + d, hy, Black);
        for (int d = -1; d <= 1; ++d) line(l, kCx + 8 + d, 29, hx - 2 + d, hy, sleeve);
        hline(l, hx - 4, hx, hy + 2, Black);
        fill(l, QRect(hx - 1, hy - 1, 3, 3), White);
        frame(l, QRect(hx - 2, hy - 2, 5, 5), Black);
    };
    switch (h) {
    case Held::Sword:
        fill(l, QRect(x - 1, 8, 3, 28), Silver);
        vline(l, x, 9, 35, White);
        px(l, x, 7, Silver);
        fill(l, QRect(x - 4, 36, 9, 2), Yellow);
        vline(l, x, 38, 42, Maroon);
        hand(x, 40);
        break;
    case Held::Axe:
        vline(l, x, 9, 44, Olive);
        vline(l, x + 1, 9, 44, Maroon);
        // Half an ellipse: dx <= 0 keeps the part to the left of the shaft, so the straight side
        // lies against the wood.
        fillShape(l, QRect(x - 8, 9, 8, 13), x - 1, 15,
                  [](double dx, double dy) { return dx * dx / 40.0 + dy * dy / 36.0 <= 1.0 && dx <= 0; }, Silver);
        vline(l, x - 6, 11, 19, Grey);
        hand(x, 38);
        break;
    case Held::Sceptre:
        vline(l, x, 12, 44, Yellow);
        vline(l, x + 1, 12, 44, Olive);
        // The shaft is two pixels wide, columns x and x + 1, so the jewel is centred on the half
        // pixel between them.
        bigPip(l, Suit::Diamond, x + 0.5, 8, 9, Red);
        hand(x, 36);
        break;
    case Held::Orb:
        fillEllipse(l, x, 31, 5, 5, Yellow);
        hline(l, x - 5, x + 5, 31, Olive);
        vline(l, x, 26, 36, Olive);
        vline(l, x, 22, 25, Yellow);
        hline(l, x - 1, x + 1, 23, Yellow);
        px(l, x - 2, 29, White);
        hand(x, 38);
        break;
    case Held::Fan:
        fillShape(l, QRect(x - 8, 18, 17, 12), x, 30,
                  [](double dx, double dy) { return dy <= 0 && dx * dx + dy * dy <= 64; }, Aqua);
        // Seven ribs from the pivot. The + std::abs(a) shortens the outer ones so that they stay
        // within the radius of 8: at a = 3 the end is 6 across and 5 up, about 7.8 away.
        for (int a = -3; a <= 3; ++a) line(l, x, 30, x + 2 * a, 22 + std::abs(a), Navy);
        hand(x, 32);
        break;
    case Held::Rose:
        line(l, x, 20, x - 2, 40, Green);
        fill(l, QRect(x + 1, 27, 3, 2), Lime);
        fill(l, QRect(x - 5, 31, 3, 2), Lime);
        fillEllipse(l, x, 17, 4, 4, Red);
        px(l, x, 17, Maroon);
        px(l, x + 1, 16, Maroon);
        px(l, x - 1, 18, Maroon);
        // The stem leans left as it goes down, so the fist sits one pixel further left than for an
        // upright shaft.
        hand(x - 1, 36);
        break;
    case Held::Mirror:
        vline(l, x, 28, 42, Yellow);
        fillEllipse(l, x, 21, 5, 6, Yellow);
        // The glass is two pixels smaller each way than the yellow ellipse under it, and what
        // remains showing is the rim.
        fillEllipse(l, x, 21, 3, 4, Aqua);
        px(l, x - 1, 19, White);
        hand(x, 38);
        break;
    case Held::Lily:
        line(l, x, 16, x, 42, Green);
        for (int i = 0; i < 3; ++i) {
            // The blossoms alternate sides on their way down: (x + 3, 10), (x - 3, 16), (x + 3,
            // 22).
            const int fy = 10 + 6 * i, fx = x + (i % 2 ? -3 : 3);
            fillEllipse(l, fx, fy, 2.5, 2, White);
            px(l, fx, fy, Yellow);
            line(l, x, fy + 3, fx, fy + 1, Green);
        }
        hand(x, 38);
        break;
    case Held::Halberd:
        vline(l, x, 6, 44, Maroon);
        fill(l, QRect(x + 1, 10, 5, 6), Silver);
        fill(l, QRect(x - 3, 11, 3, 4), Silver);
        line(l, x, 3, x, 6, Silver);
        px(l, x + 5, 10, White);
        hand(x, 38);
        break;
    case Held::Leaf:
        // A cosine gives the outline: 5.5 pixels each side of the vein at the middle and nearly 0
        // at dy = -10, since 1.5708 is a quarter turn in radians.
        fillShape(l, QRect(x - 6, 10, 13, 20), x, 20,
                  [](double dx, double dy) { return std::abs(dx) <= 5.5 * std::cos(dy / 10.5 * 1.5708); }, Green);
        vline(l, x, 10, 40, Lime);
        for (int i = 0; i < 4; ++i) {
            line(l, x, 14 + 4 * i, x - 3, 12 + 4 * i, Lime);
            line(l, x, 14 + 4 * i, x + 3, 12 + 4 * i, Lime);
        }
        hand(x, 38);
        break;
    case Held::Horn:
        fillShape(l, QRect(x - 7, 14, 15, 20), x, 24,
                  [](double dx, double dy) {
                      // A ring measured from a point 6 pixels left of x, with dx > -6 keeping its
                      // right half. Both radii shrink by 0.15 per row, from 7.5 and 12.5 at dy =
                      // -10 to 6 and 11 at dy = 0, so the band stays 5 thick while it curls
                      // inwards.
                      const double r = std::hypot(dx + 6, dy);
                      return dx > -6 && r >= 7.5 - (dy + 10) * 0.15 && r <= 9.5 + (10 - dy) * 0.15;
                  },
                  Yellow);
        fill(l, QRect(x - 4, 14, 4, 2), Olive);
        hand(x + 2, 36);
        break;
    case Held::Arrow:
        line(l, x, 10, x, 44, Olive);
        // The head is a point at dy = -6 and widens to 3 pixels each side at dy = 0, where it
        // meets the shaft.
        fillShape(l, QRect(x - 3, 4, 7, 7), x, 10,
                  [](double dx, double dy) { return dy <= 0 && std::abs(dx) <= (6 + dy) * 0.5; }, Silver);
        for (int i = 0; i < 3; ++i) {
            px(l, x - 1, 40 + i, Red);
            px(l, x + 1, 40 + i, Red);
        }
        hand(x, 34);
        break;
    }
}

// A king's other hand carries a small shield bearing his suit.
void shield(QImage &l, Suit s, Colour sleeve) {
    for (int d : {-2, 2}) line(l, kCx - 8 + d, 29, 25 + d, 37, Black);
    for (int d = -1; d <= 1; ++d) line(l, kCx - 8 + d, 29, 25 + d, 37, sleeve);
    fillShape(l, QRect(16, 31, 11, 13), 21, 31,
              [](double dx, double dy) { return dy <= 12 && std::abs(dx) <= 5 - std::max(0.0, dy - 7) * 0.9; }, Black);
    // The same outline one pixel smaller on each side, laid over the black one to leave a black
    // rim. Below dy = 7 both taper by 0.9 per row towards the point.
    fillShape(l, QRect(17, 32, 9, 11), 21, 31,
              [](double dx, double dy) { return dy >= 1 && dy <= 11 && std::abs(dx) <= 4 - std::max(0.0, dy - 7) * 0.9; },
              Yellow);
    // The sign is 7 wide, so starting at 18 centres it on the shield's axis, column 21.
    stamp(l, 18, 33, smallPip(s), {suitColour(s)});
}

QImage figure(Suit s, int rank) {
    // Row 0 belongs to rank 13 and row 2 to rank 11; a rank outside 11..13 would index beyond the
    // table.
    const Court &c = kCourts[13 - rank][int(s)];
    QImage l = cardLayer();
    // The order is from back to front: the collar covers the top of the robe, the head overlaps
    // the collar, and the headgear covers the top of the hair.
    body(l, c, rank);
    collar(l, c, rank);
    head(l, c, rank);
    headgear(l, c, rank);
    held(l, c.held, c.robeShade);
    if (rank == 13) {
        shield(l, s, c.robeShade);
    } else {  // the other hand rests at the waist
        for (int d : {-2, 2}) line(l, kCx - 8 + d, 29, 26 + d, 39, Black);
        for (int d = -1; d <= 1; ++d) line(l, kCx - 8 + d, 29, 26 + d, 39, c.robeShade);
        fill(l, QRect(25, 39, 3, 3), White);
        frame(l, QRect(24, 38, 5, 5), Black);
    }
    // Comes last so that it works on the finished figure, arms and held object included.
    edgeLayer(l, kUpper);
    return l;
}

}  // namespace

QImage courtFace(Suit s, int rank) {
    QImage card = cardBlank(White);
    const Colour ink = suitColour(s);
    putLayer(card, figure(s, rank), kUpper);
    // Stamped before the turn, so that the lower half receives its own upside-down sign along with
    // the figure.
    stamp(card, 15, 8, smallPip(s), {ink});
    copyTurned(card, kUpper);
    // The frame lies one pixel outside kUpper on three sides, so neither the figure nor its turned
    // copy reaches it.
    frame(card, kPanel, ink);
    hline(card, kPanel.left(), kPanel.right(), kCardH / 2, ink);
    cardIndex(card, rankGlyph(rank), smallPip(s), ink);
    cardOutline(card);
    return card;
}

namespace {

// Smoothing is switched off so that the edges keep the plain palette colours, with no blended
// shades. The painter ends with the function, before callers go back to setting pixels directly.
void polygon(QImage &img, std::initializer_list<QPoint> pts, Colour c) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(rgb(Black)));
    p.setBrush(QColor(rgb(c)));
    p.drawPolygon(QPolygon(QList<QPoint>(pts)));
}

// The jester: a three-pointed cap with bells, a grinning face, a ruff and a harlequin coat.
void jester(QImage &l) {
    // the coat, in red and yellow lozenges
    fillShape(l, QRect(14, 54, 43, 36), kCx, 0,
              [](double dx, double y) { return y <= 88 && std::abs(dx) <= 9 + (y - 54) * 0.5; }, Red);
    for (int y = 54; y <= 88; ++y)
        for (int x = 14; x <= 57; ++x)
            if (!isClear(l, x, y)) {
                const int u = mod(x - kCx + 5 + y - 54, 10), v = mod(x - kCx + 5 - (y - 54), 10);
                // Tells which lozenge a pixel is in. Integer division rounds towards zero, so 100
                // is added to keep both sums positive (the lowest is -50, at x = 14, y = 88). As a
                // multiple of 10 it adds 10 to each quotient and leaves the parity alone.
                const bool odd = ((x - kCx + 5 + y - 54 + 100) / 10 + (x - kCx + 5 - (y - 54) + 100) / 10) % 2;
                px(l, x, y, odd ? Yellow : Red);
                // Black seams where either diagonal crosses a lozenge border, painted over the
                // colour just set.
                if (u == 0 || v == 0) px(l, x, y, Black);
            }
    // three floppy points of the cap, each with a bell
    polygon(l, {{25, 32}, {34, 24}, {14, 14}}, Red);
    polygon(l, {{36, 24}, {45, 32}, {56, 14}}, Green);
    polygon(l, {{29, 28}, {41, 28}, {35, 7}}, Blue);
    // The band goes on after the three points and hides their lower edges, so they seem to grow
    // out of it.
    fill(l, QRect(24, 28, 23, 5), Yellow);
    frame(l, QRect(23, 27, 25, 7), Black);
    for (QPoint b : {QPoint(14, 13), QPoint(56, 13), QPoint(35, 6)}) {
        fillEllipse(l, b.x(), b.y(), 2.5, 2.5, Yellow);
        px(l, b.x(), b.y() + 1, Olive);
    }
    // the face
    fillEllipse(l, kCx, 42, 8.5, 9.0, White);
    // Must precede the ruff, which is white as well and begins in row 50, inside this area. The
    // area starts at row 34, just below the cap's band.
    outline(l, QRect(24, 34, 23, 18), White, Black);
    // Each feature is placed at side times its distance from the axis, which keeps the two halves
    // of the face symmetric.
    for (int side : {-1, 1}) {
        px(l, kCx + 3 * side, 39, Black);
        px(l, kCx + 3 * side, 38, Black);
        px(l, kCx + 3 * side, 42, Red);          // a painted diamond under each eye
        hline(l, kCx + 3 * side - 1, kCx + 3 * side + 1, 43, Red);
        px(l, kCx + 3 * side, 44, Red);
        px(l, kCx + 5 * side, 46, Red);          // the grin's corners
    }
    px(l, kCx, 42, Red);
    hline(l, kCx - 4, kCx + 4, 47, Red);
    hline(l, kCx - 2, kCx + 2, 48, Maroon);
    // the ruff
    for (int i = 0; i < 5; ++i) {
        const int x0 = 20 + 6 * i;
        // Neighbouring triangles share a corner, from x = 20 to x = 50. Being drawn last, they
        // cover the chin and the top edge of the coat.
        polygon(l, {{x0, 50}, {x0 + 6, 50}, {x0 + 3, 57}}, White);
    }
}

}  // namespace

QImage jokerFace() {
    QImage card = cardBlank(White);
    QImage l = cardLayer();
    jester(l);
    // Columns 12 to 58, clear of the corner columns 1 to 10 that hold the lettering.
    const QRect area(12, 3, 47, 89);
    edgeLayer(l, area);
    putLayer(card, l, area);
    int y = 4;
    for (char c : {'J', 'O', 'K', 'E', 'R'}) {
        stamp(card, 3, y, letterGlyph(c), {Red});
        y += 11;
    }
    // The five letters start in rows 4, 15, 26, 37 and 48, and the last ends in row 56, so rows 3
    // to 58 take in the whole word. The jester is not copied and stands one way up.
    copyTurned(card, QRect(1, 3, 10, 56));
    cardOutline(card);
    return card;
}

}  // namespace quillmoor::art
