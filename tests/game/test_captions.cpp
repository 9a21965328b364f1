// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption of every window shows whole, at the scale the test runs at (ctest runs
// it at 1, 2 and 3): text drawn at a higher scale is unhinted and a little wider. And
// every bevel of every dialog shows both its light and its dark lines on its face.
// In the language of the environment, as the program chooses it (ctest runs it in each
// language the program is translated into, at 1, and once chosen through LANG).
#include "../optionsdlg/Fakes.h"
#include "Bevel.h"
#include "CaptionFit.h"
#include "Frmabout.h"
#include "Frmdeal.h"
#include "Frmhist.h"
#include "Frmlose.h"
#include "Frmmain.h"
#include "FrmmainPanel.h"
#include "Frmodds.h"
#include "Frmplay.h"
#include "Frmsolve.h"
#include "GameStyle.h"
#include "PlaceNames.h"
#include "ProfileFile.h"
#include "Translations.h"
#include "frmoptn.h"

#include <QApplication>
#include <QCoreApplication>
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
    // QUILLMOOR_CAPTION_SHOTS=DIR keeps a picture of each window as tested, for a look.
    static int shots = 0;
    if (const QString dir = qEnvironmentVariable("QUILLMOOR_CAPTION_SHOTS"); !dir.isEmpty())
        window.grab().save(QStringLiteral("%1/%2-%3-%4.png")
                               .arg(dir, UiLanguage().isEmpty() ? QStringLiteral("en") : UiLanguage(),
                                    QString::fromLatin1(QTest::currentTestFunction()))
                               .arg(++shots, 2, 10, QLatin1Char('0')));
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
        for (bool startUp : {true, false}) {   // Exit, or Delete and Cancel
            startUp ? dlg.PrepareStartUp() : dlg.PrepareNewPlayer();
            ExpectWhole(dlg);
            dlg.done(1);
        }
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
        auto say = [](const char *text) { return QCoreApplication::translate("quillmoor::TSolveCommands", text); };
        QString card;   // the longest card name
        for (int c = 1; c <= 52; ++c)
            if (CardName(TCardNum(c)).size() > card.size()) card = CardName(TCardNum(c));
        Tfrm_Solve dlg(nullptr);
        dlg.ShowDeal(4294967295u);
        dlg.ShowAnswer(say("Yes: this position can be won, in %1 moves.").arg(188), true);
        dlg.ShowNextMove(188, 188, say("play the %1 from pile %2").arg(card).arg(12));
        ExpectWhole(dlg);
        dlg.ShowNextMove(188, 188, say("play the %1 from the row").arg(card));
        ExpectWhole(dlg);
        dlg.ShowNextMove(188, 188, say("put it on %1").arg(StackTitle(4)));
        ExpectWhole(dlg);
        dlg.ShowAnswer(say("Stopped: no win found in %1 s.").arg(59), false);
        ExpectWhole(dlg);
        dlg.ShowAnswer(say("No: this position cannot be won."), false);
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
        // Every word of the chance and every status line.
        const solver::Band bands[] = {solver::Band::Poor, solver::Band::Fair, solver::Band::Good,
                                      solver::Band::Certain};
        for (int row = 1; row <= Tfrm_Odds::Rows; ++row)
            dlg.ShowOdds(row, solver::Odds{row == 1 ? 0 : 888, 0, bands[(row - 1) % 4]});
        for (auto show : {&Tfrm_Odds::ShowDone, &Tfrm_Odds::ShowStopped}) {
            (dlg.*show)();
            ExpectWhole(dlg);
        }
        // The player's own setting, in bold with its mark, on each row in turn.
        for (std::uint8_t level : {1, 2})
            for (bool drawTop : {false, true}) {
                dlg.ShowWorking(level, drawTop);
                ExpectWhole(dlg);
            }
        // A loss proved for every order.
        dlg.ShowOdds(1, solver::Odds{0, 0, solver::Band::None, true});
        ExpectWhole(dlg);
    }
    void selectDeal() {
        Tfrm_SelectDeal dlg(nullptr);
        ExpectWhole(dlg);
    }
    // The toolkit's own texts (the message box's buttons, the colour chooser) in the same
    // language, from the system's Qt translations; in English, as they are.
    void toolkitTexts() {
        const bool english = UiLanguage().isEmpty();
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        const QString title = QCoreApplication::translate("QColorDialog", "Select Color");
        QCOMPARE(cancel == u"Cancel", english);
        QCOMPARE(title == u"Select Color", english);
    }
    void mainWindow() {
        Tfrm_Main window;
        // The panels that come and go with the game, as they are at their widest.
        window.Ctl.pan_Plays->show();
        window.Ctl.pan_Shift->show();
        ExpectWhole(window);
    }
};

// In the game's own style, as the program shows them.
int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(new TGameStyle);
    // The language the environment asks for, as the program reads it.
    const QString language = InstallTranslations();
    if (language != qEnvironmentVariable("QUILLMOOR_EXPECT_LANGUAGE")) {
        qWarning("The environment gave the language \"%s\"", qPrintable(language));
        return 1;
    }
    TestCaptions test;
    return QTest::qExec(&test, argc, argv);
}


#include "test_captions.moc"
