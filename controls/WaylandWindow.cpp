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
class FixedOnWayland : public QObject {
public:
    explicit FixedOnWayland(QWindow *window) : QObject(window), window_(window) {
        connect(window, &QWindow::windowStateChanged, this, &FixedOnWayland::StateChanged);
        connect(window, &QWindow::widthChanged, this, &FixedOnWayland::SizeChanged);
        connect(window, &QWindow::heightChanged, this, &FixedOnWayland::SizeChanged);
    }

private:
    void StateChanged(Qt::WindowState state) {
        if (state & LargeStates) {
            if (!loose_) Loosen();
            // The state is the compositor's once the window has its size; ours is asked
            // back then (asking earlier changes nothing the compositor has applied).
            if (window_->size() != fixed_) AskNormal();
        } else if (loose_ && window_->size() == fixed_) {
            Tighten();
        }
    }
    void SizeChanged() {
        if (!loose_) return;
        if (window_->windowStates() & LargeStates) {
            if (window_->size() != fixed_) AskNormal();
        } else if (window_->size() == fixed_) {
            Tighten();
        }
    }
    void Loosen() {
        loose_ = true;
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

    QWindow *window_;
    QSize fixed_;
    bool loose_ = false;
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
