// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameStyle.h"

#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
#include <QWidget>

namespace quillmoor {

namespace {

// Two chevrons, ">>" pointing right (a horizontal bar) or down (a vertical one).
QIcon Chevrons(bool down, const QColor &color) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(color, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setRenderHint(QPainter::Antialiasing);
    if (down) p.translate(16, 0), p.rotate(90);
    for (int x : {4, 9}) p.drawPolyline(QPolygonF({QPointF(x, 4), QPointF(x + 4, 8), QPointF(x, 12)}));
    return QIcon(pixmap);
}

}  // namespace

void TGameStyle::drawControl(ControlElement element, const QStyleOption *option,
                             QPainter *painter, const QWidget *widget) const {
    if (element != CE_MenuBarItem && element != CE_MenuBarEmptyArea) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const QRect r = option->rect;
    const QColor face = option->palette.window().color();
    // The style's line spills into the row above its own; that row is plain face (a
    // chosen entry's highlight stops three rows above the bottom).
    painter->save();
    painter->setClipRect(r.adjusted(0, 0, 0, -2), Qt::IntersectClip);
    QProxyStyle::drawControl(element, option, painter, widget);
    painter->restore();
    painter->fillRect(QRect(r.left(), r.bottom() - 1, r.width(), 1), face);
    painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), face.darker(125));
}

QIcon TGameStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                               const QWidget *widget) const {
    const QColor ink = widget ? widget->palette().color(QPalette::ButtonText) : QColor(Qt::black);
    switch (standardIcon) {
    case SP_ToolBarHorizontalExtensionButton: return Chevrons(false, ink);
    case SP_ToolBarVerticalExtensionButton: return Chevrons(true, ink);
    default: return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
}

}  // namespace quillmoor
