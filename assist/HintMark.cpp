// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintMark.h"

#include "FrmDialogParts.h"

#include <QFontMetrics>
#include <QPainter>

namespace quillmoor {

namespace {
const QColor Orange(0xFF, 0x80, 0x00);
constexpr int TagPx = 11;
constexpr int TagPad = 3;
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

void THintMark::Mark(const QRect &target, const QString &what) {
    target_ = target;
    tag_ = tr("Hint");
    // Renamed, so that a screen reader tells the player the move.
    setAccessibleName(tr("Hint: %1").arg(what));
    setAccessibleDescription(what);
    raise();   // above anything shown since, the peek panel included
    show();
    update();
}

void THintMark::Note(const QString &text) {
    target_ = QRect();
    tag_ = text;
    setAccessibleName(tr("Hint: %1").arg(text));
    setAccessibleDescription(text);
    raise();
    show();
    update();
}

void THintMark::Clear() {
    if (!isVisible()) return;
    hide();
    target_ = QRect();
    tag_.clear();
    setAccessibleName(tr("Hint mark"));
}

// Above the frame's top left corner, or below the frame where the window's edge leaves
// no room above; in the middle of the window for a note.
QRect THintMark::TagRect() const {
    const QFontMetrics fm(font());
    const QSize size(fm.horizontalAdvance(tag_) + 2 * TagPad, fm.height() + 2);
    if (target_.isNull()) {
        QRect r(QPoint(0, 0), size);
        r.moveCenter(rect().center());
        return r;
    }
    const QRect frame = target_.adjusted(-Outset, -Outset, Outset, Outset);
    QRect r(QPoint(frame.left(), frame.top() - size.height() + 1), size);
    if (r.top() < 0) r.moveTop(frame.bottom());
    if (r.right() > rect().right()) r.moveRight(frame.right());
    return r;
}

void THintMark::paintEvent(QPaintEvent *) {
    QPainter p(this);
    if (!target_.isNull()) {
        // The pen is centred on the path: the frame covers 1..Outset-1 pixels outside.
        const int mid = Outset - Pen / 2 - 1;
        QPen pen(Orange, Pen);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(target_.adjusted(-mid, -mid, mid, mid));
    }
    const QRect tag = TagRect();
    p.fillRect(tag, Orange);
    p.setPen(Qt::black);
    p.drawText(tag, Qt::AlignCenter, tag_);
}

}  // namespace quillmoor
