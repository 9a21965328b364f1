#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's scale on desktops of 96, 144 and 192 dpi (Xft.dpi; factors of 1, 1.5 and
# 2): the program picks the largest whole factor up to the desktop's own (1.5 rounded to
# 2) at which the main window with its frame fits the screen, and uses a player's choice
# from the settings file from the start, but never one that does not fit. Measured on
# the main window.
# Usage: scale_e2e.sh PROGRAM
set -euo pipefail
program=$1

source "$(dirname "$0")/e2e_lib.sh"
e2e_begin
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI QT_DPI_ADJUSTMENT_POLICY
cp "$program" "$work/quillmoor"

# window_size DPI [SCALE]: the main window's size in screen pixels on a desktop of DPI,
# with the last player's "Scale" key set to SCALE (no key without it). Its menu bar shows
# the fonts' size: as at 1x times the factor, whatever the desktop's dots per inch.
window_size() {
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "$1")"
    {
        printf '[Settings]\r\nPrevious0=Ann\r\nPrevious1=Ann\r\n[Ann]\r\nMininum=0\r\n'
        [[ -n ${2:-} ]] && printf 'Scale=%s\r\n' "$2"
    } >"$work/quillmoor.INI"
    start_game app.log
    local id
    id=$(wait_window "Enter Player Name")
    xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
    xdotool key Return   # Ann, the last player
    id=$(wait_window "Quillmoor - Ann")
    xdotool getwindowgeometry "$id" | sed -n 's/ *Geometry: //p'
    e2e_finish "$pid" || true
}
# expect SCREEN DPI SCALE FACTOR: with SCALE (empty: automatic) the window is FACTOR
# times its size at 1x.
expect() {
    local got want
    got=$(window_size "$2" "$3")
    want="$((w * $4))x$((h * $4))"
    [[ $got == "$want" ]] || fail "$1 at $2 dpi, scale ${3:-automatic}: the window is $got, not $want ($one at 1x)"
}

# The desktop's resources set for each run outlive the run before: the server never resets.
start_xvfb 2400x1800x24
one=$(window_size 144 1)
IFS=x read -r w h <<<"$one"
# Room for every factor: automatic is 1.5 rounded, and 1x, 2x and 3x as chosen.
for case in ":2" "3:3" "2:2"; do
    IFS=: read -r scale factor <<<"$case"
    expect 2400x1800 144 "$scale" "$factor"
done
echo "ok - 2400x1800 at 144 dpi: automatic is 2x, and 1x, 2x and 3x as chosen"

# SCREEN: automatic at 96, 144 and 192 dpi, then the choices that do not fit. The main
# window is 634 x 454 at 1x: 2x needs 1268 x 908, 3x 1902 x 1362.
for row in "1024x768 1 1 1 2:1 3:1" "1280x800 1 1 1 2:1 3:1" "1920x1080 1 2 2 3:2 2:2"; do
    read -r screen f96 f144 f192 choices <<<"$row"
    start_xvfb "${screen}x24"
    expect "$screen" 96 "" "$f96"
    expect "$screen" 144 "" "$f144"
    expect "$screen" 192 "" "$f192"
    for case in $choices; do
        IFS=: read -r scale factor <<<"$case"
        expect "$screen" 96 "$scale" "$factor"
    done
    echo "ok - $screen: automatic at 96, 144, 192 dpi gives ${f96}x, ${f144}x, ${f192}x; chosen (factor:shown at) $choices"
done

# The frame counts: 908 rows at 2x fit a screen 920 high without one, not with openbox's.
start_xvfb 1280x920x24
expect 1280x920 192 "" 2
start_wm openbox
expect 1280x920 192 "" 1
echo "ok - 1280x920 at 192 dpi: 2x without a window manager, 1x with openbox's frame"
