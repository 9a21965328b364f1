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

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# start_x SIZE: a private X server; sets DISPLAY.
start_x() {
  local fifo=$work/display.$RANDOM
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$fifo" 2>/dev/null &
  pids+=($!)
  for _ in $(seq 100); do [[ -s $fifo ]] && break; sleep 0.05; done
  [[ -s $fifo ]] || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=:$(head -n1 "$fifo")
}

# find_window TITLE: waits for a visible window with exactly that title.
find_window() {
  timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1 \
    || { echo "no window \"$1\" appeared" >&2; return 1; }
}

# start_game SCALE NAME: starts the game, chooses player NAME, waits for the deal;
# sets WIN, and X, Y, WIDTH, HEIGHT of its window, MENU the menu bar's height.
start_game() {
  local scale=$1 name=$2 dialog
  (cd "$work/game" && HOME=$work/home QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale \
     exec ./quillmoor) &
  GAME=$!
  pids+=($GAME)
  dialog=$(find_window "Enter Player Name")
  xdotool windowfocus --sync "$dialog"
  xdotool key ctrl+a
  xdotool type --delay 30 "$name"
  xdotool key Return
  WIN=$(find_window "Quillmoor - $name")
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
  timeout 10 tail --pid="$GAME" -f /dev/null || kill "$GAME"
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

start_x 1024x768
start_game 1 Rowan
click 1 $DRAW_PILE_X $DRAW_PILE_Y
for _ in 1 2 3 4 5; do play_round 1; done
capture "$root/docs/screenshot.png"
end_game

start_x 1600x1200
start_game 2 Rowan
click 2 $DRAW_PILE_X $DRAW_PILE_Y
capture "$root/docs/screenshot-hidpi.png"
check_whole_pixels "$root/docs/screenshot-hidpi.png" 2
end_game

echo "written: docs/screenshot.png docs/screenshot-hidpi.png"
