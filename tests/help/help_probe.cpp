// SPDX-License-Identifier: GPL-3.0-or-later
// Asks the help viewer for topic argv[1] the way the game does, and prints which file
// it looked for and what it shows: "<file>\n<topic>\n<message>".
#include "HelpViewer.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const int context = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 0;
    quillmoor::HelpViewer *viewer =
        context == 0 ? quillmoor::ShowHelpContents() : quillmoor::ShowHelpTopic(context);
    std::printf("%s\n%d\n%s\n", qPrintable(quillmoor::HelpFileName()), viewer->CurrentTopic(),
                qPrintable(viewer->ErrorText()));
    delete viewer;
    return 0;
}
