// SPDX-License-Identifier: GPL-3.0-or-later
// TBevel: the bevelled lines of the dialogs, a box lit from the top left (raised) or
// the bottom right (lowered), or an etched frame, on whatever lies beneath. Drawn as
// filled pixel rows and columns, so that at a whole scale factor every line is that many
// device pixels wide on every side. To screen readers a separator (AccessiblePlace.h):
// a decoration, not a control.
#pragma once

#include <QFrame>

namespace quillmoor {

enum class TBevelShape { Box, Frame };
enum class TBevelStyle { Lowered, Raised };

class TBevel : public QFrame {
    Q_OBJECT
public:
    TBevel(QWidget *parent, TBevelShape shape, TBevelStyle style);

    TBevelShape Shape() const { return shape_; }
    TBevelStyle Style() const { return style_; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    TBevelShape shape_;
    TBevelStyle style_;
};

}  // namespace quillmoor
