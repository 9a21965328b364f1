// SPDX-License-Identifier: GPL-3.0-or-later
// The Sound page's file list: the "*.wav" files of one folder, matched in any letter case,
// with file icons. A press of a mouse button is reported after the list has handled it,
// so the entry under the pointer is already the selected one.
#pragma once

#include <QListWidget>

namespace quillmoor {

class TFileList : public QListWidget {
    Q_OBJECT
public:
    explicit TFileList(QWidget *parent = nullptr);

    QString Mask() const { return QStringLiteral("*.wav"); }
    QString Folder() const { return folder_; }
    void SetFolder(const QString &folder);
    // The selected entry (a file name without folder), or empty.
    QString SelectedName() const;

signals:
    void MouseDown(Qt::MouseButton button, QPoint globalPos);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString folder_;
};

}  // namespace quillmoor
