#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the pictures of the running game: the help file's dealt game with its parts
# numbered (resources/help/pictures/dealt-game.png), the README's game in progress
# (docs/screenshot.png) and the same at twice the scale (docs/screenshot-hidpi.png).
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

# The main window's client area at scale 1, and where the parts lie in it (x, y of the
# marker's centre; the menu bar comes above).
readonly CLIENT_HEIGHT=435
readonly DRAW_PILE_X=492 DRAW_PILE_Y=249
readonly MARKERS=(
  "1 46 108"    # Kings stacks
  "2 587 108"   # Aces stacks
  "3 142 113"   # table piles
  "4 492 239"   # draw pile and its counter
  "5 374 231"   # Plays counter
  "6 428 277"   # Shift buttons
  "7 521 379"   # play-pile row
)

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
  timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1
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

# click SCALE X Y: a left click at client position (X, Y) of scale 1.
click() {
  xdotool mousemove --window "$WIN" $(($2 * $1)) $((MENU + $3 * $1)) click 1
  xdotool mousemove 0 0
  sleep 0.7
}

capture() {
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$1"
}

end_game() {
  xdotool windowfocus --sync "$WIN"
  xdotool key F7
  timeout 10 tail --pid="$GAME" -f /dev/null || kill "$GAME"
}

# number_parts IN OUT: yellow numbered markers on the parts of the window.
number_parts() {
  local args=() marker n x y
  for marker in "${MARKERS[@]}"; do
    read -r n x y <<<"$marker"
    y=$((y + MENU))
    args+=(-fill '#ffe040' -stroke black -strokewidth 1
           -draw "circle $x,$y $((x + 9)),$y"
           -fill black -stroke none -annotate "+$((x - 4))+$((y + 5))" "$n")
  done
  convert "$1" -font DejaVu-Sans-Bold -pointsize 13 "${args[@]}" "$2"
}

mkdir -p "$work/game" "$work/home" "$root/docs" "$root/resources/help/pictures"
cp "$program" "$work/game/quillmoor"
cp "$build/game/KESTRIN.HLP" "$work/game/" 2>/dev/null || true

start_x 1024x768
start_game 1 Rowan
click 1 $DRAW_PILE_X $DRAW_PILE_Y
capture "$work/dealt.png"
number_parts "$work/dealt.png" "$root/resources/help/pictures/dealt-game.png"
click 1 $DRAW_PILE_X $DRAW_PILE_Y
click 1 $DRAW_PILE_X $DRAW_PILE_Y
capture "$root/docs/screenshot.png"
end_game

start_x 1600x1200
start_game 2 Rowan
click 2 $DRAW_PILE_X $DRAW_PILE_Y
capture "$root/docs/screenshot-hidpi.png"
end_game

echo "written: resources/help/pictures/dealt-game.png docs/screenshot.png docs/screenshot-hidpi.png"
