#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game under its own Xvfb and its own session bus with the accessibility bus, as a
# screen reader sees it: atspi_names.py reads the tree before and after a draw and a play.
# Usage: atspi_names.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)

if [[ -z ${ATSPI_INSIDE:-} ]]; then
    work=$(mktemp -d)
    xvfb_pid=
    cleanup() {
        [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
        rm -rf "$work"
    }
    trap cleanup EXIT
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
    [[ -s $work/display ]] || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
    export DISPLAY=:$(head -1 "$work/display")
    export ATSPI_INSIDE=1 ATSPI_WORK=$work
    dbus-run-session -- bash "$0" "$program" 2>"$work/session.log" && status=0 || status=$?
    grep -v '^dbus-daemon' "$work/session.log" >&2 || true
    exit "$status"
fi

# Inside the session: the accessibility bus first, then the game, which finds it.
work=$ATSPI_WORK
export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset XDG_CURRENT_DESKTOP
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0"
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
game=
finish() {
    [[ -n $game ]] && kill "$game" 2>/dev/null || true
    kill "$launcher" 2>/dev/null || true
}
trap finish EXIT
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.05
done

cp "$program" "$work/quillmoor"
"$work/quillmoor" 2>"$work/game.log" &
game=$!
dialog=
for _ in $(seq 200); do
    dialog=$(xdotool search --onlyvisible --name '^Enter Player Name$' 2>/dev/null | head -1) || true
    [[ -n $dialog ]] && break
    sleep 0.05
done
[[ -n $dialog ]] || { echo "FAIL: no player dialog" >&2; exit 1; }
xdotool windowfocus --sync "$dialog"
xdotool type --delay 20 PlumbKiwi
xdotool key Return
for _ in $(seq 200); do
    xdotool search --onlyvisible --name '^Quillmoor - PlumbKiwi$' >/dev/null 2>&1 && break
    sleep 0.05
done
sleep 1   # the deal
/usr/bin/python3 "$here/atspi_names.py"
