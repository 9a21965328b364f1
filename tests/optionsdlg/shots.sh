#!/usr/bin/env bash
# Screenshots of the four tabs of the options dialog under Xvfb: shots.sh PROGRAM OUTDIR.
set -euo pipefail
prog=$1 out=$2
mkdir -p "$out" "$out/waves/sub"
touch "$out/waves/bell.wav" "$out/waves/LOUD.WAV" "$out/waves/readme.txt"
fifo=$(mktemp -u); mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" &
xvfb=$!
trap 'kill $xvfb; rm -f "$fifo"' EXIT
read -r display <"$fifo"
export DISPLAY=":$display"
for tab in 0 1 2 3; do
  "$prog" "$tab" 3 "$out/waves" &
  app=$!
  sleep 1.5
  import -window root -crop 560x380+0+0 "$out/tab$tab.png"
  wait $app
done
