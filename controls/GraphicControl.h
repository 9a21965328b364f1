// SPDX-License-Identifier: GPL-3.0-or-later
// TGraphicControl: the common base of the program's own controls (cards, labels, digit
// images). A plain QWidget without a native window that carries a Tag and reports its
// mouse events as signals, so one handler can serve a whole array of controls and find
// the pile, slot or stack from the sender's Tag.
#pragma once

#include <QPoint>
#include <QWidget>

namespace quillmoor {

class TGraphicControl : public QWidget {
    Q_OBJECT

public:
    explicit TGraphicControl(QWidget *parent = nullptr);

    int Tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // What a left click in the middle of the control reports (press, click, release), for
    // a screen reader's "press": the handlers bound to the mouse run as for a click.
    void ClickForReader();

signals:
    // Every button press, also the second press of a double click.
    void MouseDown(quillmoor::TGraphicControl *Sender, Qt::MouseButton Button,
                   Qt::KeyboardModifiers Shift, QPoint Pos);
    // The release of a pressed button. The control that saw the press gets it, even when
    // the pointer has left the control meanwhile.
    void MouseUp(quillmoor::TGraphicControl *Sender, Qt::MouseButton Button,
                 Qt::KeyboardModifiers Shift, QPoint Pos);
    // Movement over the control, with or without a button held (and, while the left
    // button is held, also outside it; with only another button held, movement outside
    // goes to what lies under the pointer).
    void MouseMove(quillmoor::TGraphicControl *Sender, Qt::MouseButtons Buttons,
                   Qt::KeyboardModifiers Shift, QPoint Pos);
    // A left press and release both on the control; sent just before that MouseUp. The
    // release that ends a double click gives no Click: the double click is DblClick.
    void Click(quillmoor::TGraphicControl *Sender);
    void DblClick(quillmoor::TGraphicControl *Sender);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

    // The colour the parent fills its background with (its palette's colour for its
    // background role); the control's own palette when it has no parent.
    QColor parentBackground() const;

private:
    int m_tag = 0;
    bool m_clicked = false;   // a left press on this control waits for its release
};

}  // namespace quillmoor
