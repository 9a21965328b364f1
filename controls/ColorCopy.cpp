// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColorCopy.h"

namespace quillmoor {

// Swaps one exact colour for another in place, through the colour table or pixel by pixel.
void ReplaceColor(QImage &image, QRgb from, QRgb to) {
    if (image.format() == QImage::Format_Indexed8) {
        for (int i = 0; i < image.colorCount(); ++i)
            if (image.color(i) == from) image.setColor(i, to);
        return;
    }
    // The loop below reads each scan line as 32-bit QRgb values, so any other format is converted
    // first.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == from) line[x] = to;
    }
}

}  // namespace quillmoor
