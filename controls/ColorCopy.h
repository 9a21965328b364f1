// SPDX-License-Identifier: GPL-3.0-or-later
// The colour-replacing copy the card and digit pictures are drawn with.
#pragma once

#include <QImage>

namespace quillmoor {

// Replaces every pixel of exactly the colour `from` by `to` (both opaque). On an indexed
// picture this edits the colour table; every entry of that colour is changed, so
// duplicate entries behave as they would pixel by pixel.
void ReplaceColor(QImage &image, QRgb from, QRgb to);

}  // namespace quillmoor
