// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmmainPanel.h"

#include "Carddeck.h"
#include "Label3d.h"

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
// Filled, not stroked: a pen's line at a scale of 2 or 3 straddles the pixel edge.
void frame(QPainter &p, QRect &r, const QColor &top, const QColor &bottom) {
    Frame3D(p, r, top, bottom, 1);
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
