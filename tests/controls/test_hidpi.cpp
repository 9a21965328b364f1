// SPDX-License-Identifier: GPL-3.0-or-later
// At a whole scale factor s (ctest runs this at 2 and at 3) every pixel of a card, a
// digit, a bevel, a panel and the menu bar's line is a solid s x s block of the colour
// it has at 1x: whole-pixel scaling, no blur, no line thinner or thicker on one side,
// nothing left unpainted at a panel's edge.
#include "Bevel.h"
#include "Carddeck.h"
#include "DigitalCounter.h"
#include "FrmmainPanel.h"
#include "GameStyle.h"
#include "Label3d.h"

#include <QApplication>
#include <QMenuBar>
#include <QPainter>
#include <QTest>

using namespace quillmoor;

namespace {

constexpr TColor Table = 0x008000;

int Scale() { return qRound(qApp->devicePixelRatio()); }

QImage Grab(QWidget &w) {
    return w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The widget drawn at 1x, whatever the screen's scale.
QImage RenderAtOne(QWidget &w) {
    QImage one(w.size(), QImage::Format_ARGB32);
    one.fill(Qt::transparent);
    w.render(&one);
    return one;
}

// The first pixel of `one` (of those in `only`, if given) whose s x s block in `big` is
// not solidly its colour, as text; empty when there is none.
QString FirstUnscaled(const QImage &one, const QImage &big, const QList<QPoint> &only = {}) {
    const int s = Scale();
    if (big.size() != one.size() * s) return QStringLiteral("not %1 times the size").arg(s);
    QList<QPoint> points = only;
    if (points.isEmpty())
        for (int y = 0; y < one.height(); ++y)
            for (int x = 0; x < one.width(); ++x) points << QPoint(x, y);
    for (QPoint p : points)
        for (int dy = 0; dy < s; ++dy)
            for (int dx = 0; dx < s; ++dx)
                if (big.pixel(s * p.x() + dx, s * p.y() + dy) != one.pixel(p))
                    return QStringLiteral("pixel %1,%2 not a solid block").arg(p.x()).arg(p.y());
    return {};
}

QList<QPoint> CornerPixels() {
    const int w = CardWidth - 1, h = CardHeight - 1;
    return {{0, 0}, {1, 0}, {0, 1}, {w, 0}, {w - 1, 0}, {w, 1},
            {w, h}, {w - 1, h}, {w, h - 1}, {0, h}, {1, h}, {0, h - 1}};
}

}  // namespace

class TestHiDpi : public QObject {
    Q_OBJECT

private slots:
    void scaleIsWhole() {
        QVERIFY(Scale() >= 2);
        QCOMPARE(qApp->devicePixelRatio(), qreal(Scale()));
    }

    // A tinted face, a back, and a card without a picture (only its corners painted).
    void card_data() {
        QTest::addColumn<int>("num");
        QTest::addColumn<bool>("corners");   // only the corners are painted
        QTest::newRow("tinted face") << 12 << false;
        QTest::newRow("back") << 0 << false;
        QTest::newRow("no picture") << 60 << true;
    }
    void card() {
        QFETCH(int, num);
        QFETCH(bool, corners);
        QWidget panel;
        SetPanelColor(panel, Table);
        TCarddeck card(&panel);
        card.setCardNum(TCardNum(num));
        card.setCardColor(0x80FFFF);
        QImage one(CardWidth, CardHeight, QImage::Format_ARGB32);
        one.fill(Qt::transparent);
        {
            QPainter painter(&one);
            card.Paint(painter);
        }
        if (corners)
            for (QPoint p : CornerPixels()) QCOMPARE(one.pixel(p), ToQRgb(Table));
        const QString bad = FirstUnscaled(one, Grab(card), corners ? CornerPixels() : QList<QPoint>{});
        QVERIFY2(bad.isEmpty(), qPrintable(bad));
    }

    void digit() {
        TDigitImage tens, units;
        ShowCounter(tens, units, 42, clAqua, clBlack);
        const QString bad = FirstUnscaled(units.Picture().convertToFormat(QImage::Format_ARGB32), Grab(units));
        QVERIFY2(bad.isEmpty(), qPrintable(bad));
    }

    // The frames are whole pixels wide; the inside is left out (the caption is empty).
    void label() {
        TLabel3d label;
        label.setGeometry(0, 0, 40, 20);
        label.setColor(0x4488AA);
        label.setBevelOuter(TLabelBevel::bvLowered);
        label.setBevelInner(TLabelBevel::bvRaised);
        label.setBorderStyle(TBorderStyle::bsSingle);
        const QString bad = FirstUnscaled(RenderAtOne(label), Grab(label));
        QVERIFY2(bad.isEmpty(), qPrintable(bad));
    }

    // The dialogs' bevels: raised and lowered boxes and the etched frame, on a face.
    void bevel_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("style");
        QTest::newRow("raised box") << int(TBevelShape::Box) << int(TBevelStyle::Raised);
        QTest::newRow("lowered box") << int(TBevelShape::Box) << int(TBevelStyle::Lowered);
        QTest::newRow("lowered frame") << int(TBevelShape::Frame) << int(TBevelStyle::Lowered);
        QTest::newRow("raised frame") << int(TBevelShape::Frame) << int(TBevelStyle::Raised);
    }
    void bevel() {
        QFETCH(int, shape);
        QFETCH(int, style);
        QWidget face;
        face.setAutoFillBackground(true);
        face.resize(30, 20);
        TBevel bevel(&face, TBevelShape(shape), TBevelStyle(style));
        bevel.setGeometry(2, 3, 25, 15);
        const QString bad = FirstUnscaled(RenderAtOne(face), Grab(face));
        QVERIFY2(bad.isEmpty(), qPrintable(bad));
    }

    // A raised panel with a border and a lowered inner bevel, and its neighbour: both
    // fill their rectangles to the last device pixel, so no seam shows between them.
    void panels() {
        QWidget window;
        window.resize(60, 30);
        TPanel left(&window), right(&window);
        left.setGeometry(0, 0, 30, 30);
        right.setGeometry(30, 0, 30, 30);
        left.SetBevels(PanelBevel::Raised, PanelBevel::Lowered, 2);
        right.SetColor(Table);
        const QString bad = FirstUnscaled(RenderAtOne(window), Grab(window));
        QVERIFY2(bad.isEmpty(), qPrintable(bad));
    }

    // The line under the menu bar runs on under every entry, s device pixels high.
    void menuBarLine() {
        TGameStyle style;
        QMenuBar bar;
        bar.setStyle(&style);
        bar.addMenu(QStringLiteral("&File"));
        bar.addAction(QStringLiteral("&Options"));
        bar.resize(300, bar.sizeHint().height());
        const int s = Scale();
        const QImage big = Grab(bar);
        const QImage one = RenderAtOne(bar);
        QList<QPoint> line;   // the line and the two rows of the face above it
        for (int y = one.height() - 3; y < one.height(); ++y)
            for (int x = 0; x < one.width(); ++x) line << QPoint(x, y);
        const QString bad = FirstUnscaled(one, big, line);
        QVERIFY2(bad.isEmpty(), qPrintable(bad));
        const QRgb ink = one.pixel(0, one.height() - 1);
        for (int x = 0; x < one.width(); ++x) QCOMPARE(one.pixel(x, one.height() - 1), ink);
        QVERIFY(big.pixel(0, big.height() - s - 1) != ink);
    }
};

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_hidpi.moc"
