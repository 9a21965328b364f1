#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two copies of the real program on one settings file, and its ends during a long sound.
# - A second start with the same file brings the running game's window to the front and
#   ends at once, without touching the file.
# - Copies that still meet (here: each with a runtime folder of its own, so that neither
#   sees the other's lock) keep each other's changes: two players ended together by
#   SIGTERM and by the X server's end, and one player in two copies ended one by one.
# - SIGTERM, SIGHUP, Exit and the close box end the game promptly, with the profile
#   saved, while a 30-s sound plays through the paced test device.
# Usage: e2e_copies.sh PROGRAM WM_DELETE PACED_PLUGIN [PART...]: the parts "raise",
# "meet" and "sound", all unless told.
set -euo pipefail
program=$1
wm_delete=$2
plugin=$3
parts=" ${*:4} "
[[ $parts == "  " ]] && parts=" raise meet sound "

source "$(dirname "$0")/e2e_lib.sh"
e2e_begin
cp "$program" "$work/quillmoor"
ini=$work/quillmoor.INI
mkdir -p "$work/other" "$work/runA" "$work/runB"
chmod 700 "$work/runA" "$work/runB"
cp "$program" "$work/other/quillmoor"
export XDG_RUNTIME_DIR=$work/runA

# stacking: the ids of the visible top-level windows, topmost first.
stacking() { xwininfo -root -children | awk '/^ +0x/ {print $1}'; }
topmost_of() {   # ID...: the one of them that lies highest
    local id
    for id in $(stacking); do
        for w in "$@"; do [[ $((id)) -eq $((w)) ]] && { echo "$w"; return; }; done
    done
}
# start_known NAME [LOG]: the game for a player the file already names last: the dialog
# comes up with the name filled in, and Return takes it.
start_known() {
    start_game "${2:-game.log}"
    local dialog
    dialog=$(wait_window "Enter Player Name")
    xdotool windowfocus --sync "$dialog"
    xdotool key Return
    main=$(wait_window "Quillmoor - $1")
    eval "$(xdotool getwindowgeometry --shell "$main")"
    cx=$X; cy=$((Y + HEIGHT - 435))
}
ms_now() { date +%s%3N; }
key_of() {   # SECTION KEY: its value in the settings file
    awk -v s="[$1]" -v k="$2" 'BEGIN{RS="\r\n"} /^\[/ {in_s = ($0 == s)} in_s && index($0, k "=") == 1 {print substr($0, length(k) + 2); exit}' "$ini"
}

# --- A second start raises the first ------------------------------------------------
if [[ $parts == *" raise "* ]]; then
start_xvfb
start_as Rowan
first=$pid
# Another program's window on top of the game: a copy on a settings file of its own,
# whose player dialog lies over the middle of the screen.
start_game other.log "$work/other/quillmoor"
other_dialog=$(wait_window "Enter Player Name")
[[ $(topmost_of "$main" "$other_dialog") == "$other_dialog" ]] || fail "the other window is not on top"
cp "$ini" "$work/before.INI"
status=0
timeout 10 "$work/quillmoor" 2>"$work/second.log" || status=$?
[[ $status -eq 0 ]] || fail "second start: exit status $status"
grep -q "already running" "$work/second.log" || fail "second start: nothing said"
for _ in $(seq 100); do [[ $(topmost_of "$main" "$other_dialog") == "$main" ]] && break; sleep 0.05; done
[[ $(topmost_of "$main" "$other_dialog") == "$main" ]] || fail "the running game's window was not raised"
cmp -s "$work/before.INI" "$ini" || fail "the second start changed the settings file"
{ e2e_index "$first" && e2e_running "$index"; } || fail "the running game ended"
[[ $(xdotool search --onlyvisible --name '^Quillmoor - Rowan$' | wc -l) -eq 1 ]] || fail "a second game window"
echo "ok - a second start raises the running game's window and leaves the file alone"
e2e_kill "$first" TERM; wait_exit "$first" >/dev/null
e2e_stop; xvfb_pid=
fi

# --- Copies that still meet ------------------------------------------------------------
# Ann's and Bob's copies each move their window (their own change), then both end at once.
two_players_round() {   # HOW: "SIGTERM" or "X server"
    printf '[Settings]\r\nPrevious0=Ann\r\nPrevious1=Bob\r\n\r\n[Ann]\r\nLeft=10\r\nTop=10\r\n\r\n[Bob]\r\nLeft=10\r\nTop=10\r\n' >"$ini"
    start_xvfb
    XDG_RUNTIME_DIR=$work/runA start_known Ann; pid_a=$pid; main_a=$main
    printf '[Settings]\r\nPrevious0=Bob\r\nPrevious1=Ann\r\n\r\n' >"$work/settings-bob"
    # Bob's copy starts on the same file, the dialog filled with Bob's name by hand.
    XDG_RUNTIME_DIR=$work/runB start_game
    pid_b=$pid
    local dialog
    dialog=$(wait_window "Enter Player Name")
    xdotool windowfocus --sync "$dialog"
    xdotool key ctrl+a
    xdotool type --delay 20 Bob
    xdotool key Return
    main_b=$(wait_window "Quillmoor - Bob")
    xdotool windowmove --sync "$main_a" 101 41
    xdotool windowmove --sync "$main_b" 202 52
    sleep 0.3
    if [[ $1 == SIGTERM ]]; then
        e2e_kill "$pid_a" TERM; e2e_kill "$pid_b" TERM
    else
        e2e_finish "$xvfb_pid" || true; xvfb_pid=
    fi
    wait_exit "$pid_a" >/dev/null || true
    wait_exit "$pid_b" >/dev/null || true
    [[ $(key_of Ann Left),$(key_of Ann Top) == 101,41 ]] || { cat "$ini" >&2; fail "$1: Ann's change was lost"; }
    [[ $(key_of Bob Left),$(key_of Bob Top) == 202,52 ]] || { cat "$ini" >&2; fail "$1: Bob's change was lost"; }
    e2e_stop; xvfb_pid=
}
if [[ $parts == *" meet "* ]]; then
for round in 1 2 3; do two_players_round SIGTERM; done
echo "ok - two players' copies ended together by SIGTERM keep both changes (3 rounds)"
for round in 1 2 3; do two_players_round "X server"; done
echo "ok - two players' copies ended together by the X server's end keep both changes (3 rounds)"

