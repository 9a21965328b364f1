#!/usr/bin/env bash
# Usage: beside_program.sh PROBE HELPFILE
# The probe is copied into a folder of its own with the help file and started through a
# symbolic link elsewhere; then the help file is taken away.
set -euo pipefail
probe=$1 help=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/lib/game" "$tmp/bin"
cp "$probe" "$tmp/lib/game/probe"
cp "$help" "$tmp/lib/game/KESTRIN.HLP"
ln -s ../lib/game/probe "$tmp/bin/probe"
real=$(cd "$tmp/lib/game" && pwd -P)

fail() { echo "FAIL: $*"; exit 1; }

out=$("$tmp/bin/probe" 12)
[[ $(sed -n 1p <<<"$out") == "$real/KESTRIN.HLP" ]] || fail "looked for $(sed -n 1p <<<"$out")"
[[ $(sed -n 2p <<<"$out") == 12 ]] || fail "topic 12 not shown: $out"
out=$("$tmp/bin/probe" 0)
[[ $(sed -n 2p <<<"$out") == 0 ]] || fail "contents not shown: $out"

rm "$tmp/lib/game/KESTRIN.HLP"
out=$("$tmp/bin/probe" 3)
[[ $(sed -n 2p <<<"$out") == -1 ]] || fail "a topic shown without a help file: $out"
grep -q "could not be opened" <<<"$out" || fail "no message for the missing file: $out"
echo "ok"
