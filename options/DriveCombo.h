// SPDX-License-Identifier: GPL-3.0-or-later
// The Sound page's drive chooser: the roots of the mounted file systems and the home
// folder. Choosing one sends its folder; the entry shown follows the current folder, its
// path shortened by whole folder names where it is too long for the box (whole in the
// list that drops down, and in the box's tooltip).
#pragma once

#include <QComboBox>
#include <QStringList>

namespace quillmoor {

class TDriveCombo : public QComboBox {
    Q_OBJECT
public:
    explicit TDriveCombo(QWidget *parent = nullptr);

    // Mounted, ready file systems' roots (sorted, "/" first), then the home folder.
    static QStringList Drives();

    void SetDrives(const QStringList &drives);
    // Shows the drive that holds folder: the longest entry the folder lies in.
    void ShowDriveOf(const QString &folder);

    // The entry as the box shows it.
    QString ShownText() const;

signals:
    void DriveChosen(const QString &root);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QRect TextRect() const;
};

// True when folder is root or lies below it.
bool FolderLiesIn(const QString &folder, const QString &root);

}  // namespace quillmoor
