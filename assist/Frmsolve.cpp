// SPDX-License-Identifier: GPL-3.0-or-later
#include "Frmsolve.h"

#include "FrmDialogParts.h"
#include "FormKit.h"
#include "HelpTopic.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace quillmoor {

namespace {

// Shows the progress of a search, then its answer and, for a win, the steps of the line.
// ShowSearching starts a clock and a timer that rewrites the answer label until ShowAnswer stops
// it. The running timer also serves as the sign that a search is on: ShowOnLine and ShowMovedOn do
// nothing while it is active. The buttons only send signals, apart from Close, and the owner
// answers by calling the Show methods.
constexpr struct {
    Place form{0, 0, 400, 136};
    Place lbl_Deal{10, 8, 380, 18};
    Place lbl_Answer{10, 30, 380, 36};   // two lines for a long one
    Place lbl_Move{10, 70, 380, 18};
    Place btn_Stop{10, 96, 100, 30};   // Stop while searching, Next Move after a "Yes"
    Place btn_Again{116, 96, 110, 30};
    Place btn_Close{320, 96, 70, 30};
} Layout;

// The label is refreshed four times a second, so the time shown is never far behind the clock.
constexpr int TickMs = 250;

QLabel *Text(QWidget *parent, const Place &place, const QFont &font, const QString &name,
            bool wrap = false) {
    auto *l = new QLabel(parent);
    l->setGeometry(place.Rect());
    l->setFont(font);
    l->setWordWrap(wrap);
    l->setAccessibleName(name);
    return l;
}

QPushButton *Button(QWidget *parent, const QString &caption, const Place &place,
                    const QString &name) {
    auto *b = new QPushButton(caption, parent);
    b->setGeometry(place.Rect());
    b->setAutoDefault(false);
    b->setAccessibleName(name);
    return b;
}

}  // namespace

Tfrm_Solve::Tfrm_Solve(QWidget *parent) : QDialog(parent) {
    MakeModelessWindow(this, Layout.form.width, Layout.form.height, tr("Can This Deal Be Won?"));
    SetHelpTopic(this, HelpTopics::Solver);
    lbl_Deal = Text(this, Layout.lbl_Deal, SystemFont(), tr("Deal number"));
    lbl_Answer = Text(this, Layout.lbl_Answer, ArialPx(14, true), tr("Answer"), true);
    lbl_Move = Text(this, Layout.lbl_Move, SystemFont(), tr("Next move"));
    btn_Stop = Button(this, tr("&Stop"), Layout.btn_Stop, tr("Stop the search"));
    // Lies in the same place as Stop, so the two must not be visible together; ShowSearching and
    // ShowAnswer swap them.
    btn_Next = Button(this, tr("&Next Move"), Layout.btn_Stop, tr("Show the next move"));
    btn_Again = Button(this, tr("Search &Again"), Layout.btn_Again, tr("Search again"));
    btn_Close = Button(this, tr("&Close"), Layout.btn_Close, tr("Close"));
    connect(btn_Stop, &QPushButton::clicked, this, &Tfrm_Solve::StopClicked);
    connect(btn_Next, &QPushButton::clicked, this, &Tfrm_Solve::NextClicked);
    connect(btn_Again, &QPushButton::clicked, this, &Tfrm_Solve::AgainClicked);
    connect(btn_Close, &QPushButton::clicked, this, &QDialog::close);
    ticker_ = new QTimer(this);
    ticker_->setInterval(TickMs);
    connect(ticker_, &QTimer::timeout, this, &Tfrm_Solve::Tick);
    btn_Next->hide();
}

void Tfrm_Solve::ShowDeal(std::uint32_t number) { lbl_Deal->setText(DealCaption(number)); }

void Tfrm_Solve::ShowSearching() {
    // Restarted before the first Tick, which would otherwise show the time of the previous search.
    clock_.start();
    ticker_->start();
    // The timer first fires after 250 ms; this call replaces the old answer at once.
    Tick();
    lbl_Move->clear();
    btn_Next->hide();
    btn_Stop->show();
    btn_Again->setEnabled(false);
}

void Tfrm_Solve::Tick() { lbl_Answer->setText(tr("Searching... %1 s").arg(Elapsed())); }

void Tfrm_Solve::ShowAnswer(const QString &answer, bool canStep) {
    // Stopped before the answer is written, as a later tick would put "Searching..." over it.
    ticker_->stop();
    lbl_Answer->setText(answer);
    lbl_Move->clear();
    btn_Stop->hide();
    // Next Move appears only for an answer with a line to follow; otherwise its place stays empty.
    btn_Next->setVisible(canStep);
    btn_Next->setEnabled(canStep);
    btn_Again->setEnabled(true);
}

void Tfrm_Solve::ShowNextMove(int step, int steps, const QString &move) {
    lbl_Move->setText(tr("Move %1 of %2: %3").arg(step).arg(steps).arg(move));
    btn_Next->setEnabled(true);
}

void Tfrm_Solve::ShowOnLine(int played, int steps) {
    // There is no line to report on during a search, or after an answer that offered no steps.
    if (ticker_->isActive() || !btn_Next->isVisible()) return;
    if (played >= steps) {
        // With 5 steps, 5 played leaves no move to show, so the button is disabled; taking a move
        // back enables it again below.
        lbl_Move->setText(tr("The line is played: the game is won."));
        btn_Next->setEnabled(false);
        return;
    }
    // At the start of the line the text is cleared, which also removes an earlier "moved on"
    // message once the game is back there.
    if (played > 0) lbl_Move->setText(tr("On the line: %1 of %2 moves made.").arg(played).arg(steps));
    else lbl_Move->clear();
    btn_Next->setEnabled(true);
}

void Tfrm_Solve::ShowMovedOn() {
    if (ticker_->isActive()) return;   // a search for the earlier position is still running
    lbl_Move->setText(tr("The game has moved on since this answer."));
    // Disabled but not hidden: ShowOnLine enables it again if the game returns to the line.
    btn_Next->setEnabled(false);
}

}  // namespace quillmoor
