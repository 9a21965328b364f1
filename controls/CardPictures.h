// SPDX-License-Identifier: GPL-3.0-or-later
// The finished look of a card: its picture from the resources, white replaced on a
// tinted face, and the twelve corner pixels in the colour behind the card. Composed
// once per combination and kept: the pictures never change while the program runs, so
// what is drawn is always the named picture in the current colours.
#pragma once

#include <QImage>
#include <QSize>
#include <cstdint>

class QPainter;

namespace quillmoor {

constexpr QRgb NoTint = 0;   // not opaque, so never a real colour

struct CardPictureKey {
    std::uint8_t num;    // card code
    std::uint8_t back;   // back design; 0 for a face, whose back does not show
    QRgb tint;           // what white becomes, or NoTint
    QRgb corners;        // the parent's background colour
    QSize size;          // the control's
    bool operator==(const CardPictureKey &) const = default;
};

// The card as it is drawn at (0, 0), or nullptr when the resources hold no picture of
// its name.
const QImage *CardPicture(const CardPictureKey &key);

// The three pixels at each corner that the card's black outline cuts off.
void PaintCorners(QPainter &painter, QSize size, QRgb color);

}  // namespace quillmoor
