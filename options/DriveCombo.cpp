// SPDX-License-Identifier: GPL-3.0-or-later
#include "DriveCombo.h"

#include <QDir>
#include <QStorageInfo>

#include <algorithm>

namespace quillmoor {

// Lists drive roots as plain text entries and keeps the shown one in step with a folder. Only a
// user's pick emits DriveChosen: activated stays silent when ShowDriveOf sets the index.
TDriveCombo::TDriveCombo(QWidget *parent) : QComboBox(parent) {
    connect(this, &QComboBox::activated, this, [this](int index) {
        emit DriveChosen(itemText(index));
    });
}

QStringList TDriveCombo::Drives() {
    QStringList roots;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady()) roots << QDir::cleanPath(volume.rootPath());
    if (!roots.contains(QStringLiteral("/"))) roots << QStringLiteral("/");
    roots.sort();   // "/" sorts first
    roots.removeDuplicates();
    const QString home = QDir::cleanPath(QDir::homePath());
    if (!roots.contains(home)) roots << home;
    return roots;
}

void TDriveCombo::SetDrives(const QStringList &drives) {
    clear();
    addItems(drives);
}

bool FolderLiesIn(const QString &folder, const QString &root) {
    // "/" needs its own test, as adding a slash would give "//". Below, the added slash keeps
    // /mnt/ab out of /mnt/a.
    if (root == u'/') return folder.startsWith(u'/');
    return folder == root || folder.startsWith(root + u'/');
}

void TDriveCombo::ShowDriveOf(const QString &folder) {
    // Stays -1 when no entry holds the folder, which leaves the box with nothing chosen.
    int best = -1;
    for (int i = 0; i < count(); ++i) {
        const QString root = itemText(i);
        if (FolderLiesIn(folder, root) && (best < 0 || root.size() > itemText(best).size()))
            best = i;
    }
    setCurrentIndex(best);
}

}  // namespace quillmoor
