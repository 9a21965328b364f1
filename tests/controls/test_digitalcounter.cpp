// SPDX-License-Identifier: GPL-3.0-or-later
// The digital counters: digits in the foreground colour on the background colour for
// any pair, the tens digit always drawn, and both digits on screen at once.
#include "DigitalCounter.h"
#include "Probe.h"

#include <QTest>

using namespace quillmoor;
using quillmoor::test::OnScreen;

namespace {

// The lit segments of a digit: the white pixels of its picture.
QImage Expected(int digit, TColor fore, TColor back) {
    QImage img = QImage(QStringLiteral(":/DIGITALW%1").arg(digit)).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, ToQRgb(img.pixel(x, y) == qRgb(255, 255, 255) ? fore : back));
    return img;
}

}  // namespace

class TestDigitalCounter : public QObject {
    Q_OBJECT

private slots:
    void pictureName_data() {
        QTest::addColumn<int>("digit");
        QTest::addColumn<TColor>("fore");
        QTest::addColumn<QString>("name");
        QTest::newRow("aqua") << 7 << clAqua << "DIGITALW7";
        QTest::newRow("white") << 0 << clWhite << "DIGITALW0";
        QTest::newRow("black") << 9 << clBlack << "DIGITALG9";
        QTest::newRow("almost black") << 3 << 0x000001 << "DIGITALW3";
    }
    void pictureName() {
        QFETCH(int, digit);
        QFETCH(TColor, fore);
        QFETCH(QString, name);
        QCOMPARE(DigitPictureName(digit, fore), name);
    }

    void show_data() {
        QTest::addColumn<TColor>("fore");
        QTest::addColumn<TColor>("back");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("tens");
        QTest::addColumn<int>("units");
        QTest::newRow("aqua on black, 42") << clAqua << clBlack << 42 << 4 << 2;
        QTest::newRow("aqua on black, 0") << clAqua << clBlack << 0 << 0 << 0;
        QTest::newRow("tens drawn, 7") << clAqua << clBlack << 7 << 0 << 7;
        QTest::newRow("black on white") << clBlack << clWhite << 58 << 5 << 8;
        QTest::newRow("black on silver") << clBlack << clSilver << 16 << 1 << 6;
        QTest::newRow("red on navy") << 0x0000FF << 0x800000 << 93 << 9 << 3;
        QTest::newRow("silver on black") << clSilver << clBlack << 21 << 2 << 1;
        QTest::newRow("white on black") << clWhite << clBlack << 88 << 8 << 8;
        QTest::newRow("above 99 shows 99") << clAqua << clBlack << 104 << 9 << 9;
        QTest::newRow("below 0 shows 00") << clAqua << clBlack << -3 << 0 << 0;
    }
    // Read straight from the screen after the call, with no event processed: the digits
    // must be painted at once, not merely scheduled.
    void show() {
        QFETCH(TColor, fore);
        QFETCH(TColor, back);
        QFETCH(int, value);
        QFETCH(int, tens);
        QFETCH(int, units);
        QWidget window;
        window.resize(60, 40);
        TDigitImage tensImage(&window), unitsImage(&window);
        tensImage.move(10, 5);
        unitsImage.move(25, 5);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ShowCounter(tensImage, unitsImage, value, fore, back);
        const QImage screen = OnScreen(window);
        QCOMPARE(screen.copy(tensImage.geometry()), Expected(tens, fore, back));
        QCOMPARE(screen.copy(unitsImage.geometry()), Expected(units, fore, back));
    }

    // A colour change shows the same number in the new colours.
    void recolour() {
        TDigitImage tens, units;
        ShowCounter(tens, units, 35, clAqua, clBlack);
        ShowCounter(tens, units, 35, clBlack, 0x00FFFF);
        QCOMPARE(tens.Picture().convertToFormat(QImage::Format_RGB32), Expected(3, clBlack, 0x00FFFF));
        QCOMPARE(units.Picture().convertToFormat(QImage::Format_RGB32), Expected(5, clBlack, 0x00FFFF));
    }
};

QTEST_MAIN(TestDigitalCounter)
#include "test_digitalcounter.moc"
