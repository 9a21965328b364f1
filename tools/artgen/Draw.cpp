// SPDX-License-Identifier: GPL-3.0-or-later
#include "Draw.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace quillmoor::art {
namespace {

// A letter's place in the string is its Colour value, so the string must keep the enum's order:
// 'r' stands at 9, which is Red. Characters found nowhere here, '.' among them, return false and
// leave out unset.
bool letterColour(char ch, Ink ink, Colour &out) {
    static constexpr std::string_view letters = "kmgonptsGrlybfaw";
    if (ch == '#') { out = ink.first; return true; }
    if (ch == '+') { out = ink.second; return true; }
    const auto pos = letters.find(ch);
    if (pos == std::string_view::npos) return false;
    out = Colour(int(pos));
    return true;
}

// Both public stamps end here. Each row must be as wide as the first; a ragged one throws when
// reached, after the rows above it are already drawn.
void stampAt(QImage &img, int x, int y, const Sprite &s, Ink ink, int flipX, bool turned) {
    const int w = s.width(), h = s.height();
    for (int r = 0; r < h; ++r) {
        if (int(s.rows[std::size_t(r)].size()) != w) throw std::runtime_error("ragged sprite");
        for (int c = 0; c < w; ++c) {
            Colour col;
            if (!letterColour(s.rows[std::size_t(r)][std::size_t(c)], ink, col)) continue;
            int dx = flipX ? w - 1 - c : c, dy = r;
            // Turning acts on the column after the flip and stays inside the sprite's own box, so
            // x, y remains the top-left corner either way.
            if (turned) { dx = w - 1 - dx; dy = h - 1 - dy; }
            px(img, x + dx, y + dy, col);
        }
    }
}

}  // namespace

void stamp(QImage &img, int x, int y, const Sprite &s, Ink ink, bool turned) {
    stampAt(img, x, y, s, ink, 0, turned);
}

void stampMirrored(QImage &img, int x, int y, const Sprite &s, Ink ink) {
    stampAt(img, x, y, s, ink, 1, false);
}

void px(QImage &img, int x, int y, Colour c) {
    // Clipping here lets the shapes built on px run over the picture's edge without harm.
    if (img.rect().contains(x, y)) img.setPixel(x, y, rgb(c));
}

void fill(QImage &img, const QRect &r, Colour c) {
    // QRect's right() and bottom() are the last pixels inside it, hence the inclusive loops.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) px(img, x, y, c);
}

void frame(QImage &img, const QRect &r, Colour c) {
    hline(img, r.left(), r.right(), r.top(), c);
    hline(img, r.left(), r.right(), r.bottom(), c);
    vline(img, r.left(), r.top(), r.bottom(), c);
    vline(img, r.right(), r.top(), r.bottom(), c);
}

void hline(QImage &img, int x0, int x1, int y, Colour c) {
    for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) px(img, x, y, c);
}

void vline(QImage &img, int x, int y0, int y1, Colour c) {
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y) px(img, x, y, c);
}

// err weighs the steps in x against those in y; dy is kept negative. From (0,0) to (3,1) it draws
// (0,0), (1,0), (2,1), (3,1).
void line(QImage &img, int x0, int y0, int x1, int y1, Colour c) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        px(img, x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        // Both tests need the same old value, since the first may already have changed err.
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

// A centre of 13.5 puts the axis between columns 13 and 14, which is how shapes of even width stay
// symmetric.
void fillShape(QImage &img, const QRect &box, double cx, double cy,
               const std::function<bool(double, double)> &inside, Colour c) {
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (inside(x - cx, y - cy)) px(img, x, y, c);
}

void fillEllipse(QImage &img, double cx, double cy, double rx, double ry, Colour c) {
    // The box has a spare pixel around the ellipse, so rounding cuts nothing off; the test alone
    // decides the shape. Both radii must be non-zero, as they divide.
    const QRect box(int(std::floor(cx - rx)) - 1, int(std::floor(cy - ry)) - 1,
                    int(2 * rx) + 3, int(2 * ry) + 3);
    fillShape(img, box, cx, cy,
              [rx, ry](double dx, double dy) { return (dx * dx) / (rx * rx) + (dy * dy) / (ry * ry) <= 1.0; },
              c);
}

void outline(QImage &img, const QRect &box, Colour region, Colour edge) {
    const QRgb want = rgb(region);
    const QImage before = img.copy();
    // Points off the picture never count as region. Neighbours outside box do, because box limits
    // only which pixels get coloured.
    auto is = [&](int x, int y) { return before.rect().contains(x, y) && (before.pixel(x, y) | 0xff000000) == want; };
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (!is(x, y) && (is(x - 1, y) || is(x + 1, y) || is(x, y - 1) || is(x, y + 1)))
                px(img, x, y, edge);
}

namespace {
// Opaque like the palette entries but equal to none of them, so toIndexed throws if it ever ends
// up in a picture.
constexpr QRgb kEmpty = 0xff010203;
}

QImage layer(int w, int h) {
    QImage l(w, h, QImage::Format_RGB32);
    l.fill(kEmpty);
    return l;
}

bool isClear(const QImage &l, int x, int y) { return !l.rect().contains(x, y) || l.pixel(x, y) == kEmpty; }

void edgeLayer(QImage &l, const QRect &box) {
    // Testing the copy keeps the edge one pixel thick; otherwise each new black pixel would count
    // as drawn and the black would spread right and down.
    const QImage before = l.copy();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            if (!isClear(before, x, y)) continue;
            for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
                if (box.contains(x + dx, y + dy) && !isClear(before, x + dx, y + dy)) px(l, x, y, Black);
        }
}

void putLayer(QImage &img, const QImage &l, const QRect &box) {
    // Layer and picture share coordinates. The pixels are set directly, without px's clipping, so
    // the drawn ones must lie inside img.
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (!isClear(l, x, y)) img.setPixel(x, y, l.pixel(x, y));
}

void copyTurned(QImage &img, const QRect &src) {
    const int W = img.width(), H = img.height();
    // Reading from a copy keeps the result right when src crosses the centre and overlaps its own
    // target. src must lie within the picture.
    const QImage before = img.copy();
    for (int y = src.top(); y <= src.bottom(); ++y)
        for (int x = src.left(); x <= src.right(); ++x)
            img.setPixel(W - 1 - x, H - 1 - y, before.pixel(x, y));
}

QImage enlarge(const QImage &img, int factor) {
    // Fast transformation repeats pixels instead of blending them, so no new colours appear.
    return img.scaled(img.width() * factor, img.height() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace quillmoor::art
