// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bevel.h"

#include "Label3d.h"

#include <QPainter>

namespace quillmoor {

TBevel::TBevel(QWidget *parent, TBevelShape shape, TBevelStyle style)
    : QFrame(parent), shape_(shape), style_(style) {
    setAttribute(Qt::WA_TransparentForMouseEvents);   // the controls it frames take the clicks
}

// A box: one ring, light above and left when raised. A frame: a groove (a ridge when
// raised) of two rings, the shadow's one pixel up and left of the light's.
void TBevel::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const QColor light = palette().color(QPalette::Normal, QPalette::Light);
    const QColor dark = palette().color(QPalette::Normal, QPalette::Dark);
    const bool raised = style_ == TBevelStyle::Raised;
    QRect r = rect();
    if (shape_ == TBevelShape::Box) {
        Frame3D(p, r, raised ? light : dark, raised ? dark : light, 1);
        return;
    }
    const QColor first = raised ? light : dark, second = raised ? dark : light;
    QRect outer = rect().adjusted(0, 0, -1, -1), inner = rect().adjusted(1, 1, 0, 0);
    Frame3D(p, outer, first, first, 1);
    Frame3D(p, inner, second, second, 1);
}

}  // namespace quillmoor
