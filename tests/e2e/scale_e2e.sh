#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's scale on a desktop set to 144 dpi (Xft.dpi 144, a factor of 1.5): the
# program picks a whole factor by itself (2), and a player's choice of 1x or 3x in the
# settings file is used from the start. Measured on the start-up player dialog, the first
# window that the chosen scale makes. Usage: scale_e2e.sh PROGRAM
set -euo pipefail
program=$1

source "$(dirname "$0")/e2e_lib.sh"
e2e_begin
# The desktop's resources set below outlive each program's run: the server never resets.
start_xvfb 2400x1800x24
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI QT_DPI_ADJUSTMENT_POLICY
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t144\n')"
cp "$program" "$work/quillmoor"

# dialog_size [SCALE]: the player dialog's size in screen pixels, with the last player's
# "Scale" key set to SCALE (no key without it).
dialog_size() {
    {
        printf '[Settings]\r\nPrevious0=Ann\r\nPrevious1=Ann\r\n[Ann]\r\nMininum=0\r\n'
        [[ -n ${1:-} ]] && printf 'Scale=%s\r\n' "$1"
    } >"$work/quillmoor.INI"
    start_game app.log
    local id
    id=$(wait_window "Enter Player Name")
    sleep 0.3
    xdotool getwindowgeometry "$id" | sed -n 's/ *Geometry: //p'
    e2e_finish "$pid" || true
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
