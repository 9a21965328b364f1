// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"

#include <QBitmap>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

namespace quillmoor {
namespace {

// A .cur file keeps the hot spot in its first directory entry, as two little-endian
// 16-bit words at offsets 10 and 12.
QPoint hotSpotOf(const QByteArray &file) {
    if (file.size() < 14) return {};
    auto word = [&file](int at) { return int(quint8(file[at])) | int(quint8(file[at + 1])) << 8; };
    return {word(10), word(12)};
}

}  // namespace

// Told the format and kept from guessing, the reader uses the built-in BMP and PNG
// readers; left to guess, it would first load every image-format plugin there is.
QImage ReadPicture(QIODevice *device, const char *format) {
    QImageReader reader(device, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage ReadPicture(const QString &path, const char *format) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return ReadPicture(&file, format);
}

QCursor LoadCursor(const QString &name) {
    QFile f(":/" + name);
    if (!f.open(QIODevice::ReadOnly)) return QCursor(Qt::ArrowCursor);
    const QByteArray file = f.readAll();
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    const QImage img = ReadPicture(&buffer, "CUR").convertToFormat(QImage::Format_ARGB32);
    if (img.isNull()) return QCursor(Qt::ArrowCursor);
    // Bitmap bit 1 is black, mask bit 1 is opaque.
    QImage bits(img.size(), QImage::Format_MonoLSB), mask(img.size(), QImage::Format_MonoLSB);
    for (QImage *m : {&bits, &mask}) {
        m->setColor(0, qRgb(255, 255, 255));
        m->setColor(1, qRgb(0, 0, 0));
        m->fill(0);
    }
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (qAlpha(p) < 128) continue;
            mask.setPixel(x, y, 1);
            if (qGray(p) < 128) bits.setPixel(x, y, 1);
        }
    const QPoint hot = hotSpotOf(file);
    return QCursor(QBitmap::fromImage(bits), QBitmap::fromImage(mask), hot.x(), hot.y());
}

QPixmap LoadGlyph(const QString &name) {
    QImage img = ReadPicture(":/" + name, "BMP");
    if (img.isNull()) return {};
    // Every glyph is drawn on fuchsia, which none of them uses for itself. (Not the
    // bottom-left pixel: the player icon's figure reaches that corner.)
    const QRgb key = qRgb(255, 0, 255);
    img = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == key) img.setPixel(x, y, qRgba(0, 0, 0, 0));
    return QPixmap::fromImage(img);
}

// Read as PNG by name: QIcon::addFile on these suffix-less names would first ask the MIME
// database and then load every image-format plugin to find out what they are.
QIcon LoadAppIcon() {
    QIcon icon;
    // Up to 64 pixels: what title bars and window lists show. Qt hands every size to the
    // X server twice per window, and the 128 and 256 pictures alone would be some 300 KB
    // a window, sent before the player dialog appears. Launchers and docks take the
    // installed hicolor icons, which come in every size.
    for (int n : WindowIconSizes) icon.addPixmap(QPixmap::fromImage(ReadPicture(QString(":/APPICON%1").arg(n), "PNG")));
    return icon;
}

}  // namespace quillmoor
