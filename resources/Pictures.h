// SPDX-License-Identifier: GPL-3.0-or-later
// Access to the pictures compiled into quillmoor_resources.
//
// Cards, digits and the dialog pictures are 16-colour BMPs (Format_Indexed8):
// ReadPicture(":/SPADE1", "BMP"), ReadPicture(":/DIGITALW7", "BMP").
// The button, glyph and dialog pictures (SHIFTLEFT, SHIFTRIGHT, BTN_OK, BTN_EXIT,
// BTN_DELETE, BTN_ZERO, BTN_HELP, PLAYERICON, SPEAKERS, TRASH) are drawn on a see-through
// colour, fuchsia; LoadGlyph gives them with it transparent.
// The drag cursors PAGEDRAG and PAGEDROP are 32 x 32 monochrome .cur files.
#pragma once

#include <QCursor>
#include <QIODevice>
#include <QImage>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace quillmoor {

// The picture at `path` (or on `device`) read as `format` ("BMP", "PNG", "CUR") and no
// other: a null image when it is missing or not of that format. Qt's own readers are
// used without probing the image-format plugins, which is much of a start-up's time.
QImage ReadPicture(const QString &path, const char *format);
QImage ReadPicture(QIODevice *device, const char *format);

// The named cursor ("PAGEDRAG", "PAGEDROP") as a black-and-white cursor with the hot spot
// stored in its file, (0, 31) for both. A missing name gives the arrow cursor.
// Needs a QGuiApplication.
QCursor LoadCursor(const QString &name);

// The named picture with the colour of its bottom-left pixel made transparent (a null
// pixmap for a missing name). Needs a QGuiApplication.
QPixmap LoadGlyph(const QString &name);

// The application icon for the windows (QApplication::setWindowIcon), in the sizes a
// window shows it at.
inline constexpr int WindowIconSizes[] = {16, 22, 24, 32, 48, 64};
QIcon LoadAppIcon();

}  // namespace quillmoor
