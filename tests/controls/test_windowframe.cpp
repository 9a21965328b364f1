// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window comes back when its saved corner is off the screens, and a dialog that a
// window manager's close box or minimise button cannot lose.
#include "WindowFrame.h"

#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace quillmoor;

// Checks two helpers: PlaceOnScreen as a plain function of rectangles, and KeepDialogInReach on
// real dialogs shown by the test. The placement half is table-driven, and no real screen is
// consulted because the screen list is passed in. The dialog half builds a fresh Dialog in each
// test, attaches the helper with a callback naming the way-out button, and then closes or
// minimises the window. The helper's answer may come later through the event loop, so these tests
// wait before their final checks.
class TestWindowFrame : public QObject {
    Q_OBJECT
private slots:
    void placeOnScreen_data();
    void placeOnScreen();
    void closeActsAsTheWayOut();
    void closeWithoutAWayOutIsRefused();
    void minimisedDialogComesBack();
};

namespace {
// A frame of 636 x 475 with a 20-pixel title bar, as the window manager draws the main window.
constexpr QSize Frame{636, 475};
constexpr int Title = 20;
const QRect Left{0, 0, 1024, 768};
const QRect Right{1024, 0, 1280, 1024};
}  // namespace

// Qt Test pairs this with placeOnScreen by name and runs that once per row. The column names and
// types must match its QFETCH lines.
void TestWindowFrame::placeOnScreen_data() {
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QPoint>("expected");
    const QList<QRect> one{Left};
    const QList<QRect> two{Left, Right};
    QTest::newRow("on the screen") << QPoint(10, 10) << one << QPoint(10, 10);
    QTest::newRow("partly off, title still on") << QPoint(700, -10) << one << QPoint(700, -10);
    // The frame spans x -635 to 0, so a single column is still on the screen and the corner stays.
    QTest::newRow("title one pixel on") << QPoint(-635, 0) << one << QPoint(-635, 0);
    // The title covers y -20 to -1, just missing the screen. Only y is corrected; x stays 9.
    QTest::newRow("title just above") << QPoint(9, -20) << one << QPoint(9, 0);
    QTest::newRow("far above and left") << QPoint(-5000, -5000) << one << QPoint(0, 0);
    QTest::newRow("below the bottom") << QPoint(100, 900) << one << QPoint(100, 768 - 475);
    QTest::newRow("right of the only screen") << QPoint(1100, 50) << one << QPoint(1024 - 636, 50);
    QTest::newRow("on the second screen") << QPoint(1100, 50) << two << QPoint(1100, 50);
    QTest::newRow("nearest is the second screen")
        << QPoint(2500, 1200) << two << QPoint(1024 + 1280 - 636, 1024 - 475);
    QTest::newRow("above the taller screen's gap")
        << QPoint(1200, -100) << two << QPoint(1200, 0);
    // The frame cannot fit, so the top left corner wins: aligning the bottom would give y = 240 -
    // 475 = -235, which hides the title.
    QTest::newRow("a screen smaller than the frame")
        << QPoint(-900, 40) << QList<QRect>{QRect(0, 0, 320, 240)} << QPoint(0, 0);
    QTest::newRow("no screens") << QPoint(-900, -900) << QList<QRect>{} << QPoint(-900, -900);
}

void TestWindowFrame::placeOnScreen() {
    QFETCH(QPoint, corner);
    QFETCH(QList<QRect>, screens);
    QFETCH(QPoint, expected);
    QCOMPARE(PlaceOnScreen(QRect(corner, Frame), Title, screens), expected);
}

namespace {
struct Dialog {
    Dialog() {
        dlg.setFixedSize(200, 100);
        QObject::connect(&ok, &QPushButton::clicked, &dlg, &QDialog::accept);
        dlg.show();
    }
    QDialog dlg;
    // Declared after dlg so that it is destroyed first and leaves its parent. In the other order
    // dlg would delete a child that is not on the heap.
    QPushButton ok{QStringLiteral("OK"), &dlg};
};
}  // namespace

void TestWindowFrame::closeActsAsTheWayOut() {
    Dialog d;
    KeepDialogInReach(&d.dlg, [&] { return &d.ok; });
    QSignalSpy clicks(&d.ok, &QPushButton::clicked);
    d.dlg.close();
    QVERIFY(d.dlg.isVisible());   // not closed by the close itself...
    QTRY_COMPARE(clicks.count(), 1);   // ...but by its own button
    QVERIFY(!d.dlg.isVisible());
    // Accepted shows that the button's own handler ended the dialog, since a plain close would
    // give Rejected.
    QCOMPARE(d.dlg.result(), int(QDialog::Accepted));
}

void TestWindowFrame::closeWithoutAWayOutIsRefused() {
    Dialog d;
    KeepDialogInReach(&d.dlg, [] { return nullptr; });
    QSignalSpy clicks(&d.ok, &QPushButton::clicked);
    d.dlg.close();
    // Runs the event loop, so that a late click or close would show up in the checks below.
    QTest::qWait(20);
    QVERIFY(d.dlg.isVisible());
    QCOMPARE(clicks.count(), 0);
}

void TestWindowFrame::minimisedDialogComesBack() {
    Dialog d;
    KeepDialogInReach(&d.dlg, [&] { return &d.ok; });
    d.dlg.setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(!(d.dlg.windowState() & Qt::WindowMinimized));
    QVERIFY(d.dlg.isVisible());
}

QTEST_MAIN(TestWindowFrame)
#include "test_windowframe.moc"
