// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption of every window shows whole, at the scale the test runs at (ctest runs
// it at 1, 2 and 3): text drawn at a higher scale is unhinted and a little wider. And
// every bevel of every dialog shows both its light and its dark lines on its face.
#include "../optionsdlg/Fakes.h"
#include "Bevel.h"
#include "CaptionFit.h"
#include "Frmabout.h"
#include "Frmdeal.h"
#include "Frmhist.h"
#include "Frmlose.h"
#include "Frmmain.h"
#include "Frmodds.h"
#include "Frmplay.h"
#include "Frmsolve.h"
#include "GameStyle.h"
#include "ProfileFile.h"
#include "frmoptn.h"

#include <QApplication>
#include <algorithm>
#include <cstdlib>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace quillmoor;

namespace {

// Two colours an eye tells apart at a glance: white on a near-white face is not.
bool StandsOut(QRgb a, QRgb b) {
    const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                            std::abs(qBlue(a) - qBlue(b))});
    return d >= 40;
}

// The middle of each side of each line of every bevel, against the face just inside.
QStringList FaintBevels(QWidget &window) {
    QStringList faint;
    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal s = window.devicePixelRatioF();
    auto at = [&](QPoint p) { return shot.pixel(int(p.x() * s), int(p.y() * s)); };
    for (const TBevel *b : window.findChildren<TBevel *>()) {
        if (!b->isVisibleTo(&window)) continue;
        const QRect r(b->mapTo(&window, QPoint(0, 0)), b->size());
        const QRgb face = at(r.topLeft() + QPoint(3, 3));
        const int rings = b->Shape() == TBevelShape::Frame ? 2 : 1;
        for (int k = 0; k < rings; ++k) {
            const QRect ring = r.adjusted(k, k, -k, -k);
            for (QPoint p : {QPoint(ring.center().x(), ring.top()), QPoint(ring.left(), ring.center().y()),
                             QPoint(ring.right(), ring.center().y()), QPoint(ring.center().x(), ring.bottom())})
                if (!StandsOut(at(p), face))
                    faint << QStringLiteral("%1 at %2,%3").arg(b->objectName()).arg(p.x()).arg(p.y());
        }
    }
    return faint;
}

void ExpectWhole(QWidget &window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList cut = testing::CutCaptions(window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    const QStringList faint = FaintBevels(window);
    QVERIFY2(faint.isEmpty(), qPrintable(QStringLiteral("faint: ") + faint.join(QStringLiteral("; "))));
}

}  // namespace

class TestCaptions : public QObject {
    Q_OBJECT
private slots:
    void options_data() {
        QTest::addColumn<int>("tab");
        for (int tab = 0; tab < 4; ++tab) QTest::newRow(qPrintable(QString::number(tab))) << tab;
    }
    void options() {
        QFETCH(int, tab);
        GameState state;
        testing::RecordingHost host(state);
        testing::RecordingOutput output;
        TfrmOptions dlg(state, host, output);
        dlg.show();
        dlg.PageControl1->setCurrentIndex(tab);
        ExpectWhole(dlg);
        dlg.accept();
    }
    void history() {
        QTemporaryDir dir;
        ProfileFile file(dir.filePath(QStringLiteral("Q.INI")));
        Profile profile;
        Tfrm_Hist dlg(QStringLiteral("Ann"), profile, file);
        ExpectWhole(dlg);
        dlg.done(1);
    }
    void player() {
        QTemporaryDir dir;
        ProfileFile file(dir.filePath(QStringLiteral("Q.INI")));
        QString name = QStringLiteral("Ann");
        Tfrm_Player dlg(name, file);
        ExpectWhole(dlg);
        dlg.done(1);
    }
    void about() {
        Tfrm_About dlg;
        ExpectWhole(dlg);
        dlg.done(1);
    }
    void gameOver() {
        Tfrm_lose dlg;
        ExpectWhole(dlg);
        dlg.done(1);
    }
    // The solver's windows with their longest texts.
    void solve() {
        Tfrm_Solve dlg(nullptr);
        dlg.ShowDeal(4294967295u);
        dlg.ShowAnswer(QStringLiteral("Yes: this position can be won, in 188 moves."), true);
        dlg.ShowNextMove(188, 188, QStringLiteral("play the queen of diamonds from pile 12"));
        ExpectWhole(dlg);
        dlg.ShowNextMove(188, 188, QStringLiteral("put it on Kings stack 4"));
        ExpectWhole(dlg);
        dlg.ShowAnswer(QStringLiteral("Stopped: no win found in 59 s."), false);
        ExpectWhole(dlg);
    }
    void odds() {
        Tfrm_Odds dlg(nullptr);
        dlg.ShowDeal(4294967295u);
        dlg.ShowWorking(2, true);
        for (int row = 1; row <= Tfrm_Odds::Rows; ++row)
            dlg.ShowOdds(row, solver::Odds{888, 0, solver::Band::None});
        dlg.ShowMovedOn();
        ExpectWhole(dlg);
        dlg.ShowOdds(1, solver::Odds{0, 0, solver::Band::None, true});
        ExpectWhole(dlg);
    }
    void selectDeal() {
        Tfrm_SelectDeal dlg(nullptr);
        ExpectWhole(dlg);
    }
    void mainWindow() {
        Tfrm_Main window;
        ExpectWhole(window);
    }
};

// In the game's own style, as the program shows them.
int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(new TGameStyle);
    TestCaptions test;
    return QTest::qExec(&test, argc, argv);
}


#include "test_captions.moc"
