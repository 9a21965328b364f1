// SPDX-License-Identifier: GPL-3.0-or-later
#include "Frmodds.h"

#include "FrmDialogParts.h"
#include "FormKit.h"
#include "HelpTopic.h"

#include <QLabel>
#include <QPushButton>

namespace quillmoor {

namespace {

// Shows a table of four settings with a chance and a sample count for each, built from plain
// labels at fixed places. ShowWorking resets the rows and disables Again; ShowOdds then fills one
// row at a time, and ShowDone, ShowMovedOn or ShowStopped sets the closing status and enables
// Again. Rows count from 1, and RowLevel and RowDrawTop give the setting that a row stands for, so
// captions and results go by the same order.
constexpr struct {
    Place form{0, 0, 390, 196};
    Place lbl_Deal{10, 8, 370, 18};
    int headTop = 32;
    int rowTop = 52;      // the first row; each next one rowStep lower
    int rowStep = 20;
    int settingLeft = 10, settingWidth = 220;
    int bandLeft = 235, bandWidth = 75;
    int samplesLeft = 315, samplesWidth = 65;
    int rowHeight = 18;
    Place lbl_Status{10, 134, 370, 18};
    Place btn_Again{10, 158, 100, 30};
    Place btn_Close{310, 158, 70, 30};
} Layout;

// The parent owns the label, so the headings can be made without keeping their pointers.
QLabel *Cell(QWidget *parent, int left, int top, int width, const QString &text, bool bold = false) {
    auto *l = new QLabel(text, parent);
    l->setGeometry(left, top, width, Layout.rowHeight);
    l->setFont(ArialPx(13, bold));
    return l;
}

// Rows 1 and 2 are level 1, rows 3 and 4 level 2, and the even ones have the drawn card on top:
// row 3 gives "Hard, drawn card under". The class's tr() is called by name because a free function
// has none of its own.
QString SettingName(int row) {
    const bool easy = Tfrm_Odds::RowLevel(row) == 1;
    const bool top = Tfrm_Odds::RowDrawTop(row);
    return easy ? (top ? Tfrm_Odds::tr("Easy, drawn card on top") : Tfrm_Odds::tr("Easy, drawn card under"))
                : (top ? Tfrm_Odds::tr("Hard, drawn card on top") : Tfrm_Odds::tr("Hard, drawn card under"));
}

}  // namespace

Tfrm_Odds::Tfrm_Odds(QWidget *parent) : QDialog(parent) {
    MakeModelessWindow(this, Layout.form.width, Layout.form.height, tr("Odds"));
    SetHelpTopic(this, HelpTopics::Solver);
    lbl_Deal = Cell(this, Layout.lbl_Deal.left, Layout.lbl_Deal.top, Layout.lbl_Deal.width, {});
    lbl_Deal->setAccessibleName(tr("Deal number"));
    Cell(this, Layout.settingLeft, Layout.headTop, Layout.settingWidth, tr("Setting"), true);
    Cell(this, Layout.bandLeft, Layout.headTop, Layout.bandWidth, tr("Chance"), true);
    Cell(this, Layout.samplesLeft, Layout.headTop, Layout.samplesWidth, tr("Samples"), true);
    for (int row = 1; row <= Rows; ++row) {
        // Row 1 lies at 52 and row 4 at 52 + 3 * 20 = 112; with a height of 18 it ends at 130,
        // just above the status line at 134.
        const int top = Layout.rowTop + (row - 1) * Layout.rowStep;
        lbl_Setting[row] = Cell(this, Layout.settingLeft, top, Layout.settingWidth, SettingName(row));
        lbl_Band[row] = Cell(this, Layout.bandLeft, top, Layout.bandWidth, {});
        lbl_Samples[row] = Cell(this, Layout.samplesLeft, top, Layout.samplesWidth, {});
        lbl_Band[row]->setAccessibleName(tr("Chance: %1").arg(SettingName(row)));
        lbl_Samples[row]->setAccessibleName(tr("Samples: %1").arg(SettingName(row)));
    }
    lbl_Status = Cell(this, Layout.lbl_Status.left, Layout.lbl_Status.top, Layout.lbl_Status.width, {});
    lbl_Status->setAccessibleName(tr("Status"));
    btn_Again = new QPushButton(tr("&Again"), this);
    btn_Again->setGeometry(Layout.btn_Again.Rect());
    btn_Again->setAccessibleName(tr("Work out the odds again"));
    btn_Close = new QPushButton(tr("&Close"), this);
    btn_Close->setGeometry(Layout.btn_Close.Rect());
    btn_Close->setAccessibleName(tr("Close"));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then press one
    // of them.
    for (QPushButton *b : {btn_Again, btn_Close}) b->setAutoDefault(false);
    connect(btn_Again, &QPushButton::clicked, this, &Tfrm_Odds::AgainClicked);
    connect(btn_Close, &QPushButton::clicked, this, &QDialog::close);
}

void Tfrm_Odds::ShowDeal(std::uint32_t number) { lbl_Deal->setText(DealCaption(number)); }

// The player's own setting is the bold row.
void Tfrm_Odds::ShowWorking(std::uint8_t level, bool drawTop) {
    for (int row = 1; row <= Rows; ++row) {
        // Level 1 with the drawn card on top picks row 2. Both the font and the text are set for
        // each row, so the mark of an earlier run goes when the options have changed.
        const bool own = RowLevel(row) == level && RowDrawTop(row) == drawTop;
        lbl_Setting[row]->setFont(ArialPx(13, own));
        lbl_Setting[row]->setText(own ? tr("%1 (yours)").arg(SettingName(row)) : SettingName(row));
        // Removes the last results, which could otherwise be taken for those of the new position.
        lbl_Band[row]->setText(QStringLiteral("..."));
        lbl_Samples[row]->clear();
    }
    lbl_Status->setText(tr("Playing sampled orders of the unseen cards..."));
    btn_Again->setEnabled(false);
}

QString Tfrm_Odds::BandName(solver::Band band) {
    switch (band) {
    case solver::Band::None: return tr("none won");
    case solver::Band::Poor: return tr("poor");
    case solver::Band::Fair: return tr("fair");
    case solver::Band::Good: return tr("good");
    case solver::Band::Certain: return tr("all won");
    }
    // Reached only by a value outside the listed bands, which gives an empty text.
    return {};
}

// A loss the bound proves for every order needs no sample.
void Tfrm_Odds::ShowOdds(int row, const solver::Odds &odds) {
    if (odds.provedLost) lbl_Band[row]->setText(tr("cannot win"));
    else lbl_Band[row]->setText(odds.samples == 0 ? tr("not known") : BandName(odds.band));
    lbl_Samples[row]->setText(QString::number(odds.samples));
}

void Tfrm_Odds::ShowDone() {
    lbl_Status->setText(tr("Estimates from sampled orders, never a proof."));
    btn_Again->setEnabled(true);
}

// Changes the status alone: the rows keep their figures, which still hold for the position they
// were worked out for.
void Tfrm_Odds::ShowMovedOn() {
    lbl_Status->setText(tr("The game has moved on since these odds."));
    btn_Again->setEnabled(true);
}

// The rows are left as they stand, with the "..." that ShowWorking put there if no odds have come
// in since.
void Tfrm_Odds::ShowStopped() {
    lbl_Status->setText(tr("Stopped before the odds were known."));
    btn_Again->setEnabled(true);
}

}  // namespace quillmoor
