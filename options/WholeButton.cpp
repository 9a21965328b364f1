// SPDX-License-Identifier: GPL-3.0-or-later
#include "WholeButton.h"

#include <QProxyStyle>
#include <QStyleOptionButton>

namespace quillmoor {

namespace {

class TCaptionGapStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override {
        const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        const bool ownBlank = button && button->text.startsWith(QLatin1Char(' '));
        if (ownBlank && (metric == PM_CheckBoxLabelSpacing || metric == PM_RadioButtonLabelSpacing))
            return 2;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

}  // namespace

// One for the whole run: the buttons keep a pointer to it until they are gone.
QStyle *CaptionGapStyle() {
    static QStyle *const style = new TCaptionGapStyle;
    return style;
}

}  // namespace quillmoor
