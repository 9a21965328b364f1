#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: deps_wait.sh SOURCE_DIR
# tools/deps.sh against stand-ins for dpkg-query and apt-get: a package whose triggers
# are pending counts as installed, and a lock held by another apt is waited for, with a
# message, instead of failing.
set -uo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
mkdir "$work/bin"
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
for last; do :; done
case $last in
  xdotool) printf 'install ok triggers-pending' ;;
  imagemagick) printf 'deinstall ok config-files' ;;
  *) printf 'install ok installed' ;;
esac
STUB
cat >"$work/bin/apt-get" <<'STUB'
#!/bin/sh
echo "$*" >>"$CALLS"
n=$(wc -l <"$CALLS")
if [ "$n" -eq 1 ]; then
  echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" >&2
  exit 100
fi
exit 0
STUB
cat >"$work/bin/sudo" <<'STUB'
#!/bin/sh
exec "$@"
STUB
chmod +x "$work/bin"/*
out=$(CALLS=$work/calls PATH="$work/bin:$PATH" bash "$src/tools/deps.sh" 2>&1) || fail "deps.sh failed: $out"
grep -q "Waiting for another apt" <<<"$out" || fail "no word about the held lock: $out"
grep -q "install .*imagemagick" "$work/calls" || fail "imagemagick (only its config files left) was not installed"
grep -q "xdotool" "$work/calls" && fail "xdotool (triggers pending) was installed again"
[[ $(grep -c update "$work/calls") -eq 2 ]] || fail "the update was not tried again: $(cat "$work/calls")"
echo "ok - pending triggers count as installed; a held lock is waited for"
