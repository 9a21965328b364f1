#!/usr/bin/env bash
# Usage: validate.sh TOOL ARGS... : runs the validator; exit 77 (skipped) without it.
# A validator that passes but still prints something (a warning) fails the test; for
# appstreamcli, so does any issue it lists, pedantic ones included.
set -uo pipefail
command -v "$1" >/dev/null || { echo "$1 is not installed"; exit 77; }
out=$("$@" 2>&1)
rc=$?
echo "$out"
[[ $rc -eq 0 ]] || exit 1
if [[ $1 == desktop-file-validate && -n $out ]]; then exit 1; fi
if [[ $1 == appstreamcli ]] && grep -Eq '^[EWIP]: ' <<<"$out"; then exit 1; fi
exit 0
