#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: deb_play.sh DEB PLAN_GAME
# Installs the package on this machine (apt-get, so its Depends must resolve), checks the
# Debian layout, then an ordinary user made for the test starts /usr/games/quillmoor under
# an X server of its own, plays a whole game and leaves: the history must be in that
# user's own settings file. Root then plays too, and nothing appears in the program's
# folder. A package that was not installed before is purged after.
set -uo pipefail
deb=$(readlink -f "$1") plan=$2
[[ $(id -u) -eq 0 ]] || { echo "skipped: installing a package and adding a user need root"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }
apt_quiet() {   # waits for another apt or dpkg that holds the lock, instead of failing
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -qq "$@" >>"$work/apt.log" 2>&1 ||
        { cat "$work/apt.log"; fail "apt-get $*"; }
}

work=$(mktemp -d /tmp/quillmoor-deb.XXXXXX)
chmod 755 "$work"
source "$(dirname "$0")/../install/player.sh"
installed_here=0
cleanup() {
    local rc=$?
    remove_player || rc=1
    [[ $installed_here == 0 ]] || apt_quiet purge quillmoor
    rm -rf "$work"
    exit $rc
}
trap cleanup EXIT

depends=$(dpkg-deb -f "$deb" Depends)
# libsndfile is opened at run time, so no tool finds it: the package must name it.
[[ $depends =~ (^|, )libsndfile1([ ,]|$) ]] || fail "Depends does not name libsndfile1: $depends"

before=$(dpkg-query -W -f='${Status}' quillmoor 2>/dev/null || true)
apt_quiet install --no-install-recommends "$deb"
[[ $before == "install ok installed" ]] || installed_here=1

# The Debian layout: the program beside its help in /usr/lib/games, linked from /usr/games.
[[ $(readlink -f /usr/games/quillmoor) == /usr/lib/games/quillmoor/quillmoor ]] ||
    fail "/usr/games/quillmoor leads to $(readlink -f /usr/games/quillmoor)"
for f in /usr/lib/games/quillmoor/KESTRIN.HLP /usr/share/man/man6/quillmoor.6.gz \
         /usr/share/metainfo/org.quillmoor.quillmoor.metainfo.xml \
         /usr/share/icons/hicolor/48x48/apps/quillmoor.png /usr/share/doc/quillmoor/copyright \
         /usr/share/doc/quillmoor/REPORTING-BUGS.md; do
    [[ -f $f ]] || fail "$f is not installed"
done
grep -qx 'Exec=/usr/games/quillmoor' /usr/share/applications/quillmoor.desktop ||
    fail "desktop entry: $(grep '^Exec=' /usr/share/applications/quillmoor.desktop)"

"$plan" >"$work/clicks" 2>/dev/null || fail "no plan for the test deal"
make_player
as_player "$work/home" /usr/games/quillmoor || fail "the installed game as $player"
check_history "$work/home/.config/quillmoor/quillmoor.INI"
# Root could write into the program's folder, and must not either.
mkdir -p "$work/root"
env -i PATH="$PATH" HOME="$work/root" LANG=C.UTF-8 \
    bash "$work/play_installed.sh" /usr/games/quillmoor "$work/clicks" || fail "the installed game as root"
grep -q '^Previous0=PlumbKiwi' "$work/root/.config/quillmoor/quillmoor.INI" ||
    fail "root's game is not in root's own settings file"
[[ -z $(ls -A /usr/lib/games/quillmoor | grep -vx 'quillmoor\|KESTRIN.*\.HLP\|help') ]] ||
    fail "the game wrote into /usr/lib/games/quillmoor: $(ls -A /usr/lib/games/quillmoor)"
echo "ok - $player and root played the installed package; each history is in its player's own file"
