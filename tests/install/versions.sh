#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: versions.sh VERSION SOURCE_DIR
# The version of CMakeLists.txt's project() (VERSION) is the one every other file gives:
# the newest entry of debian/changelog, the manual page's header and the metainfo's
# newest release. The program itself is built from it (game/Version.h.in).
set -uo pipefail
version=$1 src=$2
failed=0
check() {   # check WHAT FOUND
    if [[ $2 != "$version" ]]; then
        echo "FAIL: $1 says '$2', the build says '$version'"
        failed=1
    fi
}
[[ $version =~ ^[0-9]+\.[0-9]+$ ]] || { echo "FAIL: '$version' is not MAJOR.MINOR"; exit 1; }
check debian/changelog "$(sed -n '1s/^quillmoor (\([^)-]*\)\(-[^)]*\)\?).*/\1/p' "$src/debian/changelog")"
check docs/quillmoor.6 "$(sed -n 's/^\.TH QUILLMOOR 6 "[^"]*" "Quillmoor \([^"]*\)".*/\1/p' "$src/docs/quillmoor.6")"
check metainfo "$(grep -o '<release version="[^"]*"' -m1 \
    "$src/resources/desktop/org.quillmoor.quillmoor.metainfo.xml" | sed 's/.*="\(.*\)"/\1/')"
[[ $failed == 0 ]] && echo "ok - every file gives version $version"
exit $failed
