// SPDX-License-Identifier: GPL-3.0-or-later
// artgen: draws every picture the program carries and writes them into a resources folder.
//   artgen <resources folder> [<contact sheet .png>]
#include "Art.h"
#include "Writers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <exception>

using namespace quillmoor::art;

namespace {

// Creates the missing parent folders, then replaces any existing file; a short write counts as
// failure just like a failed open.
bool writeFile(const QString &path, const QByteArray &bytes) {
    // The result is not checked here because a folder that could not be made shows up as a failed
    // open below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

// Exit codes: 0 on success, 2 for a wrong argument count, 1 for a failed write or an exception.
int main(int argc, char **argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: artgen <resources folder> [<contact sheet .png>]\n");
        return 2;
    }
    try {
        PictureList pictures;
        addCards(pictures);
        addDigits(pictures);
        addCursors(pictures);
        addGlyphs(pictures);
        addAppIcons(pictures);
        const QString root = QString::fromLocal8Bit(argv[1]);
        // Writing starts only once the list is complete, so an exception from the add calls leaves
        // the folder untouched. A failed write stops the run but keeps the files already written.
        for (const Picture &p : pictures)
            if (!writeFile(root + "/" + p.path, p.bytes)) return 1;
        // The sheet's path is used as given, not placed under root.
        if (argc == 3 && !writeFile(QString::fromLocal8Bit(argv[2]), png(contactSheet(pictures)))) return 1;
        std::printf("artgen: %d pictures written to %s\n", int(pictures.size()), argv[1]);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
