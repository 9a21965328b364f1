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
    // Centred on 13.5, dx and dy take only half values such as -0.5 and 0.5, so negating dx for
    // the right arrow gives an exact mirror image of the left one.
    fillShape(img, box, 13.5, 13.5,
              [right](double dx, double dy) {
                  const double x = right ? -dx : dx, ay = std::abs(dy);
                  // The head widens by one row on each side per column: at x = -9.5 the limit is
                  // 1, giving 2 rows, and at x = -1.5 it is 9, giving 18. The shaft behind it is 8
                  // rows high.
                  if (x >= -10 && x <= -1) return ay <= (x + 10.5);  // head
                  return x > -1 && x <= 10 && ay <= 4;                // shaft
              },
              Blue);
    // The edge falls outside the blue, on columns 3 to 24, so the arrow needs the free margin
    // around it.
    outline(img, box, Blue, Navy);
    return img;
}

// A green tick with a black edge. Small g is green here; a capital G would be grey.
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

// An open door with a green arrow leading out of it.
const Sprite kExit{{
    "................",
    ".kkkkkkkk.......",
    ".kGGGGGGk.......",
    ".kGmmmmGk.......",
    ".kGmoomGk..k....",
    ".kGmoomGk..kk...",
    ".kGmoomkkkkkgk..",
    ".kGmoykggggggggk",
    ".kGmoomkkkkkgk..",
    ".kGmoomGk..kk...",
    ".kGmoomGk..k....",
    ".kGmoomGk.......",
    ".kGmmmmGk.......",
    ".kGGGGGGk.......",
    "kkkkkkkkkk......",
    "................",
}};

// A red cross, symmetric about column 7 and row 8, which leaves one more empty column on the right
// than on the left.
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

// The middle of the ring is dots, so the background shows through it.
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

// A white question mark on a blue disc, with navy for the rim instead of the black used by the
// other buttons.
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

// Sprites must be 16 x 16 to fill the glyph. Their bottom-left character must stay '.', so that
// Fuchsia is left in the pixel that names the see-through colour.
QImage button(const Sprite &s) {
    QImage img = canvas(16, 16, Fuchsia);
    stamp(img, 0, 0, s);
    return img;
}

// A player: head and shoulders, holding a fan of three cards.
QImage playerIcon() {
    // Later shapes cover earlier ones, so the order runs from back to front: coat, collar, hair,
    // face, cards, hand.
    QImage l = layer(32, 32);
    const QRect all(0, 0, 32, 32);
    // The ellipse is centred on the last row, 31, so only its upper half shows, as shoulders 12
    // pixels to each side.
    fillShape(l, QRect(1, 20, 27, 12), 13, 31,
              [](double dx, double dy) { return dx * dx / 144.0 + dy * dy / 110.0 <= 1.0; }, Blue);
    fillShape(l, QRect(14, 20, 14, 12), 13, 31,  // the shaded side of the coat
              [](double dx, double dy) { return dx >= 5 && dx * dx / 144.0 + dy * dy / 110.0 <= 1.0; }, Navy);
    // The collar is a triangle pointing down: 7 pixels wide on row 20, then 5, 3 and 1.
    fillShape(l, QRect(9, 20, 9, 4), 13, 20, [](double dx, double dy) { return std::abs(dx) <= 3 - dy; }, White);
    fillEllipse(l, 13, 10, 6.5, 6.5, Maroon);  // hair
    // The face gets a layer of its own so that edgeLayer can draw a line around it. On the shared
    // layer the hair behind it would leave no empty pixels there to blacken.
    QImage face = layer(32, 32);
    fillEllipse(face, 13, 12, 5.0, 5.5, White);
    edgeLayer(face, all);
    putLayer(l, face, all);
    // These two strokes must follow putLayer: they cover the top of the face and its black edge,
    // bringing the hair down over the forehead.
    hline(l, 9, 17, 6, Maroon);
    fill(l, QRect(10, 7, 7, 1), Maroon);
    px(l, 11, 11, Black);
    px(l, 15, 11, Black);
    px(l, 13, 13, Grey);
    hline(l, 12, 14, 15, Red);
    // The corners of the mouth sit one row above its middle, which makes the smile.
    px(l, 11, 14, Red);
    px(l, 15, 14, Red);
    // the fan of cards and the hand holding it
    for (int i = 0; i < 3; ++i) {
        // Each card lies 4 pixels right of the last and 2 higher, covering its right half. The
        // mark at left + 2 stays within the 4 columns left showing. The third card ends at column
        // 31, the last one.
        const QRect c(16 + 4 * i, 12 - 2 * i, 8, 11);
        fill(l, c, White);
        frame(l, c, Black);
        px(l, c.left() + 2, c.top() + 2, i == 1 ? Black : Red);
    }
    // A small heart in the middle of the front card; '#' takes the Red passed as first ink.
    stamp(l, 25, 11, Sprite{{"##.##", "#####", ".###.", "..#.."}}, {Red});
    fill(l, QRect(19, 22, 5, 4), White);
    // Edging comes last so that the line follows the whole figure. Where the hand lies on the coat
    // or a card no line appears, since only empty pixels are blackened.
    edgeLayer(l, all);
    QImage img = canvas(32, 32, Fuchsia);
    putLayer(img, l, all);
    return img;
}

