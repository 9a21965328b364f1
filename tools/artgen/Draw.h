// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel drawing helpers: sprites written as text, exact fills, mirrored shapes.
#pragma once

#include "Palette.h"

#include <QImage>
#include <QRect>
#include <functional>
#include <string_view>
#include <vector>

namespace quillmoor::art {

// A small picture written row by row. Letters name palette colours:
//   k black  m maroon  g green  o olive  n navy  p purple  t teal  s silver
//   G grey   r red     l lime   y yellow b blue  f fuchsia a aqua  w white
// '#' is the ink colour and '+' the second ink colour given when stamping; '.' is left alone.
struct Sprite {
    std::vector<std::string_view> rows;
    int width() const { return rows.empty() ? 0 : int(rows.front().size()); }
    int height() const { return int(rows.size()); }
};

struct Ink {
    Colour first = Black;
    Colour second = White;
};

void stamp(QImage &img, int x, int y, const Sprite &s, Ink ink = {}, bool turned = false);
// Stamps the sprite mirrored left to right (for a figure's other hand, say).
void stampMirrored(QImage &img, int x, int y, const Sprite &s, Ink ink = {});

void px(QImage &img, int x, int y, Colour c);
void fill(QImage &img, const QRect &r, Colour c);
void frame(QImage &img, const QRect &r, Colour c);
void hline(QImage &img, int x0, int x1, int y, Colour c);
void vline(QImage &img, int x, int y0, int y1, Colour c);
// Bresenham line, both end points drawn.
void line(QImage &img, int x0, int y0, int x1, int y1, Colour c);

// Fills every pixel of box whose centre, measured from (cx, cy), satisfies inside(dx, dy).
// Shapes whose test is even in dx come out exactly mirror-symmetric about cx.
void fillShape(QImage &img, const QRect &box, double cx, double cy,
               const std::function<bool(double, double)> &inside, Colour c);
void fillEllipse(QImage &img, double cx, double cy, double rx, double ry, Colour c);

// Outlines a region of one colour: every pixel not of that colour that touches it
// (4-neighbourhood) within box becomes edge.
void outline(QImage &img, const QRect &box, Colour region, Colour edge);

// Layers: a figure is drawn on a layer whose empty pixels hold a colour outside the
// palette (so every one of the sixteen colours can be used), edged, then laid on a picture.
QImage layer(int w, int h);
bool isClear(const QImage &layer, int x, int y);
// Blackens every empty pixel of box that touches a drawn one: the figure's silhouette edge.
void edgeLayer(QImage &layer, const QRect &box);
// Copies the drawn pixels of box onto the picture.
void putLayer(QImage &img, const QImage &layer, const QRect &box);

// Copies the rectangle src of img onto itself turned by 180 degrees about the picture's
// centre (the lower half of a double-headed design).
void copyTurned(QImage &img, const QRect &src);

// Pixel-exact scale-up for previews.
QImage enlarge(const QImage &img, int factor);

}  // namespace quillmoor::art
