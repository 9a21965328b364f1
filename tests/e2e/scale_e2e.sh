#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's scale on a desktop set to 144 dpi (Xft.dpi 144, a factor of 1.5): the
# program picks a whole factor by itself (2), and a player's choice of 1x or 3x in the
# settings file is used from the start. Measured on the start-up player dialog, the first
# window that the chosen scale makes. Usage: scale_e2e.sh PROGRAM
set -euo pipefail
program=$1

work=$(mktemp -d)
xvfb_pid= app_pid=
cleanup() {
    [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# -noreset: the desktop's resources set below must outlive each program's run.
Xvfb -displayfd 3 -screen 0 2400x1800x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
[[ -s $work/display ]] || fail "Xvfb did not start"
export DISPLAY=:$(head -1 "$work/display")
export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI QT_DPI_ADJUSTMENT_POLICY
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0"
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t144\n')"
cp "$program" "$work/quillmoor"

# dialog_size [SCALE]: the player dialog's size in screen pixels, with the last player's
# "Scale" key set to SCALE (no key without it).
dialog_size() {
    {
        printf '[Settings]\r\nPrevious0=Ann\r\nPrevious1=Ann\r\n[Ann]\r\nMininum=0\r\n'
        [[ -n ${1:-} ]] && printf 'Scale=%s\r\n' "$1"
    } >"$work/quillmoor.INI"
    "$work/quillmoor" 2>>"$work/app.log" &
    app_pid=$!
    local id=
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible --name '^Enter Player Name$' 2>/dev/null | head -1) || true
        [[ -n $id ]] && break
        sleep 0.05
    done
    [[ -n $id ]] || fail "no player dialog (scale ${1:-automatic})"
    sleep 0.3
    xdotool getwindowgeometry "$id" | sed -n 's/ *Geometry: //p'
    kill "$app_pid"; wait "$app_pid" 2>/dev/null || true
    app_pid=
}

one=$(dialog_size 1)
IFS=x read -r w h <<<"$one"
for case in ":2" "3:3" "2:2"; do
    IFS=: read -r scale factor <<<"$case"
    got=$(dialog_size "$scale")
    want="$((w * factor))x$((h * factor))"
    [[ $got == "$want" ]] || fail "scale ${scale:-automatic}: the dialog is $got, not $want ($one at 1x)"
done
echo "at 144 dpi: automatic is 2x, and 1x, 2x and 3x as chosen"
