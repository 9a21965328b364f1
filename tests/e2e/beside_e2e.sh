#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "Can This Deal Be Won?" and "Odds" beside the game, under a window manager (openbox,
# xfwm4) or none: on a screen 1280 wide they open to the right of the game, on one 1024
# wide below it; neither covers the game's frame (its title-bar buttons included) or the
# other one, and both lie wholly on the screen. Closed and opened again each is where it
# was, or where the player moved it.
# Usage: beside_e2e.sh none|openbox|xfwm4 WIDTHxHEIGHT PROGRAM
set -euo pipefail
wm=$1
screen=$2
program=$3

source "$(dirname "$0")/e2e_lib.sh"
e2e_begin
fail() { echo "FAIL ($wm): $*" >&2; exit 1; }

overlap() {   # "X Y W H" "X Y W H": whether the two rectangles share a pixel
    local ax ay aw ah bx by bw bh
    read -r ax ay aw ah <<<"$1"
    read -r bx by bw bh <<<"$2"
    (( ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah ))
}
open_window() {   # KEY TITLE: opens one of the two from the Solve menu; prints its id
    xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
    xdotool key alt+s "$1"
    local id
    id=$(wait_window "$2")
    sleep 0.3
    echo "$id"
}
close_window() {   # ID TITLE: its own Close button
    xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
    xdotool key alt+c
    wait_gone "$2"
}

start_xvfb "${screen}x24"
start_wm "$wm"
IFS=x read -r sw sh <<<"$screen"
cp "$program" "$work/quillmoor"
start_as Kiwi
sleep 0.5   # the deal
game=$(frame "$main")
solve=$(open_window c "Can This Deal Be Won.")
odds=$(open_window o "Odds")
read -r gx gy gw gh <<<"$game"
for id in "$solve" "$odds"; do
    read -r x y w h <<<"$(frame "$id")"
    (( x >= 0 && y >= 0 && x + w <= sw && y + h <= sh )) || fail "$screen: $x,$y ${w}x$h is off the screen"
    overlap "$x $y $w $h" "$game" && fail "$screen: $x,$y ${w}x$h covers the game at $game"
    if [[ $screen == 1280x800 ]]; then
        (( x >= gx + gw )) || fail "$screen: $x,$y not to the right of the game at $game"
    else
        (( y >= gy + gh )) || fail "$screen: $x,$y not below the game at $game"
    fi
done
overlap "$(frame "$solve")" "$(frame "$odds")" && fail "$screen: the two windows overlap"
echo "ok - $wm, $screen: both windows open clear of the game and of each other"

# Closed and opened again: where it was; moved by the player: where the player put it.
was=$(frame "$solve")
close_window "$solve" "Can This Deal Be Won."
solve=$(open_window c "Can This Deal Be Won.")
[[ $(frame "$solve") == "$was" ]] || fail "$screen: reopened at $(frame "$solve"), not at $was"
xdotool windowmove --sync "$odds" 40 300 2>/dev/null || xdotool windowmove "$odds" 40 300
sleep 0.3
moved=$(frame "$odds")
close_window "$odds" "Odds"
odds=$(open_window o "Odds")
[[ $(frame "$odds") == "$moved" ]] || fail "$screen: the moved window reopened at $(frame "$odds"), not at $moved"
echo "ok - $wm, $screen: reopened each is where it was, or where the player moved it"
