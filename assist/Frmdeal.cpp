// SPDX-License-Identifier: GPL-3.0-or-later
#include "Frmdeal.h"

#include "FrmDialogParts.h"
#include "FormKit.h"
#include "HelpTopic.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quillmoor {

namespace {
// Builds a small fixed-size dialog from the pixel table below and turns the text typed into it
// into an optional 32-bit number. A change of the text runs it through ParseNumber, and OK is
// enabled only while that gives a value. A caller reads the same result through Number().
constexpr struct {
    Place form{0, 0, 260, 100};
    QPoint lbl_Deal{10, 10};
    Place edt_Deal{10, 30, 240, 24};
    Place btn_OK{96, 62, 75, 30};
    Place btn_Cancel{176, 62, 75, 30};
} Layout;
}  // namespace

Tfrm_SelectDeal::Tfrm_SelectDeal(QWidget *parent) : QDialog(parent) {
    MakeFixedDialog(this, Layout.form, QStringLiteral("System"), 13);
    setWindowTitle(tr("Select Deal"));
    SetHelpTopic(this, HelpTopics::Solver);
    lbl_Deal = MakeLabel(this, Layout.lbl_Deal.x(), Layout.lbl_Deal.y(),
                         tr("&Deal number (1 to 4294967295):"), ArialPx(13));
    edt_Deal = new QLineEdit(this);
    edt_Deal->setGeometry(Layout.edt_Deal.Rect());
    edt_Deal->setMaxLength(10);
    edt_Deal->setAccessibleName(tr("Deal number"));
    lbl_Deal->setBuddy(edt_Deal);
    btn_OK = PictureButton(this, tr("&OK"), "BTN_OK", Layout.btn_OK);
    btn_OK->setDefault(true);
    btn_OK->setAccessibleName(tr("Deal it"));
    btn_Cancel = new QPushButton(tr("&Cancel"), this);
    btn_Cancel->setGeometry(Layout.btn_Cancel.Rect());
    btn_Cancel->setAccessibleName(tr("Cancel"));
    connect(btn_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(edt_Deal, &QLineEdit::textChanged, this,
            [this] { btn_OK->setEnabled(Number().has_value()); });
    // The field starts empty and textChanged has not fired yet, so the first state is set by hand.
    btn_OK->setEnabled(false);
}

std::optional<std::uint32_t> Tfrm_SelectDeal::ParseNumber(const QString &text) {
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 10) return std::nullopt;
    // Plain ASCII digits only: a sign, an inner space or another script's digits would make the
    // number unreadable here.
    for (QChar c : t)
        if (c < u'0' || c > u'9') return std::nullopt;
    // Ten digits always fit in 64 bits, so 4294967296 is seen as too large below instead of
    // wrapping to 0.
    const qulonglong n = t.toULongLong();
    if (n < 1 || n > 0xFFFFFFFFull) return std::nullopt;
    return std::uint32_t(n);
}

std::optional<std::uint32_t> Tfrm_SelectDeal::Number() const { return ParseNumber(edt_Deal->text()); }

}  // namespace quillmoor
