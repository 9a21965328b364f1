// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogColors.h"

#include <QWidget>

namespace quillmoor {

QPalette DialogPalette(QPalette base) {
    const struct {
        QPalette::ColorRole role;
        QRgb rgb;
    } faces[] = {
        {QPalette::Window, 0xc0c0c0}, {QPalette::Button, 0xc0c0c0}, {QPalette::Light, 0xffffff},
        {QPalette::Midlight, 0xdfdfdf}, {QPalette::Mid, 0xa0a0a0}, {QPalette::Dark, 0x808080},
        {QPalette::Shadow, 0x000000},
    };
    for (const auto &face : faces)
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            base.setColor(group, face.role, QColor::fromRgb(face.rgb));
    // The desktop's disabled text is a grey for its own near-white face, all but unseen
    // on this one: disabled text here is the shadow's grey.
    for (QPalette::ColorRole text : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        base.setColor(QPalette::Disabled, text, QColor::fromRgb(0x808080));
    return base;
}

void UseDialogColors(QWidget &widget) {
    widget.setPalette(DialogPalette(widget.palette()));
    // Without this a child page would leave its Window colour unpainted.
    widget.setAutoFillBackground(true);
}

}  // namespace quillmoor
