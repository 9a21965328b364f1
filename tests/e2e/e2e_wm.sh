#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a real window manager (openbox or xfwm4), on an Xvfb of its own:
# the window comes back exactly where it was start after start, a corner off the screen
# is brought back onto it, every window asks for the decorations it should have (read
# from the window manager's own properties), a close box and a minimise on a dialog do
# not lose the player's way, and the help window opens wholly on the screen.
# Usage: e2e_wm.sh openbox|xfwm4 PROGRAM WM_DELETE
set -euo pipefail
wm=$1
program=$2
wm_delete=$3

source "$(dirname "$0")/e2e_lib.sh"
e2e_begin
fail() { echo "FAIL ($wm): $*" >&2; exit 1; }
start_xvfb
start_wm "$wm"
wm_pid=$spawned

cp "$program" "$work/quillmoor"
ini=$work/quillmoor.INI

prop() {   # ID PROPERTY: its value as xprop prints it after "= "
    xprop -id "$1" "$2" | sed -n 's/^[^=]*= //p'
}
ini_value() { tr -d '\r' <"$ini" | sed -n "s/^$1=//p" | head -1; }
# ID WHAT FUNCTIONS DECORATIONS TYPE: the Motif hints the window asks for, exactly, its
# window type, and that the window manager offers it no maximise and no resizing.
asks_for() {
    local hints allowed
    hints=$(prop "$1" _MOTIF_WM_HINTS)
    [[ $hints == "0x3, $3, $4, 0x0, 0x0" ]] || fail "$2: _MOTIF_WM_HINTS $hints (wanted 0x3, $3, $4)"
    [[ $(prop "$1" _NET_WM_WINDOW_TYPE) == _NET_WM_WINDOW_TYPE_$5* ]] ||
        fail "$2: _NET_WM_WINDOW_TYPE $(prop "$1" _NET_WM_WINDOW_TYPE)"
    allowed=$(prop "$1" _NET_WM_ALLOWED_ACTIONS)
    [[ $allowed != *MAXIMIZE* && $allowed != *_NET_WM_ACTION_RESIZE* ]] ||
        fail "$2: allowed actions $allowed"
}
# A dialog with a title bar and no buttons: decorations border and title, functions move.
title_only() { asks_for "$1" "$2" 0x4 0xa DIALOG; }   # ID WHAT
start() {   # [NAME]: starts the program and answers the player dialog; sets pid and main
    start_game program.log
    dialog=$(wait_window "Enter Player Name")
    xdotool windowactivate --sync "$dialog" 2>/dev/null || xdotool windowfocus --sync "$dialog"
    [[ -n ${1:-} ]] && xdotool type --delay 20 "$1"
    xdotool key Return
    main=$(wait_window "Quillmoor - Kiwi")
    sleep 0.3
}
finish() {   # closes the main window as the window manager does and waits for the end
    "$wm_delete" "$main"
    wait_exit "$pid" || fail "close: exit status $?"
}

# --- The start-up dialog: its decorations, a minimise, a close box.
start_game program.log
dialog=$(wait_window "Enter Player Name")
title_only "$dialog" "player dialog"
xdotool windowminimize --sync "$dialog" 2>/dev/null || xdotool windowminimize "$dialog"
sleep 0.5
[[ $(xprop -id "$dialog" WM_STATE) == *Normal* ]] || fail "the minimised player dialog stayed away"
wait_window "Enter Player Name" >/dev/null
"$wm_delete" "$dialog"   # the close box: Exit
wait_exit "$pid" || fail "close box at start-up: exit status $?"
[[ -e $ini ]] && fail "the close box at start-up wrote $ini"
echo "ok - $wm: the start-up dialog has no buttons, comes back from a minimise, closes as Exit"

# --- A first start: the frame at 10,10; the main window's buttons; every dialog's.
start Kiwi
read -r fx fy fw fh <<<"$(frame "$main")"
[[ $fx == 10 && $fy == 10 ]] || fail "first start: frame at $fx,$fy, not 10,10"
# Border, title, system menu and minimise; move, minimise and close: a window of a fixed
# size has nothing to maximise or resize.
asks_for "$main" "main window" 0x2c 0x3a NORMAL
allowed=$(prop "$main" _NET_WM_ALLOWED_ACTIONS)
[[ $allowed == *_NET_WM_ACTION_MINIMIZE* && $allowed == *_NET_WM_ACTION_CLOSE* ]] ||
    fail "main window: allowed actions $allowed"
xdotool windowminimize --sync "$main" 2>/dev/null || xdotool windowminimize "$main"
sleep 0.3
[[ $(xprop -id "$main" WM_STATE) == *Iconic* ]] || fail "the main window did not minimise"
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowactivate "$main"
sleep 0.3
[[ $(xprop -id "$main" WM_STATE) == *Normal* ]] || fail "the minimised main window did not come back"

