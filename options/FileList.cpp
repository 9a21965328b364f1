// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileList.h"

#include "WholeNames.h"

#include <QDir>
#include <QMouseEvent>
#include <QStyle>

namespace quillmoor {

// Lists one folder's readable files that match Mask(), with at most one selected; SetFolder
// rebuilds the list, SelectedName reads the choice and MouseDown reports presses.
TFileList::TFileList(QWidget *parent) : QListWidget(parent) {
    ShowWholeNames(*this);
    setIconSize(QSize(14, 14));
    setSelectionMode(QAbstractItemView::SingleSelection);
}

// Clearing also drops the old selection, so SelectedName is empty until another file is picked.
void TFileList::SetFolder(const QString &folder) {
    folder_ = folder;
    clear();
    // Name filters match in any letter case: a.wav, B.WAV and c.Wav are all listed.
    const QStringList names =
        QDir(folder).entryList({Mask()}, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    const QIcon icon = style()->standardIcon(QStyle::SP_FileIcon);
    for (const QString &name : names) new QListWidgetItem(icon, name, this);
}

QString TFileList::SelectedName() const {
    const QList<QListWidgetItem *> items = selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

// The base class runs first, so that SelectedName already reflects the press when MouseDown goes
// out.
void TFileList::mousePressEvent(QMouseEvent *event) {
    QListWidget::mousePressEvent(event);
    emit MouseDown(event->button(), event->globalPosition().toPoint());
}

}  // namespace quillmoor
