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
# The end-to-end scripts' helpers, copied beside this script for the player to read.
source "$(dirname "$0")/e2e_lib.sh"
e2e_begin
fail() { cat "$work/program.log" >&2 2>/dev/null; echo "FAIL: $*" >&2; exit 1; }
start_xvfb

start_game program.log "$program"
if [[ $notice == notice ]]; then
    box=$(wait_window Quillmoor)
    xdotool windowfocus --sync "$box" key Return
fi
enter_player PlumbKiwi
sleep 1   # the first deal
moves=()
while read -r x y; do moves+=(mousemove $((cx + x)) $((cy + y)) click 1 sleep 0.04); done <"$clicks"
xdotool "${moves[@]}"
sleep 2.5   # the win display's three pauses, then its animation
xdotool key F7
status=0
wait_exit "$pid" || status=$?
[[ $status -eq 0 ]] || fail "exit status $status"
echo "ok - played ${#moves[@]} click steps as $(id -un)"
