// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon: a face-down card behind the ace of hearts, drawn afresh for each
// desktop size so that the small sizes stay crisp.
#include "Art.h"
#include "CardFont.h"
#include "Draw.h"
#include "Writers.h"

#include <algorithm>

namespace quillmoor::art {
namespace {

// A card with its corners cut, outline t pixels thick.
void iconCard(QImage &img, const QRect &r, int t, Colour inside) {
    const int cut = std::max(1, r.width() / 12);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            // Distances to the nearest side, both 0 on the border. Their sum grows diagonally away
            // from a corner, so skipping sums below cut leaves whatever lies beneath showing
            // there, such as the back card under the face.
            const int dx = std::min(x - r.left(), r.right() - x), dy = std::min(y - r.top(), r.bottom() - y);
            if (dx + dy < cut) continue;
            const bool edge = dx < t || dy < t || dx + dy < cut + t;
            px(img, x, y, edge ? Black : inside);
        }
}

void lattice(QImage &img, const QRect &r, int step, int t) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            // Only the card's navy field is recoloured. The alpha bits are set first so that the
            // comparison rests on the colour alone.
            if ((img.pixel(x, y) | 0xff000000) != rgb(Navy)) continue;
            const int a = (x - r.left() + y - r.top()) % step, b = (x - r.left() + r.bottom() - y) % step;
            if (a < t || b < t) px(img, x, y, Blue);
        }
}

QImage appIcon(int n) {
    QImage img = canvas(n, n, Fuchsia);
    // At 16, t is 1, the margin n / 32 is 0 and the cards are 9 by 13, at (0, 0) and (7, 3). At
    // 256, t is 8 and the cards are 144 by 208.
    const int t = std::max(1, n / 32), w = n * 9 / 16, h = n * 13 / 16;
    const QRect back(n / 32, n / 32, w, h), face(n - w - n / 32, n - h - n / 32, w, h);
    iconCard(img, back, t, Navy);
    lattice(img, back.adjusted(2 * t, 2 * t, -2 * t, -2 * t), std::max(3, n / 8), t);
    iconCard(img, face, t, White);
    const bool lettered = n >= 48;
    bigPip(img, Suit::Heart, face.left() + (w - 1) / 2.0, face.top() + (h - 1) / 2.0 + (lettered ? n / 16.0 : 0.0),
           w * (lettered ? 0.55 : 0.7), Red);
    if (lettered) {  // the ace's corner letter, scaled up from the card's own
        // Below 48 this quotient would be 0. Sizes 48 and 64 give 1, 128 gives 2 and 256 gives 5.
        const int f = n / 48;
        const QImage a = [&] {
            QImage g = canvas(6, 9, Fuchsia);
            stamp(g, 0, 0, rankGlyph(1), {Red});
            return enlarge(g, f);
        }();
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if ((a.pixel(x, y) | 0xff000000) == rgb(Red)) px(img, face.left() + 3 * t + x, face.top() + 3 * t + y, Red);
    }
    // Fuchsia has marked the background so far. It needs a format with alpha before it can turn
    // transparent, and nothing in the icon itself may be drawn in it.
    QImage out = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if ((out.pixel(x, y) | 0xff000000) == rgb(Fuchsia)) out.setPixel(x, y, qRgba(0, 0, 0, 0));
    return out;
}

}  // namespace

void addAppIcons(PictureList &out) {
    for (int n : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QImage img = appIcon(n);
        out.push_back({QString("icons/hicolor/%1x%1/apps/quillmoor.png").arg(n), png(img), img});
    }
}

}  // namespace quillmoor::art
