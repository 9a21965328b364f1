// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the help file's picture "The window and its parts": the game's own main window as
// this build makes it (its menu bar and all), offscreen, on a fixed deal after its first
// draw, with a numbered marker on each part the help's table names.
// Usage: quillmoor_windowpic FILE.png
#include "Frmmain.h"
#include "FrmmainLayout.h"
#include "Frmplay.h"
#include "GameStyle.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace quillmoor;

namespace {

// A deal whose first draw spreads a pile of several cards in the row.
constexpr std::uint32_t PictureDeal = 2;

// Each part's marker: its number and centre in the client area (below the menu bar).
struct Marker {
    int number;
    QPoint centre;
};
constexpr Marker Markers[] = {
    {1, {46, 108}},    // Kings stacks
    {2, {587, 108}},   // Aces stacks
    {3, {142, 113}},   // table piles
    {4, {492, 239}},   // draw pile and its counter
    {5, {374, 253}},   // Plays counter
    {6, {428, 277}},   // Shift buttons
    {7, {521, 379}},   // play-pile row
};
constexpr int MarkerRadius = 9;

void DrawMarkers(QImage &image, int menuHeight) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    for (const Marker &m : Markers) {
        const QPoint c = m.centre + QPoint(0, menuHeight);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(0xff, 0xe0, 0x40));
        p.drawEllipse(c, MarkerRadius, MarkerRadius);
        const QRect box(c.x() - MarkerRadius, c.y() - MarkerRadius, 2 * MarkerRadius, 2 * MarkerRadius);
        p.drawText(box, Qt::AlignCenter, QString::number(m.number));
    }
}

}  // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.png\n", argv[0]);
        return 2;
    }
    QApplication::setStyle(new TGameStyle);   // as the program sets it
    QTemporaryDir home;   // the player the picture is made with is thrown away
    TMainServices services;
    services.ProgramPath = home.path() + QStringLiteral("/quillmoor");
    services.WaveOutDevices = [] { return 0; };
    Tfrm_Main w(services);
    QTimer answer;   // the player dialog comes up inside FormCreate: answer it
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (!w.frm_Player || !w.frm_Player->isVisible()) return;
        answer.stop();
        w.frm_Player->cmb_PlayerEdit->setText(QStringLiteral("Rowan"));
        w.frm_Player->btn_OK->click();
    });
    answer.start();
    w.FormCreate();
    if (w.Ended()) {
        std::fprintf(stderr, "windowpic: the game did not start\n");
        return 1;
    }
    w.Rules().SelectDealClick(PictureDeal);
    w.Rules().card_DrawpileMouseDown(MouseButton::Left);
    QCoreApplication::processEvents();

    QImage image = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    DrawMarkers(image, image.height() - layout::ClientSize.height());
    const bool saved = image.save(QString::fromLocal8Bit(argv[1]));
    if (!saved) std::fprintf(stderr, "windowpic: cannot write %s\n", argv[1]);
    w.EndProgram();
    return saved ? 0 : 1;
}
