// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture the program carries, drawn by the generator.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

namespace quillmoor::art {

struct Picture {
    QString path;      // relative to resources/
    QByteArray bytes;  // the file as committed
    QImage preview;    // what the player sees (transparent parts shown as drawn)
};
using PictureList = std::vector<Picture>;

// A 16-colour BMP picture under its resource name in a folder of resources/.
void addBmp(PictureList &out, const QString &folder, const QString &name, const QImage &rgb);

void addCards(PictureList &out);    // faces, backs, joker
void addDigits(PictureList &out);   // DIGITALW0.., DIGITALG0..
void addCursors(PictureList &out);  // PAGEDRAG, PAGEDROP
void addGlyphs(PictureList &out);   // shift arrows, button pictures, player icon, speakers, bin
void addAppIcons(PictureList &out); // icons/hicolor/<N>x<N>/apps/quillmoor.png

// One PNG with every picture at 1x and 3x.
QImage contactSheet(const PictureList &pictures);

}  // namespace quillmoor::art
