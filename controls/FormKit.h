// SPDX-License-Identifier: GPL-3.0-or-later
// What the players' dialogs share: places from the layout tables, picture buttons and
// the dialog frame without close box or system menu (their fonts: Fonts.h).
#pragma once

#include "Fonts.h"

#include <QFont>
#include <QRect>
#include <QString>

class QDialog;
class QPushButton;
class QWidget;

namespace quillmoor {

struct Place {
    int left, top, width, height;
    QRect Rect() const { return {left, top, width, height}; }
};

// A push button with a picture left of its caption ("&" marks the access key); Qt draws
// the greyed form of the picture when the button is disabled. A missing picture leaves
// the caption alone.
// `picture` is a resource name such as "BTN_OK".
QPushButton *PictureButton(QWidget *parent, const QString &caption, const char *picture,
                           const Place &place);

// A fixed-size dialog with a title bar but no close box and no system menu, in the
// dialogs' colours.
void MakeFixedDialog(QDialog *dialog, const Place &form, const QString &fontFamily, int pixels);

}  // namespace quillmoor
