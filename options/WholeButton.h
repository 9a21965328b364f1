// SPDX-License-Identifier: GPL-3.0-or-later
// Check boxes and radio buttons that take a click anywhere in their rectangle, not only
// on the indicator and the text: the layout gives them room beyond their captions.
#pragma once

#include <QCheckBox>
#include <QRadioButton>

namespace quillmoor {

template <typename Base>
class TWholeButton : public Base {
public:
    using Base::Base;

protected:
    bool hitButton(const QPoint &pos) const override { return this->rect().contains(pos); }
};

using TCheckBox = TWholeButton<QCheckBox>;
using TRadioButton = TWholeButton<QRadioButton>;

}  // namespace quillmoor
