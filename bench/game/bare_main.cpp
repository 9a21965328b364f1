// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the window benchmarks: a bare Qt Widgets program of the main
// window's shape (a menu bar and sixty 71 x 95 picture widgets) that opens a small
// modal dialog before its window is shown, as the game opens the player dialog: a
// caption, a name box and an OK button (with --textless an empty dialog, which shows
// without ever loading a font).
// With --deal it instead shows the window, repaints one picture widget 104 times with
// messages processed, and keeps running for its resident memory to be read.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>


namespace {

class Picture : public QWidget {
public:
    explicit Picture(QWidget *parent) : QWidget(parent), img_(71, 95, QImage::Format_RGB32) {
        setFixedSize(71, 95);
        img_.fill(Qt::white);
    }
    int n = 0;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.drawImage(0, 0, img_);
        p.drawText(rect(), Qt::AlignCenter, QString::number(n));
    }

private:
    QImage img_;
};

}  // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    const bool deal = mode == "--deal";
    QMainWindow w;
    w.setWindowTitle("Bare");
    w.menuBar()->addMenu("&File")->addAction("&New");
    w.menuBar()->addAction("&Undo");
    auto *central = new QWidget(&w);
    central->setFixedSize(634, 435);
    w.setCentralWidget(central);
    Picture *first = nullptr;
    for (int i = 0; i < 60; ++i) {
        auto *pic = new Picture(central);
        pic->move((i % 8) * 78, (i / 8) * 20);
        if (!first) first = pic;
    }
    if (!deal) {
        QDialog dlg(&w);
        dlg.setWindowTitle("Bare Dialog");
        dlg.setFixedSize(331, 249);
        if (mode != "--textless") {
            (new QLabel("Bare", &dlg))->move(99, 20);
            (new QLineEdit(&dlg))->setGeometry(27, 68, 277, 20);
            (new QPushButton("&OK", &dlg))->setGeometry(235, 207, 69, 32);
        }
        dlg.exec();
        return 0;
    }
    w.show();
    QApplication::processEvents();
    for (int k = 1; k <= 104; ++k) {
        first->n = k;
        first->repaint();
        QApplication::processEvents();
    }
    return app.exec();
}
