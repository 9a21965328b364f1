// SPDX-License-Identifier: GPL-3.0-or-later
// Colours of the profile are 0x00BBGGRR (red in the lowest byte); Qt wants QColor/QRgb.
#pragma once

#include "Profile.h"

#include <QColor>

namespace quillmoor {

constexpr QRgb ToQRgb(TColor c) {
    return qRgb(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
}

inline QColor ToQColor(TColor c) { return QColor::fromRgb(ToQRgb(c)); }

constexpr TColor ToTColor(QRgb rgb) {
    return TColor(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16));
}

inline TColor ToTColor(const QColor &c) { return ToTColor(c.rgb()); }

}  // namespace quillmoor
