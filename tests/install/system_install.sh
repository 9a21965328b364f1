#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: system_install.sh BUILD_DIR SOURCE_DIR PLAN_GAME
# An install for everyone: the tree belongs to root and no player can write in it, and
# the administrator ships defaults beside the program. An ordinary user, made for the
# test, starts the installed game, plays a whole game and leaves: the history must be in
# that user's own settings file, started from the defaults. Then the same user with a
# home that cannot be written is told so once and still plays.
set -uo pipefail
build=$1 src=$2 plan=$3
[[ $(id -u) -eq 0 ]] || { echo "skipped: adding a user and installing for everyone need root"; exit 77; }
for tool in useradd userdel runuser Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
fail() { echo "FAIL: $*"; exit 1; }

work=$(mktemp -d /tmp/quillmoor-system.XXXXXX)
chmod 755 "$work"
user=
cleanup() {
    [[ -n $user ]] && userdel "$user" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

prefix=$work/usr
cmake --install "$build" --component Unspecified --prefix "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "install"; }
game=$prefix/lib/quillmoor
printf '[PlumbKiwi]\r\nCard Back=3\r\n' >"$game/quillmoor.INI"   # the shipped defaults
"$plan" >"$work/clicks" || fail "no plan for the test deal"
cp "$src/tests/install/play_installed.sh" "$work/"
chmod -R a+rX "$work"

# A user of our own; another test may hold the password file's lock for a moment.
user=qmplay$$
home=$work/home
for _ in $(seq 50); do
    useradd --home-dir "$home" --create-home --user-group --shell /bin/sh "$user" 2>"$work/useradd.log" && break
    sleep 0.2
done
id "$user" >/dev/null 2>&1 || { cat "$work/useradd.log"; user=; fail "useradd"; }
as_player() {   # HOME PROGRAM [notice]
    runuser -u "$user" -- env -i PATH="$PATH" HOME="$1" LANG=C.UTF-8 \
        bash "$work/play_installed.sh" "$2" "$work/clicks" ${3:-}
}

as_player "$home" "$prefix/bin/quillmoor" || fail "the game as $user"
own=$home/.config/quillmoor/quillmoor.INI
[[ -f $own ]] || fail "no settings file in $home/.config/quillmoor"
[[ $(stat -c %U "$own") == "$user" ]] || fail "$own belongs to $(stat -c %U "$own")"
tr -d '\r' <"$own" >"$work/own.txt"
grep -qx 'Card Back=3' "$work/own.txt" || fail "the defaults beside the program were not copied"
grep -qx 'Previous0=PlumbKiwi' "$work/own.txt" || fail "no Previous0 in $own"
grep -Eqx 'HWon[0-9]+=1' "$work/own.txt" || { cat "$work/own.txt"; fail "no won game in the history"; }
[[ $(ls -A "$game" | sort | tr '\n' ' ') == "KESTRIN.HLP help quillmoor quillmoor.INI " ]] ||
    fail "the program's folder changed: $(ls -A "$game")"
echo "ok - $user played on a system install; the history is in $own"

# A home that cannot be written: told once, plays, leaves cleanly, nothing written.
rohome=$work/rohome
mkdir -m 555 "$rohome"
as_player "$rohome" "$prefix/bin/quillmoor" notice || fail "the game with a read-only home"
[[ -z $(ls -A "$rohome") ]] || fail "something was written in the read-only home"
echo "ok - with nothing writable the player was told once and played"
