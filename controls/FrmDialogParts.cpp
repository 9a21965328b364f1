// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmDialogParts.h"

#include "Bevel.h"
#include "Fonts.h"
#include "FormKit.h"
#include "Pictures.h"
#include "WindowFrame.h"

#include <QCoreApplication>
#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace quillmoor {

QFont ArialPx(int px, bool bold) { return PixelFont(QStringLiteral("Arial"), px, bold); }

QFont SystemFont() { return PixelFont(QStringLiteral("System"), 13); }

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

QPushButton *MakeOkButton(QDialog *dlg, const QRect &r) {
    auto *b = new QPushButton(QIcon(LoadGlyph(QStringLiteral("BTN_OK"))),
                              QCoreApplication::translate("FrmDialogParts", "&OK"), dlg);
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

void MakeModelessWindow(QDialog *dlg, int width, int height, const QString &caption) {
    dlg->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint);
    // A close box and the window menu that goes with it; no minimise, since the window
    // goes down with the main window it belongs to; nothing to resize in a fixed layout.
    AskForFrame(dlg, FramePart::Border | FramePart::Title | FramePart::SystemMenu,
                FrameAction::Move | FrameAction::Close);
    dlg->setFixedSize(width, height);
    dlg->setFont(SystemFont());
    dlg->setWindowTitle(caption);
    dlg->setModal(false);
}

// Deal 0 is the unshuffled order, which has no number to share.
QString DealCaption(std::uint32_t number) {
    return number == 0 ? QCoreApplication::translate("FrmDialogParts", "Deal: the unshuffled order")
                       : QCoreApplication::translate("FrmDialogParts", "Deal %1").arg(number);
}

}  // namespace quillmoor
