// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers for the controls' tests: what is on screen, and how often a control
// painted.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QScreen>
#include <QWidget>

namespace quillmoor::test {

// What the window shows now, as painted into its backing store (not painted anew, as
// QWidget::grab would), so a control that missed a repaint shows its old pixels.
inline QImage OnScreen(QWidget &window) {
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Lets pending repaints happen.
inline void Settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget &widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

// Paint events the control received while `change` ran and the repaints it asked for
// were carried out.
template <typename F>
int PaintsDuring(QWidget &widget, F change) {
    Settle();
    PaintCounter counter(widget);
    change();
    Settle();
    return counter.count;
}

}  // namespace quillmoor::test
