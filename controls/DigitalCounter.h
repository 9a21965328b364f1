// SPDX-License-Identifier: GPL-3.0-or-later
// The two-digit seven-segment counters of the main window (cards left in the draw pile,
// possible plays): a pair of digit images painted in the player's counter colours.
#pragma once

#include "Colors.h"
#include "GraphicControl.h"

#include <QImage>
#include <QString>

namespace quillmoor {

constexpr int DigitWidth = 15;
constexpr int DigitHeight = 25;

// An image control for one digit: it shows its own picture, which stays as painted until
// the next ShowCounter. Before the first one it draws nothing.
class TDigitImage : public TGraphicControl {
    Q_OBJECT

public:
    explicit TDigitImage(QWidget *parent = nullptr);

    QImage &Picture() { return m_picture; }
    const QImage &Picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};

// "DIGITALW<d>": white segments on black; "DIGITALG<d>" (white on silver) when the
// segments are to be black, so that the second colour copy cannot catch them.
QString DigitPictureName(int digit, TColor DigitalFore);

// Paints value into the tens and units images as lit segments in DigitalFore on
// DigitalBack and repaints both at once, so the value shows during a long action.
// The tens digit is always drawn (7 shows "07"). There are two digits only: a value above
// 99 shows 99 (and below 0 shows 00), never a smaller number that would mislead.
void ShowCounter(TDigitImage &tens, TDigitImage &units, int value, TColor DigitalFore,
                 TColor DigitalBack);

}  // namespace quillmoor
