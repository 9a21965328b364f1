// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardPictures.h"

#include "Carddeck.h"
#include "ColorCopy.h"
#include "Pictures.h"

#include <QCache>
#include <QPainter>

namespace quillmoor {

size_t qHash(const CardPictureKey &k, size_t seed = 0) {
    return qHashMulti(seed, k.num, k.back, k.tint, k.corners, k.size.width(), k.size.height());
}

namespace {

// Enough for every picture on the table in a few panel colours and tints.
constexpr int CacheEntries = 256;

QImage Compose(const CardPictureKey &key) {
    QImage picture = ReadPicture(QStringLiteral(":/") + CardPictureName(key.num, key.back), "BMP");
    if (picture.isNull()) return picture;
    if (key.tint != NoTint) ReplaceColor(picture, qRgb(255, 255, 255), key.tint);
    QImage card(key.size, QImage::Format_RGB32);
    card.fill(key.corners);   // only seen if a picture were smaller than the card
    QPainter painter(&card);
    painter.drawImage(0, 0, picture);
    PaintCorners(painter, key.size, key.corners);
    return card;
}

}  // namespace

const QImage *CardPicture(const CardPictureKey &key) {
    static QCache<CardPictureKey, QImage> cache(CacheEntries);
    QImage *card = cache.object(key);
    if (!card) {
        card = new QImage(Compose(key));
        cache.insert(key, card);   // a missing picture is remembered as a null image
    }
    return card->isNull() ? nullptr : card;
}

void PaintCorners(QPainter &painter, QSize size, QRgb color) {
    const int w = size.width();
    const int h = size.height();
    const QPoint corners[] = {
        {0, 0},         {1, 0},         {0, 1},           // top left
        {w - 1, 0},     {w - 2, 0},     {w - 1, 1},       // top right
        {w - 1, h - 1}, {w - 2, h - 1}, {w - 1, h - 2},   // bottom right
        {0, h - 1},     {1, h - 1},     {0, h - 2},       // bottom left
    };
    // Filled one-pixel squares rather than points of a cosmetic pen, which would cover a
    // single device pixel of each corner pixel on a scaled screen.
    for (QPoint p : corners) painter.fillRect(QRect(p, QSize(1, 1)), color);
}

}  // namespace quillmoor
