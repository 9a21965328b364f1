// SPDX-License-Identifier: GPL-3.0-or-later
#include "Label3d.h"

#include <QPainter>
#include <algorithm>

namespace quillmoor {
namespace {

constexpr int MaxCaptionChars = 255;

// The caption as drawn: at most its first 255 characters, never half a surrogate pair.
QString ShownCaption(const QString &caption) {
    int n = std::min<int>(int(caption.size()), MaxCaptionChars);
    if (n < caption.size() && n > 0 && caption.at(n - 1).isHighSurrogate()) --n;
    return caption.left(n);
}

struct BevelColors {
    QColor top, bottom;
};

// Lowered: shadow above and left, highlight below and right; raised the reverse.
BevelColors ColorsOf(TLabelBevel bevel, const QPalette &palette) {
    const QColor shadow = palette.color(QPalette::Normal, QPalette::Dark);
    const QColor highlight = palette.color(QPalette::Normal, QPalette::Light);
    if (bevel == TLabelBevel::bvLowered) return {shadow, highlight};
    return {highlight, shadow};
}

}  // namespace

void Frame3D(QPainter &painter, QRect &r, const QColor &top, const QColor &bottom, int width) {
    for (int i = 0; i < width; ++i) {
        const int l = r.left(), t = r.top(), rr = r.right(), b = r.bottom();
        if (rr < l || b < t) {   // nothing left to draw on: the rest of the rings at once
            r.adjust(width - i, width - i, i - width, i - width);
            return;
        }
        painter.fillRect(QRect(QPoint(l, t), QPoint(rr - 1, t)), top);      // top row
        painter.fillRect(QRect(QPoint(l, t), QPoint(l, b - 1)), top);       // left column
        painter.fillRect(QRect(QPoint(rr, t), QPoint(rr, b)), bottom);      // right column
        painter.fillRect(QRect(QPoint(l, b), QPoint(rr, b)), bottom);       // bottom row
        r.adjust(1, 1, -1, -1);
    }
}

TLabel3d::TLabel3d(QWidget *parent) : TGraphicControl(parent) {}

template <typename T>
void TLabel3d::change(T &field, const T &value) {
    if (field == value) return;
    field = value;
    update();
}

void TLabel3d::setBevelInner(TLabelBevel bevel) { change(m_bevelInner, bevel); }
void TLabel3d::setBevelOuter(TLabelBevel bevel) { change(m_bevelOuter, bevel); }
void TLabel3d::setBevelWidth(TBevelWidth width) { change(m_bevelWidth, width); }
void TLabel3d::setBorderColor(TColor color) { change(m_borderColor, color); }
void TLabel3d::setBorderStyle(TBorderStyle style) { change(m_borderStyle, style); }
void TLabel3d::setBorderWidth(int width) { change(m_borderWidth, width); }
void TLabel3d::setCaptionAlign(TCaptionAlign align) { change(m_captionAlign, align); }
void TLabel3d::setCaptionIndent(std::uint8_t indent) { change(m_captionIndent, indent); }
void TLabel3d::setCaption(const QString &caption) { change(m_caption, caption); }
void TLabel3d::setAlignment(Qt::Alignment alignment) { change(m_alignment, alignment); }
void TLabel3d::setTransparent(bool on) { change(m_transparent, on); }
void TLabel3d::setShowAccelChar(bool on) { change(m_showAccelChar, on); }
void TLabel3d::setWordWrap(bool on) { change(m_wordWrap, on); }
void TLabel3d::setParentColor(bool on) { change(m_parentColor, on); }

TColor TLabel3d::Color() const { return m_parentColor ? ToTColor(parentBackground()) : m_color; }

void TLabel3d::setColor(TColor color) {
    if (!m_parentColor && color == m_color) return;
    m_color = color;
    m_parentColor = false;
    update();
}

QColor TLabel3d::backgroundColor() const {
    return m_parentColor ? parentBackground() : ToQColor(m_color);
}

QColor TLabel3d::textColor() const {
    return palette().color(QPalette::Normal, isEnabled() ? QPalette::WindowText : QPalette::Dark);
}

// A frame wider than the label covers it all; wider ones change nothing on screen, so
// they are cut down to keep the arithmetic within int.
int TLabel3d::thickness(int width) const {
    return std::clamp(width, 0, std::max(this->width(), height()));
}

// The client rectangle less the border and the two bevels, as the frames leave it.
QRect TLabel3d::framesRect() const {
    int inset = 0;
    if (m_borderStyle == TBorderStyle::bsSingle) inset += thickness(m_borderWidth);
    if (m_bevelOuter != TLabelBevel::bvNone) inset += thickness(m_bevelWidth);
    if (m_bevelInner != TLabelBevel::bvNone) inset += thickness(m_bevelWidth);
    return rect().adjusted(inset, inset, -inset, -inset);
}

QRect TLabel3d::CaptionRect() const {
    const QFontMetrics fm(font());
    const int h = fm.height();   // the height of a line of text, which "W" fills
    const int s = fm.horizontalAdvance(QLatin1Char(' '));
    QRect r = framesRect();
    if (m_captionIndent > 0) r.setLeft(r.left() + m_captionIndent * s);
    // QRect's bottom() is inclusive; the placement works on the exclusive bottom edge.
    const int top = r.top();
    const int bottom = r.top() + r.height();
    switch (m_captionAlign) {
    case TCaptionAlign::taTop:
        break;
    case TCaptionAlign::taBottom:
        r.setTop(bottom - h);
        break;
    case TCaptionAlign::taCenter: {
        const int sum = top + bottom - h;
        const int centred = sum >= 0 ? sum / 2 : -((1 - sum) / 2);   // floor of sum / 2
        r.setTop(centred);
        r.setHeight(h);
        break;
    }
    }
    return r;
}

void TLabel3d::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    if (!m_transparent) painter.fillRect(rect(), backgroundColor());
    QRect r = rect();
    if (m_borderStyle == TBorderStyle::bsSingle)
        Frame3D(painter, r, ToQColor(m_borderColor), ToQColor(m_borderColor),
                thickness(m_borderWidth));
    for (TLabelBevel bevel : {m_bevelOuter, m_bevelInner}) {
        if (bevel == TLabelBevel::bvNone) continue;
        const BevelColors c = ColorsOf(bevel, palette());
        Frame3D(painter, r, c.top, c.bottom, thickness(m_bevelWidth));
    }
    const QRect text = CaptionRect();
    if (text.width() <= 0 || text.height() <= 0) return;
    int flags = int(m_alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextWordWrap |
                Qt::TextExpandTabs;
    if (m_showAccelChar) flags |= Qt::TextShowMnemonic;
    painter.setClipRect(text);
    painter.setFont(font());
    painter.setPen(textColor());
    painter.drawText(text, flags, ShownCaption(m_caption));
}

}  // namespace quillmoor
