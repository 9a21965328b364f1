// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmmainPanel.h"

#include "Carddeck.h"

#include <QMouseEvent>
#include <QPainter>

namespace quillmoor {

TPanel::TPanel(QWidget *parent) : QWidget(parent) {
    setMouseTracking(true);
    SetPanelColor(*this, clSilver);
}

void TPanel::SetColor(TColor c) {
    SetPanelColor(*this, c);
    update();
}

void TPanel::SetBevels(PanelBevel outer, PanelBevel inner, int borderWidth) {
    outer_ = outer;
    inner_ = inner;
    border_ = borderWidth;
    update();
}

namespace {

// One ring: top and left in `top`, right and bottom in `bottom`; the rectangle shrinks.
void frame(QPainter &p, QRect &r, const QColor &top, const QColor &bottom) {
    p.setPen(top);
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom());
    p.setPen(bottom);
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    r.adjust(1, 1, -1, -1);
}

// In the enabled colours also on a disabled panel (the peek panel), whose greyed
// shadow would all but vanish into silver.
void bevel(QPainter &p, QRect &r, PanelBevel b, const QPalette &pal) {
    if (b == PanelBevel::None) return;
    const QColor light = pal.color(QPalette::Normal, QPalette::Light);
    const QColor dark = pal.color(QPalette::Normal, QPalette::Dark);
    if (b == PanelBevel::Raised) frame(p, r, light, dark);
    else frame(p, r, dark, light);
}

}  // namespace

void TPanel::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const QColor fill = palette().color(backgroundRole());
    p.fillRect(rect(), fill);
    QRect r = rect();
    bevel(p, r, outer_, palette());
    for (int i = 0; i < border_; ++i) frame(p, r, fill, fill);
    bevel(p, r, inner_, palette());
}

// Movement over a child (a card, a button, a digit) does not count, also when it reaches
// the panel because the child let it pass.
void TPanel::mouseMoveEvent(QMouseEvent *e) {
    if (!childAt(e->position().toPoint())) emit MouseMove();
    QWidget::mouseMoveEvent(e);
}

}  // namespace quillmoor
