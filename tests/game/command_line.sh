#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: command_line.sh PROGRAM
# The real program, with no display at all: --help and --version print and end with 0,
# an unknown option prints the usage on standard error and ends with 2; in the language
# the environment asks for.
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# In English unless LANG_FOR_RUN names another language.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_MESSAGES \
        LC_ALL=C.UTF-8 LANG=C.UTF-8 ${LANG_FOR_RUN:+LANGUAGE=$LANG_FOR_RUN} \
        "$program" "$@" >"$work/out" 2>"$work/err"
}
fail() { echo "FAIL: $*"; echo "--- stdout"; cat "$work/out"; echo "--- stderr"; cat "$work/err"; exit 1; }

run --help; rc=$?
[[ $rc == 0 ]] || fail "--help ended with $rc"
grep -q '^Usage: quillmoor' "$work/out" && [[ ! -s $work/err ]] || fail "--help printed elsewhere"
for word in --version LANGUAGE LC_ALL LC_MESSAGES LANG XDG_CONFIG_HOME HOME; do
    grep -q -- "$word" "$work/out" || fail "the usage does not name $word"
done
run --version; rc=$?
[[ $rc == 0 && $(cat "$work/out") =~ ^Quillmoor\ [0-9]+\.[0-9]+$ && ! -s $work/err ]] || fail "--version: $rc"
run --no-such-option; rc=$?
[[ $rc == 2 && ! -s $work/out ]] || fail "an unknown option ended with $rc"
grep -q '^Usage: quillmoor' "$work/err" || fail "no usage on standard error"
# In the player's language, with the same options and variables.
LANG_FOR_RUN=de run --help; rc=$?
[[ $rc == 0 ]] && grep -q '^Aufruf: quillmoor' "$work/out" && grep -q -- '--version' "$work/out" &&
    grep -q XDG_CONFIG_HOME "$work/out" || fail "--help in German"
LANG_FOR_RUN=de run --no-such-option; rc=$?
[[ $rc == 2 ]] && grep -q "unbekannte Option '--no-such-option'" "$work/err" || fail "an unknown option in German"
echo "ok - --help, --version and an unknown option end before the toolkit starts, in English and German"
