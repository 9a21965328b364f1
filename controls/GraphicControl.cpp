// SPDX-License-Identifier: GPL-3.0-or-later
#include "GraphicControl.h"

#include <QApplication>
#include <QMouseEvent>

namespace quillmoor {

TGraphicControl::TGraphicControl(QWidget *parent) : QWidget(parent) {
    // Movement is reported without a button held too.
    setMouseTracking(true);
}

QColor TGraphicControl::parentBackground() const {
    const QWidget *p = parentWidget();
    return p ? p->palette().color(p->backgroundRole()) : palette().color(QPalette::Window);
}

void TGraphicControl::ClickForReader() {
    if (!isEnabled() || !isVisible()) return;
    const QPoint middle = rect().center();
    emit MouseDown(this, Qt::LeftButton, Qt::NoModifier, middle);
    emit Click(this);
    emit MouseUp(this, Qt::LeftButton, Qt::NoModifier, middle);
}

void TGraphicControl::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton) m_clicked = true;
    emit MouseDown(this, event->button(), event->modifiers(), event->position().toPoint());
}

void TGraphicControl::mouseDoubleClickEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton) emit DblClick(this);
    emit MouseDown(this, event->button(), event->modifiers(), event->position().toPoint());
}

void TGraphicControl::mouseReleaseEvent(QMouseEvent *event) {
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton && m_clicked) {
        m_clicked = false;
        if (rect().contains(pos)) emit Click(this);
    }
    emit MouseUp(this, event->button(), event->modifiers(), pos);
}

// Only a left press keeps the mouse on the pressed control. Qt holds it there for any
// button, so with only the right or middle button held, movement off the control is
// handed to whatever lies under the pointer, as it would be with no button held: a
// peek ends when the pointer reaches a panel's background.
void TGraphicControl::mouseMoveEvent(QMouseEvent *event) {
    const QPoint pos = event->position().toPoint();
    const Qt::MouseButtons held = event->buttons();
    if (held != Qt::NoButton && !(held & Qt::LeftButton) && !rect().contains(pos)) {
        const QPointF global = event->globalPosition();
        QWidget *under = QApplication::widgetAt(global.toPoint());
        if (under && under != this) {
            QMouseEvent moved(QEvent::MouseMove, under->mapFromGlobal(global), global,
                              Qt::NoButton, held, event->modifiers(), event->pointingDevice());
            QCoreApplication::sendEvent(under, &moved);
        }
        return;
    }
    emit MouseMove(this, held, event->modifiers(), pos);
}

}  // namespace quillmoor
