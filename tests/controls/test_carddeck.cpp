// SPDX-License-Identifier: GPL-3.0-or-later
// TCarddeck: picture names, rank and suit, defaults, repaints only on a change, and
// corners in the parent's colour, also after the parent's colour changes.
#include "Carddeck.h"
#include "Probe.h"

#include <QTest>
#include <functional>

using namespace quillmoor;
using quillmoor::test::OnScreen;
using quillmoor::test::PaintsDuring;
using quillmoor::test::Settle;

namespace {

// The twelve pixels at the corners, for a 71 x 95 card at `at`.
QList<QPoint> CornerPixels(QPoint at) {
    const int w = CardWidth - 1, h = CardHeight - 1;
    QList<QPoint> corners = {{0, 0}, {1, 0},     {0, 1},     {w, 0},     {w - 1, 0}, {w, 1},
                             {w, h}, {w - 1, h}, {w, h - 1}, {0, h},     {1, h},     {0, h - 1}};
    for (QPoint &p : corners) p += at;
    return corners;
}

// What a card of that picture should show: every exactly white pixel in `white` (white
// itself for an untinted card), the rest as the picture has it, the twelve corners in
// `corner`. Worked out pixel by pixel, apart from the control's own way of replacing.
QImage Expected(const QString &name, TColor white, TColor corner) {
    QImage img = QImage(QStringLiteral(":/") + name).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == qRgb(255, 255, 255)) img.setPixel(x, y, ToQRgb(white));
    for (QPoint p : CornerPixels({0, 0})) img.setPixel(p, ToQRgb(corner));
    return img;
}

int WhitePixels(const QString &name) {
    const QImage img = QImage(QStringLiteral(":/") + name).convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == qRgb(255, 255, 255);
    return n;
}

void SetPalette(QWidget &w, QPalette::ColorRole role, TColor c) {
    QPalette p = w.palette();
    p.setColor(role, ToQColor(c));
    w.setPalette(p);
}

}  // namespace

class TestCarddeck : public QObject {
    Q_OBJECT

private slots:
    void pictureName_data() {
        QTest::addColumn<int>("num");
        QTest::addColumn<int>("back");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rank");
        QTest::addColumn<int>("suit");
        QTest::newRow("face down, back 1") << 0 << 1 << "CARDBACK1" << 0 << 4;
        QTest::newRow("face down, back 8") << 0 << 8 << "CARDBACK8" << 0 << 4;
        QTest::newRow("face down, back 12") << 0 << 12 << "CARDBACK12" << 0 << 4;
        QTest::newRow("ace of spades") << 1 << 3 << "SPADE1" << 1 << 4;
        QTest::newRow("king of spades") << 13 << 3 << "SPADE13" << 13 << 4;
        QTest::newRow("ace of hearts") << 14 << 3 << "HEART1" << 1 << 3;
        QTest::newRow("king of hearts") << 26 << 3 << "HEART13" << 13 << 3;
        QTest::newRow("ace of diamonds") << 27 << 3 << "DIAMOND1" << 1 << 2;
        QTest::newRow("king of diamonds") << 39 << 3 << "DIAMOND13" << 13 << 2;
        QTest::newRow("ace of clubs") << 40 << 3 << "CLUB1" << 1 << 1;
        QTest::newRow("queen of clubs") << 51 << 3 << "CLUB12" << 12 << 1;
        QTest::newRow("king of clubs") << 52 << 3 << "CLUB13" << 13 << 1;
        QTest::newRow("joker") << 53 << 3 << "JOKER" << 1 << 0;
    }
    void pictureName() {
        QFETCH(int, num);
        QFETCH(int, back);
        QFETCH(QString, name);
        QFETCH(int, rank);
        QFETCH(int, suit);
        QCOMPARE(CardPictureName(TCardNum(num), TCardBack(back)), name);
        QCOMPARE(int(CardRankSuit(TCardNum(num)).Rank), rank);
        QCOMPARE(int(CardRankSuit(TCardNum(num)).Suit), suit);
        TCarddeck card;   // starts face down, so the derived bytes change with a face only
        card.setCardNum(TCardNum(num));
        card.setCardBack(TCardBack(back));
        QCOMPARE(card.PictureName(), name);
        if (num == 0) return;
        QCOMPARE(int(card.CardRank()), rank);
        QCOMPARE(int(card.CardSuit()), suit);
    }

    void defaults() {
        TCarddeck card;
        QCOMPARE(card.CardBack(), 1);
        QCOMPARE(card.CardNum(), 0);
        QCOMPARE(card.CardColor(), clWhite);
        QCOMPARE(card.CardRank(), 0);
        QCOMPARE(card.CardSuit(), 1);
        QCOMPARE(card.Tag(), 0);
        QCOMPARE(card.size(), QSize(CardWidth, CardHeight));
        QCOMPARE(card.minimumSize(), card.maximumSize());
        QVERIFY(card.testAttribute(Qt::WA_OpaquePaintEvent));
        QVERIFY(!card.testAttribute(Qt::WA_NativeWindow));
    }

