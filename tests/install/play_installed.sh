#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: play_installed.sh PROGRAM CLICKS [notice]
# Run as the player: starts PROGRAM under an X server of its own, answers the player
# dialog with the test deal's name, plays that deal to its end with the clicks in CLICKS
# ("x y" in the main window's client area, one a line), waits out the win display and
# leaves with F7. With "notice", a message box about the settings file must come first
# and is closed. The program's exit status is this script's.
set -euo pipefail
program=$1 clicks=$2 notice=${3:-}
work=$(mktemp -d)
xvfb_pid=
cleanup() {
    set +e   # the game may have ended already
    # Waited for, so that nothing of the player's still runs when the user is removed.
    [[ -z ${pid:-} ]] || { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }
    [[ -z $xvfb_pid ]] || { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; }
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
[[ -s $work/display ]] || fail "Xvfb did not start"
export DISPLAY=:$(head -1 "$work/display")
export QT_QPA_PLATFORM=xcb
unset XDG_CURRENT_DESKTOP SESSION_MANAGER
# Under AddressSanitizer: libxkbcommon-x11 hands strndup a buffer that is not
# NUL-terminated, which strict string checks report as an overflow at every xcb start.
[[ -z ${ASAN_OPTIONS:-} ]] || export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"

wait_window() {   # NAME: prints the id of the visible window of exactly that name
    local id
    for _ in $(seq 300); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) || true
        [[ -n $id ]] && { echo "$id"; return 0; }
        sleep 0.05
    done
    cat "$work/program.log" >&2 2>/dev/null; fail "no window \"$1\""
}

"$program" 2>"$work/program.log" &
pid=$!
if [[ $notice == notice ]]; then
    box=$(wait_window Quillmoor)
    xdotool windowfocus --sync "$box" key Return
fi
dialog=$(wait_window "Enter Player Name")
xdotool windowfocus --sync "$dialog"
xdotool type --delay 20 PlumbKiwi
xdotool key Return
main=$(wait_window "Quillmoor - PlumbKiwi")
eval "$(xdotool getwindowgeometry --shell "$main")"
cx=$X cy=$((Y + HEIGHT - 435))   # the client area lies below the menu bar
sleep 1   # the first deal
moves=()
while read -r x y; do moves+=(mousemove $((cx + x)) $((cy + y)) click 1 sleep 0.04); done <"$clicks"
xdotool "${moves[@]}"
sleep 2.5   # the win display's three pauses, then its animation
xdotool key F7
for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$pid" 2>/dev/null && fail "the program did not end"
status=0
wait "$pid" || status=$?
[[ $status -eq 0 ]] || { cat "$work/program.log" >&2; fail "exit status $status"; }
echo "ok - played ${#moves[@]} click steps as $(id -un)"
