// SPDX-License-Identifier: GPL-3.0-or-later
#include "Frmabout.h"

#include "Carddeck.h"
#include "FrmDialogParts.h"
#include "FrmmainPanel.h"
#include "HelpTopic.h"
#include "Version.h"
#include "WindowFrame.h"

#include <QLabel>
#include <QPushButton>

namespace quillmoor {

namespace {
// Builds one dialog that serves two stages. The constructor lays out the welcome form with its OK
// button made but hidden, and BecomeAbout turns the same window into the About form by showing the
// button and changing the caption. The callback given to KeepDialogInReach reads the button's
// hidden flag whenever it is called, so the stage needs no record of its own.
constexpr QRect panAboutRect{10, 4, 267, 253};
constexpr QRect bevelRect{4, 4, 258, 125};
constexpr QPoint card1Pos{94, 143};
constexpr QRect okRect{208, 265, 69, 32};
constexpr int AboutCardBack = 12;
}  // namespace

Tfrm_About::Tfrm_About(QWidget *parent) : QDialog(parent) {
    MakeFixedDialog(this, 287, 303, tr("Welcome to"));
    SetHelpTopic(this, HelpTopics::Contents);
    pan_About = new TPanel(this);
    pan_About->setGeometry(panAboutRect);
    pan_About->SetColor(ToTColor(palette().color(QPalette::Window)));   // the dialog's face
    pan_About->SetBevels(PanelBevel::Lowered, PanelBevel::Raised);
    pan_About->setAccessibleName(tr("About Quillmoor"));
    MakeBevel(pan_About, bevelRect);
    lbl_Desc1 = MakeLabel(pan_About, 77, 8, "Quillmoor", ArialPx(16, true));
    lbl_Desc2 = MakeLabel(pan_About, 91, 28, tr("Version %1").arg(QStringLiteral(QUILLMOOR_VERSION)), ArialPx(16, true));
    MakeLabel(pan_About, 83, 56, tr("Patience for two packs"), ArialPx(12));
    MakeLabel(pan_About, 59, 87, tr("Free"), ArialPx(12));
    MakeLabel(pan_About, 99, 87, tr("under GPL 3 or later"), ArialPx(12));
    Carddeck1 = new TCarddeck(pan_About);
    Carddeck1->move(card1Pos);
    Carddeck1->setCardBack(AboutCardBack);
    Carddeck1->setCardNum(0);
    btn_OK = MakeOkButton(this, okRect);
    btn_OK->hide();
    // The welcome window has no way out: a close is refused until it becomes the About.
    KeepDialogInReach(this, [this] { return btn_OK->isHidden() ? nullptr : btn_OK; });
}

void Tfrm_About::BecomeAbout() {
    // Hiding the dialog first also ends a running exec. Showing the button under a hidden dialog
    // clears its own hidden flag at once, though it appears on screen only when the dialog is next
    // opened.
    hide();
    btn_OK->show();
    setWindowTitle(tr("About"));
}

}  // namespace quillmoor
