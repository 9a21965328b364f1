// SPDX-License-Identifier: GPL-3.0-or-later
// At a scale factor of 2 every pixel of a card, a digit and a bevel is a solid 2 x 2
// block of the colour it has at 1x: whole-pixel scaling, no blur, nothing left unpainted.
#include "Carddeck.h"
#include "DigitalCounter.h"
#include "Label3d.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

using namespace quillmoor;

namespace {

constexpr TColor Table = 0x008000;

QImage Grab(QWidget &w) {
    return w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The first pixel of `one` (of those in `only`, if given) whose 2 x 2 block in `two` is
// not solidly its colour, as text; empty when there is none.
QString FirstUnscaled(const QImage &one, const QImage &two, const QList<QPoint> &only = {}) {
    if (two.size() != one.size() * 2) return QStringLiteral("not twice the size");
    QList<QPoint> points = only;
    if (points.isEmpty())
        for (int y = 0; y < one.height(); ++y)
            for (int x = 0; x < one.width(); ++x) points << QPoint(x, y);
    for (QPoint p : points)
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                if (two.pixel(2 * p.x() + dx, 2 * p.y() + dy) != one.pixel(p))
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
    void scaleIsTwo() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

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
    void bevels() {
        TLabel3d label;
        label.setGeometry(0, 0, 40, 20);
        label.setColor(0x4488AA);
        label.setBevelOuter(TLabelBevel::bvLowered);
        label.setBevelInner(TLabelBevel::bvRaised);
        label.setBorderStyle(TBorderStyle::bsSingle);
        QImage one(label.size(), QImage::Format_ARGB32);
        one.fill(Qt::transparent);
        label.render(&one);
        const QString bad = FirstUnscaled(one, Grab(label));
        QVERIFY2(bad.isEmpty(), qPrintable(bad));
    }
};

int main(int argc, char **argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_hidpi.moc"
