#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: system_install.sh BUILD_DIR PLAN_GAME BIN_DIR
# An install for everyone: the tree belongs to root and no player can write in it, and
# the administrator ships defaults beside the program. An ordinary user, made for the
# test, starts the installed game, plays a whole game and leaves: the history must be in
# that user's own settings file, started from the defaults. Then the same user with a
# home that cannot be written is told so once and still plays.
set -uo pipefail
build=$1 plan=$2 program=$3/quillmoor
[[ $(id -u) -eq 0 ]] || { echo "skipped: adding a user and installing for everyone need root"; exit 77; }
for tool in useradd userdel runuser Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
fail() { echo "FAIL: $*"; exit 1; }

work=$(mktemp -d /tmp/quillmoor-system.XXXXXX)
chmod 755 "$work"
source "$(dirname "$0")/player.sh"
trap 'rc=$?; remove_player || rc=1; rm -rf "$work"; exit $rc' EXIT

prefix=$work/usr
# The component names the install's own manifest, so build/install_manifest.txt stays.
cmake --install "$build" --component Unspecified --prefix "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "install"; }
game=$(dirname "$(readlink -f "$prefix/$program")")
printf '[PlumbKiwi]\r\nCard Back=3\r\n' >"$game/quillmoor.INI"   # the shipped defaults
installed=$(ls -A "$game")
"$plan" >"$work/clicks" 2>/dev/null || fail "no plan for the test deal"
make_player

home=$work/home
as_player "$home" "$prefix/$program" || fail "the game as $player"
own=$home/.config/quillmoor/quillmoor.INI
check_history "$own"
grep -qx 'Card Back=3' "$work/own.txt" || fail "the defaults beside the program were not copied"
[[ $(ls -A "$game") == "$installed" ]] ||
    fail "the program's folder changed: $(ls -A "$game")"
echo "ok - $player played on a system install; the history is in $own"

# A home that cannot be written: told once, plays, leaves cleanly, nothing written.
rohome=$work/rohome
mkdir -m 555 "$rohome"
as_player "$rohome" "$prefix/$program" notice || fail "the game with a read-only home"
[[ -z $(ls -A "$rohome") ]] || fail "something was written in the read-only home"
echo "ok - with nothing writable the player was told once and played"
