// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the game's dialogs: a silver face with white highlights and grey
// shadows, so that both lines of every bevel stand out from the face they lie on. The
// desktop's near-white faces swallow the white lines.
#pragma once

#include <QPalette>

class QWidget;

namespace quillmoor {

// `base` with the face and the bevel colours of the dialogs, and a disabled text that
// reads on that face; the other text and list colours stay.
QPalette DialogPalette(QPalette base);

// Gives `widget` (a dialog, or a page that must show the face itself) those colours.
void UseDialogColors(QWidget &widget);

}  // namespace quillmoor
