#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game under its own Xvfb and its own session bus with the accessibility bus, as a
# screen reader sees it: atspi_names.py reads the tree before and after a draw and a play.
# Usage: atspi_names.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)

source "$here/e2e_lib.sh"
e2e_begin
start_xvfb
start_bus
# The accessibility bus first, then the game, which finds it through the session bus.
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
/usr/libexec/at-spi-bus-launcher --launch-immediately >>"$work/a11y.log" 2>&1 &
e2e_record "accessibility bus"
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.05
done

cp "$program" "$work/quillmoor"
start_as PlumbKiwi
sleep 1   # the deal
/usr/bin/python3 "$here/atspi_names.py"
