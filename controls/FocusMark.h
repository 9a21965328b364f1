// SPDX-License-Identifier: GPL-3.0-or-later
// TFocusMark: the keyboard's focus on the table, a dashed black-and-yellow rectangle
// drawn just outside the focused card or button. It lies over the other controls, takes
// no mouse input, and is hidden until the keyboard is used, so a player with the mouse
// sees the window exactly as without it.
#pragma once

#include <QRect>
#include <QWidget>

namespace quillmoor {

class TFocusMark : public QWidget {
    Q_OBJECT
public:
    // The rectangle lies this far outside the marked place, two pixels thick.
    static constexpr int Gap = 1;
    static constexpr int Thickness = 2;

    explicit TFocusMark(QWidget *parent);
    // Marks `place` (in the parent's coordinates) and shows the mark on top.
    void Mark(const QRect &place);
    QRect Marked() const { return marked_; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QRect marked_;
};

}  // namespace quillmoor
