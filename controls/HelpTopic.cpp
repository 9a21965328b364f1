// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpTopic.h"

#include <QAction>
#include <QVariant>
#include <QWidget>

namespace quillmoor {

namespace {
constexpr char TopicKey[] = "quillmoorHelpTopic";
constexpr char ActionKey[] = "quillmoorHelpAction";
}  // namespace

void SetHelpTopic(QWidget *widget, int context) { widget->setProperty(TopicKey, context); }

void SetHelpAction(QWidget *widget, QAction *action) {
    widget->setProperty(ActionKey, QVariant::fromValue<QObject *>(action));
}

HelpAnswer HelpFor(const QWidget *widget) {
    // The window itself is the last one asked, so a dialog without help does not answer with its
    // parent window's topic.
    for (const QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        // On one widget an action wins over a topic.
        if (auto *action = qobject_cast<QAction *>(w->property(ActionKey).value<QObject *>()))
            return {-1, action};
        const QVariant topic = w->property(TopicKey);
        // Validity, not the value, tells an unset topic from context 0, which is Contents.
        if (topic.isValid()) return {topic.toInt(), nullptr};
    }
    return {};
}

}  // namespace quillmoor
