#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The solver's commands in the real program under its own Xvfb, driven with xdotool: Hint
# draws its orange mark on the table and the next action takes it away; "Can This Deal Be
# Won?" finds the unshuffled deal's win and Next Move marks its first move; Select Deal
# deals a number; and Exit while a search still runs ends the program at once, with the
# profile saved.
# Usage: e2e_solve.sh PROGRAM
set -euo pipefail
program=$1

source "$(dirname "$0")/e2e_lib.sh"
e2e_begin
start_xvfb

cp "$program" "$work/quillmoor"
ini=$work/quillmoor.INI

# Pixels of the hint mark's orange inside the game window.
orange() {
    import -window root "$work/shot.png"
    convert "$work/shot.png" -crop "634x435+$cx+$cy" +repage -fill black +opaque "#FF8000" \
        -fill white -opaque "#FF8000" -format '%[fx:int(mean*w*h+0.5)]' info:
}
wait_orange() {   # "some" or "none"
    local n
    for _ in $(seq 40); do
        n=$(orange)
        [[ $1 == some && $n -gt 100 ]] && return 0
        [[ $1 == none && $n -eq 0 ]] && return 0
        sleep 0.05
    done
    fail "expected $1 orange on the table, found $n pixels"
}

start_as PlumbKiwi play.log
sleep 0.5   # the first deal
[[ $(orange) -eq 0 ]] || fail "orange on the table before any hint"

xdotool key alt+s c                                                          # Can This Deal Be Won?
solve=$(wait_window "Can This Deal Be Won.")
sleep 3   # the unshuffled deal is won well within this
xdotool windowactivate --sync "$solve" 2>/dev/null || xdotool windowfocus --sync "$solve"
xdotool key alt+n                                                            # Next Move
wait_orange some
xdotool mousemove $((cx + 92 + 276 + 35)) $((cy + 14 + 40)) click 1           # its move: pile 4
wait_orange none
echo "ok - the line's next move is marked on the table until it is made"

xdotool windowfocus --sync "$main"
xdotool key alt+n                                                            # Hint
wait_orange some
xdotool mousemove $((cx + 92 + 365 + 35)) $((cy + 219 + 30)) click 1          # draw
wait_orange none
echo "ok - Hint marks a move in orange; the next action takes the mark away"

# Deal 7, then Exit while its search runs.
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
xdotool key alt+s d
deal=$(wait_window "Select Deal")
xdotool windowfocus --sync "$deal"
xdotool type --delay 20 "7"
xdotool key Return
sleep 1
xdotool windowfocus --sync "$main"
xdotool key alt+s c
sleep 0.5
xdotool windowfocus --sync "$main"
xdotool key F7                                                               # Exit
wait_exit "$pid" 3 || fail "Exit during a search: exit status $?"
pid=
tr -d '\r' <"$ini" | grep -qx "Previous0=PlumbKiwi" || fail "the profile was not saved"
echo "ok - Exit during a search ends the program with the profile saved"
