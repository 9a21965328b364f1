// SPDX-License-Identifier: GPL-3.0-or-later
// Check boxes and radio buttons that take a click anywhere in their rectangle, not only
// on the indicator and the text: the layout gives them room beyond their captions.
#pragma once

#include <QCheckBox>
#include <QRadioButton>

class QStyle;

namespace quillmoor {

// The desktop's style with a narrow gap between a box and a caption that brings its own
// blank: both gaps together would push " Peek at all Cards" past its button's edge.
QStyle *CaptionGapStyle();

template <typename Base>
class TWholeButton : public Base {
public:
    template <typename... Args>
    explicit TWholeButton(Args &&...args) : Base(std::forward<Args>(args)...) {
        this->setStyle(CaptionGapStyle());
    }

protected:
    bool hitButton(const QPoint &pos) const override { return this->rect().contains(pos); }
};

using TCheckBox = TWholeButton<QCheckBox>;
using TRadioButton = TWholeButton<QRadioButton>;

}  // namespace quillmoor
