// SPDX-License-Identifier: GPL-3.0-or-later
#include "Palette.h"

#include <stdexcept>
#include <string>

namespace quillmoor::art {

QImage canvas(int w, int h, Colour fill) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(rgb(fill));
    return img;
}

QImage toIndexed(const QImage &rgbImage) {
    const QImage src = rgbImage.convertToFormat(QImage::Format_RGB32);
    QImage out(src.size(), QImage::Format_Indexed8);
    // The table has to be set before the pixels, as QImage refuses an index its table does not
    // hold.
    out.setColorTable(QList<QRgb>(kPalette.begin(), kPalette.end()));
    for (int y = 0; y < src.height(); ++y) {
        for (int x = 0; x < src.width(); ++x) {
            // The palette entries are opaque, so the alpha bits are forced on before comparing.
            const QRgb p = src.pixel(x, y) | 0xff000000;
            // Only an exact match counts; no nearest colour is sought.
            int index = -1;
            for (std::size_t i = 0; i < kPalette.size(); ++i)
                if (kPalette[i] == p) index = static_cast<int>(i);
            if (index < 0)
                throw std::runtime_error("colour outside the palette at " + std::to_string(x) + "," +
                                         std::to_string(y));
            // On an indexed image setPixel takes the table index, not a colour.
            out.setPixel(x, y, static_cast<uint>(index));
        }
    }
    return out;
}

}  // namespace quillmoor::art
