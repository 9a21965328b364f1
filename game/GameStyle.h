// SPDX-License-Identifier: GPL-3.0-or-later
// The program's style: the desktop's own, but for the picture on the overflow button of
// a menu bar or tool bar, which is drawn here (the style would read its own from a
// picture file by name, and that first reading loads every image-format plugin there
// is, some milliseconds of the start-up for a button the window never shows), and for
// the line under the menu bar, filled here as one pixel row: the style's own is a pen's
// line that, at a scale of 2 or 3, lands on other device rows under the entries than
// beside them.
#pragma once

#include <QProxyStyle>

namespace quillmoor {

class TGameStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};

}  // namespace quillmoor
