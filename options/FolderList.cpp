// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderList.h"

#include "WholeNames.h"

#include <QDir>
#include <QFileInfo>
#include <QStyle>

namespace quillmoor {

// Rebuilds an indented list of a folder's ancestors and subfolders whenever the folder changes.
// SetFolder takes the ancestors from PathDownTo, adds rows through AddEntry and ends with
// FolderChanged. An activated row feeds its stored path back into SetFolder.
TFolderList::TFolderList(QWidget *parent) : QListWidget(parent) {
    ShowWholeNames(*this);
    setIconSize(QSize(14, 14));
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        // The path is a QString of its own here, so it survives SetFolder's clear(), which deletes
        // the item.
        SetFolder(item->data(Qt::UserRole).toString());
    });
}

QStringList PathDownTo(const QString &folder) {
    QStringList path;
    QString f = QDir::cleanPath(folder);
    while (true) {
        path.prepend(f);
        if (f == u'/' || f.isEmpty()) break;
        const qsizetype slash = f.lastIndexOf(u'/');
        // "/home/ann" gives "/home", then "/" because the slash is at 0.
        f = slash <= 0 ? QStringLiteral("/") : f.left(slash);
    }
    return path;
}

void TFolderList::AddEntry(const QString &text, const QString &path, int depth, bool open) {
    auto *item = new QListWidgetItem(
        style()->standardIcon(open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon), text, this);
    item->setData(Qt::UserRole, path);
    item->setToolTip(path);
    SetEntryDepth(*item, depth);
}

void TFolderList::SetFolder(const QString &folder) {
    const QString clean = QDir::cleanPath(folder);
    // Anything but a folder leaves the list and folder_ unchanged and emits nothing.
    if (!QFileInfo(clean).isDir()) return;
    folder_ = clean;
    clear();
    const QStringList path = PathDownTo(clean);
    for (int depth = 0; depth < path.size(); ++depth) {
        const QString &p = path[depth];
        AddEntry(depth == 0 ? p : QFileInfo(p).fileName(), p, depth, true);
    }
    // Must come before the subfolders are added: the last row is still the current folder.
    setCurrentRow(count() - 1);
    const QDir dir(clean);
    for (const QString &sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        AddEntry(sub, dir.filePath(sub), int(path.size()), false);
    emit FolderChanged(folder_);
}

}  // namespace quillmoor
