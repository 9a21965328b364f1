// SPDX-License-Identifier: GPL-3.0-or-later
// A plain panel of the main window: a fill colour, an outer bevel, a border of the fill
// colour and an inner bevel. It reports mouse movement over its own background (not
// over its children), which ends a peek.
#pragma once

#include "Colors.h"

#include <QWidget>

namespace quillmoor {

enum class PanelBevel { None, Lowered, Raised };

class TPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPanel(QWidget *parent = nullptr);

    // The fill colour; the panel's cards repaint so their corners match it.
    void SetColor(TColor c);
    TColor Color() const { return ToTColor(palette().color(backgroundRole())); }
    void SetBevels(PanelBevel outer, PanelBevel inner, int borderWidth = 0);
    PanelBevel BevelOuter() const { return outer_; }
    PanelBevel BevelInner() const { return inner_; }
    int BorderWidth() const { return border_; }

signals:
    void MouseMove();

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    PanelBevel outer_ = PanelBevel::Raised;   // a panel's usual bevel
    PanelBevel inner_ = PanelBevel::None;
    int border_ = 0;
};

}  // namespace quillmoor
