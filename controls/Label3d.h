// SPDX-License-Identifier: GPL-3.0-or-later
// TLabel3d: a text label that can draw a plain border and up to two bevels around its
// caption, indent the caption and place it at the top, middle or bottom of its height.
#pragma once

#include "Colors.h"
#include "GraphicControl.h"

#include <QRect>
#include <QString>
#include <cstdint>

class QPainter;

namespace quillmoor {

enum class TLabelBevel { bvNone, bvLowered, bvRaised };
enum class TCaptionAlign { taTop, taCenter, taBottom };
enum class TBorderStyle { bsNone, bsSingle };
using TBevelWidth = int;   // 1 or more

// Draws a frame of thickness width into r from the outside in: per ring the top row and
// left column in top, the right column and bottom row in bottom (so the top-right and
// bottom-left pixels are bottom's). Afterwards r is the area inside the frame.
void Frame3D(QPainter &painter, QRect &r, const QColor &top, const QColor &bottom, int width);

class TLabel3d : public TGraphicControl {
    Q_OBJECT

public:
    explicit TLabel3d(QWidget *parent = nullptr);

    TLabelBevel BevelInner() const { return m_bevelInner; }
    void setBevelInner(TLabelBevel bevel);
    TLabelBevel BevelOuter() const { return m_bevelOuter; }
    void setBevelOuter(TLabelBevel bevel);
    TBevelWidth BevelWidth() const { return m_bevelWidth; }
    void setBevelWidth(TBevelWidth width);
    TColor BorderColor() const { return m_borderColor; }
    void setBorderColor(TColor color);
    TBorderStyle BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(TBorderStyle style);
    int BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(int width);
    TCaptionAlign CaptionAlign() const { return m_captionAlign; }
    void setCaptionAlign(TCaptionAlign align);
    std::uint8_t CaptionIndent() const { return m_captionIndent; }
    void setCaptionIndent(std::uint8_t indent);

    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    // The background colour. While ParentColor is on (the default) the label takes its
    // parent's background colour; setting Color switches ParentColor off.
    TColor Color() const;
    void setColor(TColor color);
    bool ParentColor() const { return m_parentColor; }
    void setParentColor(bool on);
    // Horizontal placement of the caption: Qt::AlignLeft (default), AlignRight, AlignHCenter.
    Qt::Alignment Alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    // The caption is written in the palette's WindowText colour (the font's colour), or
    // in the button-shadow colour (QPalette::Dark) while the label is disabled. The
    // bevels use QPalette::Dark for the button shadow and QPalette::Light for the
    // button highlight.
    bool Transparent() const { return m_transparent; }
    void setTransparent(bool on);
    bool ShowAccelChar() const { return m_showAccelChar; }
    void setShowAccelChar(bool on);
    // Kept for the form definitions; the caption is broken at word boundaries either way.
    bool WordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);
    // The label never sizes itself to its caption.
    static constexpr bool AutoSize() { return false; }

    // The rectangle the caption is drawn into: inside the frames, indented, and one line
    // high when the caption is centred or at the bottom.
    QRect CaptionRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    template <typename T>
    void change(T &field, const T &value);
    int thickness(int width) const;
    QRect framesRect() const;
    QColor backgroundColor() const;
    QColor textColor() const;

    TLabelBevel m_bevelInner = TLabelBevel::bvNone;
    TLabelBevel m_bevelOuter = TLabelBevel::bvNone;
    TBevelWidth m_bevelWidth = 1;
    TColor m_borderColor = clBlack;
    TBorderStyle m_borderStyle = TBorderStyle::bsNone;
    int m_borderWidth = 1;
    TCaptionAlign m_captionAlign = TCaptionAlign::taCenter;
    std::uint8_t m_captionIndent = 0;

    QString m_caption;
    TColor m_color = clSilver;
    bool m_parentColor = true;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    bool m_transparent = false;
    bool m_showAccelChar = true;
    bool m_wordWrap = false;
};

}  // namespace quillmoor
