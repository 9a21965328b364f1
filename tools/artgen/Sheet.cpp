// SPDX-License-Identifier: GPL-3.0-or-later
// The contact sheet: every picture at 1x, then every picture at 3x, on a table-green ground.
#include "Art.h"
#include "Draw.h"
#include "Writers.h"

#include <QPainter>
#include <algorithm>

namespace quillmoor::art {

void addBmp(PictureList &out, const QString &folder, const QString &name, const QImage &rgbImage) {
    out.push_back({folder + "/" + name + ".bmp", bmp4(rgbImage), rgbImage});
}

namespace {

// Shows the see-through colour of glyphs and cursors as it looks on a light dialog.
QImage shown(const QImage &img) {
    QImage s = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if ((s.pixel(x, y) | 0xff000000) == rgb(Fuchsia)) s.setPixel(x, y, qRgb(0xef, 0xef, 0xef));
    return s;
}

// Lays the pictures out left to right in rows no wider than width; returns the height used.
int flow(QPainter *p, const PictureList &pics, int factor, int top, int width) {
    int x = 8, y = top, rowH = 0;
    for (const Picture &pic : pics) {
        const bool keyed = pic.path.startsWith("glyphs/") || pic.path.startsWith("cursors/");
        const QImage img = enlarge(keyed ? shown(pic.preview) : pic.preview, factor);
        if (x + img.width() > width - 8) { x = 8; y += rowH + 8; rowH = 0; }
        if (p) p->drawImage(x, y, img);
        x += img.width() + 8;
        rowH = std::max(rowH, img.height());
    }
    return y + rowH + 8 - top;
}

}  // namespace

QImage contactSheet(const PictureList &pictures) {

    const int width = 13 * (71 * 3 + 8) + 16;

    const int h1 = flow(nullptr, pictures, 1, 8, width);
    const int h3 = flow(nullptr, pictures, 3, 8 + h1, width);
    QImage sheet(width, 16 + h1 + h3, QImage::Format_RGB32);
    sheet.fill(qRgb(0, 0x80, 0));
    QPainter p(&sheet);
    flow(&p, pictures, 1, 8, width);
    flow(&p, pictures, 3, 8 + h1, width);
    return sheet;
}

}  // namespace quillmoor::art
