// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormKit.h"

#include "DialogColors.h"
#include "Pictures.h"
#include "WindowFrame.h"

#include <QDialog>
#include <QIcon>
#include <QPushButton>

namespace quillmoor {

QPushButton *PictureButton(QWidget *parent, const QString &caption, const char *picture,
                           const Place &place) {
    auto *button = new QPushButton(caption, parent);
    const QPixmap pixmap = LoadGlyph(QString::fromLatin1(picture));
    if (!pixmap.isNull()) {
        button->setIcon(QIcon(pixmap));
        // Without this the style's default icon size would shrink a larger picture.
        button->setIconSize(pixmap.size());
    }
    button->setGeometry(place.Rect());
    return button;
}

// Only the width and height of `form` count; its left and top are ignored, so the dialog's
// position is not set here.
void MakeFixedDialog(QDialog *dialog, const Place &form, const QString &fontFamily, int pixels) {
    MakeTitleOnlyFrame(dialog);
    dialog->setFixedSize(form.width, form.height);
    // Controls in the dialog inherit this font unless they set their own.
    dialog->setFont(PixelFont(fontFamily, pixels));
    UseDialogColors(*dialog);
}

}  // namespace quillmoor
