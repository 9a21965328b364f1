#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a Wayland compositor (weston inside an Xvfb of its own), where
# the toolkit draws each window's title bar itself: the main window's maximise button
# pressed (the window keeps its size and the game goes on), one whole "PlumbKiwi" game
# played to its win, the window closed by its own close button; then the settings file
# must hold the game and the place an X session saved. Also: no window system at all is
# told in words, and a compositor without a keyboard or pointer (weston's headless
# backend) does not crash the game.
# Usage: e2e_wayland.sh PROGRAM KEYPLAN
set -euo pipefail
program=$1
keyplan=$2

source "$(dirname "$0")/e2e_lib.sh"
e2e_begin
cp "$program" "$work/quillmoor"
ini=$work/quillmoor.INI
"$keyplan" >"$work/plan" || fail "no plan"

export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
background='#204060'
cat >"$work/weston.ini" <<INI
[shell]
background-color=0xff204060
panel-position=none
[input-method]
path=/bin/true
INI

# start_weston BACKEND [ARGS...]: a compositor on a socket of our own; sets WAYLAND_DISPLAY.
start_weston() {
    local backend=$1 socket=quillmoor-$1
    shift
    weston --config="$work/weston.ini" --backend="$backend-backend.so" --socket="$socket" \
        --idle-time=0 "$@" >"$work/weston-$backend.log" 2>&1 &
    for _ in $(seq 200); do [[ -S $XDG_RUNTIME_DIR/$socket ]] && break; sleep 0.05; done
    [[ -S $XDG_RUNTIME_DIR/$socket ]] || fail "weston ($backend) did not start"
    export WAYLAND_DISPLAY=$socket
}

# --- No window system: words on standard error and status 69, not an abort.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= WAYLAND_DISPLAY=quillmoor-none \
    "$work/quillmoor" 2>"$work/none.log" || status=$?
[[ $status -eq 69 ]] || { cat "$work/none.log" >&2; fail "no window system: exit status $status, not 69"; }
grep -q 'The Wayland compositor "quillmoor-none" (WAYLAND_DISPLAY) could not be reached' "$work/none.log" &&
    grep -q 'no X display' "$work/none.log" || { cat "$work/none.log" >&2; fail "no window system: not said why"; }
echo "ok - no window system: said in words, exit status 69"

# --- The headless compositor offers no seat: the player dialog's name field is painted
# without the toolkit's text input (which would crash there), and a SIGTERM ends the game.
start_weston headless
env -u DISPLAY QT_QPA_PLATFORM=wayland "$work/quillmoor" 2>"$work/headless.log" &
pid=$!
sleep 2
kill -0 "$pid" 2>/dev/null || { wait "$pid" || fail "headless: the game died with status $?"; }
kill -TERM "$pid"
wait_exit "$pid" || fail "headless: exit status $? after SIGTERM"
echo "ok - a compositor without a seat: the player dialog stays up, SIGTERM ends the game"

# --- Under weston's X11 backend, with a keyboard and a pointer.
start_xvfb 1280x1024x24
start_weston x11 --width=1024 --height=768
export QT_QPA_PLATFORM=wayland
output=
for _ in $(seq 100); do
    output=$(xdotool search --class '^Weston Compositor$' 2>/dev/null | head -1) || true
    [[ -n $output ]] && break
    sleep 0.05
done
[[ -n $output ]] || fail "no weston window"
xdotool windowfocus --sync "$output"

# The compositor draws the pointer on its output: shots are taken with the pointer in the
# output's bottom right corner (entered from outside, so that the compositor hears of
# it), and that corner is painted over.
shot() {
    xdotool mousemove 1270 1010 mousemove --window "$output" 1023 767
    import -window "$output" "$work/raw.png"
    convert "$work/raw.png" -fill "$background" -draw 'rectangle 1000,740 1023,767' "$1"
}
# box FILE: "W H X Y" of everything on the compositor's output that is not its background.
box() { convert "$1" -bordercolor "$background" -border 1 -trim -format '%w %h %[fx:page.x-1] %[fx:page.y-1]\n' info: 2>/dev/null; }
# settled [TRIES [GAP]]: waits until the output is the same twice GAP seconds apart (0.1
# unless told); leaves it in $work/now.png.
settled() {
    shot "$work/now.png"
    for _ in $(seq "${1:-30}"); do
        sleep "${2:-0.1}"
        shot "$work/again.png"
        cmp -s "$work/now.png" "$work/again.png" && return 0
        mv "$work/again.png" "$work/now.png"
    done
    fail "the screen does not settle"
}
click() { xdotool mousemove --window "$output" "$1" "$2" click 1; }
# The toolkit's title bar: 30 pixels high, buttons of 18 from the right edge in, 8 apart
# from the edge and 5 from each other: close, maximise, minimise.
button_x() { echo $(($1 + $2 - 8 - 9 - $3 * 23)); }   # LEFT WIDTH N (0 close, 1 maximise, 2 minimise)
# one_window NAME WIDTH HEIGHT: waits until the only window on the output has this outer
# size (a window still coming up, or two at once, are larger); sets wx, wy.
one_window() {
    local w h
    for _ in $(seq 50); do
        settled
        read -r w h wx wy < <(box "$work/now.png")
        [[ $w -eq $2 && $h -eq $3 ]] && return 0
        sleep 0.2
    done
    cp "$work/now.png" "$work/fail-$1.png"
    fail "$1: ${w}x$h on the screen, not ${2}x$3"
}
maximise() {   # NAME WIDTH HEIGHT: maximise keeps the window's size, and the game alive
    one_window "$1" "$2" "$3"
    click "$(button_x "$wx" "$2" 1)" $((wy + 15))
    sleep 0.5
    kill -0 "$pid" 2>/dev/null || { wait "$pid" || true; fail "$1: the game died at maximise"; }
    one_window "$1 after maximise" "$2" "$3"
}

# A place an X session saved: Wayland neither applies nor overwrites it.
printf '[Settings]\r\nPrevious0=PlumbKiwi\r\nPrevious1=PlumbKiwi\r\n[PlumbKiwi]\r\nTop=57\r\nLeft=83\r\n' >"$ini"
"$work/quillmoor" 2>"$work/game.log" &
pid=$!
# The welcome window and the player dialog, which has the keyboard once it is up.
for _ in $(seq 50); do
    settled
    [[ $(box "$work/now.png") != "1 1 "* ]] && break
    sleep 0.2
done
xdotool key Return
# The main window: 634 x 454 inside the toolkit's frame of 3, 30, 3, 3.
maximise "main window" 640 487
cx=$((wx + 3)) cy=$((wy + 30 + 19))
while read -r _ x y _; do
    click $((cx + x)) $((cy + y))
    sleep 0.1
done <"$work/plan"
sleep 4   # the win display begins, and the game is counted
echo "ok - a whole game played to its win in the main window after its maximise button"
click "$(button_x "$wx" 640 0)" $((wy + 15))     # the main window's close button
wait_exit "$pid" || fail "the close button: exit status $?"
tr -d '\r' <"$ini" >"$work/ini.txt"
grep -qx "HWon1=1" "$work/ini.txt" || fail "the won game is not in the settings file"
grep -qx "Top=57" "$work/ini.txt" && grep -qx "Left=83" "$work/ini.txt" ||
    fail "Top and Left changed: $(grep -E '^(Top|Left)=' "$work/ini.txt" | tr '\n' ' ')"
echo "ok - the close button ends the game; the file holds the win and the X session's place"
