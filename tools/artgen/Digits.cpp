// SPDX-License-Identifier: GPL-3.0-or-later
// Seven-segment digits, 15 x 25: white segments on black (W) or on silver (G).
#include "Art.h"
#include "Draw.h"

#include <cstdlib>

namespace quillmoor::art {
namespace {

// Segment joints: the two stroke columns and the three stroke rows inside the 2-pixel margin.
constexpr int kL = 3, kR = 11, kT = 3, kM = 12, kB = 21;
constexpr int kGap = 0;  // segments meet corner to corner at a joint

void horizontal(QImage &img, int y0) {
    for (int dy = -1; dy <= 1; ++dy)
        hline(img, kL + 1 + std::abs(dy) + kGap, kR - 1 - std::abs(dy) - kGap, y0 + dy, White);
}

void vertical(QImage &img, int x0, int yTop, int yBottom) {
    for (int dx = -1; dx <= 1; ++dx)
        vline(img, x0 + dx, yTop + 1 + std::abs(dx) + kGap, yBottom - 1 - std::abs(dx) - kGap, White);
}

// Segments a..g as bits 0..6.
constexpr int kSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};

QImage digit(int d, Colour background) {
    QImage img = canvas(15, 25, background);
    const int m = kSegments[d];
    if (m & 0x01) horizontal(img, kT);
    if (m & 0x02) vertical(img, kR, kT, kM);
    if (m & 0x04) vertical(img, kR, kM, kB);
    if (m & 0x08) horizontal(img, kB);
    if (m & 0x10) vertical(img, kL, kM, kB);
    if (m & 0x20) vertical(img, kL, kT, kM);
    if (m & 0x40) horizontal(img, kM);
    return img;
}

}  // namespace

void addDigits(PictureList &out) {
    for (int d = 0; d <= 9; ++d) addBmp(out, "digits", QString("DIGITALW%1").arg(d), digit(d, Black));
    for (int d = 0; d <= 9; ++d) addBmp(out, "digits", QString("DIGITALG%1").arg(d), digit(d, Silver));
}

}  // namespace quillmoor::art
