// SPDX-License-Identifier: GPL-3.0-or-later
// A control's Tag (the number its handler reads) and its place from a layout table.
#pragma once

#include "OptionsLayout.h"

#include <QObject>
#include <QVariant>
#include <QWidget>

namespace quillmoor {

inline void SetTag(QObject *control, int tag) { control->setProperty("Tag", tag); }
inline int TagOf(const QObject *control) { return control->property("Tag").toInt(); }

inline void PlaceWidget(QWidget *widget, const optionslayout::Rect &r) {
    widget->setGeometry(r.left, r.top, r.width, r.height);
}

}  // namespace quillmoor
