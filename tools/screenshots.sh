#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's pictures of the running game: a game in progress
# (docs/screenshot.png) and the same at twice the scale (docs/screenshot-hidpi.png). The
# help's picture of the window is drawn by the build (tools/windowpic).
#
# Usage: tools/screenshots.sh [BUILD_DIR]   (default: build; run `make build` first)
#
# The game runs from a folder of its own under a private X server, so its settings file
# and the player it creates are thrown away afterwards.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
program=$build/game/quillmoor
[[ -x $program ]] || { echo "no program at $program: build it first" >&2; exit 1; }
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (tools/deps.sh installs it)" >&2; exit 1; }
done

# The main window's client area at scale 1, and where its draw pile lies.
readonly CLIENT_HEIGHT=435
readonly DRAW_PILE_X=492 DRAW_PILE_Y=249

# The X server, waiting for windows and the clean-up are the end-to-end tests' own.
source "$root/tests/e2e/e2e_lib.sh"
e2e_begin

# deal_for SCALE NAME: starts the game, chooses player NAME, waits for the deal;
# sets WIN, and X, Y, WIDTH, HEIGHT of its window, MENU the menu bar's height.
deal_for() {
  local scale=$1 name=$2 dialog
  HOME=$work/home QT_SCALE_FACTOR=$scale start_game game.log "$work/game/quillmoor"
  GAME=$pid
  dialog=$(wait_window "Enter Player Name")
  xdotool windowfocus --sync "$dialog"
  xdotool key ctrl+a
  xdotool type --delay 30 "$name"
  xdotool key Return
  WIN=$(wait_window "Quillmoor - $name")
  xdotool windowfocus --sync "$WIN"
  sleep 2   # the deal, card by card
  eval "$(xdotool getwindowgeometry --shell "$WIN")"
  MENU=$((HEIGHT - CLIENT_HEIGHT * scale))
}

# click SCALE X Y [PAUSE]: a left click at client position (X, Y) of scale 1.
click() {
  xdotool mousemove --window "$WIN" $(($2 * $1)) $((MENU + $3 * $1)) click 1
  xdotool mousemove 0 0
  sleep "${4:-0.7}"
}

# play_round SCALE: a draw, then a click on every card of the play-pile row (from the
# right, as the row closes up after a play) and on every table pile: whatever fits a
# stack goes there.
play_round() {
  local s=$1 slot pile
  click "$s" $DRAW_PILE_X $DRAW_PILE_Y
  for slot in $(seq 16 -1 1); do click "$s" $((101 + 24 * slot - 12)) 372 0.1; done
  for pile in $(seq 0 12); do
    click "$s" $((142 + 87 * (pile % 5))) $((60 + 104 * (pile / 5))) 0.1
  done
}

capture() {
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$1"
}

end_game() {
  xdotool windowfocus --sync "$WIN"
  xdotool key F7
  wait_exit "$GAME" || true
}

# check_whole_pixels FILE SCALE: a table card, the play-pile row and the draw counter
# must be made of SCALE x SCALE blocks of one colour (scaled without blur).
check_whole_pixels() {
  local file=$1 s=$2 geom ok=1
  for geom in "71x95+107+14" "300x95+101+332" "30x25+477+284"; do
    local w h x y
    IFS='x+' read -r w h x y <<<"$geom"
    convert "$file" -crop "$((w * s))x$((h * s))+$((x * s))+$((MENU + y * s))" +repage "$work/c.png"
    convert "$work/c.png" -sample "$((100 / s))%" -sample "$((100 * s))%" "$work/c2.png"
    [[ $(compare -metric AE "$work/c.png" "$work/c2.png" null: 2>&1) == 0 ]] || ok=0
  done
  if [[ $ok == 1 ]]; then
    echo "scale $s: cards and digits are drawn in whole pixels"
  else
    echo "scale $s: WARNING: cards or digits are not whole-pixel blocks (blurred?)" >&2
  fi
}

mkdir -p "$work/game" "$work/home" "$root/docs"
cp "$program" "$work/game/quillmoor"
cp "$build/game/KESTRIN.HLP" "$work/game/" 2>/dev/null || true

start_xvfb 1024x768x24
deal_for 1 Rowan
click 1 $DRAW_PILE_X $DRAW_PILE_Y
for _ in 1 2 3 4 5; do play_round 1; done
capture "$root/docs/screenshot.png"
end_game

e2e_finish "$xvfb_pid" || true
start_xvfb 1600x1200x24
deal_for 2 Rowan
click 2 $DRAW_PILE_X $DRAW_PILE_Y
capture "$root/docs/screenshot-hidpi.png"
check_whole_pixels "$root/docs/screenshot-hidpi.png" 2
end_game

echo "written: docs/screenshot.png docs/screenshot-hidpi.png"
