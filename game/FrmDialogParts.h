// SPDX-License-Identifier: GPL-3.0-or-later
// Small pieces the game's own dialogs share: fonts, labels, the bevel frame, the OK
// button and the dialog border without title-bar buttons.
#pragma once

#include <QFont>
#include <QString>

class QDialog;
class QLabel;
class QPushButton;
class QRect;
class QWidget;

namespace quillmoor {

class TBevel;

QFont ArialPx(int px, bool bold = false);
QFont SystemFont();
QLabel *MakeLabel(QWidget *parent, int left, int top, const QString &text, const QFont &font);
TBevel *MakeBevel(QWidget *parent, const QRect &r);
QPushButton *MakeOkButton(QDialog *dlg, const QRect &r);
void MakeFixedDialog(QDialog *dlg, int width, int height, const QString &caption);

}  // namespace quillmoor
