#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: build_depends.sh SOURCE_DIR
# Every package tools/deps.sh installs for building and testing is in the package's
# Build-Depends (build-essential aside, which a package build always has), so that
# `make deb` on a clean machine builds and runs the same tests as `make test`.
set -uo pipefail
src=$1
listed=$(sed -n '/^packages=(/,/^)/p' "$src/tools/deps.sh" | sed '1d;$d' | tr -s ' \n' '\n' | sed '/^$/d')
declared=$(sed -n '/^Build-Depends:/,/^[A-Z]/p' "$src/debian/control" | sed 's/^Build-Depends://' |
           tr ',' '\n' | sed 's/(.*)//; s/<[^>]*>//; s/^[[:space:]]*//; s/[[:space:]]*$//' | sed '/^$/d; /^[A-Z]/d')
missing=()
for p in $listed; do
    [[ $p == build-essential ]] && continue
    grep -qx "$p" <<<"$declared" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] || { echo "FAIL: not in Build-Depends: ${missing[*]}"; exit 1; }
echo "ok - Build-Depends holds every package of tools/deps.sh"
