// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the window benchmarks: a bare Qt Widgets program of the main
// window's shape (a menu bar and sixty 71 x 95 picture widgets) that opens a small
// modal dialog before its window is shown, as the game opens the player dialog.
// With --deal it instead shows the window, repaints one card widget 104 times with
// messages processed, prints the time and its resident memory, and quits.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>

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

long residentKb() {
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

}  // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const bool deal = argc > 1 && QByteArray(argv[1]) == "--deal";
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
        dlg.exec();
        return 0;
    }
    w.show();
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    for (int k = 1; k <= 104; ++k) {
        first->n = k;
        first->repaint();
        QApplication::processEvents();
    }
    std::printf("deal_ns %lld rss_kb %ld\n", static_cast<long long>(t.nsecsElapsed()), residentKb());
    return 0;
}
