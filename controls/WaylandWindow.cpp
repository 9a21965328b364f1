// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaylandWindow.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace quillmoor {

namespace {

constexpr Qt::WindowStates LargeStates = Qt::WindowMaximized | Qt::WindowFullScreen;

// A maximise asked by the toolkit's title bar reaches the compositor before we hear of
// it. Until the compositor's answer has been taken and handed back, the window may be as
// large as the compositor says; then it is fixed again at its own size, which the
// compositor is told as equal minimum and maximum sizes.
// A normal state alone does not end that: the compositor may have sent one before it
// heard of the maximise, and the toolkit may apply it after the ask. Only a window that
// has been given a size of the compositor's and come back to its own is fixed again.
class FixedOnWayland : public QObject {
public:
    explicit FixedOnWayland(QWindow *window) : QObject(window), window_(window) {
        connect(window, &QWindow::windowStateChanged, this, &FixedOnWayland::StateChanged);
        connect(window, &QWindow::widthChanged, this, &FixedOnWayland::SizeChanged);
        connect(window, &QWindow::heightChanged, this, &FixedOnWayland::SizeChanged);
    }

private:
    void StateChanged(Qt::WindowState state) {
        if (state == Qt::WindowMinimized && window_->modality() != Qt::NonModal) {
            BringBack();
            return;
        }
        if (state & LargeStates) {
            if (!loose_) Loosen();
            // The state is the compositor's once the window has its size; ours is asked
            // back then (asking earlier changes nothing the compositor has applied).
            if (window_->size() != fixed_) AskNormal();
        } else if (loose_ && grown_ && window_->size() == fixed_) {
            Tighten();
        }
    }
    void SizeChanged() {
        if (!loose_) return;
        if (window_->size() != fixed_) grown_ = true;
        if (window_->windowStates() & LargeStates) {
            if (window_->size() != fixed_) AskNormal();
        } else if (grown_ && window_->size() == fixed_) {
            Tighten();
        }
    }
    void Loosen() {
        loose_ = true;
        grown_ = false;
        fixed_ = window_->minimumSize();
        window_->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }
    void Tighten() {
        loose_ = false;
        window_->setMaximumSize(fixed_);
    }
    void AskNormal() {
        if (asked_) return;
        asked_ = true;
        QMetaObject::invokeMethod(this, [this] {
            asked_ = false;
            window_->setWindowStates(window_->windowStates() & ~LargeStates);
        }, Qt::QueuedConnection);
    }

    // Nothing in the Wayland protocol lets a window come back from minimised, and the
    // compositor does not say it has minimised one: only its own window switcher brings
    // it back, and the game would wait meanwhile for a dialog the player cannot see. A
    // modal dialog is therefore shown again at once, as a new window (the dialog itself
    // stays open: only its native window goes and comes).
    void BringBack() {
        QMetaObject::invokeMethod(this, [this] {
            if (!window_->isVisible()) return;
            window_->setWindowStates(Qt::WindowNoState);
            window_->setVisible(false);
            window_->setVisible(true);
        }, Qt::QueuedConnection);
    }

    QWindow *window_;
    QSize fixed_;
    bool loose_ = false;   // the compositor may give the window a size of its own
    bool grown_ = false;   // and has done so since
    bool asked_ = false;
};

}  // namespace

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void KeepFixedOnWayland(QWidget *window) {
    if (!OnWayland() || !window->isWindow()) return;
    QWindow *handle = window->windowHandle();
    if (!handle || handle->findChild<FixedOnWayland *>(QString(), Qt::FindDirectChildrenOnly)) return;
    if (handle->minimumSize() != handle->maximumSize()) return;   // not a fixed-size window
    new FixedOnWayland(handle);
}

}  // namespace quillmoor
