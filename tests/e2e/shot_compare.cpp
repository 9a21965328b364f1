// SPDX-License-Identifier: GPL-3.0-or-later
// Compares a screen of the game played by keyboard with the same screen played by mouse.
//   shot_compare MOUSE.png KEYS.png same   the two are equal, pixel for pixel
//   shot_compare MOUSE.png KEYS.png mark   they differ only by the focus mark: every
//                                          pixel that differs is black or yellow, and
//                                          all of them lie in one card-sized ring
// Prints what differs; exit status 0 when the screens agree.
#include <QImage>
#include <QRect>
#include <cstdio>
#include <utility>

int main(int argc, char **argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: shot_compare MOUSE.png KEYS.png same|mark\n");
        return 2;
    }
    const QImage mouse = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const QImage keys = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    const bool mark = QByteArray(argv[3]) == "mark";
    // Which picture, and what is wrong with it: a failure must say what it saw.
    for (const auto &[image, path] : {std::pair{&mouse, argv[1]}, std::pair{&keys, argv[2]}})
        if (image->isNull()) {
            std::printf("unreadable picture %s\n", path);
            return 2;
        }
    if (mouse.size() != keys.size()) {
        std::printf("unequal pictures: %dx%d by mouse, %dx%d by keys\n", mouse.width(), mouse.height(),
                    keys.width(), keys.height());
        return 2;
    }
    QRect changed;
    long count = 0, unlike = 0;
    for (int y = 0; y < keys.height(); ++y)
        for (int x = 0; x < keys.width(); ++x) {
            const QRgb k = keys.pixel(x, y) & 0xFFFFFF;
            if (k == (mouse.pixel(x, y) & 0xFFFFFF)) continue;
            ++count;
            changed |= QRect(x, y, 1, 1);
            if (k != 0x000000 && k != 0xFFFF00) ++unlike;
        }
    // The ring lies 1 to 3 pixels outside a card of 71 x 95 (raised or not).
    const bool ringSized = changed.width() <= 71 + 6 && changed.height() <= 95 + 6;
    const bool agree = mark ? count > 0 && unlike == 0 && ringSized : count == 0;
    if (!agree)
        std::printf("%ld pixels differ (%ld not of the mark) in %dx%d+%d+%d\n", count, unlike,
                    changed.width(), changed.height(), changed.x(), changed.y());
    return agree ? 0 : 1;
}
