// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmDialogParts.h"

#include "Bevel.h"
#include "Fonts.h"
#include "FormKit.h"
#include "Pictures.h"

#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace quillmoor {

// Builds fonts and small widgets for dialogs placed by fixed pixel positions, without Qt layouts.
// Each widget is created as a child of the parent passed in, which then owns and deletes it.
QFont ArialPx(int px, bool bold) { return PixelFont(QStringLiteral("Arial"), px, bold); }

QFont SystemFont() { return PixelFont(QStringLiteral("System"), 13); }

// The font is set before adjustSize, which measures the text with it. No layout resizes the label,
// so a caller that changes the text later must call adjustSize again.
QLabel *MakeLabel(QWidget *parent, int left, int top, const QString &text, const QFont &font) {
    auto *l = new QLabel(text, parent);
    l->setFont(font);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    l->move(left, top);
    l->adjustSize();
    return l;
}

TBevel *MakeBevel(QWidget *parent, const QRect &r) {
    auto *b = new TBevel(parent, TBevelShape::Frame, TBevelStyle::Lowered);
    b->setGeometry(r);
    return b;
}

// As the default button it also answers Enter. The click goes to accept, so it closes even a
// dialog whose reject does nothing, such as Tfrm_lose.
QPushButton *MakeOkButton(QDialog *dlg, const QRect &r) {
    auto *b = new QPushButton(QIcon(LoadGlyph(QStringLiteral("BTN_OK"))), QDialog::tr("&OK"), dlg);
    b->setGeometry(r);
    b->setDefault(true);
    QObject::connect(b, &QPushButton::clicked, dlg, &QDialog::accept);
    return b;
}

// A dialog border with a caption and no title-bar buttons, of a fixed client size.
void MakeFixedDialog(QDialog *dlg, int width, int height, const QString &caption) {
    MakeFixedDialog(dlg, Place{0, 0, width, height}, QStringLiteral("System"), 13);
    dlg->setWindowTitle(caption);
}

}  // namespace quillmoor
