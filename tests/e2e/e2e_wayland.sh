#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a Wayland compositor (weston inside an Xvfb of its own), where
# the toolkit draws each window's title bar itself: the main window's maximise button
# pressed (the window keeps its size and the game goes on) and its minimise button (the
# compositor's window switcher brings it back); the title-bar buttons of the dialogs the
# main window opens (maximise keeps the size, minimise brings the dialog straight back,
# close closes it); one whole "PlumbKiwi" game played to its win, the window closed by
# its own close button; then the settings file must hold the game and the place an X
# session saved. Also: no window system at all is told in words, a compositor without a
# keyboard or pointer (weston's headless backend) does not crash the game, and a
# compositor that goes away under the game leaves the profile saved.
# Usage: e2e_wayland.sh PROGRAM KEYPLAN
set -euo pipefail
program=$1
keyplan=$2

source "$(dirname "$0")/e2e_lib.sh"
e2e_begin
cp "$program" "$work/quillmoor"
ini=$work/quillmoor.INI
# Under the sanitizers the game is not checked for leaks here: Qt's Wayland plugin leaves
# proxies of libwayland-client behind, and the Mesa driver it loads for its buffers leaks
# in code that is unloaded by the time of the report, where no suppression can name it.
# Memory errors still end the game; leaks are looked for where the same code runs under
# X and offscreen.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
"$keyplan" >"$work/plan" || fail "no plan"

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
    e2e_record "weston ($backend)"
    weston_pid=$spawned
    for _ in $(seq 200); do [[ -S $XDG_RUNTIME_DIR/$socket ]] && break; sleep 0.05; done
    [[ -S $XDG_RUNTIME_DIR/$socket ]] || fail "weston ($backend) did not start"
    export WAYLAND_DISPLAY=$socket
}

