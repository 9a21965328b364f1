// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowSystem.h"

#include "GuiThreadSave.h"

#include <QDir>
#include <QLibraryInfo>
#include <QStringList>

#include <wayland-client.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quillmoor {

namespace {

bool HasWaylandPlugin() {
    QStringList dirs = qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    dirs.append(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    for (const QString &dir : dirs)
        if (!QDir(dir + QStringLiteral("/platforms")).entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty())
            return true;
    return false;
}

// The registry's globals, to see whether the compositor offers a seat.
void OnGlobal(void *data, wl_registry *, uint32_t, const char *interface, uint32_t) {
    if (std::strcmp(interface, "wl_seat") == 0) *static_cast<bool *>(data) = true;
}
void OnGlobalRemoved(void *, wl_registry *, uint32_t) {}
const wl_registry_listener RegistryListener = {OnGlobal, OnGlobalRemoved};

// 1 with a seat, 0 without, -1 when the compositor cannot be reached (the toolkit then
// says so itself).
int HasSeat() {
    wl_display *display = wl_display_connect(nullptr);
    if (!display) return -1;
    bool seat = false;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, &seat);
    const int rc = wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return rc < 0 ? -1 : int(seat);
}

// Never destroyed: a thread of the toolkit may still wait in it while the program ends.
TGuiThreadSave *saveAtLoss = nullptr;
// How long a thread of the toolkit that is about to end the program waits for the GUI
// thread to begin the save; the GUI thread is normally idle in its message loop.
constexpr std::chrono::milliseconds SavePatience{2000};
bool started = false;
QtMessageHandler toolkitHandler = nullptr;

void OnMessage(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type == QtFatalMsg && !started) {
        // The toolkit could open no window system; it would abort now.
        // untranslated: for the terminal, before the application and its translations exist
        std::fputs("Quillmoor cannot open its window:\n", stderr);
        for (const QString &reason : NoWindowSystemReasons(CurrentWindowSystemEnv()))
            std::fprintf(stderr, "  %s\n", reason.toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(NoWindowSystemStatus);
    }
    // The toolkit's words before it ends the program at once on a broken connection, on
    // whichever of its threads found it broken. The save is the GUI thread's, once.
    // untranslated: the toolkit's own words, matched
    if (type == QtWarningMsg && message.startsWith(QLatin1String("The Wayland connection")) && saveAtLoss)
        saveAtLoss->SaveNow(SavePatience);
    if (toolkitHandler) toolkitHandler(type, context, message);
}

}  // namespace

WindowSystemEnv CurrentWindowSystemEnv() {
    return {qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("WAYLAND_DISPLAY"),
            qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("XDG_SESSION_TYPE"), HasWaylandPlugin()};
}

bool StartsOnWayland(const WindowSystemEnv &env) {
    if (!env.platform.isEmpty()) return env.platform.startsWith(QLatin1String("wayland"));
    return !env.waylandDisplay.isEmpty() || env.sessionType == QLatin1String("wayland");
}

// The reasons are for the terminal, said before the application and its translations exist.
QStringList NoWindowSystemReasons(const WindowSystemEnv &env) {
    QStringList reasons;
    if (!env.platform.isEmpty()) {
        // untranslated: for the terminal
        reasons << QStringLiteral("The window system named in QT_QPA_PLATFORM (\"%1\") could not be opened.").arg(env.platform);
    }
    const bool wayland = !env.waylandDisplay.isEmpty() || env.sessionType == QLatin1String("wayland");
    if (wayland && !env.waylandSupport) {
        // untranslated: for the terminal
        reasons << QStringLiteral("This is a Wayland session, but Qt's Wayland support is not installed "
                                  "(the Debian package qt6-wayland).");
    } else if (!env.waylandDisplay.isEmpty()) {
        // untranslated: for the terminal
        reasons << QStringLiteral("The Wayland compositor \"%1\" (WAYLAND_DISPLAY) could not be reached.").arg(env.waylandDisplay);
    }
    if (!env.x11Display.isEmpty()) {
        // untranslated: for the terminal
        reasons << QStringLiteral("The X display \"%1\" (DISPLAY) could not be opened.").arg(env.x11Display);
    } else if (wayland) {
        // untranslated: for the terminal
        reasons << QStringLiteral("There is no X display (DISPLAY is not set) to fall back to.");
    } else {
        // untranslated: for the terminal
        reasons << QStringLiteral("No display was found: neither WAYLAND_DISPLAY nor DISPLAY is set. "
                                  "Start the game from a desktop session.");
    }
    return reasons;
}

void PrepareWaylandInput(const WindowSystemEnv &env) {
    if (!StartsOnWayland(env) || !env.waylandSupport || qEnvironmentVariableIsSet("QT_IM_MODULE")) return;
    if (HasSeat() == 0) qputenv("QT_IM_MODULE", "none");
}

void WatchWindowSystem(void (*saveNow)()) {
    if (!saveAtLoss) saveAtLoss = new TGuiThreadSave(saveNow);
    toolkitHandler = qInstallMessageHandler(OnMessage);
}

void WindowSystemStarted() { started = true; }

void SaveBeforeAbruptEnd() {
    if (saveAtLoss) saveAtLoss->SaveNow(SavePatience);
}

}  // namespace quillmoor
