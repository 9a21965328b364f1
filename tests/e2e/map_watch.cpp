// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the name of every top-level window mapped on the display, one per line, until
// it is killed. "ready" comes first, once it is listening.
#include <X11/Xlib.h>

#include <cstdio>

int main() {
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "cannot open display\n");
        return 1;
    }
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    XSync(dpy, False);
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        XEvent ev;
        XNextEvent(dpy, &ev);
        if (ev.type != MapNotify) continue;
        char *name = nullptr;
        XFetchName(dpy, ev.xmap.window, &name);
        std::printf("%s\n", name ? name : "");
        std::fflush(stdout);
        if (name) XFree(name);
    }
}
