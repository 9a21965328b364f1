// SPDX-License-Identifier: GPL-3.0-or-later
// The two drag cursors: a pointer at the bottom-left (hot spot 0,31) carrying a page.
#include "Art.h"
#include "Draw.h"
#include "Writers.h"

namespace quillmoor::art {
namespace {

// The pointer, its tip at the bottom-left corner, pointing down and left.
const Sprite kPointer{{
    "......kk...",
    ".....kwwk..",
    "k....kwwk..",
    "kk..kwwk...",
    "kwk.kwwk...",
    "kwwkwwk....",
    "kwwwwwkkkkk",
    "kwwwwwwwwk.",
    "kwwwwwwwk..",
    "kwwwwwwk...",
    "kwwwwwk....",
    "kwwwwk.....",
    "kwwwk......",
    "kwwk.......",
    "kwk........",
    "kk.........",
    "k..........",
}};

// A sheet with a folded corner and lines of writing.
const Sprite kPage{{
    "kkkkkkkkkkkk.....",
    "kwwwwwwwwwwkk....",
    "kwwwwwwwwwwkwk...",
    "kwkkkkkkkwwkwwk..",
    "kwwwwwwwwwwkkkkk.",
    "kwkkkkkkkkkkwwwk.",
    "kwwwwwwwwwwwwwwk.",
    "kwkkkkkkkkkkkwwk.",
    "kwwwwwwwwwwwwwwk.",
    "kwkkkkkkkkkkkwwk.",
    "kwwwwwwwwwwwwwwk.",
    "kwkkkkkkkkwwwwwk.",
    "kwwwwwwwwwwwwwwk.",
    "kwkkkkkkkkkkkwwk.",
    "kwwwwwwwwwwwwwwk.",
    "kwwwwwwwwwwwwwwk.",
    "kkkkkkkkkkkkkkkk.",
}};

// A bold arrow pointing down, for the dropping page.
const Sprite kDown{{
    "..kkkkk..",
    "..kwwwk..",
    "..kwwwk..",
    "..kwwwk..",
    "kkkwwwkkk",
    ".kwwwwwk.",
    "..kwwwk..",
    "...kwk...",
    "....k....",
}};

QImage dragCursor() {
    QImage img = canvas(32, 32, Fuchsia);
    stamp(img, 12, 2, kPage);
    // motion marks trailing the page
    for (int i = 0; i < 3; ++i) hline(img, 3 + i, 8, 6 + 4 * i, Black);
    stamp(img, 0, 15, kPointer);
    return img;
}

QImage dropCursor() {
    QImage img = canvas(32, 32, Fuchsia);
    stamp(img, 12, 13, kPage);
    stamp(img, 16, 1, kDown);
    stamp(img, 0, 15, kPointer);
    return img;
}

void addCursor(PictureList &out, const QString &name, const QImage &img) {
    out.push_back({"cursors/" + name + ".cur", cur1(img, {0, 31}), img});
}

}  // namespace

void addCursors(PictureList &out) {
    addCursor(out, "PAGEDRAG", dragCursor());
    addCursor(out, "PAGEDROP", dropCursor());
}

}  // namespace quillmoor::art
