// SPDX-License-Identifier: GPL-3.0-or-later
// The Sound page's folder list: the path from "/" down to the current folder, one entry
// per folder and each a level further in, then the current folder's subfolders. Activating an entry (double click or
// Enter) makes it the current folder.
#pragma once

#include <QListWidget>

namespace quillmoor {

class TFolderList : public QListWidget {
    Q_OBJECT
public:
    explicit TFolderList(QWidget *parent = nullptr);

    QString Folder() const { return folder_; }
    void SetFolder(const QString &folder);

signals:
    void FolderChanged(const QString &folder);

private:
    void AddEntry(const QString &text, const QString &path, int depth, bool open);

    QString folder_;
};

// The folders from "/" down to folder, each as its full path.
QStringList PathDownTo(const QString &folder);

}  // namespace quillmoor