alive() {   # WHAT: the game still runs after WHAT
    local index
    e2e_index "$pid" && e2e_running "$index" && return 0
    wait_exit "$pid" && fail "$1: the game ended" || fail "$1: the game died with status $?"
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
unset DISPLAY
QT_QPA_PLATFORM=wayland start_game headless.log
sleep 2   # the player dialog comes up, its name field painted (the crash came within a second)
alive "headless"
e2e_kill "$pid" TERM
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
xdotool mousemove 1270 1010 mousemove --window "$output" 1023 767

# The compositor draws the pointer on its output: shots are taken with the pointer in the
# output's bottom right corner, and that corner is painted over. The pointer enters the
# output from outside once, so that the compositor hears of it, and never leaves it
# again: brought back in from outside after a shot, it was now and then lost to the
# compositor, and the clicks that followed with it.
shot() {
    xdotool mousemove --window "$output" 1023 767
    import -window "$output" "$work/raw.png"
    convert "$work/raw.png" -fill "$background" -draw 'rectangle 1000,740 1023,767' "$1"
}
# box FILE: "W H X Y" of everything on the compositor's output that is not its background.
box() { convert "$1" -bordercolor "$background" -border 1 -trim -format '%w %h %[fx:page.x-1] %[fx:page.y-1]\n' info: 2>/dev/null; }
# same A B: the two shots differ in no more pixels than a text field's blinking cursor.
same() {
    local n
    n=$(compare -metric AE "$1" "$2" null: 2>&1) || true
    [[ $n =~ ^[0-9.e+]+$ ]] || return 1
    awk -v n="$n" 'BEGIN { exit !(n + 0 <= 200) }'
}
# settled [TRIES [GAP]]: waits until the output is the same twice GAP seconds apart (0.1
# unless told); leaves it in $work/now.png.
settled() {
    shot "$work/now.png"
    for _ in $(seq "${1:-30}"); do
        sleep "${2:-0.1}"
        shot "$work/again.png"
        same "$work/now.png" "$work/again.png" && return 0
        mv "$work/again.png" "$work/now.png"
    done
    fail "the screen does not settle"
}
click() { xdotool mousemove --window "$output" "$1" "$2" click 1; }
# The toolkit's title bar: 30 pixels high, buttons of 18 from the right edge in, 8 apart
# from the edge and 5 from each other: close, maximise, minimise.
button_x() { echo $(($1 + $2 - 8 - 9 - $3 * 23)); }   # LEFT WIDTH N (0 close, 1 maximise, 2 minimise)
# sized NAME WIDTH HEIGHT WHAT MEASURE...: waits until MEASURE (a command printing
# "W H X Y") gives this size, the screen settled; prints X Y. WHAT names where, for a failure.
sized() {
    local name=$1 width=$2 height=$3 what=$4 w h x y
    shift 4
    for _ in $(seq 50); do
        settled >&2
        read -r w h x y < <("$@")
        [[ $w -eq $width && $h -eq $height ]] && { echo "$x $y"; return 0; }
        sleep 0.2
    done
    cp "$work/now.png" "$work/fail-$name.png"
    fail "$name: ${w}x$h $what, not ${width}x$height"
}
# one_window NAME WIDTH HEIGHT: waits until the only window on the output has this outer
# size (a window still coming up, or two at once, are larger); sets wx, wy.
one_window() {
    local at
    at=$(sized "$1" "$2" "$3" "on the screen" box "$work/now.png") || exit 1
    read -r wx wy <<<"$at"
}
maximise() {   # NAME WIDTH HEIGHT: maximise keeps the window's size, and the game alive
    one_window "$1" "$2" "$3"
    click "$(button_x "$wx" "$2" 1)" $((wy + 15))
    sleep 0.5
    alive "$1: maximise"
    one_window "$1 after maximise" "$2" "$3"
}

# dialog_box BEFORE: "W H X Y" of what the screen now shows that BEFORE (a shot of the
# main window alone) did not, leaving out the main window's title bar, which only greys.
dialog_box() {
    compare "$1" "$work/now.png" -compose src -highlight-color white -lowlight-color black "$work/diff.png" 2>/dev/null || true
    convert "$work/diff.png" -fill black -draw "rectangle $wx,$wy $((wx + 639)),$((wy + 29))" \
        -bordercolor black -border 1 -trim -format '%w %h %[fx:page.x-1] %[fx:page.y-1]\n' info: 2>/dev/null
}
# a_dialog NAME WIDTH HEIGHT: waits until the one dialog over the main window has this
# outer size; sets dx, dy.
a_dialog() {
    local at
    at=$(sized "$1" "$2" "$3" "over the main window" dialog_box "$work/main.png") || exit 1
    read -r dx dy <<<"$at"
}
# dialog_buttons NAME WIDTH HEIGHT X Y [X Y]: opens the main window's dialog NAME by
# clicks at X, Y in the main window, then presses its title bar's maximise (it keeps its size),
# minimise (it comes straight back: nothing else would while the game waits for it) and
# close (it goes, and the main window takes the mouse again).
dialog_buttons() {
    local name=$1 w=$2 h=$3
    shift 3
    while (($#)); do
        click $((wx + $1)) $((wy + $2))
        shift 2
        sleep 0.3   # a menu opens
    done
    a_dialog "$name" "$w" "$h"
    click "$(button_x "$dx" "$w" 1)" $((dy + 15))
    sleep 0.5
    alive "$name: maximise"
    a_dialog "$name after maximise" "$w" "$h"
    click "$(button_x "$dx" "$w" 2)" $((dy + 15))
    sleep 0.5
    alive "$name: minimise"
    a_dialog "$name after minimise" "$w" "$h"
    click "$(button_x "$dx" "$w" 0)" $((dy + 15))
    one_window "main window after $name" 640 487
    echo "ok - $name: maximise keeps its size, minimise brings it back, close closes it"
}

# choose_player: waits for the welcome window (293 x 336 with its title bar) and the player
# dialog, which has the keyboard once it is up, and takes the name it offers.
choose_player() {
    for _ in $(seq 50); do
        settled
        case $(box "$work/now.png") in "1 1 "* | "293 336 "*) ;; *) break ;; esac
        sleep 0.2
    done
    xdotool key Return
}

# A place an X session saved: Wayland neither applies nor overwrites it.
printf '[Settings]\r\nPrevious0=PlumbKiwi\r\nPrevious1=PlumbKiwi\r\n[PlumbKiwi]\r\nTop=57\r\nLeft=83\r\n' >"$ini"
start_game game.log
choose_player
# The main window: 634 x 454 inside the toolkit's frame of 3, 30, 3, 3.
maximise "main window" 640 487
cp "$work/now.png" "$work/main.png"
dialog_buttons Options 535 352 71 38
dialog_buttons History 466 400 130 38
dialog_buttons About 293 336 225 38 253 83
# Minimised, it is gone until the compositor's window switcher (Super+Tab) brings it back.
click "$(button_x "$wx" 640 2)" $((wy + 15))
for _ in $(seq 50); do
    settled
    [[ $(box "$work/now.png") == "1 1 "* ]] && break
    sleep 0.2
done
[[ $(box "$work/now.png") == "1 1 "* ]] || fail "the main window is still there after its minimise button"
alive "minimise"
xdotool keydown super key Tab
sleep 0.3
xdotool keyup super
one_window "main window after minimise" 640 487
echo "ok - the main window's minimise button: gone, and back from the compositor's switcher"

cx=$((wx + 3)) cy=$((wy + 30 + 19))
while read -r _ x y _; do
    click $((cx + x)) $((cy + y))
    sleep 0.1
done <"$work/plan"
sleep 4   # the win display begins, and the game is counted
echo "ok - a whole game played to its win in the main window after its title-bar buttons"
click "$(button_x "$wx" 640 0)" $((wy + 15))     # the main window's close button
wait_exit "$pid" || fail "the close button: exit status $?"
tr -d '\r' <"$ini" >"$work/ini.txt"
grep -qx "HWon1=1" "$work/ini.txt" || fail "the won game is not in the settings file"
grep -qx "Top=57" "$work/ini.txt" && grep -qx "Left=83" "$work/ini.txt" ||
    fail "Top and Left changed: $(grep -E '^(Top|Left)=' "$work/ini.txt" | tr '\n' ' ')"
echo "ok - the close button ends the game; the file holds the win and the X session's place"

# --- The compositor goes away under a game: the toolkit ends the program at once, and
# the profile of Rowan, whose section only a save writes, must be in the file.
printf '[Settings]\r\nPrevious0=Rowan\r\nPrevious1=Rowan\r\n' >"$ini"
start_game lost.log
choose_player
one_window "Rowan's main window" 640 487
e2e_finish "$weston_pid" || true
status=0
wait_exit "$pid" || status=$?
grep -q $'^\[Rowan\]\r$' "$ini" && grep -q $'^Mininum=0\r$' "$ini" ||
    { cat "$work/lost.log" "$ini" >&2; fail "the compositor gone: the profile was not saved"; }
echo "ok - the compositor gone: exit status $status, profile saved ($(grep -m1 -o 'The Wayland connection[^.]*' "$work/lost.log" || echo 'no message'))"
