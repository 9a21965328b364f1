// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the buttons and dialogs. Each is drawn on Fuchsia, the see-through colour:
// the program treats the colour of a glyph's bottom-left pixel as transparent.
#include "Art.h"
#include "Draw.h"

#include <cmath>
#include <cstdlib>

namespace quillmoor::art {
namespace {

// A bold arrow pointing left, symmetric about the middle row pair of the 28 x 28 glyph.
QImage shiftArrow(bool right) {
    QImage img = canvas(28, 28, Fuchsia);
    const QRect box(0, 0, 28, 28);
    fillShape(img, box, 13.5, 13.5,
              [right](double dx, double dy) {
                  const double x = right ? -dx : dx, ay = std::abs(dy);
                  if (x >= -10 && x <= -1) return ay <= (x + 10.5);  // head
                  return x > -1 && x <= 10 && ay <= 4;                // shaft
              },
              Blue);
    outline(img, box, Blue, Navy);
    return img;
}

const Sprite kOk{{
    "................",
    "................",
    "............kk..",
    "...........kggk.",
    "..........kgggk.",
    ".........kgggk..",
    "..kk....kgggk...",
    ".kggk..kgggk....",
    ".kgggkkgggk.....",
    "..kgggggggk.....",
    "...kgggggk......",
    "....kgggk.......",
    ".....kgk........",
    "......k.........",
    "................",
    "................",
}};

const Sprite kExit{{
    "................",
    "..kkkkkkkkk.....",
    "..kGGGGGGGk.....",
    "..kGmmmmmGk.....",
    "..kGmooomGk.....",
    "..kGmooomGk.....",
    "..kGmoooygk..k..",
    "..kGmoooggggkgk.",
    "..kGmooogggggggk",
    "..kGmoooggggkgk.",
    "..kGmoooygk..k..",
    "..kGmooomGk.....",
    "..kGmooomGk.....",
    "..kGmmmmmGk.....",
    "kkkkkkkkkkkkk...",
    "................",
}};

const Sprite kDelete{{
    "................",
    "................",
    "..kk.......kk...",
    ".krrk.....krrk..",
    ".krrrk...krrrk..",
    "..krrrk.krrrk...",
    "...krrrkrrrk....",
    "....krrrrrk.....",
    ".....krrrk......",
    "....krrrrrk.....",
    "...krrrkrrrk....",
    "..krrrk.krrrk...",
    ".krrrk...krrrk..",
    ".krrk.....krrk..",
    "..kk.......kk...",
    "................",
}};

const Sprite kZero{{
    "................",
    ".....kkkkkk.....",
    "....kbbbbbbk....",
    "...kbbkkkkbbk...",
    "...kbk....kbk...",
    "...kbk....kbk...",
    "...kbk....kbk...",
    "...kbk....kbk...",
    "...kbk....kbk...",
    "...kbk....kbk...",
    "...kbk....kbk...",
    "...kbk....kbk...",
    "...kbbkkkkbbk...",
    "....kbbbbbbk....",
    ".....kkkkkk.....",
    "................",
}};

const Sprite kHelp{{
    ".....nnnnnn.....",
    "...nnbbbbbbnn...",
    "..nbbbwwwwbbbn..",
    ".nbbbwwbbwwbbbn.",
    ".nbbbwwbbwwbbbn.",
    "nbbbbbbbbwwbbbbn",
    "nbbbbbbbwwbbbbbn",
    "nbbbbbbwwbbbbbbn",
    "nbbbbbbwwbbbbbbn",
    "nbbbbbbbbbbbbbbn",
    "nbbbbbbwwbbbbbbn",
    ".nbbbbbwwbbbbbn.",
    ".nbbbbbbbbbbbbn.",
    "..nbbbbbbbbbbn..",
    "...nnbbbbbbnn...",
    ".....nnnnnn.....",
}};

QImage button(const Sprite &s) {
    QImage img = canvas(16, 16, Fuchsia);
    stamp(img, 0, 0, s);
    return img;
}

QImage playerIcon() {
    QImage img = canvas(32, 32, Fuchsia);
    fillEllipse(img, 13.5, 24.5, 10.5, 8.0, Navy);           // shoulders
    fill(img, QRect(3, 27, 22, 5), Navy);
    fillEllipse(img, 13.5, 11.5, 6.0, 7.0, White);          // face
    outline(img, img.rect(), White, Black);
    fill(img, QRect(8, 4, 12, 3), Olive);                    // hair
    px(img, 11, 11, Black);
    px(img, 16, 11, Black);
    hline(img, 12, 15, 15, Maroon);
    // a fan of three cards in the hand
    for (int i = 0; i < 3; ++i) {
        const QRect c(17 + 4 * i, 16 - 2 * i, 8, 11);
        fill(img, c, White);
        frame(img, c, Black);
    }
    fill(img, QRect(27, 13, 2, 2), Red);
    return img;
}

QImage speakers() {
    QImage img = canvas(64, 64, Fuchsia);
    for (int i = 0; i < 2; ++i) {
        const int x0 = 4 + 30 * i;
        const QRect cab(x0, 6, 26, 54);
        fill(img, cab, Grey);
        frame(img, cab, Black);
        hline(img, x0 + 1, x0 + 24, 7, Silver);
        vline(img, x0 + 1, 7, 58, Silver);
        const double cx = x0 + 12.5;
        fillEllipse(img, cx, 18.5, 5, 5, Black);
        fillEllipse(img, cx, 18.5, 3, 3, Silver);
        fillEllipse(img, cx, 41.5, 10, 10, Black);
        fillEllipse(img, cx, 41.5, 8, 8, Grey);
        fillEllipse(img, cx, 41.5, 4, 4, Black);
        fillEllipse(img, cx, 41.5, 2, 2, Silver);
    }
    return img;
}

QImage trash() {
    QImage img = canvas(49, 64, Fuchsia);
    const QRect box(0, 0, 49, 64);
    fillShape(img, box, 24, 0,
              [](double dx, double y) { return y >= 14 && y <= 61 && std::abs(dx) <= 19 - (y - 14) / 8.0; },
              Silver);
    for (int x = -12; x <= 12; x += 6)
        for (int y = 18; y <= 56; ++y) px(img, 24 + x, y, Grey);
    outline(img, box, Silver, Black);
    fill(img, QRect(3, 9, 43, 4), Grey);
    frame(img, QRect(2, 8, 45, 6), Black);
    fill(img, QRect(19, 4, 11, 4), Fuchsia);
    frame(img, QRect(18, 3, 13, 6), Black);
    return img;
}

}  // namespace

void addGlyphs(PictureList &out) {
    addBmp(out, "glyphs", "SHIFTLEFT", shiftArrow(false));
    addBmp(out, "glyphs", "SHIFTRIGHT", shiftArrow(true));
    addBmp(out, "glyphs", "BTN_OK", button(kOk));
    addBmp(out, "glyphs", "BTN_EXIT", button(kExit));
    addBmp(out, "glyphs", "BTN_DELETE", button(kDelete));
    addBmp(out, "glyphs", "BTN_ZERO", button(kZero));
    addBmp(out, "glyphs", "BTN_HELP", button(kHelp));
    addBmp(out, "glyphs", "PLAYERICON", playerIcon());
    addBmp(out, "glyphs", "SPEAKERS", speakers());
    addBmp(out, "glyphs", "TRASH", trash());
}

}  // namespace quillmoor::art
