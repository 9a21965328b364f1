// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageDrag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace quillmoor {

// Runs a drag through an event filter on the grabbing widget. Begin arms it, Move makes it active
// past the start distance and picks the cursor, and Release ends it and hands over the drop. While
// active_ is true one override cursor is in place, which Cancel takes off again.
TPageDrag::TPageDrag(Accepts accepts, Drop drop, QObject *parent)
    : QObject(parent), accepts_(std::move(accepts)), drop_(std::move(drop)) {}

void TPageDrag::SetCursors(const QCursor &drag, const QCursor &drop) {
    dragCursor_ = drag;
    dropCursor_ = drop;
}

void TPageDrag::Begin(QObject *source, QWidget *grabber, QPoint globalPos) {
    // Ends an earlier drag first, so its filter and cursor do not linger.
    Cancel();
    source_ = source;
    grabber_ = grabber;
    start_ = globalPos;
    grabber->installEventFilter(this);
}

void TPageDrag::Cancel() {
    if (active_) QGuiApplication::restoreOverrideCursor();
    Finish();
}

void TPageDrag::Finish() {
    active_ = false;
    if (grabber_) grabber_->removeEventFilter(this);
    grabber_ = nullptr;
    source_ = nullptr;
}

QWidget *TPageDrag::TargetAt(QPoint globalPos) const {
    return QApplication::widgetAt(globalPos);
}

void TPageDrag::Move(QPoint globalPos) {
    if (!active_) {
        // Both directions are added: with a distance of 10, 6 across and 4 down is enough.
        if ((globalPos - start_).manhattanLength() < QApplication::startDragDistance()) return;
        active_ = true;
        QGuiApplication::setOverrideCursor(dragCursor_);
    }
    QWidget *target = TargetAt(globalPos);
    const bool ok = target && source_ && accepts_(source_, target);
    QGuiApplication::changeOverrideCursor(ok ? dropCursor_ : dragCursor_);
}

void TPageDrag::Release(QPoint globalPos) {
    const bool wasActive = active_;
    // Copied because Cancel clears the members. Cancelling before drop_ means the handler runs
    // with the normal cursor and may begin another drag.
    QPointer<QObject> source = source_;
    Cancel();
    if (!wasActive || !source) return;
    QWidget *target = TargetAt(globalPos);
    if (target && accepts_(source, target)) drop_(source, target);
}

bool TPageDrag::eventFilter(QObject *watched, QEvent *event) {
    if (watched != grabber_) return false;
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A move without the left button means the release went elsewhere, so the drag ends
        // without a drop.
        if (!(mouse->buttons() & Qt::LeftButton)) {
            Cancel();
            return false;
        }
        Move(mouse->globalPosition().toPoint());
        // Moves are swallowed even before the drag is active, so the control does not react to
        // them itself.
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        const bool wasActive = active_;
        Release(mouse->globalPosition().toPoint());
        return wasActive;   // a plain click still reaches the control
    }
    case QEvent::Hide:
        Cancel();
        return false;
    default:
        return false;
    }
}

}  // namespace quillmoor
