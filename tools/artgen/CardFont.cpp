// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardFont.h"

#include <cmath>
#include <stdexcept>

namespace quillmoor::art {
namespace {

// Indexed by rank - 1, nine rows each. The ten is 9 wide and the others 6, so callers take the
// width from the sprite. letterGlyph borrows entries 10 and 12, so it depends on the order as
// well.
const Sprite kRanks[13] = {
    {{"..##..", ".####.", "##..##", "##..##", "##..##", "######", "##..##", "##..##", "##..##"}},
    {{".####.", "##..##", "....##", "...##.", "..##..", ".##...", "##....", "##....", "######"}},
    {{".####.", "##..##", "....##", "..###.", "....##", "....##", "....##", "##..##", ".####."}},
    {{"...##.", "..###.", ".####.", "##.##.", "##.##.", "######", "...##.", "...##.", "...##."}},
    {{"######", "##....", "##....", "#####.", "....##", "....##", "....##", "##..##", ".####."}},
    {{".####.", "##..##", "##....", "#####.", "##..##", "##..##", "##..##", "##..##", ".####."}},
    {{"######", "....##", "....##", "...##.", "...##.", "..##..", "..##..", "..##..", "..##.."}},
    {{".####.", "##..##", "##..##", ".####.", "##..##", "##..##", "##..##", "##..##", ".####."}},
    {{".####.", "##..##", "##..##", "##..##", ".#####", "....##", "....##", "##..##", ".####."}},
    {{".##..###.", "###.##.##", ".##.##.##", ".##.##.##", ".##.##.##", ".##.##.##", ".##.##.##",
      ".##.##.##", ".##..###."}},
    {{"..####", "....##", "....##", "....##", "....##", "....##", "##..##", "##..##", ".####."}},
    {{".####.", "##..##", "##..##", "##..##", "##..##", "##..##", "##.###", ".####.", "....##"}},
    {{"##..##", "##..##", "##.##.", "####..", "###...", "####..", "##.##.", "##..##", "##..##"}},
};

const Sprite kLetterO{{".####.", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", ".####."}};
const Sprite kLetterE{{"######", "##....", "##....", "#####.", "##....", "##....", "##....", "##....", "######"}};
const Sprite kLetterR{{"#####.", "##..##", "##..##", "##..##", "#####.", "####..", "##.##.", "##..##", "##..##"}};

// Indexed by int(Suit), so the order must follow the enum. The heart's blank last row keeps it 7
// high like the others.
const Sprite kSmall[4] = {
    // club
    {{"..###..", "..###..", "##.#.##", "#######", "##.#.##", "...#...", "..###.."}},
    // diamond
    {{"...#...", "..###..", ".#####.", "#######", ".#####.", "..###..", "...#..."}},
    // heart
    {{".##.##.", "#######", "#######", ".#####.", "..###..", "...#...", "......."}},
    // spade
    {{"...#...", "..###..", ".#####.", "#######", "#######", "...#...", "..###.."}},
};

// Also in Suit order. The heights differ (12, 13, 10 and 11 rows), which is why placePip works
// from the sprite's own size; the odd width gives each sign a middle column.
const Sprite kPips[4] = {
    // club
    {{"....###....", "...#####...", "...#####...", "...#####...", ".##.###.##.", "###########",
      "###########", "###########", ".##..#..##.", ".....#.....", "....###....", "...#####..."}},
    // diamond
    {{".....#.....", "....###....", "....###....", "...#####...", "..#######..", ".#########.",
      "###########", ".#########.", "..#######..", "...#####...", "....###....", "....###....",
      ".....#....."}},
    // heart
    {{".###...###.", "#####.#####", "###########", "###########", "###########", ".#########.",
      "..#######..", "...#####...", "....###....", ".....#....."}},
    // spade
    {{".....#.....", "....###....", "...#####...", "..#######..", ".#########.", "###########",
      "###########", "###########", ".###.#.###.", "....###....", "...#####..."}},
};

}  // namespace

const Sprite &rankGlyph(int rank) {
    if (rank < 1 || rank > 13) throw std::out_of_range("rank");
    return kRanks[rank - 1];
}

const Sprite &letterGlyph(char letter) {
    switch (letter) {
    case 'J': return kRanks[10];
    case 'K': return kRanks[12];
    case 'O': return kLetterO;
    case 'E': return kLetterE;
    case 'R': return kLetterR;
    default: throw std::out_of_range("letter");
    }
}

const Sprite &smallPip(Suit s) { return kSmall[int(s)]; }
const Sprite &pip(Suit s) { return kPips[int(s)]; }

Colour suitColour(Suit s) { return s == Suit::Heart || s == Suit::Diamond ? Red : Black; }

// Indexed by the enum's value. addCards builds the resource names from these words, for example
// HEART12, so changing one renames thirteen pictures.
const char *suitName(Suit s) {
    static const char *names[] = {"CLUB", "DIAMOND", "HEART", "SPADE"};
    return names[int(s)];
}

namespace {

bool inCircle(double u, double v, double cu, double cv, double r) {
    return (u - cu) * (u - cu) + (v - cv) * (v - cv) <= r * r;
}

// Unit shapes: u across (|u| <= 0.5 roughly), v down from -0.5 to 0.5.
bool heartAt(double u, double v) {
    // Taking the absolute value makes the halves mirror images and lets one circle test serve both
    // lobes. A lobe reaches out to 0.25 + 0.27 = 0.52, which is also the half-width at which the
    // straight sides start at v = -0.22; they close to 0 at v = 0.5.
    const double au = std::abs(u);
    if (inCircle(au, v, 0.25, -0.22, 0.27)) return true;
    // the point: straight sides from the lobes down to the tip
    return v >= -0.22 && v <= 0.5 && au <= 0.52 * (0.5 - v) / 0.72 + 0.0;
}

bool spadeAt(double u, double v) {
    const double au = std::abs(u);
    // the blade: an upturned heart
    if (inCircle(au, v, 0.25, 0.05, 0.26)) return true;
    // The half-width grows from 0 at v = -0.5 to 0.51 at v = 0.05, where it meets the outer edge
    // of the lobes (0.25 + 0.26).
    if (v <= 0.05 && v >= -0.5 && au <= 0.51 * (v + 0.5) / 0.55) return true;
    // the stem, widening into its foot
    if (v < 0.0 || v > 0.5) return false;
    // The half-width stays at 0.045 down to v = 0.15, then grows with the square of the depth to
    // 0.265 at v = 0.5.
    return au <= 0.045 + (v > 0.15 ? 0.22 * std::pow((v - 0.15) / 0.35, 2.0) : 0.0);
}

bool diamondAt(double u, double v) { return std::abs(u) / 0.38 + std::abs(v) / 0.5 <= 1.0; }

bool clubAt(double u, double v) {
    const double au = std::abs(u);
    if (inCircle(au, v, 0.0, -0.26, 0.2) || inCircle(au, v, 0.24, 0.05, 0.2)) return true;
    // The three circles leave a gap around the axis: the point (0, 0) is 0.26 from the top centre
    // and about 0.245 from the side ones, beyond their radius of 0.2. This block fills it.
    if (v > -0.1 && v < 0.1 && au < 0.12) return true;
    // The stem starts at v = 0.12 with a half-width of 0.04 and spreads to 0.24 at v = 0.5.
    return v >= 0.05 && v <= 0.5 && au <= 0.04 + 0.2 * std::pow((v - 0.12) / 0.38, 2.0) && v >= 0.12;
}

}  // namespace

void bigPip(QImage &img, Suit s, double cx, double cy, double size, Colour c) {
    // The box reaches a full size each way, about twice what the unit shapes need, which leaves
    // room for cutting cx and cy down to whole pixels. The shape itself is still measured from the
    // exact centre.
    const int r = int(size);
    const QRect box(int(cx) - r, int(cy) - r, 2 * r + 1, 2 * r + 1);
    fillShape(img, box, cx, cy,
              [s, size](double dx, double dy) {
                  const double u = dx / size, v = dy / size;
                  switch (s) {
                  case Suit::Club: return clubAt(u, v);
                  case Suit::Diamond: return diamondAt(u, v);
                  case Suit::Heart: return heartAt(u, v);
                  case Suit::Spade: return spadeAt(u, v);
                  }
                  return false;
              },
              c);
}

}  // namespace quillmoor::art
