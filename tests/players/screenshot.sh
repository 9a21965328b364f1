#!/usr/bin/env bash
# Screenshots of the player and history dialogs under Xvfb: screenshot.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=${1:-build}; out=${2:-.}
source "$(dirname "$0")/../e2e/e2e_lib.sh"
e2e_begin
start_xvfb 640x480x24
for which in player hist; do
  start_game "$which.log" "$build/tests/players/players_showcase" "$which"
  sleep 1.5
  import -window root "$out/$which.png"
  e2e_finish "$pid" || true
done
