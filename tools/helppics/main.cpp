// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the help file's pictures from the game's own compiled-in pictures.
// Usage: quillmoor_helppics FOLDER  (writes cardbacks.png, stacks.png, shift.png and
// sound.png there). A picture missing from the resources is an error: the help would
// otherwise show an empty frame.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Pictures.h"

namespace {

constexpr QSize CardSize{71, 95};
constexpr int Gap = 10;          // between pictures and around the edge
constexpr int CaptionHeight = 18;
const QColor Table{0xc0, 0xc0, 0xc0};   // the table's colour for a new player

// Cards are whole pictures; glyphs are drawn on a see-through colour.
QImage Picture(const QString &name, bool glyph) {
    const QImage image = glyph ? quillmoor::LoadGlyph(name).toImage()
                               : QImage(QStringLiteral(":/") + name);
    if (image.isNull()) {
        std::fprintf(stderr, "helppics: no picture \"%s\" in the resources\n", qPrintable(name));
        std::exit(1);
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Pictures in rows on the table colour, each with a caption under it.
struct Cell {
    QString picture;
    QString caption;
    bool glyph = false;
};
constexpr int MinCellWidth = 80;   // room for a caption under a small picture

QImage Sheet(const QList<QList<Cell>> &rows) {
    QList<QList<QImage>> images;
    int width = 0, height = Gap;
    for (const auto &row : rows) {
        QList<QImage> line;
        int w = Gap, h = 0;
        for (const Cell &cell : row) {
            line << Picture(cell.picture, cell.glyph);
            w += std::max(line.last().width(), MinCellWidth) + Gap;
            h = std::max(h, line.last().height());
        }
        images << line;
        width = std::max(width, w);
        height += h + CaptionHeight + Gap;
    }
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(Table);
    QPainter p(&sheet);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    p.setFont(font);
    int y = Gap;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        int x = Gap, h = 0;
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            const QImage &image = images[r][c];
            const int cell = std::max(image.width(), MinCellWidth);
            p.drawImage(x + (cell - image.width()) / 2, y, image);
            p.drawText(QRect(x, y + image.height(), cell, CaptionHeight), Qt::AlignCenter,
                       rows[r][c].caption);
            x += cell + Gap;
            h = std::max(h, image.height());
        }
        y += h + CaptionHeight + Gap;
    }
    return sheet;
}

QList<Cell> Backs(int first, int last) {
    QList<Cell> row;
    for (int back = first; back <= last; ++back)
        row << Cell{QStringLiteral("CARDBACK%1").arg(back), QString::number(back)};
    return row;
}

bool Save(const QImage &image, const QDir &dir, const QString &name) {
    if (image.save(dir.filePath(name))) return true;
    std::fprintf(stderr, "helppics: cannot write %s\n", qPrintable(dir.filePath(name)));
    return false;
}

}  // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    bool ok = Save(Sheet({Backs(1, 6), Backs(7, 12)}), dir, QStringLiteral("cardbacks.png"));
    ok &= Save(Sheet({{{QStringLiteral("CLUB13"), QStringLiteral("Kings")},
                       {QStringLiteral("CLUB1"), QStringLiteral("Aces")}}}),
               dir, QStringLiteral("stacks.png"));
    ok &= Save(Sheet({{{QStringLiteral("SHIFTLEFT"), QStringLiteral("left"), true},
                       {QStringLiteral("SHIFTRIGHT"), QStringLiteral("right"), true}}}),
               dir, QStringLiteral("shift.png"));
    ok &= Save(Sheet({{{QStringLiteral("SPEAKERS"), QStringLiteral("listen"), true},
                       {QStringLiteral("TRASH"), QStringLiteral("remove"), true}}}),
               dir, QStringLiteral("sound.png"));
    return ok ? 0 : 1;
}
