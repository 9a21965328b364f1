// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmmainControls.h"

#include "Carddeck.h"
#include "DigitalCounter.h"
#include "FrmDialogParts.h"
#include "FrmmainLayout.h"
#include "FrmmainPanel.h"
#include "Label3d.h"
#include "Pictures.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace quillmoor {

namespace {

// Creates the main window's panels, cards, counters and buttons at the places the layout header
// gives. Build runs first and fills the pointers that the other two methods read. Panels are made
// before their contents, since each control's position is relative to its parent, and creation
// order also decides which sibling lies on top. Cards and stack labels carry their index as a tag,
// which the main window's mouse handlers pass on to the rules.
TPanel *panel(QWidget *parent, const QRect &r, PanelBevel outer = PanelBevel::Raised) {
    auto *p = new TPanel(parent);
    p->setGeometry(r);
    p->SetBevels(outer, PanelBevel::None);
    return p;
}

// Only the corner of the rectangle is used; the card keeps its own size. The tag must equal the
// card's array index, because one handler serves a whole array and knows the card by its tag
// alone.
TCarddeck *cardAt(QWidget *parent, const QRect &r, int tag, bool visible) {
    auto *c = new TCarddeck(parent);
    c->move(r.topLeft());
    c->setTag(tag);
    c->setVisible(visible);
    return c;
}

TDigitImage *digit(QWidget *parent, const QRect &r) {
    auto *d = new TDigitImage(parent);
    d->setGeometry(r);
    return d;
}

TLabel3d *stackCaption(QWidget *parent, const QRect &r, const QString &text) {
    auto *l = new TLabel3d(parent);
    l->setGeometry(r);
    l->setCaption(text);
    l->setAlignment(Qt::AlignHCenter);
    l->setBevelOuter(TLabelBevel::bvLowered);
    l->setFont(ArialPx(layout::StackCaptionPx));
    l->setColor(clSilver);   // the button face
    return l;
}

// Empty at first; the win display writes its letters here. Laid under the stack card.
TLabel3d *stackLabel(QWidget *parent, const QRect &r, int tag) {
    auto *l = new TLabel3d(parent);
    l->setGeometry(r);
    // The same number as the card above it, so a click on the bare label still names the right
    // stack.
    l->setTag(tag);
    l->setAlignment(Qt::AlignHCenter);
    l->setFont(ArialPx(layout::StackLetterPx, true));
    return l;
}

QPushButton *shiftButton(QWidget *parent, const QRect &r, const char *glyph) {
    auto *b = new QPushButton(parent);
    b->setGeometry(r);
    b->setIcon(QIcon(LoadGlyph(QString::fromLatin1(glyph))));
    b->setIconSize(QSize(28, 28));
    b->setFocusPolicy(Qt::NoFocus);   // keys stay with the window
    return b;
}

}  // namespace

void TMainControls::Build(QWidget *client) {
    using namespace layout;
    // The layout:: prefix is needed despite the using directive: inside a member function the
    // plain name would find the member pointer, not the rectangle.
    pan_Stack1 = panel(client, layout::pan_Stack1);
    pan_Table = panel(client, layout::pan_Table);
    pan_Stack2 = panel(client, layout::pan_Stack2);
    pan_PlayPile = panel(client, layout::pan_PlayPile);

    for (int s = 1; s <= 8; ++s) {
        // Stacks 1 to 4 lie on the first panel and 5 to 8 on the second, so stack 5 is placed
        // relative to the corner of pan_Stack2.
        QWidget *parent = s <= 4 ? pan_Stack1 : pan_Stack2;
        // The label comes before the card, because a later sibling is stacked above an earlier
        // one.
        StackLabel[s] = stackLabel(parent, card_Stack[s], s);
        StackCardCtl[s] = cardAt(parent, card_Stack[s], s, false);
    }
    Label3d1 = stackCaption(pan_Stack1, layout::Label3d1, QCoreApplication::translate("Tfrm_Main", "Kings"));
    Label3d2 = stackCaption(pan_Stack2, layout::Label3d2, QCoreApplication::translate("Tfrm_Main", "Aces"));

    for (int p = 1; p <= 13; ++p) TableCardCtl[p] = cardAt(pan_Table, card_Table[p], p, false);
    // The one card visible from the start. Its tag 0 lies outside the table piles' 1 to 13.
    card_Drawpile = cardAt(pan_Table, layout::card_Drawpile, 0, true);
    pan_Drawpile = panel(pan_Table, layout::pan_Drawpile, PanelBevel::None);
    img_Drawpile1 = digit(pan_Drawpile, layout::img_Drawpile1);
    img_Drawpile2 = digit(pan_Drawpile, layout::img_Drawpile2);

    pan_Plays = panel(pan_Table, layout::pan_Plays, PanelBevel::Lowered);
    lbl_Plays = MakeLabel(pan_Plays, layout::lbl_Plays.x(), layout::lbl_Plays.y(),
                          QCoreApplication::translate("Tfrm_Main", "Plays"), ArialPx(PanelCaptionPx));
    img_Plays1 = digit(pan_Plays, layout::img_Plays1);
    img_Plays2 = digit(pan_Plays, layout::img_Plays2);
    // An explicit hide keeps the panel hidden when the window is shown; its contents stay out of
    // sight with it.
    pan_Plays->hide();

    pan_Shift = panel(pan_Table, layout::pan_Shift, PanelBevel::Lowered);
    lbl_Shift = MakeLabel(pan_Shift, layout::lbl_Shift.x(), layout::lbl_Shift.y(),
                          QCoreApplication::translate("Tfrm_Main", "Shift"), ArialPx(PanelCaptionPx));
    btn_Shiftleft = shiftButton(pan_Shift, layout::btn_Shiftleft, "SHIFTLEFT");
    btn_Shiftright = shiftButton(pan_Shift, layout::btn_Shiftright, "SHIFTRIGHT");
    pan_Shift->hide();

    for (int k = 1; k <= 16; ++k) PlayCardCtl[k] = cardAt(pan_PlayPile, card_playpile(k), k, false);

    // Over the table, on the window itself; it takes no mouse input, so presses and
    // moves reach the piles beneath.
    panPeek = new TPanel(client);
    // Made after the four panels on the same parent, so it is stacked above them.
    panPeek->setGeometry(layout::panPeek);
    panPeek->SetBevels(PanelBevel::Raised, PanelBevel::Raised, 1);
    panPeek->setEnabled(false);
    panPeek->setAttribute(Qt::WA_TransparentForMouseEvents);
    panPeek->setMouseTracking(false);
    for (int k = 1; k <= 16; ++k) PeekCardCtl[k] = cardAt(panPeek, cardPeek(k), k, false);
    panPeek->hide();
}

// Copies each card's position and size to its label. Both have the same parent panel, so the
// coordinates need no conversion. Call it after the stack cards have been moved, or the labels
// stay at their old places.
void TMainControls::MoveStackLabels() {
    for (int s = 1; s <= 8; ++s) StackLabel[s]->setGeometry(StackCardCtl[s]->geometry());
}

// The leading null fills the unused slot 0, so the panels sit at 1 to 7, the range BindHandlers
// loops over. Call it after Build, as the pointers are copied at the time of the call.
Array1<TPanel *, 7> TMainControls::PeekEndingPanels() const {
    return {nullptr, pan_Stack1, pan_Stack2, pan_Table, pan_PlayPile, pan_Shift, pan_Plays, pan_Drawpile};
}

}  // namespace quillmoor
