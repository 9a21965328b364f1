// SPDX-License-Identifier: GPL-3.0-or-later
// The Options command, and what the options dialog asks of the window behind it: each
// change shows at once, while the dialog is still open.
#include "Frmmain.h"

#include "FrmmainPanel.h"
#include "FrmmainSolve.h"
#include "OptionsHost.h"
#include "frmoptn.h"

namespace quillmoor {

class Tfrm_Main::OptionsSide : public OptionsHost {
public:
    explicit OptionsSide(Tfrm_Main &w) : w_(w) {}
    void ShowPlaysPanel(bool visible) override { w_.Ctl.pan_Plays->setVisible(visible); }
    void ApplyStackColor() override { w_.ApplyStackColor(); }
    void ApplyTableColor() override { w_.ApplyTableColor(); }
    void ApplyPlayColor() override { w_.ApplyPlayColor(); }
    void ApplyCardBacks() override { w_.ApplyCardBacks(); }
    void ApplyCardColor() override { w_.ApplyCardColor(); }
    // Through the game, which keeps what each counter shows and repaints it at once.
    void ShowDrawCounter(std::uint8_t value) override { w_.rules_->ShowDrawCounter(value); }
    void ShowPlaysCounter(std::uint8_t value) override { w_.rules_->ShowPlaysCounter(value); }

private:
    Tfrm_Main &w_;
};

std::unique_ptr<OptionsHost> Tfrm_Main::MakeOptionsHost() {
    return std::make_unique<OptionsSide>(*this);
}

TfrmOptions &Tfrm_Main::OptionsDialog() {
    // Made after the wave-output test, which decides what its Sound page offers.
    if (!frmOptions) frmOptions = new TfrmOptions(State(), *optionsHost_, *services_.Output, this);
    return *frmOptions;
}

void Tfrm_Main::mnu_OptionsClick() {
    if (rules_->Ended()) return;
    TfrmOptions &dialog = OptionsDialog();
    CentreOverMain(&dialog);
    ShowModal(&dialog);
    solve_->OptionsChanged();   // the level and the drawn card's place belong to an answer
    WantWinnable();             // and to a deal found winnable, with the minimum
}

}  // namespace quillmoor
