// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpTopic.h"

#include <QVariant>
#include <QWidget>

namespace quillmoor {

namespace {
constexpr char TopicKey[] = "quillmoorHelpTopic";
}

void SetHelpTopic(QWidget *widget, int context) { widget->setProperty(TopicKey, context); }

int HelpTopicOf(const QWidget *widget) {
    for (const QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QVariant topic = w->property(TopicKey);
        if (topic.isValid()) return topic.toInt();
    }
    return -1;
}

}  // namespace quillmoor