    // A setter repaints only on a new value; a new back only a face-down card.
    void repaints_data() {
        QTest::addColumn<int>("num");      // before
        QTest::addColumn<QString>("set");  // property changed
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("paints");
        QTest::newRow("same CardNum") << 5 << "CardNum" << 5 << false;
        QTest::newRow("new CardNum") << 5 << "CardNum" << 6 << true;
        QTest::newRow("turned face down") << 5 << "CardNum" << 0 << true;
        QTest::newRow("same CardBack") << 0 << "CardBack" << 1 << false;
        QTest::newRow("new CardBack, face down") << 0 << "CardBack" << 7 << true;
        QTest::newRow("new CardBack, face up") << 5 << "CardBack" << 7 << false;
        QTest::newRow("new CardBack, joker") << 53 << "CardBack" << 7 << false;
        QTest::newRow("same CardColor") << 5 << "CardColor" << clWhite << false;
        QTest::newRow("new CardColor") << 5 << "CardColor" << 0x80FFFF << true;
        QTest::newRow("new CardColor, face down") << 0 << "CardColor" << 0x80FFFF << true;
    }
    void repaints() {
        QFETCH(int, num);
        QFETCH(QString, set);
        QFETCH(int, value);
        QFETCH(bool, paints);
        QWidget window;
        window.resize(100, 120);
        TCarddeck card(&window);
        card.setCardNum(TCardNum(num));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int n = PaintsDuring(card, [&] {
            if (set == "CardNum") card.setCardNum(TCardNum(value));
            if (set == "CardBack") card.setCardBack(TCardBack(value));
            if (set == "CardColor") card.setCardColor(value);
        });
        QCOMPARE(n > 0, paints);
    }

    // The corners show the parent's colour as it is now, however the parent was coloured
    // and even when the card has a palette of its own. The test looks at the screen, not
    // at a fresh grab, so a card that was not repainted shows its old corners.
    void cornersFollowParent_data() {
        QTest::addColumn<bool>("ownPalette");
        QTest::addColumn<bool>("helper");
        QTest::newRow("SetPanelColor") << false << true;
        QTest::newRow("panel palette") << false << false;
        QTest::newRow("card with its own palette") << true << true;
    }
    void cornersFollowParent() {
        QFETCH(bool, ownPalette);
        QFETCH(bool, helper);
        QWidget window;
        window.resize(200, 200);
        QWidget panel(&window);
        panel.setGeometry(10, 10, 150, 150);
        SetPanelColor(panel, clSilver);
        TCarddeck card(&panel);
        card.move(11, 8);
        if (ownPalette) SetPalette(card, QPalette::Window, 0x0000FF);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint at = panel.pos() + card.pos();
        for (QPoint p : CornerPixels(at)) QCOMPARE(OnScreen(window).pixel(p), ToQRgb(clSilver));

        constexpr TColor table = 0x008000;
        if (helper)
            SetPanelColor(panel, table);
        else
            SetPalette(panel, QPalette::Window, table);
        Settle();
        const QImage shown = OnScreen(window);
        for (QPoint p : CornerPixels(at)) QCOMPARE(shown.pixel(p), ToQRgb(table));
        QCOMPARE(shown.pixel(at + QPoint(-1, -1)), ToQRgb(table));   // the panel itself
    }

    // A card moved to another panel takes that panel's colour and follows its changes
    // (a palette of its own keeps Qt from passing the change on).
    void cornersAfterReparent() {
        QWidget window;
        window.resize(300, 150);
        QWidget left(&window), right(&window);
        left.setGeometry(0, 0, 100, 150);
        right.setGeometry(100, 0, 100, 150);
        SetPanelColor(left, clSilver);
        SetPanelColor(right, 0x800000);
        TCarddeck card(&left);
        SetPalette(card, QPalette::Window, 0x0000FF);
        card.move(10, 10);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        card.setParent(&right);
        card.move(10, 10);
        card.show();
        SetPanelColor(right, 0x008080);
        Settle();
        SetPanelColor(left, 0x000080);   // the old panel no longer concerns the card
        Settle();
        for (QPoint p : CornerPixels(right.pos() + card.pos()))
            QCOMPARE(OnScreen(window).pixel(p), ToQRgb(0x008080));
    }

