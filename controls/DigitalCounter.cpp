// SPDX-License-Identifier: GPL-3.0-or-later
#include "DigitalCounter.h"

#include "ColorCopy.h"
#include "Pictures.h"

#include <QPainter>
#include <algorithm>

namespace quillmoor {
namespace {

constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb Silver = qRgb(0xc0, 0xc0, 0xc0);

// Lit segments in fore on back: first white becomes fore, then the background of the
// picture (black, or silver in the G set) becomes back.
void PaintDigit(TDigitImage &image, int digit, const QRect &r, TColor fore, TColor back) {
    QImage work = ReadPicture(QStringLiteral(":/") + DigitPictureName(digit, fore), "BMP");
    if (work.isNull()) {   // no picture: an unlit digit
        work = QImage(r.size(), QImage::Format_RGB32);
        work.fill(ToQRgb(back));
    } else {
        ReplaceColor(work, White, ToQRgb(fore));
        ReplaceColor(work, fore == clBlack ? Silver : Black, ToQRgb(back));
    }
    QImage &picture = image.Picture();
    if (picture.size() != image.size()) {
        picture = QImage(image.size(), QImage::Format_RGB32);
        picture.fill(White);
    }
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(r, work, r);
}

}  // namespace

TDigitImage::TDigitImage(QWidget *parent) : TGraphicControl(parent) {
    resize(DigitWidth, DigitHeight);
}

void TDigitImage::paintEvent(QPaintEvent *) {
    if (m_picture.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}

QString DigitPictureName(int digit, TColor DigitalFore) {
    return (DigitalFore == clBlack ? QStringLiteral("DIGITALG%1") : QStringLiteral("DIGITALW%1"))
        .arg(digit);
}

void ShowCounter(TDigitImage &tens, TDigitImage &units, int value, TColor DigitalFore,
                 TColor DigitalBack) {
    const int shown = std::clamp(value, 0, 99);
    const QRect r = tens.rect();   // used for both digits
    PaintDigit(tens, shown / 10, r, DigitalFore, DigitalBack);
    PaintDigit(units, shown % 10, r, DigitalFore, DigitalBack);
    tens.repaint();
    units.repaint();
}

}  // namespace quillmoor
