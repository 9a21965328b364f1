// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFrame.h"

#include "WaylandWindow.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QThread>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace quillmoor {

namespace {

// The Motif hints' flags: which of the two sets of bits that follow are meant.
constexpr std::uint32_t MwmHintsFunctions = 1u << 0;
constexpr std::uint32_t MwmHintsDecorations = 1u << 1;

// A window manager that never answers a request for the frame must not hold up the start.
constexpr int FrameExtentsWaitMs = 500;

struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_connection_t *XConnection() {
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t *c, const char *name) {
    const Reply<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t RootOf(xcb_connection_t *c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// The 32-bit items of a window's property, empty when it is absent.
QList<std::uint32_t> Cardinals(xcb_connection_t *c, xcb_window_t w, xcb_atom_t property,
                               xcb_atom_t type, std::uint32_t most) {
    const Reply<xcb_get_property_reply_t> r(xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, property, type, 0, most), nullptr));
    QList<std::uint32_t> items;
    if (!r || r->format != 32 || r->type != type) return items;
    const auto *data = static_cast<const std::uint32_t *>(xcb_get_property_value(r.get()));
    items = QList<std::uint32_t>(data, data + xcb_get_property_value_length(r.get()) / 4);
    return items;
}

bool WindowManagerSupports(xcb_connection_t *c, xcb_atom_t what) {
    return Cardinals(c, RootOf(c), Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 1024).contains(what);
}

void WriteFrameHints(QWidget *window, FrameParts parts, FrameActions actions) {
    xcb_connection_t *c = XConnection();
    if (!c) return;
    const xcb_atom_t hints = Atom(c, "_MOTIF_WM_HINTS");
    // flags, functions, decorations, input mode, status
    const std::uint32_t value[5] = {MwmHintsFunctions | MwmHintsDecorations,
                                    std::uint32_t(actions.toInt()), std::uint32_t(parts.toInt()), 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), hints, hints,
                        32, 5, value);
    xcb_flush(c);
}

// The toolkit writes its own hints whenever it makes the native window; ours go on top
// at each showing, which comes after that and before the window is mapped.
class FrameHints : public QObject {
public:
    FrameHints(QWidget *window, FrameParts parts, FrameActions actions)
        : QObject(window), parts_(parts), actions_(actions) {}
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show) {
            auto *window = static_cast<QWidget *>(watched);
            WriteFrameHints(window, parts_, actions_);
            KeepFixedOnWayland(window);
        }
        return false;
    }

private:
    FrameParts parts_;
    FrameActions actions_;
};

class DialogInReach : public QObject {
public:
    DialogInReach(QDialog *dialog, std::function<QAbstractButton *()> wayOut)
        : QObject(dialog), dialog_(dialog), wayOut_(std::move(wayOut)) {}

    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Close) {
            // Our own code never closes these dialogs: a close comes from the window manager.
            event->ignore();
            if (QAbstractButton *button = wayOut_ ? wayOut_() : nullptr) {
                // After the close event has been answered, as a click of the player's own.
                QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
            }
            return true;
        }
        if (event->type() == QEvent::WindowStateChange &&
            (dialog_->windowState() & Qt::WindowMinimized)) {
            QMetaObject::invokeMethod(this, &DialogInReach::Restore, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void Restore() {
        dialog_->setWindowState(dialog_->windowState() & ~Qt::WindowMinimized);
        if (!dialog_->isVisible()) return;   // closed meanwhile
        dialog_->show();
        dialog_->raise();
        dialog_->activateWindow();
    }

    QDialog *dialog_;
    std::function<QAbstractButton *()> wayOut_;
};

// The window manager counts device pixels; the window's geometry is in the scaled pixels of
// the player's scale, rounded as the toolkit rounds its own frame margins.
QMargins ToLogical(const QMargins &device, const QWidget *window) {
    const qreal f = window->devicePixelRatioF();
    return {qRound(device.left() / f), qRound(device.top() / f), qRound(device.right() / f),
            qRound(device.bottom() / f)};
}

std::optional<QMargins> AskWindowManager(QWidget *window) {
    xcb_connection_t *c = XConnection();
    if (!c) return std::nullopt;
    const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (!WindowManagerSupports(c, request)) return std::nullopt;
    const auto w = xcb_window_t(window->winId());
    xcb_client_message_event_t ask{};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = w;
    ask.type = request;
    xcb_send_event(c, 0, RootOf(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&ask));
    xcb_flush(c);
    // The answer is the property the window manager sets on the still unmapped window.
    const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
    // The property is read once more after the deadline: a program held up past it (a
    // loaded machine) must not give up on an answer that has come meanwhile.
    const QDeadlineTimer deadline(FrameExtentsWaitMs);
    for (bool last = false; !last; QThread::msleep(2)) {
        last = deadline.hasExpired();
        const QList<std::uint32_t> e = Cardinals(c, w, extents, XCB_ATOM_CARDINAL, 4);
        if (e.size() == 4) return ToLogical(QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3])), window);
    }
    return std::nullopt;
}

