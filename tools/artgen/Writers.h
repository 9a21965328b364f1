// SPDX-License-Identifier: GPL-3.0-or-later
// File forms the generator writes: 16-colour BMP and monochrome CUR, byte for byte fixed.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>

namespace quillmoor::art {

// Uncompressed 4-bit BMP of an RGB32 picture drawn in palette colours.
QByteArray bmp4(const QImage &rgbImage);

// 32 x 32 monochrome cursor file. In the picture black and white are drawn, Fuchsia is
// transparent; the hot spot is stored in the file's directory entry.
QByteArray cur1(const QImage &rgbImage, QPoint hotSpot);

// PNG bytes (for the application icon and the contact sheet).
QByteArray png(const QImage &image);

}  // namespace quillmoor::art
