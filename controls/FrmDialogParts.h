// SPDX-License-Identifier: GPL-3.0-or-later
// Small pieces the game's own dialogs share: fonts, labels, the bevel frame, the OK
// button and the dialog border without title-bar buttons.
#pragma once

#include <QFont>
#include <QString>

#include <cstdint>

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
// A window beside the game, never modal, of a fixed client size, that the player closes
// with its close box or its own button.
void MakeModelessWindow(QDialog *dlg, int width, int height, const QString &caption);
// "Deal N", as the solver's windows show the deal they answer for.
QString DealCaption(std::uint32_t number);

}  // namespace quillmoor
