#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The start and end of every end-to-end script:
# - a game that is still saving its settings into the work folder as the script ends has
#   finished before the folder goes, the folder goes, and the script's verdict, passed or
#   failed, is its own;
# - a program of the script's that has ended, whose number another process has since got,
#   is never signalled (the other process might be another test's X server);
# - a failed script says of each program it started whether it still runs, and how each
#   that ended ended.
# Usage: e2e_lib_test.sh (the second part as root, or where user namespaces are allowed)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lib=$here/e2e_lib.sh
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A game that, told to end, goes on writing its settings for $2 seconds.
cat >"$out/game.sh" <<'GAME'
trap 'for i in $(seq 25); do echo "$i" >"$1/settings.$i"; sleep "$2"; done; exit 0' TERM
echo $$ >"$1/pid"
while :; do sleep 0.01; done
GAME

# --- The end waits for the game; the verdict is the script's.
cat >"$out/script.sh" <<'SCRIPT'
set -euo pipefail
source "$1"
e2e_begin
echo "$work" >"$2/work"
bash "$2/game.sh" "$work" 0.02 &
e2e_record game
until [[ -s $work/pid ]]; do sleep 0.01; done
cp "$work/pid" "$2/pid"
exit "$3"
SCRIPT
for want in 0 3; do
    status=0
    bash "$out/script.sh" "$lib" "$out" "$want" || status=$?
    [[ $status == "$want" ]] || fail "a script ending with $want ended with $status"
    kill -0 "$(cat "$out/pid")" 2>/dev/null && fail "the game still ran when the script had ended"
    [[ -e $(cat "$out/work") ]] && fail "the work folder is still there"
    echo "ok - ended with $want: the game had finished saving and its folder is gone"
done

# --- A number handed on. In a PID namespace of the test's own the next number given out
# can be chosen (ns_last_pid), so the test can give a stranger the number of the script's
# "server" the moment it has ended, while the script's end still waits for its game.
cat >"$out/reuse.sh" <<'SCRIPT'
set -euo pipefail
source "$1"
e2e_begin
sleep 1000 &
e2e_record server
echo "$spawned" >"$2/server"
bash "$2/game.sh" "$work" 0.08 &   # two seconds of saving once told to end
e2e_record game
until [[ -s $work/pid ]]; do sleep 0.01; done
SCRIPT
cat >"$out/inside.sh" <<'INSIDE'
set -uo pipefail
bash "$1/reuse.sh" "$2" "$1" 2>"$1/reuse.log" &
script=$!
until [[ -s $1/server ]]; do sleep 0.01; done
server=$(cat "$1/server")
while [[ -e /proc/$server ]]; do sleep 0.01; done
for _ in $(seq 100); do   # the script's own forks may take the number first: try again
    echo $((server - 1)) >/proc/sys/kernel/ns_last_pid
    sleep 30 &
    stranger=$!
    [[ $stranger == "$server" ]] && break
    kill "$stranger"; wait "$stranger" 2>/dev/null
    while [[ -e /proc/$server ]]; do sleep 0.01; done
done
[[ $stranger == "$server" ]] || { echo "the stranger never got number $server"; exit 2; }
wait "$script"
[[ -e /proc/$stranger && $(cat "/proc/$stranger/comm") == sleep ]] ||
    { echo "the process that got the ended server's number $server was killed"; exit 1; }
exit 0
INSIDE
ns=(--pid --fork --mount-proc)
[[ $(id -u) -eq 0 ]] || ns=(--user --map-root-user "${ns[@]}")
status=0
unshare "${ns[@]}" bash "$out/inside.sh" "$out" "$lib" >"$out/inside.log" 2>&1 || status=$?
[[ $status == 0 ]] || fail "$(cat "$out/inside.log" "$out/reuse.log")"
echo "ok - a process that got the number of the script's ended server was left alone"

# --- A failed script's report: a program still running, one that exited, one killed, one
# that had ended before it was recorded, and an X server killed from outside.
cat >"$out/report.sh" <<'SCRIPT'
set -euo pipefail
source "$1"
e2e_begin
sleep 1000 &
e2e_record still
# These two end only once recorded: on a busy machine a program that ends at once may be
# gone before the script records it, which its report says in other words.
bash -c 'until [[ -e $0 ]]; do sleep 0.01; done; exit 3' "$work/go" &
e2e_record exits
exits=$spawned
bash -c 'until [[ -e $0 ]]; do sleep 0.01; done; kill -KILL $$' "$work/go" &
e2e_record killed
killed=$spawned
touch "$work/go"
bash -c 'exit 4' &
early=$!
while [[ -e /proc/$early ]]; do sleep 0.01; done
e2e_record early "$early"
start_xvfb
wait_exit "$exits" || true
wait_exit "$killed" || true
e2e_index "$xvfb_pid"
e2e_signal "$index" KILL   # the X server, from outside as far as it knows
wait_exit "$xvfb_pid" || true
echo "$DISPLAY" >"$2/display"
exit 1
SCRIPT
status=0
bash "$out/report.sh" "$lib" "$out" 2>"$out/report.log" || status=$?
[[ $status == 1 ]] || fail "the failed script ended with $status"
display=$(cat "$out/display")
for line in "still (pid [0-9]*): still running" \
            "exits (pid [0-9]*): ended with exit status 3" \
            "killed (pid [0-9]*): ended by signal SIGKILL (status 137)" \
            "early (pid [0-9]*): had ended before it was recorded, ended with exit status 4" \
            "Xvfb $display (pid [0-9]*): ended by signal SIGKILL (status 137)"; do
    grep -qx -- "--- $line" "$out/report.log" || fail "no line \"$line\" in: $(cat "$out/report.log")"
done
echo "ok - a failed script says which of its programs run and how the others ended"
