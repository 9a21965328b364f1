// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse events the game's handlers bind: press and release with the button and the
// position, Click for a left press and release on the control, DblClick, movement.
#include "Carddeck.h"

#include <QMouseEvent>
#include <QTest>
#include <QWindow>

using namespace quillmoor;

class TestMouse : public QObject {
    Q_OBJECT

    QWidget *window = nullptr;
    TCarddeck *card = nullptr;
    QStringList log;

    static QString Point(QPoint p) { return QStringLiteral("%1,%2").arg(p.x()).arg(p.y()); }

private slots:
    void init() {
        log.clear();
        window = new QWidget;
        window->resize(300, 150);
        card = new TCarddeck(window);
        card->move(20, 30);
        card->setTag(7);
        auto button = [this](const char *what, TGraphicControl *s, Qt::MouseButton b, QPoint p) {
            log << QStringLiteral("%1 %2 %3 tag %4").arg(what).arg(int(b)).arg(Point(p)).arg(s->Tag());
        };
        connect(card, &TGraphicControl::MouseDown, this,
                [=](TGraphicControl *s, Qt::MouseButton b, Qt::KeyboardModifiers, QPoint p) { button("down", s, b, p); });
        connect(card, &TGraphicControl::MouseUp, this,
                [=](TGraphicControl *s, Qt::MouseButton b, Qt::KeyboardModifiers, QPoint p) { button("up", s, b, p); });
        connect(card, &TGraphicControl::MouseMove, this,
                [this](TGraphicControl *, Qt::MouseButtons b, Qt::KeyboardModifiers, QPoint p) {
                    log << QStringLiteral("move %1 %2").arg(int(b)).arg(Point(p));
                });
        connect(card, &TGraphicControl::Click, this, [this](TGraphicControl *s) { log << QStringLiteral("click tag %1").arg(s->Tag()); });
        connect(card, &TGraphicControl::DblClick, this, [this](TGraphicControl *) { log << QStringLiteral("dblclick"); });
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    void cleanup() { delete window; }

    void gestures_data() {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("left click") << "left" << QStringList{"down 1 10,20 tag 7", "click tag 7", "up 1 10,20 tag 7"};
        QTest::newRow("right click") << "right" << QStringList{"down 2 10,20 tag 7", "up 2 10,20 tag 7"};
        QTest::newRow("released outside") << "outside"
            << QStringList{"down 1 10,20 tag 7", "move 1 180,20", "up 1 180,20 tag 7"};
        QTest::newRow("double click") << "double"
            << QStringList{"down 1 10,20 tag 7", "click tag 7", "up 1 10,20 tag 7", "dblclick",
                           "down 1 10,20 tag 7", "up 1 10,20 tag 7"};
    }
    // Sent through the window, so the control under the pointer is found and keeps the
    // mouse while a button is held, as with a real pointer.
    void gestures() {
        QFETCH(QString, gesture);
        QFETCH(QStringList, events);
        QWindow *w = window->windowHandle();
        const QPoint at = card->pos() + QPoint(10, 20);
        if (gesture == "left") QTest::mouseClick(w, Qt::LeftButton, {}, at);
        if (gesture == "right") QTest::mouseClick(w, Qt::RightButton, {}, at);
        if (gesture == "double") QTest::mouseDClick(w, Qt::LeftButton, {}, at);
        if (gesture == "outside") {
            QTest::mousePress(w, Qt::LeftButton, {}, at);
            QTest::mouseMove(w, at + QPoint(170, 0));
            QTest::mouseRelease(w, Qt::LeftButton, {}, at + QPoint(170, 0));
        }
        log.removeIf([](const QString &e) { return e.startsWith("move 0"); });   // hover
        QCOMPARE(log, events);
    }

    // Only a left press keeps the mouse on the pressed control. With the right button
    // held (a peek), movement off the card is reported by what lies under the pointer:
    // the panel behind it, or another card, which reports it as its own.
    void rightButtonHeldMovesElsewhere() {
        struct Panel : QWidget {
            using QWidget::QWidget;
            QList<QPoint> moves;
            void mouseMoveEvent(QMouseEvent *e) override { moves << e->position().toPoint(); }
        } panel(window);
        panel.setGeometry(150, 0, 150, 150);
        TCarddeck other(&panel);
        other.move(50, 30);
        QStringList otherMoves;
        connect(&other, &TGraphicControl::MouseMove, this,
                [&](TGraphicControl *, Qt::MouseButtons b, Qt::KeyboardModifiers, QPoint p) {
                    otherMoves << QStringLiteral("move %1 %2").arg(int(b)).arg(Point(p));
                });
        panel.show();
        other.show();
        QWindow *w = window->windowHandle();
        const QPoint at = card->pos() + QPoint(10, 20);
        QTest::mousePress(w, Qt::RightButton, {}, at);
        QTest::mouseMove(w, at + QPoint(5, 5));                // still on the card
        QTest::mouseMove(w, panel.pos() + QPoint(20, 100));    // the panel's background
        QTest::mouseMove(w, panel.pos() + other.pos() + QPoint(3, 4));
        QTest::mouseRelease(w, Qt::RightButton, {}, panel.pos() + other.pos() + QPoint(3, 4));
        log.removeIf([](const QString &e) { return e.startsWith("move 0"); });
        QCOMPARE(log, (QStringList{"down 2 10,20 tag 7", "move 2 15,25", "up 2 183,4 tag 7"}));
        QCOMPARE(panel.moves, QList<QPoint>{QPoint(20, 100)});
        QCOMPARE(otherMoves, QStringList{"move 2 3,4"});
    }

    // Movement over the control is reported without a button held too.
    void hover() {
        QTest::mouseMove(window->windowHandle(), card->pos() + QPoint(30, 40));
        QVERIFY(log.contains("move 0 30,40"));
    }
};

QTEST_MAIN(TestMouse)
#include "test_mouse.moc"
