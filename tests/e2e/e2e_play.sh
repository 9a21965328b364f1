#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under its own Xvfb, driven with xdotool as a player would: the name
# typed in the player dialog, a draw, a card played, History opened and closed, the
# window closed as a window manager closes it. Then the settings file and the window's
# place are checked; and Exit in the start-up dialog must leave nothing behind.
# Usage: e2e_play.sh PROGRAM WM_DELETE MAP_WATCH
set -euo pipefail
program=$1
wm_delete=$2
map_watch=$3

source "$(dirname "$0")/e2e_lib.sh"
e2e_begin
start_xvfb

# A copy of the program, so that its settings file lands in the work folder.
cp "$program" "$work/quillmoor"
ini=$work/quillmoor.INI

pixel() {   # X Y: the screen's colour there, as "r,g,b"
    import -window root "$work/shot.png"
    convert "$work/shot.png" -format '%[fx:int(255*p{'"$1,$2"'}.r)],%[fx:int(255*p{'"$1,$2"'}.g)],%[fx:int(255*p{'"$1,$2"'}.b)]' info:
}

# --- Exit at start-up: no main window is ever mapped, no settings file is written.
"$map_watch" >"$work/maps.log" &
e2e_record map_watch
watch_pid=$spawned
for _ in $(seq 100); do grep -q ready "$work/maps.log" 2>/dev/null && break; sleep 0.05; done
start_game exit.log
dialog=$(wait_window "Enter Player Name")
xdotool key --window "$dialog" alt+x
wait_exit "$pid" || { cat "$work/exit.log" >&2; fail "Exit at start-up: exit status $?"; }
sleep 0.2
e2e_finish "$watch_pid" || true
[[ -e $ini ]] && fail "Exit at start-up wrote $ini"
grep -qx "Welcome to" "$work/maps.log" || fail "the welcome window was not shown"
grep -q "^Quillmoor" "$work/maps.log" && fail "the main window was mapped"
echo "ok - Exit at start-up leaves no settings file and no window"

# --- A short game. "PlumbKiwi" deals the unshuffled order: the king of clubs lies on
# top of pile 4, and stack 1 needs it first.
start_as PlumbKiwi play.log
[[ $X == 10 && $Y == 10 ]] || fail "first start: window at $X,$Y, not 10,10"
sleep 0.5   # the first deal
xdotool mousemove $((cx + 92 + 365 + 35)) $((cy + 219 + 30)) click 1          # draw
sleep 0.3
xdotool mousemove $((cx + 92 + 276 + 35)) $((cy + 14 + 40)) click 1           # play
sleep 0.3
[[ $(pixel $((cx + 11 + 6)) $((cy + 8 + 50))) != "192,192,192" ]] ||
    fail "the king of clubs did not reach stack 1"
xdotool key alt+i                                                             # History
hist=$(wait_window "Game History for PlumbKiwi")
sleep 0.2
xdotool key Return
wait_gone "Game History for PlumbKiwi"
"$wm_delete" "$main"
wait_exit "$pid" || fail "close: exit status $?"
[[ -e $ini ]] || fail "no settings file"

# The player's section lists its keys in the order of a first save.
tr -d '\r' <"$ini" >"$work/ini.txt"
grep -qx "Previous0=PlumbKiwi" "$work/ini.txt" || fail "no Previous0"
keys=$(awk '/^\[PlumbKiwi\]$/ {on=1; next} /^\[/ {on=0} on && /=/ {sub(/=.*/, ""); printf "%s ", $0}' "$work/ini.txt")
expected="Mininum Card Back Level Table Color Stack Color Play Color Card Color Digital Back Digital Fore Top Left Show Plays Draw Top Sound Peek at All"
for n in $(seq 12); do expected+=" Sound$n Paths$n"; done
[[ $keys == "$expected " ]] || fail "keys in the player's section: $keys"
grep -qx "Top=10" "$work/ini.txt" && grep -qx "Left=10" "$work/ini.txt" || fail "position not saved"
echo "ok - a short game, History, close; the settings file is complete"

# --- The window comes up at the player's Top and Left.
sed -i 's/^Top=10\r$/Top=57\r/; s/^Left=10\r$/Left=83\r/' "$ini"
start_game again.log
dialog=$(wait_window "Enter Player Name")
xdotool windowfocus --sync "$dialog"
xdotool key Return
main=$(wait_window "Quillmoor - PlumbKiwi")
eval "$(xdotool getwindowgeometry --shell "$main")"
[[ $X == 83 && $Y == 57 ]] || fail "window at $X,$Y, not at Left 83, Top 57"
# F7 is Exit: the window took the keyboard when it was shown.
sleep 0.5
xdotool key F7
wait_exit "$pid" || fail "F7: exit status $?"
echo "ok - the window at the player's place; F7 ends the program"