check_dialog() {   # KEYS NAME: opens a dialog from the menu, checks it, closes it by its box
    xdotool windowactivate --sync "$main" 2>/dev/null || true
    xdotool key $1
    local id
    id=$(wait_window "$2")
    title_only "$id" "$2"
    "$wm_delete" "$id"   # the close box acts as OK
    wait_gone "$2"
    sleep 0.2
}
check_dialog alt+o "Quillmoor Options"
check_dialog alt+i "Game History for Kiwi"
check_dialog "alt+h a" "About"
echo "ok - $wm: the main window and every dialog ask for their own buttons; a close box is OK"

# The solver's windows: a title, the window menu and a close box, which closes them.
for solver in "c:Can This Deal Be Won\\?" "o:Odds"; do
    xdotool windowactivate --sync "$main" 2>/dev/null || true
    xdotool key alt+s "${solver%%:*}"
    id=$(wait_window "${solver#*:}")
    asks_for "$id" "${solver#*:}" 0x24 0x1a DIALOG
    "$wm_delete" "$id"
    wait_gone "${solver#*:}"
done
echo "ok - $wm: the solver's windows ask for a close box and no maximise; the box closes them"

# The help window: wholly on the screen, closed with Escape.
xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool key alt+h i
help=$(wait_window "Quillmoor Help.*")
sleep 0.3
read -r hx hy hw hh <<<"$(frame "$help")"
(( hx >= 0 && hy >= 0 && hx + hw <= 1024 && hy + hh <= 768 )) ||
    fail "help window's frame $hx,$hy ${hw}x$hh is not wholly on the 1024x768 screen"
xdotool windowactivate --sync "$help" 2>/dev/null || xdotool windowfocus --sync "$help"
xdotool key Escape
wait_gone "Quillmoor Help.*"
echo "ok - $wm: the help window opens wholly on the screen; Escape closes it"
finish
[[ $(ini_value Top) == 10 && $(ini_value Left) == 10 ]] ||
    fail "first start saved Top $(ini_value Top), Left $(ini_value Left)"

# --- Ten starts in a row leave the window where it was.
for n in $(seq 10); do
    start
    finish
    [[ $(ini_value Top) == 10 && $(ini_value Left) == 10 ]] ||
        fail "start $n: Top $(ini_value Top), Left $(ini_value Left)"
done
echo "ok - $wm: ten starts leave Top and Left at 10, 10"

# --- A window manager slower to answer than the game waits (as on a loaded machine): held
# from before the game asks it about the frame until well after the game has stopped
# waiting. The frame still goes to 10,10, and that is what is saved.
start_game program.log
dialog=$(wait_window "Enter Player Name")
xdotool windowactivate --sync "$dialog" 2>/dev/null || xdotool windowfocus --sync "$dialog"
e2e_kill "$wm_pid" STOP
xdotool key Return
sleep 1
e2e_kill "$wm_pid" CONT
main=$(wait_window "Quillmoor - Kiwi")
sleep 0.3
read -r fx fy _ _ <<<"$(frame "$main")"
[[ $fx == 10 && $fy == 10 ]] || fail "late window manager: frame at $fx,$fy, not 10,10"
finish
[[ $(ini_value Top) == 10 && $(ini_value Left) == 10 ]] ||
    fail "late window manager: saved Top $(ini_value Top), Left $(ini_value Left)"
echo "ok - $wm: a window manager that answers late still gets the frame at 10, 10"

# --- A place of the player's own stays too; a corner off the screen comes back onto it.
sed -i 's/^Top=10\r$/Top=200\r/; s/^Left=10\r$/Left=300\r/' "$ini"
for _ in 1 2; do
    start
    read -r fx fy _ _ <<<"$(frame "$main")"
    [[ $fx == 300 && $fy == 200 ]] || fail "frame at $fx,$fy, not at Left 300, Top 200"
    finish
done
sed -i 's/^Top=200\r$/Top=-500\r/; s/^Left=300\r$/Left=3000\r/' "$ini"
start
read -r fx fy fw fh <<<"$(frame "$main")"
[[ $fx == $((1024 - fw)) && $fy == 0 ]] || fail "off the screen: frame at $fx,$fy (${fw}x$fh)"
[[ $(ini_value Top) == -500 && $(ini_value Left) == 3000 ]] || fail "the file changed before a save"
finish
[[ $(ini_value Top) == 0 && $(ini_value Left) == $((1024 - fw)) ]] ||
    fail "saved after the move back: Top $(ini_value Top), Left $(ini_value Left)"
echo "ok - $wm: the player's place is kept; a corner off the screen comes back wholly onto it"

# --- At the player's scale of 2 the window manager counts twice as many pixels: the place
# stays all the same. (Not under xfwm4: on this 1024x768 screen the doubled window is
# larger than the screen, and xfwm4 pulls such a window back to the screen's corner.)
[[ $wm == xfwm4 ]] && exit 0
sed -i 's/^Top=[-0-9]*\r$/Top=10\r/; s/^Left=[-0-9]*\r$/Left=10\r/' "$ini"
for n in 1 2 3; do
    QT_SCALE_FACTOR=2 start
    finish
    [[ $(ini_value Top) == 10 && $(ini_value Left) == 10 ]] ||
        fail "scale 2, start $n: Top $(ini_value Top), Left $(ini_value Left)"
done
echo "ok - $wm: at a scale of 2 three starts leave Top and Left at 10, 10"
