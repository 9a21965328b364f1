// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowScale.h"

#include "PlayerSettings.h"
#include "ProfileFile.h"
#include "SettingsPlace.h"

#include <QGuiApplication>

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

}  // namespace quillmoor
