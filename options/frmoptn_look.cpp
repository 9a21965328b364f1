// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog's "Card Backs" and "Color" tabs.
#include "frmoptn.h"

#include "Bevel.h"
#include "Carddeck.h"
#include "Colors.h"
#include "FormTags.h"
#include "Label3d.h"
#include "OptionsLayout.h"

#include <QCoreApplication>
#include <QPushButton>
#include <tuple>

namespace quillmoor {

namespace L = optionslayout;

namespace {

// Builds the card back and colour pages and handles their clicks. A click on a card stores its tag
// as the card back, moves the frame to it and tells the host. A colour button asks ChooseColor,
// which remembers the last colour held, and a choice then goes to the option, its swatch and the
// host, in that order; a cancelled chooser changes no option. MarkCardBack and ShowSwatches only
// copy the state into the controls, so FormShow can use them without touching the game.
TBevel *MakeBevel(QWidget *parent, const char *name, const L::Rect &r, TBevelShape shape,
                  TBevelStyle style) {
    auto *bevel = new TBevel(parent, shape, style);
    bevel->setObjectName(QString::fromUtf8(name));
    PlaceWidget(bevel, r);
    return bevel;
}

TLabel3d *MakeSwatch(QWidget *parent, const L::ColourRow &row) {
    auto *swatch = new TLabel3d(parent);
    swatch->setObjectName(QString::fromUtf8(row.swatchName));
    swatch->setBevelOuter(TLabelBevel::bvLowered);
    // The swatch is named after its button for screen readers. The caption's "&", which marks the
    // shortcut key, is removed so that it does not become part of the name.
    swatch->setAccessibleName(
        QCoreApplication::translate("TfrmOptions", "%1 colour")
            .arg(QCoreApplication::translate("TfrmOptions", row.button.caption).remove(u'&')));
    PlaceWidget(swatch, row.swatch);
    return swatch;
}

QPushButton *MakeColourButton(QWidget *parent, const L::Item &item) {
    auto *button = new QPushButton(QCoreApplication::translate("TfrmOptions", item.caption), parent);
    button->setObjectName(QString::fromUtf8(item.name));
    PlaceWidget(button, item.rect);
    return button;
}

}  // namespace

void TfrmOptions::BuildCardBacksTab() {
    QWidget *page = TabSheet[2];
    // The frame is larger than a card by one margin on each side. It is made before the cards, so
    // they lie above it, and it stays at the corner until MarkCardBack places it.
    bvlCard = MakeBevel(page, "bvlCard", {0, 0, L::CardWidth + 2 * L::CardFrameMargin,
                                          L::CardHeight + 2 * L::CardFrameMargin},
                        TBevelShape::Box, TBevelStyle::Raised);
    for (int back = 1; back <= 12; ++back) {
        auto *card = new TCarddeck(page);
        // The first name has a capital S and the other eleven a small one, so a lookup by object
        // name must match the case.
        card->setObjectName(back == 1 ? QStringLiteral("card_Select1")
                                      : QStringLiteral("card_select%1").arg(back));
        // ClickCardBack stores this tag as the option, so it must equal the index in card_Select,
        // which MarkCardBack uses to find the card again.
        card->setTag(back);
        card->setCardBack(TCardBack(back));
        card->setCardNum(0);
        card->setToolTip(QCoreApplication::translate("TfrmOptions", "Click Me To Select"));
        PlaceWidget(card, L::CardSelect(back));
        connect(card, &TGraphicControl::Click, this, &TfrmOptions::ClickCardBack);
        card_Select[back] = card;
    }
}

void TfrmOptions::ClickCardBack(TGraphicControl *sender) {
    state_.CardBack = std::uint8_t(sender->Tag());
    // Follows the assignment because it reads the new back from the state, not from the sender.
    MarkCardBack();
    host_.ApplyCardBacks();
}

// A CardBack outside 1..12 (from an edited settings file) has no card to frame: the
// frame is hidden until a back is chosen.
void TfrmOptions::MarkCardBack() {
    const int back = state_.CardBack;
    if (back < 1 || back > 12) {
        bvlCard->hide();
        return;
    }
    const TCarddeck *card = card_Select[back];
    // Stepping back by one margin centres the frame on the card, as its size includes that margin
    // twice.
    bvlCard->move(card->x() - L::CardFrameMargin, card->y() - L::CardFrameMargin);
    bvlCard->show();
}

void TfrmOptions::BuildColorTab() {
    QWidget *page = TabSheet[3];
    // Each tuple carries the address of a member, so the assignment in the loop body fills Bevel1,
    // bevStackCard and bevDigital themselves.
    for (auto [bevel, name, rect] : {std::tuple{&Bevel1, "Bevel1", L::Bevel1},
                                     std::tuple{&bevStackCard, "bevStackCard", L::BevStackCard},
                                     std::tuple{&bevDigital, "bevDigital", L::BevDigital}})
        *bevel = MakeBevel(page, name, rect, TBevelShape::Frame, TBevelStyle::Lowered);

    lblDigitalDisplay = new TLabel3d(page);
    lblDigitalDisplay->setObjectName(QString::fromUtf8(L::DigitalDisplay.name));
    lblDigitalDisplay->setCaption(QCoreApplication::translate("TfrmOptions", L::DigitalDisplay.caption));
    lblDigitalDisplay->setTransparent(true);
    PlaceWidget(lblDigitalDisplay, L::DigitalDisplay.rect);

    btnAll = MakeColourButton(page, L::BtnAll);
    btnStacks = MakeColourButton(page, L::Stacks.button);
    btnTable = MakeColourButton(page, L::Table.button);
    btnPlayPile = MakeColourButton(page, L::PlayPile.button);
    btnStackCards = MakeColourButton(page, L::StackCards.button);
    btnDigitalBack = MakeColourButton(page, L::DigitalBack.button);
    btnDigitalFore = MakeColourButton(page, L::DigitalFore.button);
    lblStacks = MakeSwatch(page, L::Stacks);
    lblTable = MakeSwatch(page, L::Table);
    lblPlayPile = MakeSwatch(page, L::PlayPile);
    lblStackCards = MakeSwatch(page, L::StackCards);
    lblDigitalBack = MakeSwatch(page, L::DigitalBack);
    lblDigitalFore = MakeSwatch(page, L::DigitalFore);

    connect(btnAll, &QPushButton::clicked, this, &TfrmOptions::ClickAll);
    connect(btnStacks, &QPushButton::clicked, this, &TfrmOptions::ClickStacks);
    connect(btnTable, &QPushButton::clicked, this, &TfrmOptions::ClickTable);
    connect(btnPlayPile, &QPushButton::clicked, this, &TfrmOptions::ClickPlayPile);
    connect(btnStackCards, &QPushButton::clicked, this, &TfrmOptions::ClickStackCard);
    connect(btnDigitalBack, &QPushButton::clicked, this, &TfrmOptions::ClickBackGround);
    connect(btnDigitalFore, &QPushButton::clicked, this, &TfrmOptions::ClickForeGround);
}

// Sets the swatches alone and calls nothing on the host, since the colours come from the state and
// have not changed.
void TfrmOptions::ShowSwatches() {
    lblStacks->setColor(state_.StackColor);
    lblTable->setColor(state_.TableColor);
    lblPlayPile->setColor(state_.PlayColor);
    lblStackCards->setColor(state_.CardColor);
    lblDigitalBack->setColor(state_.DigitalBack);
    lblDigitalFore->setColor(state_.DigitalFore);
}

// The chooser keeps the colour it last held: the start it was given, or the colour
// chosen in it. Cancelling keeps the start.
std::optional<TColor> TfrmOptions::ChooseColor(std::optional<TColor> start) {
    // Without a start the chooser opens at the colour left from the last use: after red was picked
    // for the stacks, "All" opens at red. The start is stored before the chooser opens, so it is
    // remembered even if the user cancels.
    if (start) chooserColor_ = *start;
    const std::optional<QColor> chosen = chooseColor_(ToQColor(chooserColor_), this);
    if (!chosen) return std::nullopt;
    chooserColor_ = ToTColor(*chosen);
    return chooserColor_;
}

// The option is written before the host is called, because apply takes no argument and so is not
// told the colour. option must refer to the field in state_ that belongs to apply.
void TfrmOptions::SetColor(TColor &option, TColor c, TLabel3d *swatch, void (OptionsHost::*apply)()) {
    option = c;
    swatch->setColor(c);
    (host_.*apply)();
}

// "All" colours the three panels only; the stack cards and the counters keep theirs.
void TfrmOptions::ClickAll() {
    // The chooser opens once and its answer serves all three panels; cancelling returns before any
    // of them is changed.
    const std::optional<TColor> c = ChooseColor(std::nullopt);
    if (!c) return;
    SetColor(state_.StackColor, *c, lblStacks, &OptionsHost::ApplyStackColor);
    SetColor(state_.TableColor, *c, lblTable, &OptionsHost::ApplyTableColor);
    SetColor(state_.PlayColor, *c, lblPlayPile, &OptionsHost::ApplyPlayColor);
}

void TfrmOptions::ClickStacks() {
    // The start is passed by value and the option is assigned only inside the if, so a cancelled
    // chooser leaves the option, the swatch and the host as they were.
    if (const std::optional<TColor> c = ChooseColor(state_.StackColor))
        SetColor(state_.StackColor, *c, lblStacks, &OptionsHost::ApplyStackColor);
}

void TfrmOptions::ClickTable() {
    if (const std::optional<TColor> c = ChooseColor(state_.TableColor))
        SetColor(state_.TableColor, *c, lblTable, &OptionsHost::ApplyTableColor);
}

void TfrmOptions::ClickPlayPile() {
    if (const std::optional<TColor> c = ChooseColor(state_.PlayColor))
        SetColor(state_.PlayColor, *c, lblPlayPile, &OptionsHost::ApplyPlayColor);
}

void TfrmOptions::ClickStackCard() {
    if (const std::optional<TColor> c = ChooseColor(state_.CardColor))
        SetColor(state_.CardColor, *c, lblStackCards, &OptionsHost::ApplyCardColor);
}

// The two digital colours are never made equal: the digits would vanish.
void TfrmOptions::SetDigitalColor(TColor &colour, TColor other, TLabel3d *swatch) {
    const std::optional<TColor> c = ChooseColor(colour);
    if (!c) return;
    // With a black background and green digits, choosing green for the background shows the
    // message and leaves option and swatch alone. The chooser still remembers the refused green,
    // and "All" would open at it next.
    if (*c == other) {
        showMessage_(
            QCoreApplication::translate("TfrmOptions", "Can't make Background and Foreground colors the same"), this);
        return;
    }
    colour = *c;
    swatch->setColor(*c);
    // Unlike the panels, the digital colours have no apply call here. Both counters are shown
    // again with their present counts, after the new colour is in the state.
    host_.ShowDrawCounter(std::uint8_t(state_.DrawCount));
    host_.ShowPlaysCounter(state_.PlaysCount);
}

void TfrmOptions::ClickBackGround() {
    SetDigitalColor(state_.DigitalBack, state_.DigitalFore, lblDigitalBack);
}

// Mirrors ClickBackGround with the two colours swapped, so the check for equal colours works
// whichever of them is edited.
void TfrmOptions::ClickForeGround() {
    SetDigitalColor(state_.DigitalFore, state_.DigitalBack, lblDigitalFore);
}

}  // namespace quillmoor
