#!/usr/bin/env bash
# Screenshots of the player and history dialogs under Xvfb: screenshot.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=${1:-build}; out=${2:-.}
for which in player hist; do
  xvfb-run -a -s "-screen 0 640x480x24 -nolisten tcp" bash -c \
    "$build/tests/players/players_showcase $which & pid=\$!; sleep 1.5; \
     import -window root '$out/$which.png'; kill \$pid"
done
