#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: deb.sh [JOBS]. Builds the Debian package from a copy of the sources (the tracked
# files and new ones not ignored, as they are in the worktree), runs lintian on it (no
# error and no warning may remain), then installs it and plays it as an ordinary user
# (tests/deb/deb_play.sh). The package and its build logs end up in build-deb/.
set -euo pipefail
jobs=${1:-$(nproc)}
top=$(cd "$(dirname "$0")/.." && pwd)
out=$top/build-deb
version=$(dpkg-parsechangelog -l "$top/debian/changelog" -S Version)
src=$out/quillmoor-$version

rm -rf "$out"
mkdir -p "$src"
(cd "$top" && git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$src")

echo "Building the package in $src"
(cd "$src" && dpkg-buildpackage -us -uc -b -j"$jobs") >"$out/build.log" 2>&1 ||
    { tail -60 "$out/build.log"; echo "dpkg-buildpackage failed; the whole log: $out/build.log"; exit 1; }
changes=$(ls "$out"/quillmoor_"$version"_*.changes)
deb=$(ls "$out"/quillmoor_"$version"_*.deb)

echo "lintian $changes"
lintian --fail-on error,warning --display-info "$changes" | tee "$out/lintian.log"
if grep -E '^(E|W): ' "$out/lintian.log"; then
    echo "lintian reports errors or warnings"
    exit 1
fi

# The package's own build made the clicks' planner along with the tests.
plan=$(ls "$src"/obj-*/tests/install/plan_game)
status=0
bash "$top/tests/deb/deb_play.sh" "$deb" "$plan" || status=$?
[[ $status -eq 0 || $status -eq 77 ]] || exit "$status"
echo "ok - $deb"
