// SPDX-License-Identifier: GPL-3.0-or-later
#include "Writers.h"

#include "Palette.h"

#include <QBuffer>
#include <stdexcept>

namespace quillmoor::art {
namespace {

// Low byte first, as both file formats need: 0x1234 is written as 34 12. Higher bits are dropped.
void put16(QByteArray &b, int v) {
    b.append(char(v & 0xff));
    b.append(char((v >> 8) & 0xff));
}

void put32(QByteArray &b, qint64 v) {
    put16(b, int(v & 0xffff));
    put16(b, int((v >> 16) & 0xffff));
}

// BITMAPINFOHEADER; height is given as stored (a cursor stores twice its height).
void infoHeader(QByteArray &b, int w, int storedH, int bpp, int imageBytes, int colours) {
    // The header's own size: the eleven fields written here add up to 40 bytes.
    put32(b, 40);
    put32(b, w);
    put32(b, storedH);
    put16(b, 1);
    put16(b, bpp);
    put32(b, 0);  // BI_RGB
    put32(b, imageBytes);
    put32(b, 0);
    put32(b, 0);
    put32(b, colours);
    put32(b, 0);
}

// Colours are stored blue first, with a zero fourth byte.
void paletteEntry(QByteArray &b, QRgb c) {
    b.append(char(qBlue(c)));
    b.append(char(qGreen(c)));
    b.append(char(qRed(c)));
    b.append(char(0));
}

// Rows are padded to whole 4-byte units: 15 pixels at 4 bits are 60 bits, which take 8 bytes.
int rowBytes(int w, int bpp) { return ((w * bpp + 31) / 32) * 4; }

}  // namespace

QByteArray bmp4(const QImage &rgbImage) {
    const QImage idx = toIndexed(rgbImage);
    const int w = idx.width(), h = idx.height(), stride = rowBytes(w, 4);
    // File header, info header and sixteen palette entries: the pixels begin at byte 118.
    const int offset = 14 + 40 + 16 * 4;
    QByteArray b;
    b.append("BM");
    put32(b, offset + stride * h);
    put32(b, 0);
    put32(b, offset);
    infoHeader(b, w, h, 4, stride * h, 16);
    for (QRgb c : kPalette) paletteEntry(b, c);
    // A positive height means the bottom row is stored first.
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < w; ++x) {
            const int v = idx.pixelIndex(x, y);
            // Two pixels share a byte, the left one in the high half: 13 then 15 gives 0xdf. The
            // row starts as zeros, so OR is enough and the padding stays zero.
            row[x / 2] = char(row[x / 2] | (x % 2 ? v : v << 4));
        }
        b.append(row);
    }
    return b;
}

QByteArray cur1(const QImage &rgbImage, QPoint hotSpot) {
    const QImage img = rgbImage.convertToFormat(QImage::Format_RGB32);
    // The sizes written below are fixed at 32, so no other size can be accepted.
    if (img.width() != 32 || img.height() != 32) throw std::runtime_error("cursor must be 32x32");
    const int stride = rowBytes(32, 1), maskBytes = stride * 32;
    QByteArray b;
    put16(b, 0);
    put16(b, 2);  // type: cursor
    put16(b, 1);
    b.append(char(32));
    b.append(char(32));
    b.append(char(2));
    b.append(char(0));
    put16(b, hotSpot.x());
    put16(b, hotSpot.y());
    // Header, two colours and two masks of 128 bytes: 304 in all.
    put32(b, 40 + 8 + 2 * maskBytes);
    // The image follows the 6-byte file header and this one 16-byte entry.
    put32(b, 22);
    infoHeader(b, 32, 64, 1, 2 * maskBytes, 2);
    paletteEntry(b, rgb(Black));
    paletteEntry(b, rgb(White));
    QByteArray xorBits, andBits;
    for (int y = 31; y >= 0; --y) {
        QByteArray xr(stride, '\0'), ar(stride, '\0');
        for (int x = 0; x < 32; ++x) {
            const QRgb p = img.pixel(x, y) | 0xff000000;
            // The leftmost pixel is the top bit: x = 10 sets 0x20 in byte 1.
            const char bit = char(0x80 >> (x % 8));
            // White sets only the XOR bit, Fuchsia only the AND bit, which keeps the screen as it
            // is, and black sets neither.
            if (p == rgb(White)) xr[x / 8] = char(xr[x / 8] | bit);
            else if (p == rgb(Fuchsia)) ar[x / 8] = char(ar[x / 8] | bit);
            else if (p != rgb(Black)) throw std::runtime_error("cursor colour not black/white/clear");
        }
        xorBits.append(xr);
        andBits.append(ar);
    }
    // The colour mask must come before the AND mask.
    b.append(xorBits);
    b.append(andBits);
    return b;
}

QByteArray png(const QImage &image) {
    QByteArray b;
    // The buffer writes straight into b, which is why b can be returned.
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    if (!image.save(&buf, "PNG")) throw std::runtime_error("PNG encoding failed");
    return b;
}

}  // namespace quillmoor::art
