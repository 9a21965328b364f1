// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpKey.h"

#include "HelpTopic.h"
#include "HelpViewer.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <utility>

namespace quillmoor {

namespace {

class THelpKey : public QObject {
public:
    THelpKey() : QObject(qApp) {}
    void SetOpen(std::function<void(int)> open) { open_ = std::move(open); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
        // The key goes to the focus widget (to the window when none has it), then up its
        // parents: act on the first.
        auto *widget = qobject_cast<QWidget *>(watched);
        QWidget *focus = QApplication::focusWidget();
        if (!widget || (focus ? widget != focus : !widget->isWindow())) return false;
        const HelpAnswer answer = HelpFor(widget);
        if (answer.topic < 0 && !answer.action) return false;
        if (key->isAutoRepeat()) return true;   // held, the key opens the help once
        if (answer.action) {
            if (answer.action->isEnabled()) answer.action->trigger();
        } else if (open_) {
            open_(answer.topic);
        } else {
            ShowHelpTopic(answer.topic);
        }
        return true;
    }

private:
    std::function<void(int)> open_;
};

THelpKey *installed = nullptr;

}  // namespace

void InstallHelpKey() {
    if (installed) return;
    installed = new THelpKey;
    qApp->installEventFilter(installed);
}

void OpenHelpTopicsThrough(std::function<void(int)> open) {
    InstallHelpKey();
    installed->SetOpen(std::move(open));
}

}  // namespace quillmoor
