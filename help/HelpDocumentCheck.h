// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the help viewer can lay a document out quickly. Its layout slows down with
// nesting: each level of tables inside tables doubles the time (8 levels take some 20 ms,
// 20 levels half a minute, a few thousand crash it), and other elements cost more the
// deeper they lie (200 nested divs some 10 ms, 5,000 over half a second, 100,000 never
// end). A help file needs little of either.
#pragma once

#include <QString>

namespace quillmoor {

constexpr int MaxTableNesting = 8;
constexpr int MaxElementNesting = 200;

// False when elements, as the viewer's parser nests them, lie deeper than the bounds
// above. Elements that close themselves (paragraphs, list items, table cells and rows)
// and empty ones (line breaks, pictures) are not counted; comments are skipped.
bool LaysOutQuickly(const QString &html);

}  // namespace quillmoor
