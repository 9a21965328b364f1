#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program ended from outside once a player is chosen: by SIGTERM, SIGHUP and
# SIGINT (it must end as its close box ends it, with the profile saved, exit status 0)
# and by its X server going away (the toolkit then ends the program itself; the profile
# must be saved all the same). Each round has an Xvfb of its own.
# Usage: e2e_ends.sh PROGRAM
set -euo pipefail
program=$1

source "$(dirname "$0")/e2e_lib.sh"
e2e_begin
cp "$program" "$work/quillmoor"
ini=$work/quillmoor.INI

# Starts the game for Rowan, whose section the file does not hold yet: only a save of
# the profile writes it.
start_rowan() {
    printf '[Settings]\r\nPrevious0=Rowan\r\nPrevious1=Rowan\r\n' >"$ini"
    start_game
    local dialog
    dialog=$(wait_window "Enter Player Name")
    xdotool windowfocus --sync "$dialog"
    xdotool key Return
    wait_window "Quillmoor - Rowan" >/dev/null
    sleep 0.3   # the first deal
}
saved() {
    grep -q $'^\[Rowan\]\r$' "$ini" && grep -q $'^Mininum=0\r$' "$ini"
}

for sig in TERM HUP INT; do
    start_xvfb
    start_rowan
    e2e_kill "$pid" "$sig"
    status=0
    wait_exit "$pid" || status=$?
    [[ $status -eq 0 ]] || { cat "$work/game.log" >&2; fail "SIG$sig: exit status $status"; }
    saved || { cat "$ini" >&2; fail "SIG$sig: the profile was not saved"; }
    e2e_finish "$xvfb_pid" || true
    echo "ok - SIG$sig ends the program with the profile saved"
done

# The X server goes away under the game: the toolkit reports the broken connection and
# calls exit() itself; what the exit leaves is saved on the way out.
start_xvfb
start_rowan
e2e_finish "$xvfb_pid" || true
status=0
wait_exit "$pid" || status=$?
saved || { cat "$work/game.log" "$ini" >&2; fail "X connection lost: the profile was not saved"; }
echo "ok - the X connection lost: exit status $status, profile saved ($(grep -m1 -o 'X11 connection broke[^.]*' "$work/game.log" || echo 'no message'))"
