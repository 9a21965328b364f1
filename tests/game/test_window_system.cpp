// SPDX-License-Identifier: GPL-3.0-or-later
// What the program tells a player whose desktop it can open no window on, and which
// window system the toolkit will try first.
#include "WindowSystem.h"

#include <gtest/gtest.h>

using namespace quillmoor;

namespace {

struct NoWindowCase {
    const char *what;
    WindowSystemEnv env;
    std::vector<const char *> said;   // each must be in the reasons
};

TEST(WindowSystem, NoWindowReasonsSayWhatIsMissing) {
    const NoWindowCase cases[] = {
        {"Wayland without Qt's Wayland support, no X",
         {{}, "wayland-0", {}, "wayland", false}, {"qt6-wayland", "DISPLAY is not set"}},
        {"a compositor that does not answer, no X",
         {{}, "wayland-7", {}, {}, true}, {"\"wayland-7\" (WAYLAND_DISPLAY) could not be reached", "no X display"}},
        {"an X display that cannot be opened",
         {{}, {}, ":99", {}, true}, {"X display \":99\" (DISPLAY)"}},
        {"no display at all",
         {{}, {}, {}, {}, true}, {"neither WAYLAND_DISPLAY nor DISPLAY is set"}},
        {"a window system named by the player",
         {"nosuch", {}, ":5", {}, true}, {"QT_QPA_PLATFORM (\"nosuch\")", "\":5\""}},
    };
    for (const NoWindowCase &c : cases) {
        const QString reasons = NoWindowSystemReasons(c.env).join(QLatin1Char('\n'));
        for (const char *s : c.said)
            EXPECT_TRUE(reasons.contains(QLatin1String(s))) << c.what << ": " << reasons.toStdString();
    }
    // Qt's Wayland support is not blamed when it is there.
    EXPECT_FALSE(NoWindowSystemReasons({{}, "wayland-0", {}, {}, true}).join(' ').contains("qt6-wayland"));
}

TEST(WindowSystem, WaylandIsTriedFirstUnlessAnotherIsNamed) {
    EXPECT_TRUE(StartsOnWayland({{}, "wayland-0", ":0", {}, true}));
    EXPECT_TRUE(StartsOnWayland({{}, {}, {}, "wayland", true}));
    EXPECT_TRUE(StartsOnWayland({"wayland-egl", {}, {}, {}, true}));
    EXPECT_FALSE(StartsOnWayland({"xcb", "wayland-0", ":0", "wayland", true}));
    EXPECT_FALSE(StartsOnWayland({{}, {}, ":0", "x11", true}));
}

}  // namespace
