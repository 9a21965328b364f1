// SPDX-License-Identifier: GPL-3.0-or-later
#include "FocusMark.h"

#include <QPainter>
#include <QPen>

namespace quillmoor {

TFocusMark::TFocusMark(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // A reader hears the focus on the place itself; the mark is only its picture.
    setAccessibleName(tr("Keyboard focus mark"));
    hide();
}

void TFocusMark::Mark(const QRect &place) {
    marked_ = place;
    const int out = Gap + Thickness;
    setGeometry(place.adjusted(-out, -out, out, out));
    show();
    raise();
    update();
}

// Yellow dashes on black: seen on every table colour and on every card's art, and unlike
// anything a card or a panel draws.
void TFocusMark::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QRectF ring = QRectF(rect()).adjusted(Thickness / 2.0, Thickness / 2.0,
                                                -Thickness / 2.0, -Thickness / 2.0);
    painter.setPen(QPen(Qt::black, Thickness, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawRect(ring);
    QPen dashes(QColor(255, 255, 0), Thickness, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    dashes.setDashPattern({3, 3});
    painter.setPen(dashes);
    painter.drawRect(ring);
}

}  // namespace quillmoor
