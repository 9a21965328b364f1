// SPDX-License-Identifier: GPL-3.0-or-later
#include "WholeNames.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace quillmoor {

namespace {

// Draws list entries at an indent that follows their depth, and shortens paths by dropping whole
// folder names. SetEntryDepth stores the depth in the item under DepthRole, and the delegate
// installed by ShowWholeNames reads it back both to paint and to measure, so the two agree.
// ShortPath uses none of this: it works on a string and font metrics alone.
constexpr int DepthRole = Qt::UserRole + 1;

class TEntryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        QStyleOptionViewItem indented = option;
        indented.rect.setLeft(option.rect.left() + Indent(index));
        QStyledItemDelegate::paint(painter, indented, index);
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        // The width grows by the amount paint shifts the left edge, or the unelided text would run
        // past its entry: depth 2 adds 16 pixels. The height ignores the style's own hint.
        return {QStyledItemDelegate::sizeHint(option, index).width() + Indent(index), EntryHeight};
    }

private:
    // An item that was never given a depth has no data under this role; toInt then yields 0 and
    // the entry is not indented.
    static int Indent(const QModelIndex &index) { return index.data(DepthRole).toInt() * EntryIndent; }
};

}  // namespace

void ShowWholeNames(QListWidget &list) {
    list.setItemDelegate(new TEntryDelegate(&list));
    list.setUniformItemSizes(false);   // each entry as wide as its own name
    list.setTextElideMode(Qt::ElideNone);
    list.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void SetEntryDepth(QListWidgetItem &item, int depth) { item.setData(DepthRole, depth); }

QString ShortPath(const QString &path, const QFontMetrics &metrics, int width) {
    const auto fits = [&](const QString &s) { return metrics.horizontalAdvance(s) <= width; };
    if (fits(path)) return path;
    const QString dots = QStringLiteral("…");
    const QStringList parts = path.split(u'/');   // "/a/b/c": "", "a", "b", "c"
    const QString head = parts.value(0) + u'/' + parts.value(1);
    // The first folder, then as many of the last ones as fit; one at least goes.
    for (qsizetype keep = parts.size() - 3; keep >= 1; --keep) {
        // "/a/b/c/d" splits into five parts, so keep starts at 2 and tries "/a/…/c/d", then
        // "/a/…/d". With three parts or fewer the loop does not run.
        const QString shortened = head + u'/' + dots + u'/' + parts.mid(parts.size() - keep).join(u'/');
        if (fits(shortened)) return shortened;
    }
    const QString last = dots + u'/' + parts.last();
    if (fits(last)) return last;
    return metrics.elidedText(parts.last(), Qt::ElideMiddle, width);   // one name wider than the box
}

}  // namespace quillmoor
