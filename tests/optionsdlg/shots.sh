#!/usr/bin/env bash
# Screenshots of the four tabs of the options dialog under Xvfb: shots.sh PROGRAM OUTDIR.
set -euo pipefail
prog=$1 out=$2
mkdir -p "$out" "$out/waves/sub"
touch "$out/waves/bell.wav" "$out/waves/LOUD.WAV" "$out/waves/readme.txt"
source "$(dirname "$0")/../e2e/e2e_lib.sh"
e2e_begin
start_xvfb
for tab in 0 1 2 3; do
  start_game shot.log "$prog" "$tab" 3 "$out/waves"
  sleep 1.5
  import -window root -crop 560x380+0+0 "$out/tab$tab.png"
  wait_exit "$pid" || true
done
