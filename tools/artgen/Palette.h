// SPDX-License-Identifier: GPL-3.0-or-later
// The sixteen colours every picture is drawn in, in the order the bitmaps store them.
#pragma once

#include <QImage>
#include <QRgb>
#include <array>

namespace quillmoor::art {

enum Colour : int {
    Black, Maroon, Green, Olive, Navy, Purple, Teal, Silver,
    Grey, Red, Lime, Yellow, Blue, Fuchsia, Aqua, White
};

inline constexpr std::array<QRgb, 16> kPalette = {
    0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080, 0xff008080, 0xffc0c0c0,
    0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff};

inline QRgb rgb(Colour c) { return kPalette[static_cast<std::size_t>(c)]; }

// A blank RGB32 canvas filled with one palette colour; every drawing happens on such a canvas.
QImage canvas(int w, int h, Colour fill);

// The palette index of every pixel; throws std::runtime_error on a colour outside the palette,
// so a stray blended pixel can never reach a committed file.
QImage toIndexed(const QImage &rgbImage);

}  // namespace quillmoor::art
