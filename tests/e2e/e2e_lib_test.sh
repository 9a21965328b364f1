#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The end of every end-to-end script: a game that is still saving its settings into the
# work folder as the script ends has finished before the folder goes, the folder goes,
# and the script's verdict, passed or failed, is its own.
# Usage: e2e_lib_test.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A game that, told to end, goes on writing its settings for half a second.
cat >"$out/game.sh" <<'GAME'
trap 'for i in $(seq 25); do echo "$i" >"$1/settings.$i"; sleep 0.02; done; exit 0' TERM
echo $$ >"$1/pid"
while :; do sleep 0.01; done
GAME
# A script that starts it and ends with the status it is given.
cat >"$out/script.sh" <<'SCRIPT'
set -euo pipefail
source "$1"
e2e_begin
echo "$work" >"$2/work"
bash "$2/game.sh" "$work" &
until [[ -s $work/pid ]]; do sleep 0.01; done
cp "$work/pid" "$2/pid"
exit "$3"
SCRIPT

for want in 0 3; do
    status=0
    bash "$out/script.sh" "$here/e2e_lib.sh" "$out" "$want" || status=$?
    [[ $status == "$want" ]] || fail "a script ending with $want ended with $status"
    kill -0 "$(cat "$out/pid")" 2>/dev/null && fail "the game still ran when the script had ended"
    [[ -e $(cat "$out/work") ]] && fail "the work folder is still there"
    echo "ok - ended with $want: the game had finished saving and its folder is gone"
done
