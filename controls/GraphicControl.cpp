// SPDX-License-Identifier: GPL-3.0-or-later
#include "GraphicControl.h"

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

void TGraphicControl::mouseMoveEvent(QMouseEvent *event) {
    emit MouseMove(this, event->buttons(), event->modifiers(), event->position().toPoint());
}

}  // namespace quillmoor
