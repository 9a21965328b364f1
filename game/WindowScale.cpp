// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowScale.h"

#include "FrmmainLayout.h"
#include "PlayerSettings.h"
#include "ProfileFile.h"
#include "SettingsPlace.h"
#include "WindowFrame.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace quillmoor {

// Carries the last player's stored scale into the environment variables that the toolkit reads at
// start-up. LastPlayersScale fetches the choice, ScaleEnvironment maps it to names and values, and
// UseScale sets them, so it has to run before the application object exists. Each of the three
// passes its number through ScaleChoice, so a stored 7 counts as automatic.
int ScaleChoice(int stored) { return stored >= 1 && stored <= MaxScale ? stored : AutomaticScale; }

int LastPlayersScale(const QString &programPath) {
    if (programPath.isEmpty()) return AutomaticScale;
    const ProfileFile file(ChooseSettingsPlace(programPath).fileName);
    const QString player = file.ReadString(SettingsSection, QStringLiteral("Previous0"), {});
    if (player.isEmpty()) return AutomaticScale;
    Profile profile;
    LoadPlayerSettings(file, player, false, profile);
    return ScaleChoice(profile.Scale);
}

QList<std::pair<QByteArray, QByteArray>> ScaleEnvironment(int choice) {
    if (ScaleChoice(choice) == AutomaticScale) {
        // A policy already set wins: with an empty list UseScale has nothing to write over it.
        if (qEnvironmentVariableIsSet("QT_DPI_ADJUSTMENT_POLICY")) return {};
        return {{"QT_DPI_ADJUSTMENT_POLICY", "DontAdjustDpi"}};
    }
    return {{"QT_ENABLE_HIGHDPI_SCALING", "0"},
            {"QT_SCALE_FACTOR", QByteArray::number(choice)},
            {"QT_FONT_DPI", "96"}};
}

void UseScale(int choice) {
    for (const auto &[name, value] : ScaleEnvironment(choice)) qputenv(name.constData(), value);
    if (ScaleChoice(choice) == AutomaticScale)
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
            Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

namespace {

bool Fits(const ScreenRoom &room, int factor) {
    const QSize outer = room.window * factor + QSize(room.frame.left() + room.frame.right(),
                                                     room.frame.top() + room.frame.bottom());
    return outer.width() <= room.available.width() && outer.height() <= room.available.height();
}

// The frame a window manager draws round a main window, in device pixels.
QMargins FrameOfAWindow(int factor) {
    QWidget probe;
    return FrameBeforeShow(&probe).margins * factor;
}

}  // namespace

QSize MainWindowAtOne() {
    QMenuBar bar;
    bar.addMenu(QStringLiteral("&File"));   // one entry: the height of a row
    return layout::ClientSize + QSize(0, bar.sizeHint().height());
}

int LargestFittingScale(const ScreenRoom &room) {
    int factor = MaxScale;
    while (factor > 1 && !Fits(room, factor)) --factor;
    return factor;
}

int ScaleInUse(int choice, int desktopFactor, int largestFit) {
    const int wanted = ScaleChoice(choice) == AutomaticScale ? desktopFactor : choice;
    return std::clamp(wanted, 1, std::max(1, largestFit));
}

bool ShrinkScaleToFit(int choice) {
    if (ScaleChoice(choice) == AutomaticScale &&
        (qEnvironmentVariableIsSet("QT_SCALE_FACTOR") || qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS")))
        return false;   // the user's own factor
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) return false;
    const qreal ratio = screen->devicePixelRatio();
    const int inEffect = qRound(ratio);
    if (inEffect <= 1 || !qFuzzyCompare(ratio, qreal(inEffect))) return false;   // nothing smaller
    const QSize available = screen->availableGeometry().size() * inEffect;
    // Most screens leave room to spare for any menu bar and frame: then neither is measured,
    // which would take a round trip to the window manager at every start.
    if (Fits({available, QMargins(32, 32, 32, 32), layout::ClientSize + QSize(0, 40)}, inEffect))
        return false;
    const ScreenRoom room{available, FrameOfAWindow(inEffect), MainWindowAtOne()};
    const int use = ScaleInUse(choice, inEffect, LargestFittingScale(room));
    if (use >= inEffect) return false;
    // Only the toolkit's own factor changes: it reads the fonts' dots per inch once a
    // process, so the next application keeps this one's fonts. Whole ratios of whole
    // factors (1/2, 2/3) multiply back to whole factors exactly.
    const double factor =
        qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor * use / inEffect, 'g', 17));
    return true;
}

}  // namespace quillmoor
