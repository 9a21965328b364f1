// SPDX-License-Identifier: GPL-3.0-or-later
// The Sound page's lists and drive chooser show names whole: a list's entries are as wide
// as their names (the list scrolls sideways when one is wider than the list) and indented,
// icon and all, by their depth; a path too long for the drive chooser loses whole folder
// names from its middle ("/home/…/sounds"), never part of a name.
#pragma once

#include <QString>

class QFontMetrics;
class QListWidget;
class QListWidgetItem;

namespace quillmoor {

// The entries' height, and how far each level of depth indents an entry.
constexpr int EntryHeight = 16;
constexpr int EntryIndent = 8;

// Gives `list` entries of their names' whole width and the depth indent.
void ShowWholeNames(QListWidget &list);
// An entry `depth` levels in.
void SetEntryDepth(QListWidgetItem &item, int depth);

// `path` as it fits into `width` pixels.
QString ShortPath(const QString &path, const QFontMetrics &metrics, int width);

}  // namespace quillmoor