    // A non-white CardColor replaces every white pixel of a face; backs and the joker,
    // and any card with CardColor white, show their picture unchanged.
    void painting_data() {
        QTest::addColumn<int>("num");
        QTest::addColumn<int>("back");
        QTest::addColumn<TColor>("color");
        QTest::addColumn<bool>("tinted");
        QTest::newRow("face, white") << 18 << 1 << clWhite << false;
        QTest::newRow("court card tinted") << 12 << 1 << 0x80FFFF << true;
        QTest::newRow("king of diamonds tinted") << 39 << 1 << 0xFF8080 << true;
        QTest::newRow("ace of clubs tinted silver") << 40 << 1 << clSilver << true;
        QTest::newRow("back with a colour") << 0 << 3 << 0x80FFFF << false;
        QTest::newRow("back 12 with a colour") << 0 << 12 << 0x0000FF << false;
        QTest::newRow("joker with a colour") << 53 << 6 << 0x80FFFF << false;
    }
    void painting() {
        QFETCH(int, num);
        QFETCH(int, back);
        QFETCH(TColor, color);
        QFETCH(bool, tinted);
        constexpr TColor table = 0x008000;   // unlike the silver corners of the pictures
        QWidget panel;
        SetPanelColor(panel, table);
        TCarddeck card(&panel);
        card.setCardNum(TCardNum(num));
        card.setCardBack(TCardBack(back));
        card.setCardColor(color);
        const QString name = card.PictureName();
        if (num != 0) QVERIFY2(WhitePixels(name) > 0, "a face with white to replace");
        QCOMPARE(card.grab().toImage().convertToFormat(QImage::Format_RGB32),
                 Expected(name, tinted ? color : clWhite, table));
    }

    // What is on screen follows each change of colour and code, and a back chosen while
    // the card was face up shows once it is turned down.
    void changesOnScreen() {
        QWidget window;
        window.resize(100, 120);
        SetPanelColor(window, clSilver);
        TCarddeck card(&window);
        card.move(5, 5);
        card.setCardNum(25);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto shown = [&] { return OnScreen(window).copy(card.geometry()); };
        struct Step {
            std::function<void()> change;
            QString name;
            TColor white;
        };
        const std::vector<Step> steps = {
            {[&] { card.setCardColor(0x80FFFF); }, "HEART12", 0x80FFFF},
            {[&] { card.setCardColor(0xFFC0C0); }, "HEART12", 0xFFC0C0},
            {[&] { card.setCardBack(7); }, "HEART12", 0xFFC0C0},
            {[&] { card.setCardNum(0); }, "CARDBACK7", clWhite},
            {[&] { card.setCardNum(53); }, "JOKER", clWhite},
            {[&] { card.setCardColor(clWhite); }, "JOKER", clWhite},
            {[&] { card.setCardNum(25); }, "HEART12", clWhite},
        };
        for (const Step &step : steps) {
            step.change();
            Settle();
            QCOMPARE(shown(), Expected(step.name, step.white, clSilver));
        }
    }

    // Every face's rank and suit lie in the two index rectangles, which whatever is drawn
    // over a card (a hint's mark) leaves in view: the corners around them are plain card.
    void indexCorners() {
        const QRect near(2, 2, 10, 25);   // inside the outline, short of any picture or pip
        const QRect nearTurned(CardWidth - 12, CardHeight - 27, 10, 25);
        for (int num = 1; num <= 52; ++num) {
            const QString name = CardPictureName(TCardNum(num), 1);
            const QImage img = QImage(QStringLiteral(":/") + name).convertToFormat(QImage::Format_RGB32);
            int inked = 0;
            for (const auto &[zone, index] : {std::pair{near, CardIndexTopLeft},
                                              std::pair{nearTurned, CardIndexBottomRight}})
                for (int y = zone.top(); y <= zone.bottom(); ++y)
                    for (int x = zone.left(); x <= zone.right(); ++x) {
                        if (img.pixel(x, y) == qRgb(255, 255, 255)) continue;
                        ++inked;
                        QVERIFY2(index.contains(x, y), qPrintable(QStringLiteral("%1 at %2,%3").arg(name).arg(x).arg(y)));
                    }
            QVERIFY2(inked > 20, qPrintable(name));
        }
    }

    // Without a picture of the built name only the twelve corners are painted; so it is
    // for codes and backs out of range too, which the game never sets.
    void missingPicture_data() {
        QTest::addColumn<int>("num");
        QTest::addColumn<int>("back");
        QTest::newRow("back 13") << 0 << 13;
        QTest::newRow("back 0") << 0 << 0;
        QTest::newRow("code 54") << 54 << 1;
        QTest::newRow("code 255") << 255 << 1;
    }
    void missingPicture() {
        QFETCH(int, num);
        QFETCH(int, back);
        QWidget panel;
        SetPanelColor(panel, 0x008000);
        TCarddeck card(&panel);
        card.setCardBack(TCardBack(back));
        card.setCardNum(TCardNum(num));
        QImage img(card.size(), QImage::Format_RGB32);
        constexpr QRgb untouched = qRgb(0x12, 0x34, 0x56);
        img.fill(untouched);
        card.render(&img, {}, {}, QWidget::RenderFlags());
        const QList<QPoint> corners = CornerPixels({0, 0});
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                QCOMPARE(img.pixel(x, y), corners.contains(QPoint(x, y)) ? ToQRgb(0x008000) : untouched);
    }
};

QTEST_MAIN(TestCarddeck)
#include "test_carddeck.moc"
