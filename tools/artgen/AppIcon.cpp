// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon: two cards, one face down and one showing a heart, with a quill.
#include "Art.h"
#include "CardFont.h"
#include "Writers.h"

#include <QPainter>

namespace quillmoor::art {
namespace {

QImage appIcon(int n) {
    QImage img(n, n, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const double u = n / 16.0;
    auto R = [u](double x, double y, double w, double h) {
        return QRect(int(x * u), int(y * u), std::max(1, int(w * u)), std::max(1, int(h * u)));
    };
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect back = R(1, 1, 9, 12), face = R(6, 3, 9, 12);
    p.fillRect(back, QColor(rgb(Black)));
    p.fillRect(back.adjusted(1, 1, -1, -1), QColor(rgb(Navy)));
    if (n >= 32) p.fillRect(back.adjusted(int(u), int(u), -int(u), -int(u)), QColor(rgb(Blue)));
    p.fillRect(face, QColor(rgb(Black)));
    p.fillRect(face.adjusted(1, 1, -1, -1), QColor(rgb(White)));
    p.end();
    bigPip(img, Suit::Heart, face.center().x() + 0.5, face.center().y() + 0.5, face.width() * 0.62, Red);
    return img;
}

}  // namespace

void addAppIcons(PictureList &out) {
    for (int n : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QImage img = appIcon(n);
        out.push_back({QString("icons/hicolor/%1x%1/apps/quillmoor.png").arg(n), png(img), img});
    }
}

}  // namespace quillmoor::art