# One player in two copies: A moves its window and ends; B, idle, ends after it.
printf '[Settings]\r\nPrevious0=Rowan\r\n\r\n[Rowan]\r\nLeft=10\r\nTop=10\r\nHGame4=3\r\nHWon4=1\r\nHLeft4=0\r\n' >"$ini"
start_xvfb
XDG_RUNTIME_DIR=$work/runA start_known Rowan; pid_a=$pid; main_a=$main
XDG_RUNTIME_DIR=$work/runB start_known Rowan; pid_b=$pid
xdotool windowmove --sync "$main_a" 120 60
sleep 0.3
e2e_kill "$pid_a" TERM; wait_exit "$pid_a" >/dev/null
e2e_kill "$pid_b" TERM; wait_exit "$pid_b" >/dev/null
[[ $(key_of Rowan Left),$(key_of Rowan Top),$(key_of Rowan HGame4) == 120,60,3 ]] ||
    { cat "$ini" >&2; fail "the idle copy undid the other's change"; }
echo "ok - an idle copy of the same player ending last keeps the other's change"
e2e_stop; xvfb_pid=
fi

# --- Ends during a 30-s sound ------------------------------------------------------------
python3 - "$work/long.wav" <<'PY'
import sys, wave
with wave.open(sys.argv[1], "wb") as w:
    w.setnchannels(1); w.setsampwidth(2); w.setframerate(8000)
    w.writeframes(b"\0\0" * 8000 * 30)
PY
sed -e "s|@PLUGIN@|$plugin|" -e "s|@LOG@|$work/device.log|" \
    "$(dirname "$0")/../data/alsa/paced.conf" >"$work/alsa.conf"
# Draw Card (3) and End Game (10) play the 30-s sound.
long_sound_settings() {
    printf '[Settings]\r\nPrevious0=Rowan\r\n\r\n[Rowan]\r\nSound=1\r\nSound3=long\r\nPaths3=%s/\r\nSound10=long\r\nPaths10=%s/\r\n' "$work" "$work" >"$ini"
}
# Frames the device played of each sound, as it logged them at close.
played() { awk '{print $2}' "$work/device.log" | paste -sd, -; }
end_during_sound() {   # WAY: TERM, HUP, Exit or close
    long_sound_settings
    rm -f "$work/device.log"
    start_xvfb
    ALSA_CONFIG_PATH=$work/alsa.conf start_known Rowan
    local t0
    if [[ $1 == TERM || $1 == HUP ]]; then
        # A click on the draw pile, once the first deal lets it count, plays the 30-s
        # sound: the paced device is open while it plays (its timer in the game's files).
        local playing=
        for _ in $(seq 40); do
            xdotool mousemove $((cx + 92 + 400)) $((cy + 260)) click 1
            sleep 0.25
            ls -l "/proc/$pid/fd" 2>/dev/null | grep -q timerfd && { playing=1; break; }
        done
        [[ -n $playing ]] || fail "$1: the draw's sound did not start"
        sleep 0.5
        t0=$(ms_now)
        e2e_kill "$pid" "$1"
    elif [[ $1 == Exit ]]; then
        sleep 0.5
        xdotool windowfocus --sync "$main"
        t0=$(ms_now)
        xdotool key F7
    else
        sleep 0.5
        t0=$(ms_now)
        "$wm_delete" "$main"
    fi
    local status=0
    wait_exit "$pid" || status=$?
    local took=$(($(ms_now) - t0))
    [[ $status -eq 0 ]] || fail "$1: exit status $status"
    [[ -n $(key_of Rowan Mininum) ]] || { cat "$ini" >&2; fail "$1: the profile was not saved"; }
    # The device logs each opening: the count of sound devices at the start plays nothing.
    local frames heard=
    for frames in $(awk '{print $2}' "$work/device.log" 2>/dev/null); do
        ((frames < 3 * 8000)) || fail "$1: a sound played on for $((frames / 8000)) s"
        ((frames > 0)) && heard=1
    done
    [[ -n $heard ]] || fail "$1: no sound was playing"
    echo "ok - $1 during a 30-s sound: saved and ended in $took ms (target 1000 ms); frames played: $(played)"
    e2e_stop; xvfb_pid=
}
if [[ $parts == *" sound "* ]]; then
    for way in TERM HUP Exit close; do end_during_sound "$way"; done
fi
