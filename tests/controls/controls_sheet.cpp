// SPDX-License-Identifier: GPL-3.0-or-later
// A sheet of the controls for looking at: cards on two panel colours, tinted faces, the
// twelve backs, the joker, bevelled labels, and counters in three colour pairs. Not a
// test; run it under Xvfb and take a screenshot. Quits after the given milliseconds.
#include "Carddeck.h"
#include "DigitalCounter.h"
#include "Label3d.h"

#include <QApplication>
#include <QTimer>

using namespace quillmoor;

namespace {

// The parent owns the panel and deletes it, so callers keep the pointer only to put children on
// it. The geometry is in the parent's coordinates.
QWidget *Panel(QWidget *parent, QRect geometry, TColor color) {
    auto *panel = new QWidget(parent);
    panel->setGeometry(geometry);
    SetPanelColor(*panel, color);
    return panel;
}

// A `num` of 0 is a card face down, the one case where `back` shows; 1 to 52 run through spades,
// hearts, diamonds and clubs, and 53 is the joker. No size is set because the control has a fixed
// one.
TCarddeck *Card(QWidget *panel, QPoint at, TCardNum num, TCardBack back = 1, TColor color = clWhite) {
    auto *card = new TCarddeck(panel);
    card->move(at);
    card->setCardBack(back);
    card->setCardNum(num);
    card->setCardColor(color);
    return card;
}

// The font size is in pixels, not points, so the text keeps its proportion to the fixed label
// rectangles whatever the screen's resolution.
TLabel3d *Label(QWidget *parent, QRect geometry, const QString &caption, int pixels = 11) {
    auto *label = new TLabel3d(parent);
    label->setGeometry(geometry);
    label->setCaption(caption);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    label->setFont(font);
    return label;
}

void Cards(QWidget &window) {
    QWidget *table = Panel(&window, {0, 0, 460, 230}, clSilver);
    // Ace and queen of spades, queen of hearts, king of diamonds, ace of clubs.
    const TCardNum faces[] = {1, 12, 25, 39, 40};
    // Cards are 71 wide, so a step of 87 leaves 16 between them; the fifth spans 358 to 429,
    // inside the 460 of the panel.
    for (int i = 0; i < 5; ++i) Card(table, {10 + 87 * i, 10}, faces[i]);
    Card(table, {10, 120}, 13, 1, 0x80FFFF);   // tinted like a stack card
    Card(table, {97, 120}, 51, 1, 0xFFC0C0);
    Card(table, {184, 120}, 53, 6, 0x80FFFF);  // the joker is never tinted
    Card(table, {271, 120}, 0, 8, 0x80FFFF);   // nor a back
    // A second panel colour shows whether the card corners take the colour of whatever panel they
    // lie on.
    QWidget *green = Panel(&window, {460, 0, 200, 230}, 0x008000);
    Card(green, {10, 10}, 26);
    Card(green, {100, 10}, 0, 12);
    QWidget *row = Panel(&window, {0, 230, 660, 110}, 0x800000);   // like the play-pile row
    // Later children lie above earlier ones, so with a step of 24 each covered card shows only its
    // left strip. The extra 60 after the sixth back moves the seventh from 153 to 213, clear of
    // the sixth, which ends at 200; so backs 6 and 12 are seen whole.
    for (int b = 1; b <= 12; ++b) Card(row, {9 + 24 * (b - 1) + (b > 6 ? 60 : 0), 7}, 0, TCardBack(b));
}

void Labels(QWidget &window) {
    QWidget *stack = Panel(&window, {0, 340, 240, 160}, clSilver);
    for (const auto &[x, caption] : {std::pair{10, "Kings"}, std::pair{90, "Aces"}}) {
        TLabel3d *l = Label(stack, {x, 10, 71, 17}, QString::fromLatin1(caption));
        l->setAlignment(Qt::AlignHCenter);
        l->setBevelOuter(TLabelBevel::bvLowered);
        l->setColor(ToTColor(l->palette().color(QPalette::Button)));
    }
    // The doubled ampersand is the usual way to write a literal one in a caption where a single
    // one marks the shortcut letter, as in "&Digital Display" below.
    TLabel3d *nested = Label(stack, {10, 35, 150, 30}, QStringLiteral("Border && bevels"), 13);
    nested->setBorderStyle(TBorderStyle::bsSingle);
    nested->setBorderColor(0x0000C0);
    nested->setBorderWidth(2);
    nested->setBevelOuter(TLabelBevel::bvRaised);
    nested->setBevelInner(TLabelBevel::bvLowered);
    nested->setBevelWidth(2);
    nested->setCaptionIndent(1);
    TLabel3d *sound = Label(stack, {10, 70, 100, 25}, QStringLiteral("chimes"), 12);
    sound->setBevelInner(TLabelBevel::bvLowered);
    sound->setTransparent(true);
    sound->setCaptionIndent(1);
    TLabel3d *accel = Label(stack, {115, 70, 110, 25}, QStringLiteral("&Digital Display"), 12);
    accel->setColor(0xFFFFFF);
    TLabel3d *off = Label(stack, {10, 100, 100, 25}, QStringLiteral("Disabled"), 12);
    off->setEnabled(false);
    off->setBevelOuter(TLabelBevel::bvRaised);
    // The caption is too long for one line of 110 pixels at this font size, and the height of 50
    // leaves room for more lines.
    TLabel3d *wrap = Label(stack, {115, 100, 110, 50}, QStringLiteral("Top caption that wraps"), 12);
    wrap->setCaptionAlign(TCaptionAlign::taTop);
    wrap->setBevelOuter(TLabelBevel::bvLowered);
}

void Counters(QWidget &window) {
    QWidget *panel = Panel(&window, {240, 340, 420, 160}, clSilver);
    struct Pair {
        TColor fore, back;
        int value;
    };
    // The values cover two digits, a single digit, and 104, which has more digits than the two
    // images of a counter.
    const Pair pairs[] = {{clAqua, clBlack, 42}, {clBlack, clSilver, 7}, {0x0000FF, 0x800000, 93},
                          {clWhite, 0x008000, 104}};
    // The bound has to match the number of pairs. Counters start 60 apart, at 20, 80, 140 and 200,
    // with the units image 15 to the right of the tens.
    for (int i = 0; i < 4; ++i) {
        auto *tens = new TDigitImage(panel);
        auto *units = new TDigitImage(panel);
        tens->move(20 + 60 * i, 20);
        units->move(35 + 60 * i, 20);
        ShowCounter(*tens, *units, pairs[i].value, pairs[i].fore, pairs[i].back);
    }
}

}  // namespace

int main(int argc, char **argv) {
    // Qt needs the application object before the first widget; being declared first, it also
    // outlives the window.
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Controls"));
    // The panels fill this exactly: 230 + 110 + 160 is 500 high, and 460 + 200 and 240 + 420 are
    // each 660 wide.
    window.setFixedSize(660, 500);
    window.move(10, 10);
    // The sheet is filled before the window is shown, because children added to a visible widget
    // stay hidden until shown themselves.
    Cards(window);
    Labels(window);
    Counters(window);
    window.show();
    // Text that is not a number converts to 0, which quits as soon as the event loop runs; without
    // an argument the sheet stays until it is closed.
    if (argc > 1) QTimer::singleShot(QString::fromLatin1(argv[1]).toInt(), &app, &QApplication::quit);
    return app.exec();
}
