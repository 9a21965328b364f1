// SPDX-License-Identifier: GPL-3.0-or-later
// The twelve card backs: a white margin, a framed field, and a pattern of its own each.
#include "Cards.h"

#include <cmath>
#include <cstdlib>
#include <functional>

namespace quillmoor::art {
namespace {

// The patterned field inside the white margin.
const QRect kField(4, 4, kCardW - 8, kCardH - 8);
constexpr int kCx = kCardW / 2, kCy = kCardH / 2;

using Pattern = std::function<Colour(int x, int y)>;  // x, y measured from the card's centre

void paintField(QImage &card, const Pattern &p, Colour border) {
    for (int y = kField.top(); y <= kField.bottom(); ++y)
        for (int x = kField.left(); x <= kField.right(); ++x) px(card, x, y, p(x - kCx, y - kCy));
    frame(card, kField, border);
    frame(card, kField.adjusted(1, 1, -1, -1), border);
    frame(card, kField.adjusted(3, 3, -3, -3), White);
}

int mod(int a, int m) { return ((a % m) + m) % m; }

// 1: a blue lattice with white knots and a jewel in every lozenge.
Colour lattice(int x, int y) {
    const int a = mod(x + y + 5, 10), b = mod(x - y + 5, 10);
    if (a == 0 && b == 0) return White;
    if (a == 0 || b == 0) return Blue;
    const int d = std::abs(a - 5) + std::abs(b - 5);
    if (d == 0) return White;
    if (d <= 2) return Aqua;  // (a and b share their parity, so d is even)
    return Navy;
}

// 2: red argyle diamonds with a fine maroon stitch.
Colour argyle(int x, int y) {
    const int ax = std::abs(x), ay = std::abs(y);
    const int cell = mod(ax, 12), row = mod(ay + 8, 16);
    const int d = std::abs(cell - 6) * 4 / 3 + std::abs(row - 8);
    const int tile = (ax / 12 + (ay + 8) / 16) % 2;
    if (mod(ax + ay, 12) == 0 || mod(ax - ay, 12) == 0) return White;
    if (d <= 8) return tile ? Red : Maroon;
    return tile ? Maroon : Red;
}

// 3: a green basket weave.
Colour weave(int x, int y) {
    const int cx = mod(x + 3, 12), cy = mod(y + 3, 12);
    const bool across = (mod(x + 3, 24) < 12) == (mod(y + 3, 24) < 12);
    const int along = across ? cy : cx;
    if (along == 0 || along == 6) return Black;
    if (along == 3) return Lime;
    return across ? Green : Olive;
}

bool starAt(int dx, int dy) {
    static const char *star[7] = {"...#...", "...#...", "#######", ".#####.", "..###..", ".##.##.", "#.....#"};
    if (std::abs(dx) > 3 || std::abs(dy) > 3) return false;
    return star[dy + 3][dx + 3] == '#';
}

// 4: a night sky of yellow stars in staggered rows.
Colour stars(int x, int y) {
    const int row = (y + 60) / 12, cy = mod(y + 60, 12) - 6;
    const int shift = row % 2 ? 7 : 0, cx = mod(x + 7 + shift, 14) - 7;
    if (starAt(cx, cy)) return Yellow;
    if (mod(x * 7 + y * 13, 97) == 0) return White;
    return Navy;
}

// 5: nested frames in maroon, red and yellow.
Colour frames(int x, int y) {
    const int d = std::max(std::abs(x), std::abs(y) * 2 / 3 + 0);
    const int band = mod(d, 8);
    if (band == 0) return Yellow;
    if (band < 3) return Red;
    if (std::abs(x) == std::abs(y) * 2 / 3) return Yellow;
    return Maroon;
}

// 6: rolling teal waves.
Colour waves(int x, int y) {
    const double s = 2.5 * std::sin(x * 0.45);
    const int band = mod(int(std::floor((y + s) )), 8);
    if (band == 0) return White;
    if (band <= 2) return Aqua;
    return Teal;
}

// 7: a purple tartan.
Colour tartan(int x, int y) {
    auto stripe = [](int v) {
        const int m = mod(v, 16);
        return m == 0 ? 3 : (m < 4 ? 2 : (m == 8 ? 1 : 0));
    };
    const int a = stripe(x), b = stripe(y);
    const int k = std::max(a, b);
    if (k == 3) return (a == 3 && b == 3) ? White : Fuchsia;
    if (k == 2) return (a == 2 && b == 2) ? Black : Navy;
    if (k == 1) return Black;
    return Purple;
}

// 8: a golden sunburst.
Colour sunburst(int x, int y) {
    const double r = std::hypot(x, y * 0.8);
    if (r < 6) return Yellow;
    if (r < 8) return Olive;
    const double a = std::atan2(std::abs(y), std::abs(x));
    const int ray = int(std::floor(a / (3.14159265358979 / 2) * 8.0));
    return ray % 2 ? Yellow : Olive;
}

// 9: overlapping fish scales.
Colour scales(int x, int y) {
    const int row = int(std::floor((y + 60) / 6.0));
    const int shift = row % 2 ? 5 : 0;
    const int cx = mod(x + 5 + shift, 10) - 5, cy = mod(y + 60, 6);
    const int d2 = cx * cx + (cy + 1) * (cy + 1) * 2;
    if (d2 >= 25 && d2 <= 34) return White;
    return d2 < 25 ? (cy < 3 ? Aqua : Teal) : Blue;
}

// 10: brick wall.
Colour bricks(int x, int y) {
    const int cy = mod(y + 2, 6), row = (y + 62) / 6;
    const int cx = mod(x + 5 + (row % 2 ? 6 : 0), 12);
    if (cy == 0 || cx == 0) return Silver;
    if (cy == 1 && cx > 1) return Red;
    return Maroon;
}

// 11: a meadow of red and yellow flowers.
Colour meadow(int x, int y) {
    const int row = (y + 60) / 12, cy = mod(y + 60, 12) - 6;
    const int cx = mod(x + 6 + (row % 2 ? 6 : 0), 12) - 6;
    const int d = std::abs(cx) + std::abs(cy);
    if (d == 0) return Yellow;
    if ((std::abs(cx) <= 1 && std::abs(cy) <= 3) || (std::abs(cy) <= 1 && std::abs(cx) <= 3))
        return row % 2 ? Red : White;
    if (mod(x + y, 6) == 0 && d > 4) return Lime;
    return Green;
}

// The quill of back 12: a feather from its nib at the lower left up to the upper right.
Colour quill(int x, int y, Colour ground) {
    const double x0 = -13, y0 = 12, x1 = 13, y1 = -36;  // nib, tip
    const double lx = x1 - x0, ly = y1 - y0, len = std::hypot(lx, ly);
    const double t = ((x - x0) * lx + (y - y0) * ly) / (len * len);
    const double d = ((x - x0) * ly - (y - y0) * lx) / len;  // across the shaft
    if (t < 0 || t > 1) return ground;
    if (t < 0.14) {  // the gold nib, split down the middle
        if (std::abs(d) < 0.5 && t > 0.03) return Black;
        return std::abs(d) <= 2.2 * t / 0.14 ? Yellow : ground;
    }
    if (std::abs(d) < 0.6) return Grey;  // the shaft
    const double half = 6.0 * std::pow(std::sin(3.14159265 * (t - 0.14) / 0.86), 0.6);
    if (t < 0.22 || std::abs(d) > half) return ground;
    const double barb = t * 30 + std::abs(d) * 0.35;
    if (std::abs(d) > 2 && barb - std::floor(barb) < 0.16) return ground;  // notches in the vane
    return d < 0 ? White : Silver;
}

// 12: a quill over the moor by moonlight.
Colour moor(int x, int y) {
    const double hill1 = 18 + 6 * std::sin(x * 0.09 + 1.0);
    const double hill2 = 28 + 4 * std::sin(x * 0.15 - 0.5);
    Colour ground = Navy;
    if (std::hypot(x + 18, y + 30) < 6) ground = std::hypot(x + 15, y + 32) < 5 ? Navy : Yellow;
    else if (y > hill2) ground = y < hill2 + 1.5 ? Lime : Green;  // the near hill, lit along its crest
    else if (y > hill1) ground = y < hill1 + 1.5 ? Aqua : Teal;
    else if (mod(x * 11 + y * 7, 53) == 0) ground = White;
    return quill(x, y, ground);
}

}  // namespace

QImage cardBack(int n) {
    static const Pattern patterns[12] = {lattice, argyle, weave,  stars,  frames, waves,
                                         tartan,  sunburst, scales, bricks, meadow, moor};
    static const Colour borders[12] = {Navy, Maroon, Green, Navy, Maroon, Teal,
                                       Purple, Olive, Navy, Maroon, Green, Navy};
    QImage card = cardBlank(White);
    paintField(card, patterns[n - 1], borders[n - 1]);
    cardOutline(card);
    return card;
}

}  // namespace quillmoor::art
