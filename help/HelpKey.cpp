// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpKey.h"

#include "HelpTopic.h"
#include "HelpViewer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <utility>

namespace quillmoor {

namespace {

class THelpKey : public QObject {
public:
    explicit THelpKey(std::function<void(int)> open) : QObject(qApp), open_(std::move(open)) {}
    void SetOpen(std::function<void(int)> open) { open_ = std::move(open); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
        // The key goes to the focus widget (the window without one), then up its parents:
        // act on the first.
        QWidget *target = QApplication::focusWidget();
        if (!target) target = QApplication::activeWindow();
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || widget != target) return false;
        const int topic = HelpTopicOf(widget);
        if (topic < 0) return false;
        if (key->isAutoRepeat()) return true;   // held, the key opens the help once
        if (open_) open_(topic);
        else ShowHelpTopic(topic);
        return true;
    }

private:
    std::function<void(int)> open_;
};

THelpKey *installed = nullptr;

}  // namespace

void InstallHelpKey(std::function<void(int)> open) {
    if (installed) {
        installed->SetOpen(std::move(open));
        return;
    }
    installed = new THelpKey(std::move(open));
    qApp->installEventFilter(installed);
}

}  // namespace quillmoor