// Puts the window itself (inside its frame) at `at`.
void PlaceClient(QWidget *window, QPoint at) {
    window->setGeometry(QRect(at, window->size()));
    // The native window takes it too: otherwise the window manager's answer about the frame
    // makes the toolkit put back the place the native window was made with.
    window->windowHandle()->setGeometry(window->geometry());
}

// The frame the window manager has drawn round a shown window, read from the server now
// (the toolkit keeps the first answer it gets, which may be from before the frame was
// drawn); none without an answer.
std::optional<QMargins> FrameExtentsNow(const QWidget *window) {
    xcb_connection_t *c = XConnection();
    if (!c || !window->windowHandle()) return std::nullopt;
    const QList<std::uint32_t> e = Cardinals(c, xcb_window_t(window->winId()), Atom(c, "_NET_FRAME_EXTENTS"),
                                             XCB_ATOM_CARDINAL, 4);
    if (e.size() != 4) return std::nullopt;
    return ToLogical(QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3])), window);
}

// A window manager that answers too late for the first showing has framed the window by
// the time it shows it: the frame then goes to the corner wanted, once.
class CornerAfterFraming : public QObject {
public:
    CornerAfterFraming(QWidget *window, QPoint corner) : QObject(window), window_(window), corner_(corner) {}
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::Expose || !window_->windowHandle()->isExposed()) return false;
        watched->removeEventFilter(this);
        deleteLater();
        if (const std::optional<QMargins> frame = FrameExtentsNow(window_))
            PlaceClient(window_, corner_ + QPoint(frame->left(), frame->top()));
        return false;
    }

private:
    QWidget *window_;
    QPoint corner_;
};

}  // namespace

QPoint FrameCornerNow(const QWidget *window) {
    if (!window->windowHandle()) return window->pos();
    if (const std::optional<QMargins> frame = FrameExtentsNow(window))
        return window->windowHandle()->geometry().topLeft() - QPoint(frame->left(), frame->top());
    return window->windowHandle()->framePosition();
}

ExpectedFrame FrameBeforeShow(QWidget *window) {
    if (const std::optional<QMargins> asked = AskWindowManager(window)) return {*asked, true};
    window->winId();
    return {window->windowHandle()->frameMargins(), false};
}

void MoveFrameBeforeShow(QWidget *window, QPoint corner, const ExpectedFrame &frame) {
    if (!frame.fromWindowManager) {
        window->move(corner);   // the toolkit knows its own frame
        // A window manager that has not answered yet frames the window all the same.
        xcb_connection_t *c = XConnection();
        if (c && WindowManagerSupports(c, Atom(c, "_NET_REQUEST_FRAME_EXTENTS")))
            window->windowHandle()->installEventFilter(new CornerAfterFraming(window, corner));
        return;
    }
    PlaceClient(window, corner + QPoint(frame.margins.left(), frame.margins.top()));
}

QPoint PlaceOnScreen(const QRect &frame, int titleHeight, const QList<QRect> &screens) {
    const QRect title(frame.topLeft(), QSize(frame.width(), std::max(titleHeight, 1)));
    if (screens.isEmpty() ||
        std::any_of(screens.begin(), screens.end(), [&](const QRect &s) { return s.intersects(title); }))
        return frame.topLeft();
    QPoint best;
    int bestDistance = -1;
    for (const QRect &s : screens) {
        const QPoint p(std::clamp(frame.left(), s.left(), std::max(s.left(), s.right() + 1 - frame.width())),
                       std::clamp(frame.top(), s.top(), std::max(s.top(), s.bottom() + 1 - frame.height())));
        const int distance = (p - frame.topLeft()).manhattanLength();
        if (bestDistance < 0 || distance < bestDistance) {
            best = p;
            bestDistance = distance;
        }
    }
    return best;
}

void AskForFrame(QWidget *window, FrameParts parts, FrameActions actions) {
    window->installEventFilter(new FrameHints(window, parts, actions));
}

void MakeTitleOnlyFrame(QDialog *dialog) {
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    AskForFrame(dialog, FramePart::Border | FramePart::Title, FrameAction::Move);
}

void KeepDialogInReach(QDialog *dialog, std::function<QAbstractButton *()> wayOut) {
    dialog->installEventFilter(new DialogInReach(dialog, std::move(wayOut)));
}

}  // namespace quillmoor
