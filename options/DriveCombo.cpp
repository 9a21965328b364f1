// SPDX-License-Identifier: GPL-3.0-or-later
#include "DriveCombo.h"

#include "WholeNames.h"

#include <QAbstractItemView>
#include <QDir>
#include <QStorageInfo>
#include <QStylePainter>

#include <algorithm>

namespace quillmoor {

namespace {
// Offers mounted roots and the home folder, and paints the chosen path shortened to the box.
// Drives gathers the entries, SetDrives fills the list, and ShowDriveOf selects by folder.
// DriveChosen comes from activated, which a selection made in code does not emit, so following the
// folder sends no choice back.
constexpr int EntryPadding = 16;   // an entry's margins in the list that drops down
}

TDriveCombo::TDriveCombo(QWidget *parent) : QComboBox(parent) {
    connect(this, &QComboBox::activated, this, [this](int index) {
        emit DriveChosen(itemText(index));
    });
    connect(this, &QComboBox::currentTextChanged, this, [this](const QString &text) { setToolTip(text); });
}

QStringList TDriveCombo::Drives() {
    QStringList roots;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady()) roots << QDir::cleanPath(volume.rootPath());
    if (!roots.contains(QStringLiteral("/"))) roots << QStringLiteral("/");
    roots.sort();   // "/" sorts first
    roots.removeDuplicates();
    const QString home = QDir::cleanPath(QDir::homePath());
    // Added after the sort to stay last, unless home is itself a mounted root.
    if (!roots.contains(home)) roots << home;
    return roots;
}

void TDriveCombo::SetDrives(const QStringList &drives) {
    clear();
    addItems(drives);
    int widest = 0;
    for (const QString &drive : drives) widest = std::max(widest, fontMetrics().horizontalAdvance(drive));
    view()->setMinimumWidth(widest + EntryPadding);
}

// Where the style writes the entry: the edit field less a pixel each side.
QRect TDriveCombo::TextRect() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
        .adjusted(1, 0, -1, 0);
}

QString TDriveCombo::ShownText() const {
    return ShortPath(currentText(), fontMetrics(), TextRect().width());
}

void TDriveCombo::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Just the style option gets the short text; the item stays whole for the list and
    // DriveChosen.
    option.currentText = ShownText();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

// The added slash keeps "/mnt/usb2" out of "/mnt/usb". The root "/" needs its own case, as it
// would become "//".
bool FolderLiesIn(const QString &folder, const QString &root) {
    if (root == u'/') return folder.startsWith(u'/');
    return folder == root || folder.startsWith(root + u'/');
}

void TDriveCombo::ShowDriveOf(const QString &folder) {
    int best = -1;
    for (int i = 0; i < count(); ++i) {
        const QString root = itemText(i);
        // For "/media/disk/wav", "/media/disk" beats "/". With no match, -1 leaves nothing
        // selected.
        if (FolderLiesIn(folder, root) && (best < 0 || root.size() > itemText(best).size()))
            best = i;
    }
    setCurrentIndex(best);
}

}  // namespace quillmoor