// A pair of loudspeakers: wooden cabinets with a tweeter and a woofer each.
QImage speakers() {
    QImage img = canvas(64, 64, Fuchsia);
    for (int i = 0; i < 2; ++i) {
        // The cabinets cover columns 4 to 29 and 34 to 59.
        const int x0 = 4 + 30 * i;
        const QRect cab(x0, 5, 26, 56);
        fill(img, cab, Maroon);
        frame(img, cab, Black);
        for (int y = 8; y <= 58; y += 5) hline(img, x0 + 2, x0 + 4 + (y * 7) % 9, y, Olive);  // grain
        // The baffle starts 3 pixels in, leaving the black frame and 2 pixels of wood around it.
        const QRect baffle = cab.adjusted(3, 3, -3, -3);
        fill(img, baffle, Black);
        hline(img, baffle.left(), baffle.right(), baffle.bottom() + 1, Olive);
        // Halfway between the cabinet's first column, x0, and its last, x0 + 25, so the round
        // parts sit evenly.
        const double cx = x0 + 12.5;
        // Discs go from large to small, each leaving a ring of the one before; the single
        // highlight pixels must come after them.
        fillEllipse(img, cx, 17.5, 5, 5, Silver);
        fillEllipse(img, cx, 17.5, 3, 3, Grey);
        fillEllipse(img, cx, 17.5, 1.5, 1.5, Black);
        px(img, int(cx) - 1, 16, White);
        fillEllipse(img, cx, 41.5, 9.5, 9.5, Silver);
        fillEllipse(img, cx, 41.5, 8, 8, Black);
        fillEllipse(img, cx, 41.5, 7, 7, Grey);
        fillEllipse(img, cx, 41.5, 3, 3, Black);
        px(img, int(cx) - 3, 37, White);
        px(img, int(cx) - 4, 38, White);
        px(img, int(cx) - 1, 40, Silver);
    }
    return img;
}

QImage trash() {
    QImage img = canvas(49, 64, Fuchsia);
    const QRect box(0, 0, 49, 64);
    // With cy at 0 the second argument is the row itself. The can narrows from 19 pixels either
    // side of column 24 on row 14 to 13 on row 61.
    fillShape(img, box, 24, 0,
              [](double dx, double y) { return y >= 14 && y <= 61 && std::abs(dx) <= 19 - (y - 14) / 8.0; },
              Silver);
    for (int x = -12; x <= 12; x += 6)
        for (int y = 18; y <= 56; ++y) px(img, 24 + x, y, Grey);
    outline(img, box, Silver, Black);
    fill(img, QRect(3, 9, 43, 4), Grey);
    frame(img, QRect(2, 8, 45, 6), Black);
    fill(img, QRect(19, 4, 11, 4), Fuchsia);
    // The handle's bottom line falls on row 8, the lid's top line, so the two join.
    frame(img, QRect(18, 3, 13, 6), Black);
    return img;
}

}  // namespace

// addBmp encodes each picture at once, so a colour outside the palette throws here. The folder
// name also matters: contactSheet looks for "glyphs/" to show Fuchsia as light grey.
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
