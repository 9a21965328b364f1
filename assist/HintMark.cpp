// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintMark.h"

#include "FrmDialogParts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <vector>

namespace quillmoor {

namespace {
const QColor Orange(0xFF, 0x80, 0x00);
constexpr int TagPx = 11;
constexpr int TagPad = 3;
constexpr int NoteStep = 4;   // the grid a note looks for room on
}  // namespace

THintMark::THintMark(QWidget *client) : QWidget(client) {
    setGeometry(client->rect());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setFont(ArialPx(TagPx, true));
    setAccessibleName(tr("Hint mark"));
    hide();
}

void THintMark::Mark(const QRect &target, const QString &what, const QList<QRect> &keepInView) {
    target_ = target;
    tag_ = tr("Hint");
    // Renamed, so that a screen reader tells the player the move.
    setAccessibleName(tr("Hint: %1").arg(what));
    setAccessibleDescription(what);
    Show(keepInView);
}

void THintMark::Note(const QString &text, const QList<QRect> &keepInView) {
    target_ = QRect();
    tag_ = text;
    setAccessibleName(tr("Hint: %1").arg(text));
    setAccessibleDescription(text);
    Show(keepInView);
}

void THintMark::Show(const QList<QRect> &keepInView) {
    keep_ = keepInView;
    tagPlace_ = PlaceTag();
    raise();   // above anything shown since, the peek panel included
    show();
    update();
}

void THintMark::Clear() {
    if (!isVisible()) return;
    hide();
    target_ = QRect();
    tag_.clear();
    keep_.clear();
    tagPlace_ = QRect();
    setAccessibleName(tr("Hint mark"));
}

QSize THintMark::TagSize() const {
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(tag_) + 2 * TagPad, fm.height() + 2};
}

// Inside the window, off the marked control, and over nothing to keep in view.
bool THintMark::Free(const QRect &r) const {
    if (!rect().contains(r) || r.intersects(target_)) return false;
    return std::none_of(keep_.begin(), keep_.end(), [&r](const QRect &k) { return k.intersects(r); });
}

// A tag touches the frame: above it, then below, then beside it, at either end of the
// side. A note is put as near the middle of the window as there is room.
QRect THintMark::PlaceTag() const {
    const QSize size = TagSize();
    QList<QRect> places;
    if (target_.isNull()) {
        std::vector<QPoint> corners;
        for (int y = 0; y + size.height() <= height(); y += NoteStep)
            for (int x = 0; x + size.width() <= width(); x += NoteStep) corners.emplace_back(x, y);
        const QPoint middle = rect().center() - QPoint(size.width() / 2, size.height() / 2);
        std::stable_sort(corners.begin(), corners.end(), [&middle](QPoint a, QPoint b) {
            return (a - middle).manhattanLength() < (b - middle).manhattanLength();
        });
        for (QPoint corner : corners)
            if (const QRect r(corner, size); Free(r)) return r;
        return {};
    }
    const QRect f = target_.adjusted(-Outset, -Outset, Outset, Outset);
    const int above = f.top() - size.height() + 1, below = f.bottom();
    const int before = f.left() - size.width() + 1, after = f.right();
    const int alignLeft = f.left(), alignRight = f.right() - size.width() + 1;
    const int alignTop = f.top(), alignBottom = f.bottom() - size.height() + 1;
    for (const QPoint corner : {QPoint(alignLeft, above), QPoint(alignRight, above),
                                QPoint(alignLeft, below), QPoint(alignRight, below),
                                QPoint(after, alignTop), QPoint(before, alignTop),
                                QPoint(after, alignBottom), QPoint(before, alignBottom)}) {
        if (const QRect r(corner, size); Free(r)) return r;
    }
    return {};
}

void THintMark::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // Whatever is to stay in view is left out of the painting: the frame has a gap there.
    QRegion paintable(rect());
    for (const QRect &k : keep_) paintable -= k;
    p.setClipRegion(paintable);
    if (!target_.isNull()) {
        // The pen is centred on the path: the frame covers 1..Outset-1 pixels outside.
        const int mid = Outset - Pen / 2 - 1;
        QPen pen(Orange, Pen);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(target_.adjusted(-mid, -mid, mid, mid));
    }
    if (tagPlace_.isNull()) return;
    p.fillRect(tagPlace_, Orange);
    p.setPen(Qt::black);
    p.drawText(tagPlace_, Qt::AlignCenter, tag_);
}

}  // namespace quillmoor
