#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One whole "PlumbKiwi" game by keyboard alone in the real window, under its own Xvfb.
# The same game is played first by mouse, clicking where a player clicks, and the screen
# is taken after every action; then by keys only (arrows and Tab to the place, Space or
# Return on it), and after every action the screen must be the mouse game's screen plus
# the focus mark and nothing else. Before the first key the screen is the mouse game's
# exactly. The game ends won, and the history says so.
# Usage: e2e_keyboard.sh PROGRAM KEYPLAN SHOT_COMPARE WM_DELETE
set -euo pipefail
program=$1
keyplan=$2
compare=$3
wm_delete=$4

source "$(dirname "$0")/e2e_lib.sh"
e2e_begin
start_xvfb
cp "$program" "$work/quillmoor"
"$keyplan" >"$work/plan" || fail "no plan"
actions=$(wc -l <"$work/plan")

start() {   # a fresh player "PlumbKiwi"; sets main, cx, cy and the window's rectangle
    rm -f "$work/quillmoor.INI"
    start_as PlumbKiwi
    game=$pid area=${WIDTH}x${HEIGHT}+$X+$Y
    xdotool mousemove 1000 740   # off the window: no button shows the pointer over it
    sleep 0.8   # the deal
}
finish() {   # closes the window as a window manager does; the game must end cleanly
    "$wm_delete" "$main"
    wait_exit "$game" || fail "the program ended with status $?"
    game=
}
shot() {   # FILE: the window once it has stopped changing
    local last=$work/last.png
    import -window root -crop "$area" +repage "$1"
    for _ in $(seq 20); do
        sleep 0.1
        import -window root -crop "$area" +repage "$last"
        cmp -s "$1" "$last" && return 0
        mv "$last" "$1"
    done
    fail "the window does not settle"
}
agrees() {   # MOUSE KEYS MODE: retried while a slow repaint catches up
    for _ in $(seq 10); do
        "$compare" "$1" "$2" "$3" >"$work/why" && return 0
        sleep 0.2
        import -window root -crop "$area" +repage "$2"
    done
    return 1
}

# --- By mouse.
start
shot "$work/mouse-0.png"
n=0
while read -r what x y _; do
    n=$((n + 1))
    xdotool mousemove $((cx + x)) $((cy + y)) click 1 mousemove 1000 740
    [[ $n -lt $actions ]] && shot "$work/mouse-$n.png"   # the last starts the win display
done <"$work/plan"
sleep 4   # the win display runs its pauses before the game is counted
finish
grep -q "^HWon1=1" "$work/quillmoor.INI" || fail "the game by mouse was not won"
echo "ok - the game by mouse: $actions actions"

# --- By keys alone.
start
shot "$work/keys-0.png"
"$compare" "$work/mouse-0.png" "$work/keys-0.png" same || fail "before any key the window differs"
n=0
while read -r what x y keys; do
    n=$((n + 1))
    act=space; [[ $((n % 2)) -eq 0 ]] && act=Return
    # shellcheck disable=SC2086
    xdotool key --delay 40 $keys $act
    [[ $n -lt $actions ]] || break
    sleep 0.15
    import -window root -crop "$area" +repage "$work/keys-$n.png"
    agrees "$work/mouse-$n.png" "$work/keys-$n.png" mark ||
        fail "after action $n ($what at $x,$y by: $keys $act): $(cat "$work/why")"
done <"$work/plan"
sleep 4   # the win display runs its pauses before the game is counted
finish
grep -q "^HWon1=1" "$work/quillmoor.INI" || fail "the game by keys was not won"
echo "ok - the same game by keys alone, screen by screen: $actions actions"
